/*
 * Checks what routes cost, how long they take, which level they have and how they are drawn, on
 * railways and one shipping lane. What is drawn is read from the route's view, which TrackOf turns
 * into a string with one letter for each segment; the other figures come from the route's logic.
 * Objects are placed first, and StartLevel comes before anything is asked of them.
 */
#include "SmallMapTest.h"

#include "game/common/FrameInputTrigger.h"
#include "game/presentation/map/routes/RouteSegment.h"
#include "game/presentation/map/routes/RouteView.h"
#include "game/world/routes/RouteManager.h"

namespace
{
class RoutesTest : public SmallMapTest
{
protected:
    static TrainRouteLogic& Railway(int id) { return dynamic_cast<TrainRouteLogic&>(Route(id)); }
    /// A letter for each segment: hidden, laid, faint, offered, glowing, chosen or rotten.
    static std::string TrackOf(int id)
    {
        // The display mode's number is the index into the seven letters, so a mode that is added
        // or moved must be matched there.
        std::string track;
        for (const auto& segment : RouteView::Of(id).As<RouteTrain>()->Segments())
            track += "_LfoGCr"[ToInt(segment->DisplayMode())];
        return track;
    }
};
} // namespace

TEST_F(RoutesTest, ANewLineTakesOverTheLevelAndSharedTrackOfTheDecayedOne)
{
    SetParameterTable("m_TrainSegments",
                      R"([{"m_BuildingDuration": 10, "m_GameMoneyPrice": 1, "m_RapidRealMoneyPrice": 1},
        {"m_BuildingDuration": 1000, "m_GameMoneyPrice": 20, "m_RapidRealMoneyPrice": 2}])");
    PlaceMineGroup(1, R"("m_IsPrebuilded": true)");
    for (const int site : {0, 1})
    {
        // Both lines share five tiles and then turn off to row 3 or row 5. Each has eight tiles in
        // all, so the figures hold whichever site begins.
        std::vector<int> tiles = TilesAlong(4, 1, 5);
        tiles.insert(tiles.end(), {TileAt(5, 3 + 2 * site), TileAt(6, 3 + 2 * site), TileAt(7, 3 + 2 * site)});
        PlaceMine(7001 + site, 1, kMineItem);
        PlaceRailway(8001 + site, kDepot, 7001 + site, tiles);
    }
    StartLevel();
    const int old = ActiveMine(1).Id() + 1000;
    Route(old).StartUpgrading();
    Route(old).Rapid();
    ActiveMine(1).ConsumeResource(50);
    ActiveMine(1).Sell();
    ActiveMine(1).StartBuilding();
    ActiveMine(1).Rapid();

    const int id = ActiveMine(1).Id() + 1000;
    TrainRouteLogic& line = Railway(id);
    RouteView::Of(line)->SetDisplayMode(RouteDisplayMode::MapSelected);
    EXPECT_EQ(TrackOf(old), "rrrrrrrr");
    EXPECT_EQ(TrackOf(id), "LLLLCCCC");
    EXPECT_EQ(line.GetStartBuildingPrice().m_GameMoney, 3 * 20);

    // Four of the eight segments are taken over and the last is free, as the first is, which
    // leaves three to build: 3 * 20 silver and 3 * 1000 seconds.
    line.StartBuilding();
    EXPECT_EQ(line.Level(), 1);
    EXPECT_EQ(line.RemainingTime(), 3000);
    EXPECT_EQ(line.RapidPrice().m_RealMoney, 3 * 2) << "never more than the full price";
    EXPECT_EQ(TrackOf(old), "________");
    EXPECT_EQ(TrackOf(id), "LLLLLfff");
    // After 2500 of 3000 seconds two segments are done and the third is under way. That one is
    // already drawn as laid, so only the free end stays faint.
    RestartAfter(2500s);
    EXPECT_EQ(TrackOf(id), "LLLLLLLf");
}

TEST_F(RoutesTest, LevelsStayBetweenZeroAndTheTop)
{
    PlaceRailway(8001, 0, 0, TilesAlong(4, 1, 6), kPrebuiltRoute);
    PlaceRailway(8002, 0, 0, TilesAlong(6, 1, 6), R"("m_IsPrebuilt": true, "m_MaxUpgradeLevel": 0)");
    StartLevel();
    RouteLogic& route = Route(8001);
    route.SetOccupied(true);
    route.StartUpgrading();
    EXPECT_EQ(route.State(), RouteState::Working);
    route.SetOccupied(false);
    // The third round starts at level 2, the top, where upgrading and hurrying change nothing.
    for (const int expected : {1, 2, 2})
    {
        route.StartUpgrading();
        route.Rapid();
        EXPECT_EQ(route.Level(), expected);
    }
    route.Downgrade();
    route.Downgrade();
    EXPECT_EQ(route.Level(), 1);
    Route(8002).Downgrade();
    EXPECT_EQ(Route(8002).Level(), 0);
}

TEST_F(RoutesTest, ShipsFadeUnderABridgeOnceItIsThere)
{
    PlaceShippingLane(8001, 0, 0, {},
                      R"("m_ControlPoints": [{"m_Position": [64, -261, 0]}, {"m_Position": [192, -261, 0]},
        {"m_Position": [320, -261, 0], "m_Bridge": true}, {"m_Position": [448, -261, 0]}, {"m_Position": [576, -261, 0]}])");
    PlaceRailway(8002, 0, 0, {TileAt(1, 3), TileAt(2, 4), TileAt(2, 5)});
    PlaceBridge(9001, kBridgeItem, TileAt(2, 4));
    StartLevel();
    EXPECT_EQ(Route(8001).GetStartBuildingPrice().m_GameMoney, 4 * 10) << "512 units in segments of 150";
    EXPECT_EQ(Route(8002).FindBridges().size(), 1u);
    // Half way along lies the control point marked as a bridge, x = 320 between 64 and 576.
    // Starting the bridge is enough to hide ships there; it need not be finished.
    EXPECT_FLOAT_EQ(Route(8001).GetPoint(0.5f).m_Alpha, 1);
    BridgeOf(9001).StartBuilding();
    EXPECT_EQ(Route(8001).GetPoint(0.5f).m_Alpha, 0);
    RestartAfter();
    EXPECT_EQ(Route(8001).GetPoint(0.5f).m_Alpha, 0);
}

TEST_F(RoutesTest, SelectionEndsOnALaterTapUnlessATutorialForbidsIt)
{
    PlaceRailway(8001, 0, 0, TilesAlong(4, 1, 3));
    StartLevel();
    RouteManager& routes = *RouteManager::Instance();
    // The click is put off to the next frame, and two frames are run so that it has been dealt
    // with before the mode is read.
    const auto tapAfter = [&](float seconds) {
        RunFor(seconds);
        routes.After(NextFrame(), FrameInputTrigger::TriggerClick);
        Frames(2);
        return routes.SelectionModeActive();
    };
    routes.ActivateSelectionMode({});
    EXPECT_FALSE(routes.SelectionModeActive());

    routes.ActivateSelectionMode({Route(8001)});
    EXPECT_EQ(TrackOf(8001), "ooo");
    EXPECT_TRUE(tapAfter(0.3f));
    routes.SetDeactivateSelectionModeOnClickEnabled(false);
    EXPECT_TRUE(tapAfter(0.3f));
    routes.SetDeactivateSelectionModeOnClickEnabled(true);
    // The wait counts from the start of the selection, not from the last tap: this tap comes 0.1
    // seconds after the one before, but about 0.7 after the start.
    EXPECT_FALSE(tapAfter(0.1f));
    EXPECT_EQ(TrackOf(8001), "___");
}
