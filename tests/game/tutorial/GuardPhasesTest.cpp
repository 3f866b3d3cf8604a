/*
 * Checks the guard phases, which decide whether a tutorial may go on. Each test builds a state
 * that the guard accepts or refuses, changes one condition at a time and asks Passes again. The
 * items the guards look for are added under the ids that the phase classes declare, before the
 * level starts.
 */
#include "../fleet/FleetTest.h"
#include "PhaseTest.h"

#include "game/fleet/research/Research.h"
#include "game/fleet/research/ResearchManager.h"
#include "game/tutorial/phases/GuardPhases.h"
#include "game/world/mines/MineGroupLogic.h"
#include "game/world/mines/MineManager.h"

namespace
{
class GuardPhases : public PhaseTest<FleetTest>
{
protected:
    // Taken from the phases themselves, so the fixture follows if their ids change.
    static constexpr int kTutorialAirship = PhaseCheckStartAirTutorial::AIR_ENGINE_ITEM_ID;
    static constexpr int kTutorialEngine = PhaseResearchTutorialStartCheck::ENGINE_ITEM_ID;
    static constexpr int kTutorialResearch = PhaseResearchTutorialStartCheck::RESEARCH_ITEM_ID;

    GuardPhases()
    {
        AddItem<TransportItem>(kTutorialAirship, R"("m_transportType": "Air", "m_Durability": 100)");
        AddItem<TransportItem>(kTutorialEngine, R"("m_transportType": "Train", "m_Durability": 100)");
        AddItem<ResearchItem>(kTutorialResearch);
        StartLevel();
    }

    /// Running with no transport, so that only the test moves it on.
    static Ptr<Contract> Running(int routeId)
    {
        RouteLogic& route = Route(routeId);
        return Start(ContractData(route, Job(kHaul), kTown, route.TailNode().As<MineLogic>()));
    }
};
} // namespace

TEST_F(GuardPhases, TheAirTutorialWantsItsAirshipAndNoAirContractYet)
{
    EXPECT_FALSE(Passes<PhaseCheckStartAirTutorial>());
    NewEngine(kTutorialAirship);
    EXPECT_TRUE(Passes<PhaseCheckStartAirTutorial>());
    // A single air contract in the town is enough to make the guard refuse, though the airship is
    // still there.
    Contracts().GetOrCreateAirContracts(1, kTown, AirContractCategory::Crystal);
    EXPECT_FALSE(Passes<PhaseCheckStartAirTutorial>());
}

TEST_F(GuardPhases, TheDepotTutorialWantsATrainThatCanRunNow)
{
    EXPECT_FALSE(Passes<PhaseCheckStartDepoTutorial>());
    // The ship shows that an engine of another transport type does not get in the way of the
    // train.
    NewEngine(kShip);
    TransportEngine& engine = NewEngine();
    ASSERT_TRUE(engine.Exploitable());
    EXPECT_TRUE(Passes<PhaseCheckStartDepoTutorial>());

    // Three reasons to refuse follow: a contract, being out of service and being broken. Each is
    // undone before the next, so that every refusal has one cause.
    engine.SetContract(Running(kRailway));
    EXPECT_FALSE(Passes<PhaseCheckStartDepoTutorial>());
    engine.SetContract(nullptr);
    Fleet().ExploitController().FinishExploiting(engine);
    EXPECT_FALSE(Passes<PhaseCheckStartDepoTutorial>());
    // Back in service first; otherwise the last refusal could still come from the step before.
    Fleet().ExploitController().StartExploiting(engine);
    engine.Break();
    EXPECT_FALSE(Passes<PhaseCheckStartDepoTutorial>());
}

TEST_F(GuardPhases, TheResearchTutorialWantsAPlainIdleEngineAndItsResearchUntouched)
{
    TransportEngine& engine = NewEngine(kTutorialEngine);
    // The engine exists but is busy, and the guard treats it as not found.
    engine.SetContract(Running(kRailway));
    EXPECT_FALSE(Passes<PhaseResearchTutorialStartCheck>());
    ExpectError("engine not found");

    engine.SetContract(nullptr);
    EXPECT_TRUE(Passes<PhaseResearchTutorialStartCheck>());

    const Ref<Research> research = ResearchManager::Instance()->FindResearch(kTutorialResearch);
    // The start itself is asserted, since the refusal below means something only if the research
    // has really begun.
    ASSERT_TRUE(research && research->StartResearching());
    EXPECT_FALSE(Passes<PhaseResearchTutorialStartCheck>());
    ExpectError("invalid research");
}

TEST_F(GuardPhases, AGroupWithoutAnActiveMineStopsTheTutorial)
{
    // The checks rest on the level having no group 99.
    ASSERT_FALSE(MineManager::Instance()->GetMineGroup(99));
    EXPECT_FALSE(Passes<PhaseCheckMine>(99, MineState::Working));
    EXPECT_FALSE(Passes<PhaseCheckMineUpgradeStart>(99));
    EXPECT_FALSE(Passes<PhaseCheckMineContractStart>(99, 1));
    // Zero administrators would be met by any group, so this refusal comes from the missing group
    // and not from the number.
    EXPECT_FALSE(Passes<PhaseCheckMineRequiredAministratorsNumber>(99, 0));
}

TEST_F(GuardPhases, AQuarterGuardWantsTheQuarterInItsState)
{
    // The same quarter is asked about before and after its upgrade starts, so the expected state
    // alone decides the answer.
    EXPECT_TRUE(Passes<PhaseCheckQuarter>(kTown, kMarket, QuarterState::Working));
    EXPECT_FALSE(Passes<PhaseCheckQuarter>(kTown, kMarket, QuarterState::Upgrading));
    Quarter(kMarketIndex).StartUpgrading();
    EXPECT_TRUE(Passes<PhaseCheckQuarter>(kTown, kMarket, QuarterState::Upgrading));
    // The state matches here, but the city id is unknown, and that is enough to refuse.
    EXPECT_FALSE(Passes<PhaseCheckQuarter>(999, kMarket, QuarterState::Upgrading));
}
