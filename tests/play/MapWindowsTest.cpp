/*
 * Plays the windows that the main map opens: zones, bridges, railways, mines, map buildings, map
 * quarters and the events that hold up trains. The helpers put the game's shared managers into a
 * known state, handing over a price and ticking past a building time, and the tests then tap
 * through the windows as a player would. They check that a purchase is paid and carried out once,
 * and that a refusal takes nothing. The layout tests at the end reuse the helpers to open a window
 * in the state that it needs. As the state lives in singletons, the order of giving, opening and
 * ticking matters throughout.
 */
#include "base/Ranges.h"
#include "base/Text.h"
#include "engine/scene/Scenes.h"
#include "game/city/CityScreenLogic.h"
#include "game/city/CityScreenManager.h"
#include "game/city/quarters/AdministrationQuarterLogic.h"
#include "game/city/quarters/BaseQuarterLogic.h"
#include "game/common/ids/ResourceIds.h"
#include "game/content/LocMan.h"
#include "game/core/GameManager.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/economy/ItemManager.h"
#include "game/economy/Tools.h"
#include "game/economy/drops/DropManager.h"
#include "game/economy/items/ContractItem.h"
#include "game/economy/items/MapItems.h"
#include "game/economy/items/SimpleItems.h"
#include "game/fleet/contracts/Contract.h"
#include "game/gui/controls/buttons/UIBaseButton.h"
#include "game/gui/items/UIResourceItem.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/hud/UIMapObjectShield.h"
#include "game/hud/UIRouteSelectingPanel.h"
#include "game/presentation/camera/MapCameraController.h"
#include "game/presentation/city/CityMapSprite.h"
#include "game/presentation/map/ZoneBaloon.h"
#include "game/presentation/map/ZoneView.h"
#include "game/presentation/map/objects/BridgeView.h"
#include "game/presentation/map/routes/RouteView.h"
#include "game/quests/guide/ActionQueue.h"
#include "game/quests/guide/BaseGuide.h"
#include "game/shop/UITinyShopWindowItem.h"
#include "game/windows/city/map/BridgeWindows.h"
#include "game/windows/city/map/MapBuildingWindows.h"
#include "game/windows/city/map/MapEventWindows.h"
#include "game/windows/city/map/MapQuarterWindows.h"
#include "game/windows/city/map/UIBridgeRequireWindowContext.h"
#include "game/windows/city/map/UIMapEventResultWindowContext.h"
#include "game/windows/city/map/UIMineRecoverWindow.h"
#include "game/windows/city/map/UIMineUpgradeWindow.h"
#include "game/windows/city/map/UIOpenZoneWindowExContext.h"
#include "game/windows/city/map/UIRouteBuildWindow.h"
#include "game/windows/city/map/UIUpgradeRouteWindowContext.h"
#include "game/windows/city/map/ZoneWindows.h"
#include "game/windows/contracts/cards/UIContractContainer.h"
#include "game/windows/contracts/cards/UIContractPanelBig.h"
#include "game/windows/contracts/mine/UIMineWindow.h"
#include "game/world/bridges/Bridge.h"
#include "game/world/bridges/BridgeManager.h"
#include "game/world/buildings/MapBuildingLogic.h"
#include "game/world/buildings/MapBuildingsManager.h"
#include "game/world/buildings/MapQuarterLogic.h"
#include "game/world/buildings/MapQuartersManager.h"
#include "game/world/events/MapEvent.h"
#include "game/world/events/MapEventsManager.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/mines/MineRecovery.h"
#include "game/world/routes/RouteLogic.h"
#include "game/world/routes/RouteManager.h"
#include "game/world/zones/GlobalMapZone.h"
#include "game/world/zones/GlobalMapZoneManager.h"
#include "support/LayoutTest.h"
#include "support/MapObjects.h"

