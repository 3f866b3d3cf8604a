/*
 * Checks the phases that wait for, finish, close, guard and price the contracts of a mine group.
 * The fixtures place mines and railways before the level starts, and helpers bring a contract to
 * the state a test needs. A test then plays a phase for one group and looks at that group's
 * contracts, often beside one elsewhere that must stay as it was. Pricing phases are measured by
 * the money they leave to a player who had none.
 */
#include "../fleet/FleetTest.h"
#include "PhaseTest.h"

#include "game/tutorial/phases/EnsurePricePhases.h"
#include "game/tutorial/phases/EnsureStatePhases.h"
#include "game/tutorial/phases/FinishWorkPhases.h"
#include "game/tutorial/phases/GuardPhases.h"
#include "game/tutorial/phases/WaitPhases.h"

namespace
{
/// The phases that look at a mine group. Groups 2 and 3 have mines that offer hauls, the first on a railway from the
/// town and both on one between them.
class MinePhases : public PhaseTest<FleetTest>
{
protected:
    static constexpr int kGroup = 2, kHaulMine = 7002, kOtherMine = 7003, kMineRailway = 8005, kMinesRailway = 8006;

    MinePhases()
    {
        // Both mines placed below are of this item, so both offer contract 610. The mine of group
        // 1 keeps the item of the base fixture, which offers none, and serves as the
        // counterexample.
        AddItem<MineItem>(501, R"("m_resourceItemId": 99, "m_capacity": 500, "m_UseInternalStorage": false,
            "m_contractIds": [610])");
        PlaceMineGroup(kGroup, R"("m_IsPrebuilded": true)");
        PlaceMine(kHaulMine, kGroup, 501, TileAt(6, 12));
        PlaceMineGroup(3, R"("m_IsPrebuilded": true)");
        PlaceMine(kOtherMine, 3, 501, TileAt(12, 12));
        // The tiles have to end where the mine stands: this line runs from 1 to 6 at 12 and meets
        // the mine at (6, 12), and the next goes on from there to the other mine at (12, 12).
        PlaceRailway(kMineRailway, kTown, kHaulMine, TilesAlong(12, 1, 6));
        PlaceRailway(kMinesRailway, kHaulMine, kOtherMine, TilesAlong(12, 6, 12));
        StartLevel();
    }

    /// Running with no transport, so that only the test moves it on.
    static Ptr<Contract> Running(int routeId)
    {
        RouteLogic& route = Route(routeId);
        // The mine comes from the route's tail node, so a mine railway has to be placed with its
        // mine last.
        return Start(ContractData(route, Job(kHaul), kTown, route.TailNode().As<MineLogic>()));
    }
    // The run is over but not yet completed: the contract is in WaitingForComplete.
    static Ptr<Contract> Returning(int routeId)
    {
        const Ptr<Contract> contract = Running(routeId);
        contract->CompleteExecution();
        return contract;
    }
    // One step beyond Returning(): the contract is completed and stays in WaitingForClose until
    // something closes it.
    static Ptr<Contract> Finished(int routeId)
    {
        const Ptr<Contract> contract = Returning(routeId);
        contract->Complete();
        return contract;
    }

    /// What the phase gives a player who has no money at all.
    Pay GiftToThePenniless(Ptr<TutorialPhase> phase)
    {
        // With the balance emptied first, whatever is there afterwards is exactly the gift, and an
        // empty Pay means that nothing was given. The balance is read without running a frame, so
        // the phase has to end within Play().
        Player().SpendMoney(Player().MoneyGame(), Player().MoneyReal());
        ExpectSucceeded(Play(phase));
        return {.m_GameMoney = Player().MoneyGame(), .m_RealMoney = Player().MoneyReal()};
    }
};
} // namespace

TEST_F(MinePhases, TheContractsOfTheMineAreAwaitedUntilTheLastIsBack)
{
    // The railway between the mines touches group 2 as well, so its contract counts for the group
    // and the phase must outlast the first completion.
    const Ptr<Contract> first = Returning(kMineRailway), second = Returning(kMinesRailway);
    const Ptr<Contract> elsewhere = Returning(kRailway);
    const auto& phase = Play<PhaseWaitForMineContractsCompletition>(kGroup);
    first->Complete();
    EXPECT_TRUE(phase.IsWorking());
    second->Complete();
    ExpectSucceeded(phase);
    // This one was never completed, so it cannot have held the phase back.
    EXPECT_EQ(elsewhere->State(), ContractState::WaitingForComplete);
}

