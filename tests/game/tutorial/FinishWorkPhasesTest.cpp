/*
 * Plays the phases that finish work still pending when a lesson needs it out of the way: contracts
 * under way, rewards not yet collected, completed quests and waiting drops. The fixture adds an
 * ore with a small storage limit, a contract that pays in it and three quests on one shared task,
 * all before the level starts. Contracts are moved by hand through their states up to the point
 * where the phase takes over, and the money is compared with a balance read just before.
 */
#include "../fleet/FleetTest.h"
#include "PhaseTest.h"
#include "TutorialReports.h"

#include "game/economy/drops/Drop.h"
#include "game/economy/drops/DropManager.h"
#include "game/economy/items/QuestItem.h"
#include "game/quests/Quest.h"
#include "game/quests/QuestManager.h"
#include "game/tutorial/phases/FinishWorkPhases.h"

namespace
{
class FinishWorkPhases : public PhaseTest<FleetTest>
{
protected:
    static constexpr int kOre = 90, kOreJob = 630;

    FinishWorkPhases()
    {
        LevelObject(R"({"components": [{"type": "StatisticsBatcherBehaviour"}]})");
        // A limit of 10 and a sell price of 5 let a test fill the storage and work out what the
        // surplus is worth.
        AddItem<ResourceItem>(kOre, R"("m_InventoryAmountLimit": 10, "m_SellPriceMoneyGame": 5)");
        AddItem<ContractItem>(kOreJob, R"("m_duration": 600, "m_rewardItems": [{"m_ItemId": 90, "m_Amount": 7}])");
        // All three quests share this task, so 5 coal serve them together. The third is also
        // locked until user level 2.
        AddItem("GetResourceTaskItem", 900, R"("m_TargetResourceItemId": 99, "m_TargetCount": 5)");
        AddItem<QuestItem>(1, R"("m_TaskItemIds": [900], "m_Plot": true, "m_RewardGameMoney": 30)");
        AddItem<QuestItem>(2, R"("m_TaskItemIds": [900], "m_Plot": true, "m_RewardGameMoney": 70)");
        AddItem<QuestItem>(3, R"("m_TaskItemIds": [900], "m_Plot": true, "m_LockParametersEx": {"m_UserLevel": 2},
            "m_RewardGameMoney": 500)");
        StartLevel();
        KeepReportsInOneBatch();
    }

    /// Running with no transport, so that only the test moves it on.
    static Ptr<Contract> Running(int routeId)
    {
        RouteLogic& route = Route(routeId);
        return Start(ContractData(route, Job(kHaul), kTown, route.TailNode().As<MineLogic>()));
    }
    static Quest& QuestOf(int id) { return *QuestManager::Instance()->GetQuest(id); }
};
} // namespace

TEST_F(FinishWorkPhases, TransportContractsAreFinishedAndQuartersLeftAlone)
{
    // One contract on a route and one in a quarter run side by side, so that the first phase has
    // something to finish and something to leave alone.
    const Ptr<Contract> train = Running(kRailway), market = Start(Quarter(kMarketIndex), kSilverJob);
    ExpectSucceeded(Play<PhaseCompleteTransportContractsExecution>());
    EXPECT_EQ(train->State(), ContractState::WaitingForComplete);
    EXPECT_EQ(market->State(), ContractState::Executing);

    // A second quarter gets a contract too, to show that the phase finishes only those of the
    // quarter it is given.
    const Ptr<Contract> houses = Start(Quarter(kHousesIndex), kSilverJob);
    ExpectSucceeded(Play<PhaseCompleteQuarterContractsExecution>(kTown, kMarket));
    EXPECT_TRUE(market->IsFinished());
    EXPECT_EQ(houses->State(), ContractState::Executing);
    // An unknown city is no failure for this phase: there is simply nothing to finish.
    ExpectSucceeded(Play<PhaseCompleteQuarterContractsExecution>(999, kHouses));
}

TEST_F(FinishWorkPhases, ARewardThatDoesNotFitIsPaidForByItsFirstResource)
{
    // The storage is now full, so none of the 7 ore of the reward fit.
    Give(kOre, 10);
    const Ptr<Contract> ore = Start(Quarter(kMarketIndex), kOreJob);
    ore->CompleteExecution();
    ore->Complete();
    const Ptr<Contract> silver = Start(Quarter(kHousesIndex), kSilverJob);
    silver->CompleteExecution();
    silver->Complete();
    const int before = Player().MoneyGame();

    // A tutorial collects the whole reward whatever the storage, unless told otherwise.
    const auto close = Make<PhaseCloseContracts>();
    // The setting is changed by a phase of the same play, directly before the closing phase, so
    // that it is in force when the contracts are closed.
    Play({Make<PhaseDo>([] { Contracts().SetCheckContractRewardExcessDisabled(false); }), close});
    ExpectSucceeded(*close);
    EXPECT_EQ(ore->State(), ContractState::Closed);
    EXPECT_EQ(silver->State(), ContractState::Closed);
    // The 7 ore are sold at 5 each, which makes 35, and the silver contract adds its own 7. The
    // ore in stock stays at 10.
    EXPECT_EQ(Player().MoneyGame(), before + 7 * 5 + 7);
    EXPECT_EQ(Stock(kOre), 10);
    const auto sales = ReportsOf<GameTransactionReport>();
    // The sale has to be reported under the contract that paid the ore. The batch may hold other
    // transactions, so one match is enough.
    EXPECT_TRUE(std::ranges::any_of(sales, [](const GameTransactionReport& report) {
        return report.ContextTypeCode == static_cast<int>(GameTransactionContextType::contract) &&
               report.ContextItemId == kOreJob && report.Price == Pay{.m_GameMoney = 35};
    }));
}

TEST_F(FinishWorkPhases, CompletedQuestsArePaidAndClosedAndOthersKept)
{
    // Played once with no quest completed, to show that an empty round succeeds.
    ExpectSucceeded(Play<PhaseCloseCompletedQuests>());
    Give(kCoal, 5);
    ASSERT_EQ(QuestOf(1).State(), QuestState::Completed);
    const int before = Player().MoneyGame();

    ExpectSucceeded(Play<PhaseCloseCompletedQuests>());
    EXPECT_EQ(QuestOf(1).State(), QuestState::Closed);
    EXPECT_EQ(QuestOf(2).State(), QuestState::Closed);
    // Both unlocked quests pay out in one play, 30 + 70 = 100. The 500 of the locked one must not
    // appear.
    EXPECT_EQ(Player().MoneyGame(), before + 30 + 70);
    EXPECT_NE(QuestOf(3).State(), QuestState::Closed) << "Not among the actual quests";
}

TEST_F(FinishWorkPhases, WithoutDropsOnTheMapTheDropsStillWaitingAreCollected)
{
    const auto drop = Make<GameMoneyDrop>(25, GameTransactionContextType::contract, kHaul);
    DropManager::Instance()->RegisterDrop(drop);
    // Read after the drop is registered, so the 25 can only come from the phase.
    const int before = Player().MoneyGame();
    ExpectSucceeded(Play<PhaseCollectMapDrop>());
    EXPECT_EQ(drop->State(), DropState::Collected);
    EXPECT_EQ(Player().MoneyGame(), before + 25);
}