namespace
{
// On the shipped map: the windmill stands in the first zone, the prospector far out.
constexpr int kWindmill = 7401, kProspector = 7403;
// The smithy stands next door, in the second zone.
constexpr int kSmithy = 7411, kHangar = 7413;
// The railway to the Ridge runs through the tunnel; the colliery's line is built.
constexpr int kEngineer = 1395, kChiefEngineer = 10321;
// The tunnel and the railway are looked up by id among the bridges and routes, while the two
// groups are the numbers that MineOf takes.
constexpr int kTunnel = 7424, kToTheRidge = 7902, kCollieryGroup = 5, kQuarryGroup = 3;
// Zones: the downs are plain; the pass also asks for a town's level, and holds an airfield.
constexpr int kAshcombeDowns = 15002, kEastwater = 15003, kKestrelPass = 15004;

// The result is dereferenced at once, so the id must belong to a quarter that stands on the map.
MapQuarterLogic& MapQuarterOf(int id)
{
    return *MapQuartersManager::Instance()->GetMapQuarter(id);
}

// Puts the quarter to work directly, without its price or its building time, for windows that need
// a working one.
MapQuarterLogic& WorkingMapQuarter(int id)
{
    MapQuarterLogic& quarter = MapQuarterOf(id);
    quarter.StartWorking();
    return quarter;
}

// Searches the manager's list by id and dereferences what it finds, so an id that no bridge bears
// must not be passed.
Bridge& BridgeOf(int id)
{
    return *FindBy(BridgeManager::Instance()->Bridges(), &Bridge::Id, id);
}

RouteLogic& RouteOf(int id)
{
    return *RouteManager::Instance()->GetRoute(id);
}

MapBuildingLogic& BuildingOf(int id)
{
    return *MapBuildingsManager::Instance()->GetBuilding(id);
}

// Takes a building through its real construction: the price is handed over first, as StartBuilding
// has to find it, then the clock is moved past the end. The closing frames let whatever the finish
// brings up appear, so that CloseWindows leaves a clear map to the caller.
MapBuildingLogic& Built(PlayTest& game, int id)
{
    MapBuildingLogic& building = BuildingOf(id);
    PlayTest::GiveWhatItCosts(building.GetStartBuildingPrice());
    building.StartBuilding();
    // One second more than is left, so that the building ends within this single tick: with 60
    // left it ticks 61.
    building.Tick(building.RemainingTime() + 1);
    game.Frames(2);
    game.CloseWindows();
    return building;
}

/// A train on its way from the colliery, held up by an event that waits for the player.
MapEvent& HeldUpTrain(PlayTest& game, bool askingForAResource = false)
{
    // They happen from this level on.
    game.ReachLevel(5);
    // Handed over before the contract is started below, so that a lack of coal cannot keep the
    // train at home.
    PlayTest::Give(ResourceIds::kCoal, 20);
    MineLogic& colliery = MineOf(5);
    auto& window = game.OpenWindow<UIMineWindow>("UIMineWindow", &colliery);
    // The train is sent off by the mine's own window, with the default button of the contract that
    // is on show.
    window.ContractContainer()->ActivePanel()->DefaultButton()->OnClick();
    game.Frames(2);
    Ref<MapEvent> event;
    // The condition is asked again and again, and it does the work as well: it creates an event
    // when it holds none, drops one that does not suit, and ends once the event waits for a click.
    // CreateMapEvent may give nothing on one pass, and the next then tries again.
    game.WaitUntil([&] {
        if (!event)
            event = MapEventsManager::Instance()->CreateMapEvent();
        // An event may ask for money alone. A caller that needs a resource in the price has such
        // an event discarded and waits for another.
        if (event && askingForAResource && event->ItemData()->GetPrice().m_Items.empty())
        {
            event->DiscardEvent();
            // Emptied so that the next pass creates a new event instead of waiting for the
            // discarded one.
            event = nullptr;
            return false;
        }
        return event && event->State() == MapEvent::ShieldState::WaitForClick;
    });
    game.CloseWindows();
    // The caller gets a plain reference, good only until the event is discarded or resolved; a
    // test that looks at it afterwards takes a Ref first and checks that it has turned empty.
    return *event;
}

/// Built, with its line, and then emptied.
MineLogic& WorkedOutQuarry(PlayTest& game)
{
    MineLogic& mine = BuildMineWithItsLine(kQuarryGroup);
    // The whole capacity goes at once, so the mine has nothing left when it starts to decay. The
    // recovery test counts back from this full amount.
    mine.ConsumeResource(mine.ResourceCapacity());
    mine.StartDecaying();
    game.Frames(2);
    game.CloseWindows();
    return mine;
}

/// Built, and raised to the level that asks for an expert next.
MineLogic& QuarryBeforeItsExpert(PlayTest& game)
{
    MineLogic& mine = BuildMineWithItsLine(kQuarryGroup);
    // Each pass raises the mine by one level, in the order that the upgrade demands: the player's
    // level, the price, the start, the time. Were the limit 3, a mine at level 1 would go round
    // twice. The item data is read anew on each pass, since it changes with the level.
    while (mine.ItemData()->m_itemLevel < UIMineUpgradeWindow::SPECIAL_ITEM_LEVEL)
    {
        game.ReachLevel(mine.NextItemData()->PlayerLevel());
        PlayTest::GiveWhatItCosts(mine.NextItemData()->GetPrice());
        mine.StartUpgrading();
        mine.Tick(mine.RemainingTime() + 1);
        game.Frames(2);
    }
    // The player's level for the next upgrade is reached too, so that it is not what stands in the
    // way when a test finds the expert missing.
    game.ReachLevel(mine.NextItemData()->PlayerLevel());
    game.CloseWindows();
    return mine;
}

// Starts a game before each test and adds a tap on things that may lie outside the current view.
class MapWindowsTest : public PlayTest
{
protected:
    void SetUp() override { StartPlaying(); }

    template <class T>
    void TapOnMap(T& object)
    {
        // The camera jumps to the object first, because a tap lands on the screen and the object
        // may be far off it. The frames after it let the view catch up before the tap is placed.
        MapCameraController::Current()->HardUpdateCameraPosition(object.GetSceneObject().Position());
        Frames(2);
        Tap(object);
    }
};
} // namespace