TEST_F(MinePhases, OnlyTheMinesExecutingContractsAreFinishedAndOnlyItsFinishedOnesClosed)
{
    const Ptr<Contract> executing = Running(kMineRailway), waiting = Finished(kMinesRailway);
    const Ptr<Contract> elsewhere = Running(kRailway);
    ExpectSucceeded(Play<PhaseCompleteMineContractsExecution>(kGroup));
    EXPECT_TRUE(executing->IsFinished());
    // Finishing executions must not close what is already finished; that is left to the closing
    // phase below.
    EXPECT_EQ(waiting->State(), ContractState::WaitingForClose);
    EXPECT_EQ(elsewhere->State(), ContractState::Executing);

    // Gives the closing phase a contract in the right state but outside the group, which it has to
    // leave alone.
    const Ptr<Contract> finishedElsewhere = Finished(kMainLine);
    ExpectSucceeded(Play<PhaseCloseMineContracts>(kGroup));
    EXPECT_EQ(waiting->State(), ContractState::Closed);
    EXPECT_EQ(finishedElsewhere->State(), ContractState::WaitingForClose);
}

TEST_F(MinePhases, TheGuardsReadTheGroupsActiveMine)
{
    // The contract guard needs a free train, so the engine and the wagon come before the checks.
    NewEngine();
    NewWagon();
    EXPECT_TRUE(Passes<PhaseCheckMine>(kGroup, MineState::Working));
    EXPECT_FALSE(Passes<PhaseCheckMine>(kGroup, MineState::WaitAdministrator));
    EXPECT_TRUE(Passes<PhaseCheckMineUpgradeStart>(kGroup));
    // This mine needs no administrator: 0 agrees with that and 1 does not.
    EXPECT_TRUE(Passes<PhaseCheckMineRequiredAministratorsNumber>(kGroup, 0));
    EXPECT_FALSE(Passes<PhaseCheckMineRequiredAministratorsNumber>(kGroup, 1));
    EXPECT_TRUE(Passes<PhaseCheckMineContractStart>(kGroup, 1));
    EXPECT_FALSE(Passes<PhaseCheckMineContractStart>(kGroup, 2)) << "No contract of that level";
    EXPECT_FALSE(Passes<PhaseCheckMineContractStart>(1, 1)) << "The other mine offers nothing";
    // Handing the wagon to another transport is the only change since the same guard passed.
    Fleet().Wagons().back()->SetTransport(&Game());
    EXPECT_FALSE(Passes<PhaseCheckMineContractStart>(kGroup, 1)) << "The only wagon is taken";
    EXPECT_FALSE(Passes<PhaseCheckStartMineEmployeeTutorial>()) << "There is no group 10";
}

TEST_F(MinePhases, AStartIsPricedOnTheFirstRouteWithTheLargestTransport)
{
    NewEngine();
    NewWagon();
    // With two wagons to choose from, the profile of largest capacity differs from a merely
    // possible one, so the price shows which train the phase took.
    NewWagon(kBigWagon);
    const auto profile = TransportUtility::GetProfileWithMaxCapacity(Fleet().GetTransportProfiles(Job(kHaul))).value();
    // Works out the expected price apart from the phase, from a contract made for the given route,
    // city and mine with that same profile.
    const auto priceOn = [&](int routeId, int cityItemId, int mineId) {
        const Pay price = Make<Contract>(ContractData(0, &Route(routeId), Job(kHaul), cityItemId, profile.m_engine,
                                                      profile.m_wagons, &Mine(mineId)))
                              ->GetStartPrice();
        // An empty price would equal the gift of a phase that gave nothing, and the comparison
        // would prove little.
        EXPECT_FALSE(price.IsEmpty());
        return Pay{.m_GameMoney = price.m_GameMoney, .m_RealMoney = price.m_RealMoney};
    };
    // Two railways touch this mine; the price has to be that of the one from the town, which was
    // placed first.
    EXPECT_EQ(GiftToThePenniless(Make<PhaseEnsureMineContractStartPrice>(kGroup)),
              priceOn(kMineRailway, kTown, kHaulMine));
    EXPECT_EQ(GiftToThePenniless(Make<PhaseEnsureMineContractStartPrice>(3)), priceOn(kMinesRailway, 0, kOtherMine))
        << "Between two mines the contract feeds no city";
    EXPECT_EQ(GiftToThePenniless(Make<PhaseEnsureMineContractStartPrice>(1)), Pay{}) << "It offers no contract";
}

TEST_F(MinePhases, FinishingEarlyIsPricedByTheMinesFirstContract)
{
    const Ptr<Contract> running = Running(kMineRailway);
    running->SetRemainingTime(30);
    // The price is taken before the phase plays and no frame runs in between, so both see the same
    // 30 seconds left.
    const Pay price = running->GetRapidCompletePrice();
    ASSERT_FALSE(price.IsEmpty());
    // The parentheses keep the comma between the braces from splitting the macro's argument in
    // two.
    EXPECT_EQ(GiftToThePenniless(Make<PhaseEnsureMineContractAcceleratePrice>(kGroup)),
              (Pay{.m_GameMoney = price.m_GameMoney, .m_RealMoney = price.m_RealMoney}));
}

