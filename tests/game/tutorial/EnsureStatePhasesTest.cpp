/*
 * Plays the phases that bring the game into the state a lesson needs: items in stock, full
 * reputation, new vehicles, no purchase cooldown, engines in or out of service. Each test sets up
 * a state, plays the phase and reads the result back from the game object concerned. The service
 * tests use engines of one item made by Engine(), and override the slot count to place the fleet
 * at or beyond its limit.
 */
#include "../fleet/FleetTest.h"
#include "PhaseTest.h"
#include "TutorialReports.h"

#include "base/Ranges.h"
#include "game/economy/inventory/LimitedPurchasesManager.h"
#include "game/tutorial/phases/EnsureStatePhases.h"

namespace
{
class EnsureStatePhases : public PhaseTest<FleetTest>
{
protected:
    static constexpr int kCrate = 250;

    EnsureStatePhases()
    {
        LevelObject(R"({"components": [{"type": "StatisticsBatcherBehaviour"}]})");
        AddItem<RecipeIngredientItem>(kCrate, R"("m_PurchaseCooldownInSeconds": 3600)");
        StartLevel();
        KeepReportsInOneBatch();
    }

    static TransportExploitController& Slots() { return Fleet().ExploitController(); }
    /// An engine of its own item, so that the others of the fleet do not count.
    static TransportEngine& Engine(bool inService)
    {
        TransportEngine& engine = NewEngine(kExpress);
        engine.SetExploitable(inService);
        Slots().RegisterEngines({});
        return engine;
    }
};
} // namespace

TEST_F(EnsureStatePhases, AnItemIsToppedUpToItsTarget)
{
    Give(kBolt, 2);
    ExpectSucceeded(Play<PhaseEnsureItemExists>(kBolt, 5));
    EXPECT_EQ(Stock(kBolt), 5);
    ASSERT_EQ(TutorialDeposits().size(), 1u);
    // Only the difference is reported: 5 wanted - 2 in stock = 3.
    EXPECT_EQ(TutorialDeposits()[0].Price, (Pay{.m_Items = {{kBolt, 3}}}));

    // A target below the stock takes nothing away and reports nothing.
    ExpectSucceeded(Play<PhaseEnsureItemExists>(kBolt, 4));
    EXPECT_EQ(Stock(kBolt), 5);
    EXPECT_EQ(TutorialDeposits().size(), 1u);
}

TEST_F(EnsureStatePhases, ACityIsGivenItsFullReputationEvenWhenItHasIt)
{
    std::vector<int> added;
    Town().OnAddReputation.Add(&Game(), [&](Ref<CityScreenLogic>, int amount) { added.push_back(amount); });
    // The second play starts at full reputation. The listener still hears 100, while the
    // reputation stays at 100, so only the event shows that the phase acted again.
    Play<PhaseEnsureCityReputationMax>(kTown);
    Play<PhaseEnsureCityReputationMax>(kTown);
    EXPECT_EQ(Town().Reputation(), 100);
    EXPECT_THAT(added, testing::ElementsAre(100, 100));
    EXPECT_TRUE(TutorialDeposits().empty());
    // The listener holds a reference to the local vector and must be gone before the test returns.
    Town().OnAddReputation.RemoveAll(&Game());

    ExpectFailed(Play<PhaseEnsureCityReputationMax>(999));
}

TEST_F(EnsureStatePhases, EnginesAndWagonsAreAddedOnlyForItemsOfTheirKind)
{
    // The counts are taken first, so the checks don't depend on what the fleet already holds. Four
    // phases succeed, but the two given an item of the other kind add nothing, which leaves one
    // more of each.
    const auto engines = Fleet().Engines().size(), wagons = Fleet().Wagons().size();
    for (const Ptr<TutorialPhase>& phase :
         {Ptr<TutorialPhase>(Make<PhaseAddEngine>(kEngine)), Ptr<TutorialPhase>(Make<PhaseAddEngine>(kWagon)),
          Ptr<TutorialPhase>(Make<PhaseAddWagon>(kWagon)), Ptr<TutorialPhase>(Make<PhaseAddWagon>(kEngine))})
        ExpectSucceeded(Play(phase));
    ASSERT_EQ(Fleet().Engines().size(), engines + 1);
    ASSERT_EQ(Fleet().Wagons().size(), wagons + 1);
    EXPECT_EQ(Fleet().Engines().back()->ID(), kEngine);
    EXPECT_EQ(Fleet().Wagons().back()->ID(), kWagon);
}