TEST_F(MapWindowsTest, AZoneOpensForItsPriceOnce)
{
    GlobalMapZone& downs = ZoneOf(kAshcombeDowns);
    ReachLevel(4);
    // Of 1500 silver 500 must be left at the end, so the zone takes 1000, and takes it once.
    SetMoney(1500, 0);
    TapOnMap(*ZoneView::Of(downs)->Baloon());
    Window<UIOpenZoneWindow>();
    EXPECT_EQ(TextOf("Caption"), "Ashcombe Downs");
    EXPECT_TRUE(Shows("Cities"));
    // Before the purchase only the mines are told; once it is made, the works of the towns as well.
    EXPECT_EQ(TextOf("Mines/Heading"), "Mines");
    // Kept from before the purchase, to be compared with the longer list in the window that greets
    // the player.
    const std::vector<std::string> mines = Text::Split(TextOf("MineGrid"), '|');
    const Ref<UIBaseButton> silver = Part("00 Silver/Buy").GetComponent<UIBaseButton>();
    // A hasty double press: the tap may close the window and take the button with it, which
    // empties the Ref. If the button is still there it is clicked again, and the second click must
    // change nothing. The tests of other purchases below press twice in the same way.
    Tap(silver);
    if (silver)
        silver->OnClick();
    EXPECT_TRUE(downs.Opened());
    EXPECT_EQ(Silver(), 500);

    // Once the map is clear the zone greets the player.
    Window<UINewZoneWindow>();
    EXPECT_EQ(TextOf("Caption"), "Ashcombe Downs is yours");
    EXPECT_EQ(TextOf("Mines/Heading"), "Mines and works");
    // Each mine told before is struck from the new list and must be found exactly once; what
    // remains are the works. From "A|B" before and "A|B|Institute" after, only Institute is left.
    std::vector<std::string> works = Text::Split(TextOf("MineGrid"), '|');
    for (const std::string& mine : mines)
        EXPECT_EQ(std::erase(works, mine), 1) << mine;
    EXPECT_THAT(works, testing::ElementsAre("Institute"));
    EXPECT_EQ(TextOf("Action"), "Close");
    TapButton("Action");
    EXPECT_TRUE(OpenWindows().empty());
}

TEST_F(MapWindowsTest, AZoneThatCannotOpenTakesNothing)
{
    // The pass also asks for a bigger Tarnwick, which only the plain window does not say.
    ReachLevel(8);
    SetMoney(6000, 0);
    OpenWindow("UIOpenZoneWindow", &ZoneOf(kKestrelPass));
    TapButton("00 Silver/Buy");
    EXPECT_FALSE(ZoneOf(kKestrelPass).Opened());
    EXPECT_EQ(Silver(), 6000);

    // The window that says so names the land too.
    CloseWindows();
    OpenWindow("UIOpenZoneWindowEx", UIOpenZoneWindowExContext{&ZoneOf(kKestrelPass)});
    EXPECT_EQ(TextOf("Caption"), "Kestrel Pass");
}

TEST_F(MapWindowsTest, ABridgeAndTheRailwayOverItAreBuiltOnce)
{
    // The pass is opened without its price or its demands, as this test is about the tunnel and
    // the railway in it.
    ZoneOf(kKestrelPass).OpenInstant();
    RouteLogic& railway = RouteOf(kToTheRidge);
    Bridge& tunnel = BridgeOf(kTunnel);
    // Goes the player's way to the railway's window: the Build button brings up the choice of
    // routes, the camera moves to the middle of the line, and the panel there is tapped. It closes
    // the open windows first, so it can be used again after the tunnel is dug. The pointer that it
    // returns is good only while that window is open.
    const auto chooseRailway = [&] {
        CloseWindows();
        TapButton("Build");
        MapCameraController::Current()->HardUpdateCameraPosition(railway.GetPoint(0.5f).m_Position);
        Frames(2);
        Tap(RouteView::Of(kToTheRidge)->SelectingPanel());
        UIRouteBuildWindow& window = Window<UIRouteBuildWindow>();
        EXPECT_EQ(TextOf("Caption"), "Kestrel Ridge to Tarnwick");
        return &window;
    };

    // The railway waits for its tunnel, and the window shows where it is.
    chooseRailway();
    // With the tunnel not yet dug, the start leads to the window that asks for it instead of to
    // the works.
    TapButton("Start");
    Window("UIBridgeRequireWindow");
    EXPECT_EQ(TextOf("Text"), LocMan::GetStr("need_build_tunnel_info_message"));
    TapButton("Find");
    EXPECT_TRUE(OpenWindows().empty());

    // The player gets just the price, so that silver at zero after the double press shows one full
    // payment.
    const Pay tunnelPrice = tunnel.ItemData()->GetPrice();
    GiveWhatItCosts(tunnelPrice);
    TapOnMap(tunnel);
    const Ref<UIBaseButton> dig = Window<UIBridgeBuildWindow>().DefaultButton();
    EXPECT_EQ(TextOf("Caption"), "Dig the Kestrel tunnel");
    Tap(dig);
    if (dig)
        dig->OnClick();
    EXPECT_EQ(tunnel.State(), BridgeState::Building);
    EXPECT_EQ(Silver(), 0);
    // The railway may start only over a finished tunnel, so the digging is brought to its end
    // before the line is chosen again.
    tunnel.Tick(tunnel.RemainingTime() + 1);
    ASSERT_EQ(tunnel.State(), BridgeState::Working);

    const Pay railPrice = railway.GetStartBuildingPrice();
    GiveWhatItCosts(railPrice);
    const Ref<UIBaseButton> lay = chooseRailway()->DefaultButton();
    Tap(lay);
    if (lay)
        lay->OnClick();
    EXPECT_EQ(railway.State(), RouteState::Building);
    EXPECT_EQ(Silver(), 0);
    // Starting the works must also end the choice of routes that the Build button began.
    EXPECT_FALSE(RouteManager::Instance()->SelectionModeActive());

    // A mine's line runs from the mine to its town.
    OpenWindow("UIRouteBuildWindow", MineOf(kQuarryGroup).Routes().front());
    EXPECT_EQ(TextOf("Caption"), "Quarry to Tarnwick");
}