TEST_F(MinePhases, TheTrainForTheFirstContractIsPutInServiceAndFreedByFinishingItsContract)
{
    TransportEngine& engine = NewEngine();
    TransportWagon& wagon = NewWagon();
    // Takes the only engine out of service, so the phase can succeed only by bringing it back.
    Fleet().ExploitController().FinishExploiting(engine);
    ExpectSucceeded(Play<PhaseEnsureFreeTransportForMineContract>(kGroup));
    EXPECT_TRUE(engine.Exploitable()) << "brought from the depot's reserve";

    // The only train is now away on another route, and the phase has to finish that contract to
    // free it.
    const Ptr<Contract> busy = Send(kRailway);
    ASSERT_TRUE(engine.Occupied() && wagon.Occupied());
    ExpectSucceeded(Play<PhaseEnsureFreeTransportForMineContract>(kGroup));
    EXPECT_TRUE(busy->IsFinished());

    // The wagon is not free at once when its contract finishes, and it has to be before it is
    // given to something else.
    WaitUntil([&] { return !wagon.Occupied(); });
    // Now the wagon is held by something that is no contract, so there is nothing to finish and
    // the phase fails.
    wagon.SetTransport(&Game());
    ExpectFailed(Play<PhaseEnsureFreeTransportForMineContract>(kGroup));
    ExpectFailed(Play<PhaseEnsureFreeTransportForMineContract>(1));
}

namespace
{
/// The mine of group 1 offers hauls, and that of group 10 digs a resource whose first mine needs an administrator.
class MineEmployeeGuard : public PhaseTest<FleetTest>
{
protected:
    static constexpr int kStaffedMine = 7010;

    MineEmployeeGuard()
    {
        // Replaces the item of group 1's mine with one that offers contract 610. It digs resource
        // 99, so it does not count among the mines of resource 95.
        AddItem<MineItem>(kMineItem, R"("m_resourceItemId": 99, "m_capacity": 500, "m_UseInternalStorage": false,
            "m_contractIds": [610])");
        // The administrators needed depend on how many mines dig the resource: 1 for the first
        // mine, 2 for a second. The one mine placed here therefore waits for exactly one.
        AddItem<ResourceItem>(95, R"("m_AdministartorItemid": 96, "m_MineAdminInfos": [{"m_MineCount": 1,
            "m_AdminCount": 1}, {"m_MineCount": 2, "m_AdminCount": 2}])");
        AddItem<MineItem>(502, R"("m_resourceItemId": 95, "m_capacity": 500, "m_UseInternalStorage": false)");
        // Unlike the groups of the other fixture this one is not prebuilt, so the test can take
        // its mine through building to the wait for an administrator.
        PlaceMineGroup(PhaseCheckStartMineEmployeeTutorial::ADMINISTRATOR_MINE_GROUP_ID);
        PlaceMine(kStaffedMine, PhaseCheckStartMineEmployeeTutorial::ADMINISTRATOR_MINE_GROUP_ID, 502, TileAt(6, 12));
        PlaceRailway(8010, kTown, kStaffedMine, TilesAlong(12, 1, 6), R"("m_IsPrebuilt": true)");
        StartLevel();
    }

    // This name hides the base's template, so the call has to be qualified.
    bool Passes() { return PhaseTest::Passes<PhaseCheckStartMineEmployeeTutorial>(); }
};
} // namespace

TEST_F(MineEmployeeGuard, TheMineEmployeeTutorialWantsAMineWaitingForOneAdministratorAndAFreeTrain)
{
    MineLogic& staffed = Mine(kStaffedMine);
    staffed.StartBuilding();
    // Ends the building at once, which leaves the mine waiting for its administrator.
    staffed.Rapid();
    ASSERT_EQ(staffed.State(), MineState::WaitAdministrator);
    EXPECT_FALSE(Passes()) << "No train";

    NewEngine();
    TransportWagon& wagon = NewWagon();
    EXPECT_TRUE(Passes());
    Fleet().ExploitController().FinishExploiting(*Fleet().Engines().back());
    EXPECT_TRUE(Passes()) << "The engine is out of service, where the lesson takes it from";
    // The engine is still out of service, but the guard has just passed with it so; the refusal
    // comes from the wagon.
    wagon.Break();
    EXPECT_FALSE(Passes()) << "The wagon is broken";

    staffed.FinishWaitingForAdministrator();
    EXPECT_FALSE(Passes()) << "The mine has its administrator";
}