TEST_F(EnsureStatePhases, APurchaseCooldownIsLifted)
{
    const BaseItem& crate = *FindItem(kCrate);
    LimitedPurchasesManager& purchases = *LimitedPurchasesManager::Instance();
    purchases.RegisterPurchase(crate);
    // Without a running cooldown, the zero at the end would prove nothing.
    ASSERT_GT(purchases.GetCurrentPurchasingCooldownInSeconds(crate), 0);
    ExpectSucceeded(Play<PhaseResetItemPurchaseCooldown>(kCrate));
    RunFor(1);
    EXPECT_EQ(purchases.GetCurrentPurchasingCooldownInSeconds(crate), 0);
}

TEST_F(EnsureStatePhases, AnIdleEngineIsPutInServicePastTheSlots)
{
    TransportEngine& serving = Engine(true);
    TransportEngine& idle = Engine(false);
    ExpectSucceeded(Play<PhaseEngineForceStartExploit>(kExpress));
    EXPECT_FALSE(idle.Exploitable()) << "One of the item serves already";

    // With its only serving engine broken, the item needs the idle one.
    serving.Break();
    Slots().SetOverrideSlotsCountEnabled(true);
    // No slots are allowed at all, so the idle engine can enter service only by going past the
    // limit.
    Slots().SetOverridedSlotsCount(TransportType::Train, 0);
    ExpectSucceeded(Play<PhaseEngineForceStartExploit>(kExpress));
    EXPECT_TRUE(idle.Exploitable());
    // Going past the limit must not upset the bookkeeping: the occupied count still equals the
    // summed slot sizes of all engines in service.
    EXPECT_EQ(Slots().GetOccupiedSlotsCount(TransportType::Train), SumOf(Fleet().Engines(), [](const auto& engine) {
                  return engine->Exploitable() ? engine->SlotSize() : 0;
              }));

    // Now both engines of the item are broken, so there is none to put in service and the phase
    // fails. A wagon item fails as well, having no engine.
    idle.Break();
    idle.SetExploitable(false);
    ExpectFailed(Play<PhaseEngineForceStartExploit>(kExpress));
    ExpectFailed(Play<PhaseEngineForceStartExploit>(kWagon));
}

TEST_F(EnsureStatePhases, AnEngineLeavesTheServiceOnlyWhenTheSlotsAreOverrun)
{
    TransportEngine& first = Engine(true);
    TransportEngine& second = Engine(true);
    Slots().SetOverrideSlotsCountEnabled(true);
    // The limit is set to exactly what is occupied. Full is not overrun, so both engines stay.
    Slots().SetOverridedSlotsCount(TransportType::Train, Slots().GetOccupiedSlotsCount(TransportType::Train));
    ExpectSucceeded(Play<PhaseEngineForceStopExploit>(kExpress));
    EXPECT_TRUE(first.Exploitable() && second.Exploitable());

    // One slot fewer makes it an overrun. A single engine leaves, the one created first, and the
    // other keeps serving.
    Slots().SetOverridedSlotsCount(TransportType::Train, Slots().GetOccupiedSlotsCount(TransportType::Train) - 1);
    ExpectSucceeded(Play<PhaseEngineForceStopExploit>(kExpress));
    EXPECT_FALSE(first.Exploitable());
    EXPECT_TRUE(second.Exploitable());
    ExpectFailed(Play<PhaseEngineForceStopExploit>(kWagon));
}