// A bridge's shield stands on the interface over the map: it goes while a town is shown, and takes no tap there.
TEST_F(MapWindowsTest, ABridgesShieldStaysOnTheMap)
{
    ZoneOf(kKestrelPass).OpenInstant();
    Bridge& tunnel = BridgeOf(kTunnel);
    // The view goes to where the shield hangs and not to the tunnel itself, so that the shield is
    // on the screen to be found and tapped.
    MapCameraController::Current()->HardUpdateCameraPosition(BridgeView::Of(tunnel)->ShieldPosition());
    RunFor(1);
    // Answers the first shield that is active, or an empty Ref when none is, so the same call
    // serves to check that it is there and that it is gone.
    const auto shield = [] {
        for (const Ref<UIMapObjectShield>& each : Scenes::FindAll<UIMapObjectShield>())
            if (each->IsActiveInHierarchy())
                return each;
        return Ref<UIMapObjectShield>();
    };
    ASSERT_TRUE(shield()) << "the tunnel waiting to be dug shows no shield";
    // Taken while the shield is on show: once the town covers the map there is none to take the
    // place from, and the tap below must land just there.
    const Spot spot(*shield());

    const Ref<CityMapSprite> town = Scenes::FindAll<CityMapSprite>().front();
    ASSERT_TRUE(GameManager::Instance()->ShowCityScreen(town));
    RunFor(1);
    EXPECT_FALSE(shield()) << "the tunnel's shield stands over the town";
    Tap(spot);
    RunFor(1);
    EXPECT_THAT(OpenWindows(), testing::Not(testing::Contains("UIBridgeBuildWindow")));

    // The tap may have opened something of the town, which is closed before the map comes back.
    CloseWindows();
    GameManager::Instance()->HideCityScreen();
    RunFor(1);
    EXPECT_TRUE(shield()) << "the tunnel's shield does not come back on the map";
}

// However the tunnel is finished, its pin of the works goes with them.
TEST_F(MapWindowsTest, AFinishedTunnelLeavesNoPin)
{
    // Counts the shields that are active; hidden ones may stay in the scene and do not matter.
    const auto pins = [] {
        return CountOf(Filtered(Scenes::FindAll<UIMapObjectShield>(), &Component::IsActiveInHierarchy));
    };
    // Brings the tunnel to the state from which each way sets out: paid for, being dug, and with
    // one pin on show. The wait and CloseWindows after the zone opens keep its windows from
    // catching the tap.
    const auto dig = [&] {
        ZoneOf(kKestrelPass).OpenInstant();
        RunFor(1);
        CloseWindows();
        Bridge& tunnel = BridgeOf(kTunnel);
        GiveWhatItCosts(tunnel.ItemData()->GetPrice());
        TapOnMap(tunnel);
        Window<UIBridgeBuildWindow>();
        TapButton("Start");
        RunFor(1);
        EXPECT_EQ(pins(), 1) << "the works show no pin";
        return &tunnel;
    };
    // Three ends to the same works: time passes while the game is paused, the player pays to
    // finish at once, or the game is started anew after the time is up. The cast drops the
    // fraction of a second and the one added makes up for it: with 59.7 left the wait is 60.
    const std::function<void(Bridge&)> ways[] = {
        [&](Bridge& tunnel) { PauseFor(std::chrono::seconds(static_cast<int>(tunnel.RemainingTime()) + 1)); },
        [&](Bridge& tunnel) {
            GiveWhatItCosts(tunnel.RapidPrice());
            TapOnMap(tunnel);
            Window("UIRapidWindow");
            TapButton("Finish");
        },
        [&](Bridge& tunnel) { RestartAfter(std::chrono::seconds(static_cast<int>(tunnel.RemainingTime()) + 1)); },
    };
    for (const auto& finish : ways)
    {
        finish(*dig());
        RunFor(1);
        CloseWindows();
        // The bridge is looked up again here and below, because the last way restarts the game and
        // the reference from before it is not to be relied on.
        MapCameraController::Current()->HardUpdateCameraPosition(BridgeView::Of(BridgeOf(kTunnel))->ShieldPosition());
        RunFor(1);
        EXPECT_EQ(BridgeOf(kTunnel).State(), BridgeState::Working);
        // The difference of the addresses is the index of the way in the array: 0 for the pause, 1
        // for the payment, 2 for the restart.
        EXPECT_EQ(pins(), 0) << "way " << &finish - ways;
        // The next way digs a tunnel of its own.
        RestartAfter();
        // The tunnel is finished by now, and dig can start the works only on one that waits to be
        // built.
        BridgeOf(kTunnel).SetState(BridgeState::WaitingForBuild);
    }
}

