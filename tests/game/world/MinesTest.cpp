/*
 * Takes mines through building, linking by railway, upgrading, running dry and being sold, and
 * checks how a group passes its turn on and how income is averaged. Each test places its objects,
 * calls StartLevel, and only then looks up the logic and drives it. The last two tests restart the
 * game midway, so their results must also survive saving and loading.
 */
#include "SmallMapTest.h"

#include "game/core/time/LogicTimeManager.h"
#include "game/world/productivity/ResourceProductivityManager.h"

using MinesTest = SmallMapTest;

TEST_F(MinesTest, AMineIsBuiltLinkedWorkedOutAndSold)
{
    PlaceMine(7001, 1, kMineItem);
    PlaceRailway(8001, kDepot, 7001, TilesAlong(4, 1, 6));
    StartLevel();
    MineLogic& mine = Mine(7001);
    RouteLogic& route = Route(8001);

    // A route cannot start before its mine is built, but the refusal comes with an action that
    // helps. Neither this attempt nor the mine's second start may cost anything.
    const CheckResult early = route.CheckStartBuilding();
    EXPECT_TRUE(!early && early.m_FixAction);
    route.StartBuilding();
    mine.StartBuilding();
    mine.StartBuilding();
    EXPECT_EQ(Player().MoneyGame(), 900);
    PauseFor(10min + 1s);
    EXPECT_EQ(mine.State(), MineState::WaitForBuildRoute);

    // Six tiles make four paid segments of 10 silver and 10 seconds each: 900 - 40 = 860, and 42
    // seconds see the line finished.
    route.StartBuilding();
    EXPECT_EQ(Player().MoneyGame(), 860);
    RunFor(42);
    ASSERT_EQ(mine.State(), MineState::Working);

    route.SetOccupied(true);
    mine.ConsumeResource(kMaxInt);
    EXPECT_TRUE(mine.IsEmpty());
    EXPECT_EQ(mine.State(), MineState::Working) << "a train is still out";
    route.SetOccupied(false);
    EXPECT_EQ(mine.State(), MineState::Decaying);
    EXPECT_EQ(route.State(), RouteState::Decaying);

    // Recovering nothing revives nothing, while 10 units bring the route back along with the mine.
    // They are used up again before the sale, which returns half of the 100 paid: 860 + 50 = 910.
    mine.Recover(0);
    EXPECT_EQ(mine.State(), MineState::Decaying);
    mine.Recover(10);
    EXPECT_EQ(route.State(), RouteState::Working);
    mine.ConsumeResource(10);
    mine.Sell();
    EXPECT_EQ(Player().MoneyGame(), 910);
    EXPECT_EQ(mine.State(), MineState::WaitingForBuilding) << "it is its group's only site";
    EXPECT_EQ(route.State(), RouteState::WaitingForBuilding);
}

TEST_F(MinesTest, AnUpgradeAddsToWhatIsLeftAndCanBeHurriedOrStoodStill)
{
    PlaceWorkingMine(7001, 4);
    StartLevel();
    MineLogic& mine = Mine(7001);
    // This leaves 30 of 50. The second level holds 80, so the upgrade adds the difference of 30
    // and ends at 60, not at 80.
    mine.ConsumeResource(20);
    mine.StartUpgrading();
    LogicTimeManager::Instance()->SetMineTimerEnabled(false);
    RunFor(3);
    EXPECT_EQ(mine.RemainingTime(), 1200);

    EXPECT_TRUE(mine.Rapid());
    EXPECT_EQ(Player().MoneyReal(), 40);
    EXPECT_EQ(mine.RemainingResource(), 60);
    EXPECT_FALSE(mine.CanStartUpgrading() || mine.Rapid());
    EXPECT_TRUE(mine.GetStartUpgradingPrice().IsEmpty());
}

TEST_F(MinesTest, FurtherMinesOfAResourceWaitForAdministratorsOnTheMainMapOnly)
{
    for (const int map : {LocationIds::kMainMap, LocationIds::kAirEvent})
    {
        m_PlacingOnMap = map;
        const int first = map == LocationIds::kMainMap ? 7001 : 7101;
        PlaceWorkingMine(first, 4);
        PlaceMine(first + 1, first + 1, kMineItem);
        PlaceRailway(first + 1001, kDepot, first + 1, TilesAlong(6, 1, 6), kPrebuiltRoute);
    }
    StartLevel();
    // The line to 7002 is prebuilt, so the hurried mine does not wait for a route but for
    // administrators: the coal table asks 0 for the first mine and 3 for the second.
    Mine(7002).StartBuilding();
    Mine(7002).Rapid();
    EXPECT_EQ(Mine(7002).State(), MineState::WaitAdministrator);
    EXPECT_EQ(Mine(7002).GetRequiredAdministratorsCount(), 3);
    EXPECT_EQ(Mine(7001).GetRequiredAdministratorsCount(), 0);
    Mine(7002).FinishWaitingForAdministrator();
    EXPECT_EQ(MineManager::Instance()->EvaluateRequiredMineAdministratorsNumber(kCoal), 3) << "the last row goes on";

    SwitchMap(LocationIds::kAirEvent);
    Mine(7102).StartBuilding();
    Mine(7102).Rapid();
    EXPECT_EQ(Mine(7102).State(), MineState::Working);
}

TEST_F(MinesTest, EverySiteOfAGroupHasItsTurnAcrossRestartsAndNoneTwiceRunning)
{
    for (const int id : {7001, 7002, 7003})
        PlaceMine(id, 1, kMineItem);
    StartLevel();
    std::vector<int> turns;
    for (int turn = 0; turn < 12; ++turn)
    {
        MineLogic& mine = ActiveMine(1);
        turns.push_back(mine.Id());
        mine.PrebuildMine(0);
        mine.ConsumeResource(50);
        mine.Sell();
        RestartAfter();
    }
    // Twelve turns are four rounds of three. The order within a round is free, but a round must
    // not begin with the site that ended the one before.
    for (std::size_t round = 0; round < turns.size(); round += 3)
        EXPECT_THAT(std::span(turns).subspan(round, 3), testing::UnorderedElementsAre(7001, 7002, 7003));
    EXPECT_EQ(std::ranges::adjacent_find(turns), turns.end());
}

TEST_F(MinesTest, ProductivityIsTheHourlyAverageOfTheLastDay)
{
    AddItem<ResourceItem>(ResourceIds::kSilver);
    PlaceWorkingMine(7001, 4);
    StartLevel();
    const auto figures = [] { return ResourceProductivityManager::Instance(); };
    // 49 / 24 is just over 2 and rounds up to 3. 240 / 24 is exactly 10, so the 100 spent is not
    // taken off.
    Give(kCoal, 49);
    Player().AddMoney(240, 0);
    Player().SpendMoney(100, 0);
    EXPECT_EQ(figures()->GetTrend(kCoal), Trend::Up);
    EXPECT_EQ(figures()->GetResourceProductivities().at(0)->GetBuildingAmount(), 1);

    RestartAfter(5h);
    EXPECT_EQ(figures()->GetResourceProductivity(kCoal), 3);
    EXPECT_EQ(figures()->GetResourceProductivity(ResourceIds::kSilver), 10);
    EXPECT_EQ(figures()->GetTrend(kCoal), Trend::Equal);
    // 5 + 19 hours make a full day, which puts the coal outside the average.
    RestartAfter(19h);
    EXPECT_EQ(figures()->GetResourceProductivity(kCoal), 0);
    EXPECT_EQ(figures()->GetTrend(kCoal), Trend::Down);
}