TEST_F(MapWindowsTest, AMineIsUpgradedOnce)
{
    MineLogic& colliery = MineOf(kCollieryGroup);
    const Pay price = colliery.NextItemData()->GetPrice();
    // The money is there from the start, so that the player's level alone can refuse the upgrade
    // in the first half.
    GiveWhatItCosts(price);
    TapOnMap(colliery);
    Window<UIMineWindow>();
    TapButton("TopPanel/Upgrade");

    // The next level is for a later player level: the window says so, and stays.
    Window<UIMineUpgradeWindow>();
    TapButton("Start");
    EXPECT_EQ(OpenWindows().back(), "UIInfoWindow");
    EXPECT_EQ(colliery.State(), MineState::Working);
    // The refused start must leave the whole price in the player's hands.
    EXPECT_EQ(Silver(), price.m_GameMoney);
    CloseWindows();

    ReachLevel(colliery.NextItemData()->PlayerLevel());
    // The price is given a second time, yet nothing may be left after one upgrade: the silver is
    // set to the price and not added to what was there.
    GiveWhatItCosts(price);
    const Ref<UIBaseButton> upgrade = OpenWindow<UIMineUpgradeWindow>("UIMineUpgradeWindow", &colliery).DefaultButton();
    Tap(upgrade);
    if (upgrade)
        upgrade->OnClick();
    EXPECT_EQ(colliery.State(), MineState::Upgrading);
    EXPECT_EQ(Silver(), 0);
    EXPECT_TRUE(OpenWindows().empty());
}

TEST_F(MapWindowsTest, AMineThatLacksItsExpertShowsWhereExpertsComeFromAndLeadsThere)
{
    MineLogic& quarry = QuarryBeforeItsExpert(*this);
    const Pay price = quarry.NextItemData()->GetPrice();
    ASSERT_FALSE(price.m_Items.empty());
    // The expert comes first.
    const ItemPrice expert = price.m_Items.front();
    // The whole price is given and the expert alone taken back, so that the expert is the one
    // thing missing and neither silver nor another item can be the cause of the refusal.
    GiveWhatItCosts(price);
    Tools::Withdraw({.m_Items = {expert}}, GameTransactionContextType::Unknown, 0);

    OpenWindow("UIMineUpgradeWindow", &quarry);
    TapButton("Start");
    UIBaseWindow& help = Window("UIInfoWindowEx");
    EXPECT_NE(TextOf().find(FindItem(expert.m_ItemId)->Name()), std::string::npos);
    // The list of windows runs from the lowest to the topmost, so the front one is the upgrade
    // window under the help.
    EXPECT_EQ(OpenWindows().front(), "UIMineUpgradeWindow") << "stays beneath";
    const auto buttons = help.GetComponentsInChildren<UIBaseButton>();
    // The help offers several buttons, and the one that leads to the airfield is told by its
    // caption, taken from the same text that the game shows.
    const auto airfield = std::ranges::find(buttons, LocMan::GetStr("item_name_342"), &UIBaseButton::Caption);
    ASSERT_NE(airfield, buttons.end());
    Tap(*airfield);
    // A live queue means that the guide has set out. The lines after it check that the search for
    // an expert has neither started the upgrade nor cost any silver.
    EXPECT_TRUE(ActionQueue::Live());
    EXPECT_EQ(quarry.State(), MineState::Working);
    EXPECT_EQ(Silver(), price.m_GameMoney);
}

TEST_F(MapWindowsTest, TheWayToAnExpertNeedsItsCityAndItsQuarter)
{
    // Tarnwick has no airfield; no city has a mine's id.
    constexpr int kTarnwick = 31, kKestrelRidge = 259;
    // The first case has both the city and the quarter, the second lacks the quarter, and the
    // third lacks the city.
    const struct
    {
        int city;
        QuarterType type;
        bool guided;
    } cases[] = {{kKestrelRidge, QuarterType::TransportAir, true},
                 {kTarnwick, QuarterType::TransportAir, false},
                 {kCollieryGroup, QuarterType::Office, false}};
    for (const auto& [city, type, guided] : cases)
    {
        // The queue is shared by the whole game: left alive by the first case, it would make the
        // second look guided.
        ActionQueue::CancelActionQueue();
        EXPECT_EQ(UIMineUpgradeWindow::GuideTo(city, type, "UIAcademyWindow", "ShowOfficeGuide", 1), guided) << city;
        EXPECT_EQ(static_cast<bool>(ActionQueue::Live()), guided) << city;
    }
}

TEST_F(MapWindowsTest, AWorkedOutMineIsRestoredByTheEngineerWhomItSpends)
{
    MineLogic& quarry = WorkedOutQuarry(*this);
    const AdministratorItem& chief = *FindItem<AdministratorItem>(kChiefEngineer);
    // Two are given so that one must be left: a mine that spent both, or none, would show in the
    // stock.
    Give(kChiefEngineer, 2);

    TapOnMap(quarry);
    Window("UIMineSellWindow");
    TapButton("Restore");
    const Ref<UIBaseButton> recover = Window<UIMineRecoverWindow>().DefaultButton();
    // With an engineer in stock there is nothing to buy, so the window offers only the recovery.
    EXPECT_FALSE(Shows("Buy"));
    EXPECT_NE(TextOf("Text").find(chief.Name()), std::string::npos) << "names the one that it spends";
    Tap(recover);
    if (recover)
        recover->OnClick();
    EXPECT_EQ(Stock(kChiefEngineer), 1);
    EXPECT_EQ(quarry.State(), MineState::Working);
    // The mine had used up its whole capacity, and the engineer gives a part of it back. If the
    // capacity were 100 and he restored 40, the consumed amount would stand at 60.
    EXPECT_EQ(quarry.ConsumedResource(), quarry.ResourceCapacity() - MineRecovery::RestoreAmount(chief, quarry));
}

TEST_F(MapWindowsTest, ABoughtEngineerIsPaidOnceAndUsedAtOnce)
{
    // The mine here is the quarry, whatever the variable says, and no engineer is given, so the
    // window has to sell one.
    MineLogic& colliery = WorkedOutQuarry(*this);
    const int price = FindItem(kEngineer)->m_priceReal;
    // Three gold above the price tell a single payment from none or a wrong one: exactly 3 must be
    // left.
    SetMoney(0, price + 3);
    OpenWindow("UIMineRecoverWindow", &colliery);
    TapButton("Buy");
    EXPECT_EQ(Gold(), 3);
    // The engineer goes straight to the mine and must not turn up in the stock as well.
    EXPECT_EQ(Stock(kEngineer), 0);
    EXPECT_EQ(colliery.State(), MineState::Working);
}

TEST_F(MapWindowsTest, HelpAtAMapEventPaysAndRewardsOnce)
{
    MapEvent& event = HeldUpTrain(*this);
    const MapEventItem& item = *event.ItemData();
    const Pay price = item.GetPrice();
    // A hundred silver is added to the price, and just that must remain after the double press.
    SetMoney(price.m_GameMoney + 100, price.m_RealMoney);
    // Stock and experience are noted before the event is touched, as the checks below measure the
    // change and not the total.
    const int coal = Stock(ResourceIds::kCoal);
    const int experience = Player().Experience();
    TapOnMap(event);
    Window<UIMapEventWindow>();
    const Ref<UIBaseButton> help = Part("Help").GetComponent<UIBaseButton>();
    Tap(help);
    if (help)
        help->OnClick();
    EXPECT_EQ(Silver(), 100);
    EXPECT_EQ(Stock(ResourceIds::kCoal), coal - (price.m_Items.empty() ? 0 : price.m_Items[0].m_Amount));
    Window<UIMapEventResultWindow>();
    // The outcome may go either way, and it is read while the window is still open, since the text
    // is gone once it closes. The experience is then checked only after a success.
    const bool won = Shows("Result") && TextOf("Result") == LocMan::GetStr("reward_label");
    // Left by the back key, it applies the outcome all the same, and only once.
    PressEscape();
    Frames(2);
    // The reward's drop is gathered at once, so that the checks do not depend on the time that it
    // would lie there.
    DropManager::Instance()->CollectRegisteredDrop();
    EXPECT_TRUE(MapEventsManager::Instance()->ActiveEvents().empty());
    if (won)
        EXPECT_EQ(Player().Experience(), experience + item.m_SuccessExpereince);
}

TEST_F(MapWindowsTest, AnEventThatRunsOutWhileThePlayerShopsTakesNothing)
{
    MapEvent& event = HeldUpTrain(*this, true);
    const Pay price = event.ItemData()->GetPrice();
    ASSERT_FALSE(price.m_Items.empty()) << "this event asks for a resource";
    const int resource = price.m_Items[0].m_ItemId;
    // All of the resource is taken away, so that Help cannot be paid and leads to the shop.
    Tools::Withdraw({.m_Items = {{resource, Stock(resource)}}}, GameTransactionContextType::Unknown, 0);
    // Gold to buy the resource with, and no silver.
    SetMoney(0, 100);
    OpenWindow("UIMapEventWindow", &event);
    TapButton("Help");
    Window("UITinyShopWindow");

    // Follows the event without keeping it alive: it turns empty once the event is gone, while the
    // shop that was opened for it is still there.
    const Ref<MapEvent> held = &event;
    event.DiscardEvent();
    Frames(2);
    EXPECT_FALSE(held);
    // The purchase is made after the event has gone, so the window beneath must cope with having
    // nothing left to help.
    for (const Ref<UITinyShopWindowItem>& cell :
         Window("UITinyShopWindow").GetComponentsInChildren<UITinyShopWindowItem>())
        Tap(cell->GetComponentInChildren<UIBaseButton>());
    EXPECT_GE(Stock(resource), price.m_Items[0].m_Amount) << "what was bought stays the player's";
    EXPECT_TRUE(MapEventsManager::Instance()->ActiveEvents().empty());
}

TEST_F(MapWindowsTest, AMapEventLeftByTheBackKeyMayRunOutAgain)
{
    MapEvent& event = HeldUpTrain(*this);
    TapOnMap(event);
    Window<UIMapEventWindow>();
    // The open window holds the event so that it does not run out while the player reads; closing
    // by the back key has to let go of it again.
    EXPECT_TRUE(event.Hold);
    PressEscape();
    EXPECT_TRUE(OpenWindows().empty());
    EXPECT_FALSE(event.Hold);

    // Taken before the refusal, which removes the event; the plain reference must not be used
    // after that.
    const Ref<MapEvent> again = &event;
    OpenWindow("UIMapEventWindow", &event);
    TapButton("Refuse");
    Frames(2);
    EXPECT_FALSE(again);
}

TEST_F(MapWindowsTest, AMapBuildingIsBuiltAndUpgradedOnce)
{
    MapBuildingLogic& windmill = BuildingOf(kWindmill);
    // The level and the price are both met beforehand, so the building can start from the window's
    // own button.
    ReachLevel(windmill.ItemData()->PlayerLevel());
    GiveWhatItCosts(windmill.GetStartBuildingPrice());
    TapOnMap(windmill);
    const Ref<UIBaseButton> build = Window<UIMapBuildingBuildWindow>().DefaultButton();
    // It says what its work will earn, and that this is silver.
    const Pay earnings = windmill.CreateContract()->GetFixedReward();
    ASSERT_GT(earnings.m_GameMoney, 0);
    EXPECT_EQ(TextOf("Earnings"), ToText(earnings.m_GameMoney));
    EXPECT_EQ(Part("Earnings").GetComponent<UIResourceItem>()->ItemId(), UIResourceItem::SILVER);
    Tap(build);
    if (build)
        build->OnClick();
    EXPECT_EQ(windmill.State(), MapBuildingState::Building);
    EXPECT_EQ(Silver(), 0);
    windmill.Tick(windmill.RemainingTime() + 1);
    Frames(2);
    CloseWindows();
    ASSERT_EQ(windmill.State(), MapBuildingState::Working);

    // Its work costs nothing, so it is under way, and the upgrade may end it.
    const Pay price = windmill.NextItemData()->GetPrice();
    GiveWhatItCosts(price);
    // A working building under contract answers the tap with the window for hurrying its work, and
    // the upgrade is reached from there.
    TapOnMap(windmill);
    Window<UIMapBuildingRapidWindow>();
    TapButton("Upgrade");

    // The next level is for a later player level: the window says so, and stays. It tells what that level earns.
    Window<UIMapBuildingUpgradeWindow>();
    const auto* nextWork = FindItem<ContractItem>(windmill.NextItemData()->m_contractId);
    ASSERT_TRUE(nextWork);
    // The next level's work is put together from its contract item and this building, to learn its
    // reward without upgrading. The window must show the same sum.
    const int nextEarnings = Contract(ContractData(windmill, *nextWork)).GetFixedReward().m_GameMoney;
    EXPECT_GT(nextEarnings, earnings.m_GameMoney);
    EXPECT_EQ(TextOf("Earnings"), ToText(nextEarnings));
    TapButton("Start");
    EXPECT_EQ(windmill.State(), MapBuildingState::Working);
    EXPECT_EQ(Silver(), price.m_GameMoney);
    EXPECT_EQ(OpenWindows().back(), "UIInfoWindow");
    CloseWindows();

    ReachLevel(windmill.NextItemData()->PlayerLevel());
    GiveWhatItCosts(price);
    // Opened directly this time, since the way by the map has been walked above.
    OpenWindow("UIMapBuildingUpgradeWindow", &windmill);
    const Ref<UIBaseButton> upgrade = Window<UIMapBuildingUpgradeWindow>().DefaultButton();
    Tap(upgrade);
    if (upgrade)
        upgrade->OnClick();
    EXPECT_EQ(windmill.State(), MapBuildingState::Upgrading);
    EXPECT_EQ(Silver(), 0);
    EXPECT_TRUE(OpenWindows().empty());
}

TEST_F(MapWindowsTest, AMapQuarterIsBuiltAndUpgradedOnce)
{
    // The smithy stands in this zone, which has to be open before anything can be built there.
    ZoneOf(kAshcombeDowns).OpenInstant();
    ReachLevel(7);
    MapQuarterLogic& smithy = MapQuarterOf(kSmithy);
    GiveWhatItCosts(smithy.GetStartBuildingPrice());
    // Opening the zone and rising in level may bring up windows, which would lie between the tap
    // and the smithy.
    CloseWindows();
    TapOnMap(smithy);
    const Ref<UIBaseButton> build = Window<UIMapQuarterBuildWindow>().DefaultButton();
    Tap(build);
    if (build)
        build->OnClick();
    EXPECT_EQ(smithy.State(), MapQuarterState::Building);
    EXPECT_EQ(Silver(), 0);
    smithy.Tick(smithy.RemainingTime() + 1);
    Frames(2);
    CloseWindows();
    ASSERT_EQ(smithy.State(), MapQuarterState::Working);

    const Pay price = smithy.NextItemData()->GetPrice();
    GiveWhatItCosts(price);
    // A working quarter opens its own window, and the upgrade is a second step from it.
    TapOnMap(smithy);
    Window("UIMapQuarterWindow");
    TapButton("Upgrade");
    const Ref<UIBaseButton> upgrade = Window<UIMapQuarterUpgradeWindow>().DefaultButton();
    Tap(upgrade);
    if (upgrade)
        upgrade->OnClick();
    EXPECT_EQ(smithy.State(), MapQuarterState::Upgrading);
    EXPECT_EQ(Silver(), 0);
}

WINDOW_LAYOUT(UIMapBuildingBuildWindow, &BuildingOf(kProspector));

// The windmill's work pays silver for certain, where the prospector's only finds things.
TEST_P(LayoutTest, UIMapBuildingBuildWindowOfTheWindmill)
{
    OpenWindow("UIMapBuildingBuildWindow", &BuildingOf(kWindmill));
    CheckLayout();
}
// The context is worked out within the test, as its use of *this shows, so the windmill is built
// before the window opens.
WINDOW_LAYOUT(UIMapBuildingUpgradeWindow, &Built(*this, kWindmill));
WINDOW_LAYOUT(UIMapBuildingExchangeWindow, &Built(*this, kProspector));
// This window is about what the work may bring, so it takes the contract's item, and the building
// need not be built.
WINDOW_LAYOUT(UIMapBuildingDropWindow, BuildingOf(kProspector).GetContractItem());

TEST_P(LayoutTest, UIMapBuildingRapidWindow)
{
    MapBuildingLogic& building = Built(*this, kProspector);
    // The price is handed over before the contract starts, as in Built; the window has work to
    // hurry only once the contract runs.
    GiveWhatItCosts(building.CreateContract()->GetStartPrice());
    building.StartContract();
    OpenWindow("UIMapBuildingRapidWindow", &building);
    CheckLayout();
}

WINDOW_LAYOUT(UIMapEventWindow, &HeldUpTrain(*this));
// The flag is the outcome: true shows the success, and the test below passes false for the loss.
WINDOW_LAYOUT(UIMapEventResultWindow, UIMapEventResultWindowContext{&HeldUpTrain(*this), true});
WINDOW_LAYOUT(UIMapEventInfoWindow);

TEST_P(LayoutTest, UIMapEventResultWindowOfALoss)
{
    OpenWindow("UIMapEventResultWindow", UIMapEventResultWindowContext{&HeldUpTrain(*this), false});
    CheckLayout();
}

WINDOW_LAYOUT(UIMapQuarterBuildWindow, &MapQuarterOf(kHangar));
// The upgrade is offered for a quarter at work, which the smithy becomes here without being paid
// for.
WINDOW_LAYOUT(UIMapQuarterUpgradeWindow, &WorkingMapQuarter(kSmithy));

WINDOW_LAYOUT(UIOpenZoneWindow, &ZoneOf(kAshcombeDowns));
WINDOW_LAYOUT(UIOpenZoneWindowEx, UIOpenZoneWindowExContext{&ZoneOf(kKestrelPass)});
WINDOW_LAYOUT(UIOpenZoneContentWindow, &ZoneOf(kKestrelPass));
WINDOW_LAYOUT(UINewZoneWindow, &ZoneOf(kAshcombeDowns));

// The guide marks both prices, and hides none of the words about them.
TEST_P(LayoutTest, UIOpenZoneWindowExWithItsGuide)
{
    OpenWindow("UIOpenZoneWindowEx", UIOpenZoneWindowExContext{&ZoneOf(kKestrelPass)});
    RunFor(1);
    WindowsManager::Instance()->ActiveWindow().As<UIOpenZoneWindowEx>()->ShowOpenZoneGuide({kKestrelPass});
    // One pointer for each of the two prices. Were one missing, the layout would be checked
    // without the mark that might hide the words.
    ASSERT_EQ(Part("").GetComponentsInChildren<GuidePointer>().size(), 2u);
    CheckLayout();
}

// The town that the pass asks for has grown, and the window marks its level as had.
TEST_P(LayoutTest, UIOpenZoneWindowExWithItsTownGrown)
{
    constexpr int kTarnwick = 31;
    AdministrationQuarterLogic& hall = *CityScreenManager::Instance()->GetCity(kTarnwick)->AdministartionQuarter();
    // The town hall is upgraded by force and finished at once, so the town grows without its price
    // or its time. The second between the steps lets the game take up each change.
    hall.ForcingStartUpgrading();
    RunFor(1);
    hall.FinishUpgrading(false);
    RunFor(1);
    // The town's growth may open windows of its own, which must not stand among those whose layout
    // is checked.
    CloseWindows();
    OpenWindow("UIOpenZoneWindowEx", UIOpenZoneWindowExContext{&ZoneOf(kKestrelPass)});
    // Makes sure that the mark is really on show, as the layout would otherwise be that of the
    // plain window once more.
    ASSERT_TRUE(Shows("CityLevelMet"));
    CheckLayout();
}

TEST_P(LayoutTest, UIOpenZoneWindowLocked)
{
    OpenWindow("UIOpenZoneWindow", &ZoneOf(kEastwater));
    CheckLayout();
}

WINDOW_LAYOUT(UIRouteBuildWindow, &RouteOf(kToTheRidge));
WINDOW_LAYOUT(UIBridgeBuildWindow, &BridgeOf(kTunnel));
// The context carries the words to show and the list of bridges that are wanted, here the tunnel
// alone.
WINDOW_LAYOUT(UIBridgeRequireWindow,
              UIBridgeRequireWindowContext{"The railway waits for a tunnel.", {&BridgeOf(kTunnel)}});
// The colliery's line is already built, so it can be upgraded, and the next window can offer to
// remove it.
WINDOW_LAYOUT(UIUpgradeRouteWindow, UIUpgradeRouteWindowContext{MineOf(kCollieryGroup).Routes().front()});
WINDOW_LAYOUT(UIRouteDestroyWindow, MineOf(kCollieryGroup).Routes().front());
WINDOW_LAYOUT(UIMineUpgradeWindow, &MineOf(kCollieryGroup));
WINDOW_LAYOUT(UIMineRecoverWindow, &MineOf(kCollieryGroup));
