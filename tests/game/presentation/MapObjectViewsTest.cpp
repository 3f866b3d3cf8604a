/*
 * Checks how the map's objects look and answer taps as the logic beneath them changes: mines,
 * routes, zones, buildings, shields, clouds and ground. The fixture starts the shipped game in its
 * constructor; a test then moves a logic object from state to state and reads the view bound to
 * it. Windows are mostly judged by request: WindowAskedBy sends the click, reads the queue and
 * empties it, so that nothing covers the map for the next step. Checks that depend on what is in
 * view first move the camera with LookAt. The last test needs no game.
 */
#include "base/Json.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/Rendering.h"
#include "engine/render/Texture.h"
#include "engine/render/TexturePages.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "game/city/CityScreenManager.h"
#include "game/common/ids/ResourceIds.h"
#include "game/content/DynamicContentProvider.h"
#include "game/core/GameManager.h"
#include "game/core/GameSettingsManager.h"
#include "game/economy/drops/DropManager.h"
#include "game/economy/items/ContractItem.h"
#include "game/economy/items/MapItems.h"
#include "game/fleet/contracts/Contract.h"
#include "game/fleet/contracts/ContractManager.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/gui/controls/display/TimeLabel.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/hud/UIRouteSelectingPanel.h"
#include "game/presentation/camera/InputController.h"
#include "game/presentation/camera/MapCameraController.h"
#include "game/presentation/camera/TiltShift.h"
#include "game/presentation/map/ForestMapSprite.h"
#include "game/presentation/map/FrameController.h"
#include "game/presentation/map/MapLook.h"
#include "game/presentation/map/SimpleSprites.h"
#include "game/presentation/map/ZoneBaloon.h"
#include "game/presentation/map/ZoneView.h"
#include "game/presentation/map/containers/ForestContainer.h"
#include "game/presentation/map/containers/MapContainers.h"
#include "game/presentation/map/objects/MapBuildingView.h"
#include "game/presentation/map/objects/MapObjectSpriteStoragePanel.h"
#include "game/presentation/map/objects/MapQuarterView.h"
#include "game/presentation/map/objects/MapShield.h"
#include "game/presentation/map/objects/MineMapSprite.h"
#include "game/presentation/map/routes/RoadPath.h"
#include "game/presentation/map/routes/RouteSegment.h"
#include "game/presentation/map/routes/RouteView.h"
#include "game/presentation/map/routes/ServiceVehicles.h"
#include "game/presentation/scenery/BackgroundManager.h"
#include "game/presentation/scenery/CloudGrid.h"
#include "game/quests/guide/BaseGuide.h"
#include "game/windows/contracts/UIContractResourceItem.h"
#include "game/world/MapObjectStorage.h"
#include "game/world/buildings/MapBuildingLogic.h"
#include "game/world/buildings/MapBuildingsManager.h"
#include "game/world/buildings/MapQuarterLogic.h"
#include "game/world/buildings/MapQuartersManager.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/mines/MineManager.h"
#include "game/world/routes/RouteKinds.h"
#include "game/world/routes/RouteLogic.h"
#include "game/world/routes/RouteManager.h"
#include "game/world/zones/GlobalMapZone.h"
#include "game/world/zones/GlobalMapZoneManager.h"
#include "support/PlayTest.h"
#include "toolkit/sprites/Sprite.h"
#include "toolkit/sprites/SpriteAnimation.h"
#include "toolkit/sprites/SpriteAnimator.h"
#include "toolkit/sprites/SpriteCollection.h"
#include "toolkit/widgets/UILabel.h"

using namespace std::chrono_literals;

namespace
{
// Each test begins in a running game with plenty of money, so that prices in items, handed over by
// Give, are what is left to care about.
class MapObjectViews : public PlayTest
{
protected:
    MapObjectViews()
    {
        StartPlaying();
        SetMoney(1'000'000, 10'000);
    }

    void LookAt(Vec2 place)
    {
        // The camera jumps instead of gliding; the time after it lets objects that react to coming
        // into view catch up.
        MapCameraController::Current()->HardUpdateCameraPosition(place);
        RunFor(1);
    }
    void LookAt(const Component& object) { LookAt(object.GetSceneObject().Position()); }

    static MineLogic& UnbuiltMine()
    {
        // The result changes as soon as the mine found is built, so tests hold on to the reference
        // and do not ask twice. There must be such a mine, as the result is dereferenced
        // unchecked.
        return *FindFirst(MineManager::Instance()->Mines(),
                          [](const auto& mine) { return mine->IsAvailable() && !mine->IsBuilt(); });
    }
    static bool ShowsTime(const Component& object)
    {
        // Unlike the searches with Inactive::Include, this one leaves hidden labels out, so a
        // hidden timer counts as no timer.
        return static_cast<bool>(object.GetComponentInChildren<TimeLabelDHMS>());
    }
    /// The window that a tap asks for, which is then not opened.
    static std::string WindowAskedBy(const Component& object)
    {
        object.GetSceneObject().SendMessage("OnClick");
        // This is the manager's own queue, so the name is copied out before CloseAllWindows
        // empties it. An empty name means that the tap asked for nothing.
        const auto& requests = WindowsManager::Instance()->TopWindowQueue();
        const std::string name = requests.empty() ? "" : requests.back().m_Name;
        WindowsManager::Instance()->CloseAllWindows();
        return name;
    }
};
} // namespace

TEST_F(MapObjectViews, AMineShowsWhatItNeedsAtEachStepAndATapLeadsThere)
{
    MineLogic& mine = UnbuiltMine();
    MineMapSprite& view = *mine.GetComponent<MineMapSprite>();
    // The window is checked last because asking for it sends a click to the view.
    const auto expect = [&](std::string_view picture, ShieldState shield, std::string_view window) {
        EXPECT_THAT(view.Picture()->Name(), testing::EndsWith(picture));
        EXPECT_EQ(view.Shield()->State(), shield);
        EXPECT_EQ(WindowAskedBy(view), window);
    };
    expect("unbuilt", ShieldState::UnbuildedMine, "UIMineBuildWindow");

    Give(mine.GetStartBuildingPrice().m_Items);
    mine.StartBuilding();
    expect("building", ShieldState::Building, "UIRapidWindow");
    EXPECT_TRUE(ShowsTime(view));
    GameSettingsManager::Instance()->SetShowClockPreference(false);
    EXPECT_FALSE(ShowsTime(view));

    // A day away is enough for the construction to end. The mine then stands, but lacks a route,
    // and its shield asks for one.
    PauseFor(24h);
    RouteLogic& route = *mine.Routes().at(0);
    LookAt(mine);
    EXPECT_EQ(view.Shield()->State(), ShieldState::NeedRoad);
    Tap(view.Shield());
    RunFor(1);
    EXPECT_TRUE(RouteView::Of(route)->SelectingPanel());
    EXPECT_FALSE(view.Shield()->IsActiveInHierarchy()) << "shields make way for the offered routes";
    EXPECT_EQ(WindowAskedBy(*RouteView::Of(route)->SelectingPanel()), "UIRouteBuildWindow");
    // Asking for the route's window has ended the selection, so the shields are back.
    EXPECT_TRUE(view.Shield()->IsActiveInHierarchy());

    route.ForceWorkingState();
    // Both a working route and the end of the wait for the administrator come before the mine
    // counts as ready.
    mine.FinishWaitingForAdministrator();
    expect("_1", ShieldState::Idle, "UIMineWindow");
    route.SetOccupied(true);
    EXPECT_FALSE(view.Shield()->IsActiveInHierarchy()) << "a mine at work has nothing to say";
    RouteManager::Instance()->ActivateSelectionMode({route});
    // The freed route sets the shield's state at once, but the running selection still keeps it
    // hidden. State and visibility are separate, and ending the selection brings the shield out.
    route.SetOccupied(false);
    EXPECT_EQ(view.Shield()->State(), ShieldState::Idle);
    EXPECT_FALSE(view.Shield()->IsActiveInHierarchy()) << "not while routes are offered";
    RouteManager::Instance()->DeactivateSelectionMode();
    EXPECT_TRUE(view.Shield()->IsActiveInHierarchy());
    // Using up the whole capacity leaves the mine with nothing to dig, so that it can only be
    // sold.
    mine.ConsumeResource(mine.ResourceCapacity());
    expect("decaying", ShieldState::Blocked, "UIMineSellWindow");
}

// A mine's view is made with the map but bound only once the mine's record has been read, so that it starts from what
// was stored.
TEST_F(MapObjectViews, AMineViewBoundAfterItsMineWasRestoredShowsTheStoredStateAtOnce)
{
    MineLogic& mine = UnbuiltMine();
    // The id is what carries over the restart; the mine and its view are looked up anew by it.
    const int id = mine.Id();
    Give(mine.GetStartBuildingPrice().m_Items);
    mine.StartBuilding();
    RestartAfter();

    const MineLogic& restored = *MineManager::Instance()->GetMine(id);
    // Settles first that the logic was restored, so that a failure further down points at the
    // view.
    ASSERT_EQ(restored.State(), MineState::Building);
    const MineMapSprite& view = *restored.GetComponent<MineMapSprite>();
    EXPECT_EQ(view.Mine(), &restored);
    EXPECT_THAT(view.Picture()->Name(), testing::EndsWith("building"));
    EXPECT_EQ(view.Shield()->State(), ShieldState::Building);
    EXPECT_TRUE(ShowsTime(view));
}

TEST_F(MapObjectViews, AWorkingMineTimesItsRunningContractAboveItsStorageWhileClocksAreShown)
{
    const auto isFree = [](const Ref<RouteLogic>& route) { return route->State() == RouteState::Working; };
    // A contract needs a route to run on, so the mine must also have an incoming route that is
    // free.
    const auto mine = FindFirst(MineManager::Instance()->Mines(), [&](const auto& mine) {
        return mine->State() == MineState::Working && FindFirst(mine->IncomingRoutes(), isFree);
    });
    ASSERT_TRUE(mine);
    const MineMapSprite& view = *mine->GetComponent<MineMapSprite>();
    const SceneObject& panel = mine->GetComponentInChildren<MapObjectSpriteStoragePanel>()->GetSceneObject();
    // The panel's height, or nothing while it is hidden, so one comparison covers both place and
    // visibility.
    const auto storage = [&] { return panel.IsActive() ? std::optional(panel.LocalPosition().y) : std::nullopt; };
    EXPECT_FALSE(ShowsTime(view));
    EXPECT_EQ(storage(), 0);

    const Ref<RouteLogic> route = *FindFirst(mine->IncomingRoutes(), isFree);
    ContractData data(*mine->GetAvailableContractsData().at(0), 0);
    // The contract carries the id of the free route found above.
    data.m_Id = route->Id();
    const auto contract = Make<Contract>(data);
    ContractManager::Instance()->RegisterContract(contract);
    contract->Execute();
    EXPECT_TRUE(ShowsTime(view));
    EXPECT_EQ(storage(), -36) << "below the timer";

    GameSettingsManager::Instance()->SetShowClockPreference(false);
    EXPECT_FALSE(ShowsTime(view));
    // With the clocks off and a contract running, the storage is hidden together with the timer,
    // not moved back up to 0.
    EXPECT_EQ(storage(), std::nullopt);
    GameSettingsManager::Instance()->SetShowClockPreference(true);
    EXPECT_TRUE(ShowsTime(view));
    EXPECT_EQ(storage(), -36);

    // Completing the contract ends the timing even though the route is not yet free, so the view
    // must go by the contract and not by the route.
    contract->FreeRapidCompleteExecution();
    RunFor(1);
    EXPECT_FALSE(ShowsTime(view)) << "while the train is still on its way back";
    EXPECT_EQ(storage(), 0);
}

TEST_F(MapObjectViews, ABalloonFadesFromWhereItIsAndTakesNoTapWhileItGoes)
{
    const auto zone = FindFirst(GlobalMapZoneManager::Instance()->Zones(), [](const auto& zone) {
        const auto balloon = ZoneView::Of(*zone)->Baloon();
        return balloon && balloon->IsActiveInHierarchy();
    });
    ASSERT_TRUE(zone);
    ZoneBaloon& balloon = *ZoneView::Of(*zone)->Baloon();
    int taps = 0;
    balloon.OnClicked.Add(&balloon, [&] { ++taps; });

    balloon.ShowBaloon(false, false);
    // A second request to hide must not start the fade over or cut it short; half a second later
    // the balloon is still partly visible.
    balloon.ShowBaloon(false, false);
    RunFor(0.5f);
    const float halfway = balloon.SpriteAlpha();
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 1);
    balloon.OnClick();
    EXPECT_EQ(taps, 0) << "it is on its way out";
    // Turning round must go on from the alpha reached. A fade-in from 0 would show as a flicker,
    // and after one frame it would lie below halfway.
    balloon.ShowBaloon(true, false);
    Frames();
    EXPECT_GE(balloon.SpriteAlpha(), halfway) << "a fade-in starts where the fade-out stopped";
    RunFor(1.1f);
    EXPECT_EQ(balloon.SpriteAlpha(), 1);
    balloon.OnClick();
    EXPECT_EQ(taps, 1);

    // The second argument skips the fade: the balloon is gone without a frame passing, and its
    // alpha is left at 1 for the next time.
    balloon.ShowBaloon(false, true);
    EXPECT_FALSE(balloon.IsActiveInHierarchy());
    balloon.ShowBaloon(true, false);
    EXPECT_TRUE(balloon.IsActiveInHierarchy());
    EXPECT_EQ(balloon.SpriteAlpha(), 1) << "hidden at once, it comes back as it was";
}

TEST_F(MapObjectViews, AZoneArrowTakesATapAsTheBalloonBesideItAndGoesWhenTheZoneOpens)
{
    constexpr int kAshcombeDowns = 15002;
    GlobalMapZone& downs = *GlobalMapZoneManager::Instance()->GetGlobalMapZone(kAshcombeDowns);
    ZoneView& view = *ZoneView::Of(downs);
    // Looked up afresh at each use, since the arrow goes when the zone opens and ShowGuide brings
    // up another.
    const auto arrow = [] {
        const auto shields = Scenes::FindAll<GuidePointer>();
        return shields.empty() ? nullptr : shields.front();
    };
    view.ShowGuide();
    LookAt(downs.Center());
    ASSERT_TRUE(arrow());
    Tap(arrow());
    EXPECT_EQ(OpenWindows(), std::vector<std::string>{"UIInfoWindow"}) << "the zone asks for level 4 first";
    // The same arrow leads to another window once the level is reached, so it must ask the zone at
    // each tap and not when it is made.
    ReachLevel(4);
    CloseWindows();
    Tap(arrow());
    EXPECT_EQ(OpenWindows(), std::vector<std::string>{"UIOpenZoneWindow"});
    CloseWindows();

    ASSERT_TRUE(downs.OpenInstant());
    CloseWindows();
    EXPECT_FALSE(arrow());
    // An open zone's arrow only points; the town beneath it takes the tap.
    view.ShowGuide();
    RunFor(0.5f); // Not as the second of a double tap on the arrow that has gone.
    Tap(arrow());
    RunFor(1);
    EXPECT_TRUE(CityScreenManager::Instance()->ShownCity());
}

TEST_F(MapObjectViews, AStorageShowsItsFixedResourcesAndWhatItHoldsFromLeftToRightByItemId)
{
    using namespace ResourceIds;
    const auto mine = FindFirst(MineManager::Instance()->Mines(),
                                [](const auto& mine) { return mine->State() == MineState::Working; });
    ASSERT_TRUE(mine);
    auto& panel = *mine->GetComponentInChildren<MapObjectSpriteStoragePanel>();
    // Reads the visible icons as the player sees them: sorted by x, each with its picture and its
    // count. Two icons at the same x would hide one another, so the places must strictly grow.
    const auto shown = [&] {
        std::vector<std::tuple<float, int, std::string>> icons;
        for (const auto& child : panel.GetSceneObject().Children())
            if (const auto icon = child->GetComponent<UIContractResourceItem>(); icon && child->IsActive())
                icons.emplace_back(child->LocalPosition().x, icon->ResourceIcon()->TextureId(),
                                   icon->ResourceCount()->Text());
        std::ranges::sort(icons);
        for (std::size_t i = 1; i < icons.size(); ++i)
            EXPECT_LT(std::get<0>(icons[i - 1]), std::get<0>(icons[i])) << "side by side";
        return Mapped(icons, [](const auto& icon) { return std::pair(std::get<1>(icon), std::get<2>(icon)); });
    };
    using Icons = std::vector<std::pair<int, std::string>>;

    const auto storage = Make<MapObjectStorage>(), other = Make<MapObjectStorage>();
    storage->AddFixedItemIds({kWood, kCoal});
    panel.Bind(storage);
    // Wood was named before coal, but coal stands first: the place comes from the item id, not
    // from the order of adding. Fixed resources show "0" while there is none.
    EXPECT_EQ(shown(), (Icons{{kCoal, "0"}, {kWood, "0"}}));
    storage->Deposit(kStone, 3);
    storage->Deposit(kClay, 2);
    EXPECT_EQ(shown(), (Icons{{kStone, "3"}, {kCoal, "0"}, {kWood, "0"}, {kClay, "2"}}));
    // Stone is not fixed, so its icon goes when the last of it is withdrawn, and iron then takes
    // its own place in the order.
    storage->Withdraw(kStone, 3);
    storage->Deposit(kIron, 1);
    EXPECT_EQ(shown(), (Icons{{kIron, "1"}, {kCoal, "0"}, {kWood, "0"}, {kClay, "2"}}));
    // Clearing empties the storage but keeps its list of fixed resources.
    storage->Clear();
    EXPECT_EQ(shown(), (Icons{{kCoal, "0"}, {kWood, "0"}}));

    panel.Bind(other);
    // Had Bind not let go of the first storage, this deposit would bring up an iron icon. The
    // second has neither fixed nor stored resources.
    storage->Deposit(kIron, 5);
    EXPECT_TRUE(shown().empty()) << "the first storage is no longer followed";
}

TEST_F(MapObjectViews, TheTrackLayerWorksOnTheTileBeingLaidClearsTheForestAndLeaves)
{
    MineLogic& mine = UnbuiltMine();
    // With the mine put up at once, its railway can be built.
    mine.PrebuildMine(0);
    auto& railway = *mine.Routes().at(0).As<TrainRouteLogic>();
    Give(railway.GetStartBuildingPrice().m_Items);
    railway.StartBuilding();
    RouteTrain& view = *RouteView::Of(railway).As<RouteTrain>();
    const Ref<TieLayer> layer = view.ServiceTransport()->GetComponent<TieLayer>();
    // Gives the track layer time to reach the tile being laid; it need only stand within 20 units
    // of its centre.
    RunFor(3);
    const Vec2 tileCentre = view.ProcessingSegment()->Tile()->m_worldCenterPosition;
    EXPECT_LT(distance(Vec2(layer->GetSceneObject().Position()), tileCentre), 20);
    EXPECT_EQ(WindowAskedBy(*layer), "UIRapidWindow");

    railway.ForceWorkingState();
    // The reference turns empty when the layer is destroyed, which takes a while because it leaves
    // first.
    WaitUntil([&] { return !layer; }, 10);
    EXPECT_FALSE(view.ServiceTransport());
    for (const auto& segment : view.Segments())
    {
        const auto forest = GameManager::Instance()->m_forestContainer->ForestOn(segment->m_TileId);
        // Other growth may stand on the tile; only base forest must be gone from under the track.
        EXPECT_FALSE(forest && forest->IsBaseForest());
    }
}

TEST_F(MapObjectViews, ARailwayIsDrawnByItsStateAndByHowItIsOffered)
{
    using enum RouteSegmentDisplayMode;
    MineLogic& mine = UnbuiltMine();
    mine.PrebuildMine(0);
    auto& railway = *mine.Routes().at(0).As<TrainRouteLogic>();
    RouteTrain& view = *RouteView::Of(railway).As<RouteTrain>();
    const int count = CountOf(view.Segments());
    ASSERT_GE(count, 3);
    // Tiles shared with a neighbouring route would upset the plain pattern of modes expected
    // below, so the railway must have none.
    ASSERT_EQ(railway.GetAdjacentRouteOverlapSegmentsCount(), 0);
    // Lists the mode of each segment along the route and, for those visible, checks the depth too:
    // the two overlap modes lift a segment to -5002, the others leave it at -2.
    const auto drawn = [&] {
        std::vector<RouteSegmentDisplayMode> modes;
        for (const auto& segment : view.Segments())
        {
            modes.push_back(segment->DisplayMode());
            if (segment->IsActiveInHierarchy())
            {
                const bool lifted = modes.back() == NormalSemitransparentOverlap || modes.back() == NormalGlowOverlap;
                EXPECT_EQ(segment->GetSceneObject().Position().z, lifted ? -5002 : -2);
            }
        }
        return modes;
    };
    // With four segments, firstThenRest(1, Normal, NormalGlowOverlap) is one Normal followed by
    // three NormalGlowOverlap. The first number must not exceed count, as fill_n does not check
    // it.
    const auto firstThenRest = [&](int first, RouteSegmentDisplayMode head, RouteSegmentDisplayMode tail) {
        std::vector<RouteSegmentDisplayMode> modes(count, tail);
        std::fill_n(modes.begin(), first, head);
        return modes;
    };

    EXPECT_EQ(drawn(), firstThenRest(0, Normal, Invisible)) << "not drawn before it is offered";
    // The modes are set in turn on the same view, so the last one also shows that going back to
    // Normal hides the unbuilt railway again.
    for (const auto& [mode, expected] :
         {std::pair{RouteDisplayMode::MapSelecting, firstThenRest(0, Normal, NormalSemitransparentOverlap)},
          {RouteDisplayMode::WindowSelected, firstThenRest(1, Normal, NormalGlowOverlap)},
          {RouteDisplayMode::Normal, firstThenRest(0, Normal, Invisible)}})
    {
        view.SetDisplayMode(mode);
        EXPECT_EQ(drawn(), expected) << static_cast<int>(mode);
    }

    Give(railway.GetStartBuildingPrice().m_Items);
    railway.StartBuilding();
    Frames();
    // The segment being laid counts as reached: if it is the one at index 0, a single segment is
    // drawn Normal and the rest half transparent.
    const int reached = IndexOf(view.Segments(), view.ProcessingSegment()) + 1;
    EXPECT_EQ(drawn(), firstThenRest(reached, Normal, NormalSemitransparent));
    railway.ForceWorkingState();
    EXPECT_EQ(drawn(), firstThenRest(count, Normal, Normal));
    view.SetDisplayMode(RouteDisplayMode::WindowSelected);
    // Once built, the railway glows along its whole length and on the ground, without the lifted
    // overlap of an offer.
    EXPECT_EQ(drawn(), firstThenRest(count, NormalGlow, NormalGlow));
}

TEST_F(MapObjectViews, ABuildingPaysOnATapAndWhatLiesInClosedZonesIsHidden)
{
    for (const auto& quarter : MapQuartersManager::Instance()->Quarters())
        EXPECT_EQ(quarter->IsActiveInHierarchy(), quarter->MapZone()->Opened());
    for (const auto& zone : GlobalMapZoneManager::Instance()->Zones())
    {
        const auto balloon = ZoneView::Of(*zone)->Baloon();
        // A balloon stands only over a closed zone that borders an open one. A zone without a
        // balloon counts as showing none.
        EXPECT_EQ(balloon && balloon->IsActiveInHierarchy(), !zone->Opened() && zone->HasOpenNeighbour());
    }

    MapBuildingLogic& building =
        *FindFirst(MapBuildingsManager::Instance()->Buildings(), &MapBuildingLogic::IsAvailable);
    // An item may ask for no level at all, so 1 is the least that is reached for.
    ReachLevel(std::max(1, building.ItemData()->PlayerLevel()));
    building.PrebuildMapBuilding();
    // Two days away let the income fall due; only then does the shield ask for a click.
    PauseFor(48h);
    CloseWindows();
    LookAt(building);
    EXPECT_EQ(MapBuildingView::Of(building)->GetShield()->State(), ShieldState::NeedClick);
    const int before = Silver();
    Tap(building);
    DropManager::Instance()->CollectRegisteredDrop();
    Frames();
    EXPECT_GT(Silver(), before);
    EXPECT_EQ(MapBuildingView::Of(building)->GetShield()->State(), ShieldState::Hiden);
}

TEST_F(MapObjectViews, AMapQuarterAtWorkOpensTheWindowThatFitsHowManyContractsItOffers)
{
    std::set<std::string> seen;
    for (const auto& quarter : MapQuartersManager::Instance()->Quarters())
    {
        const auto view = quarter->GetComponent<MapQuarterView>();
        ASSERT_TRUE(view);
        // The zones are opened one by one as the loop goes, since a quarter in a closed zone is
        // hidden.
        quarter->MapZone()->OpenInstant();
        if (quarter->State() == MapQuarterState::WaitingForBuilding)
            EXPECT_EQ(WindowAskedBy(*view), "UIMapQuarterBuildWindow");
        quarter->StartWorking();
        // A locked quarter or one with a contract running answers a tap differently, so it is left
        // out after its start.
        if (quarter->IsLocked(true) || quarter->ActiveContract())
            continue;
        const std::size_t offered = quarter->ItemData()->m_contracts.size();
        // One contract goes straight to its transport window, three or more to the full list. What
        // remains, two among them, gets the window for few.
        const std::string expected = offered == 1  ? "UICollectionTransportWindow"
                                     : offered > 2 ? "UIMapQuarterWindow"
                                                   : "UIMapQuarterWindowFewContracts";
        EXPECT_EQ(WindowAskedBy(*view), expected) << quarter->ID();
        EXPECT_EQ(view->GetShield()->State(), ShieldState::Idle);
        seen.insert(expected);
    }
    // Shows that the loop did not pass by skipping nearly everything or by meeting a single kind
    // of window.
    EXPECT_GE(seen.size(), 2U) << "the map has quarters of more than one kind";
}

TEST_F(MapObjectViews, WhateverAShieldMayShowHasBothItsIcons)
{
    // Gathers what shields may be asked to show: the first reward of each contract and the
    // resource of each kind of quarter. Contracts without rewards are passed over, as front()
    // needs an element. Repeated ids do no harm.
    std::vector<int> shown;
    for (const auto* contract : ItemManager::Instance()->GetItems<ContractItem>())
        if (!contract->m_rewardItems.empty())
            shown.push_back(contract->m_rewardItems.front().m_ItemId);
    for (const auto* quarter : ItemManager::Instance()->GetItems<MapQuarterItem>())
        shown.push_back(quarter->m_resourceItemId);
    for (const auto* quarter : ItemManager::Instance()->GetItems<QuarterItem>())
        shown.push_back(quarter->m_resourceItemId);

    const auto icons = DynamicContentProvider::Load<SpriteCollection>("Sprites/Shields");
    const auto shield = MapShield::Create(*SceneObject::Create());
    for (const int itemId : shown)
    {
        shield->SetResourceTextureId(itemId);
        // Names are made of six digits and the size: picture 42 needs "000042_64" and
        // "000042_128". The id is read back from the shield, because that is the one it will draw
        // with.
        for (const int pixels : {64, 128})
            EXPECT_GE(icons->SpriteIdByName(fmt::format("{:06}_{}", shield->ResourceTextureId(), pixels)), 0) << itemId;
    }
}

TEST_F(MapObjectViews, AShieldPopsUpWhenItAppearsAndKeepsItsSizeOnScreen)
{
    MapCameraController& camera = *MapCameraController::Current();
    const auto anchor = SceneObject::Create();
    // The odd fractions put the anchor between pixels, so that the check at the end has a rounding
    // to prove.
    anchor->SetPosition({Vec2(camera.GetSceneObject().Position()) + Vec2(123.4f, 56.7f), -6000});
    const auto shield = MapShield::Create(*anchor);
    const SceneObject& object = shield->GetSceneObject();
    Frames();
    shield->SetState(ShieldState::Idle);
    Frames(2);
    // Two frames after appearing, the shield is still growing and under half its full size.
    const float early = object.LocalScale().x;
    RunFor(0.6f);
    const float full = object.LocalScale().x;
    EXPECT_LT(early, 0.5f * full);
    EXPECT_FLOAT_EQ(full, MapLook::ShieldScale());
    shield->SetState(ShieldState::Idle);
    Frames();
    EXPECT_EQ(object.LocalScale().x, full) << "the same state again is no new appearance";

    const float zoom = camera.Zoom();
    camera.ZoomTo(camera.MaxZoom());
    RunFor(2);
    // Without a real change of zoom the next comparison would hold for a shield that did not
    // adjust at all.
    ASSERT_GT(camera.Zoom(), zoom * 1.1f);
    // A wider zoom shrinks everything on screen, so the scale grows with it: from zoom 1 to 1.25
    // it must become 1.25 times as large.
    EXPECT_NEAR(object.LocalScale().x / full, camera.Zoom() / zoom, 0.01f);
    // Divided by the zoom, the distance from the camera is in pixels and must come out whole on
    // both axes.
    const Vec2 fromCentre = Vec2(object.Position() - camera.GetSceneObject().Position()) / camera.Zoom();
    EXPECT_LT(glm::distance(fromCentre, glm::round(fromCentre)), 1e-3f) << "on the screen's pixels";
}

TEST_F(MapObjectViews, ADirectionAskedForOutOfViewShowsOnComingIntoView)
{
    const auto frames = Instantiate(DynamicContentProvider::Load<FrameController>("Prefabs/Bridges/BuildFrame"));
    const Sprite& sprite = *frames->GetComponent<Sprite>();
    const Vec3 inView{Vec2(MapCameraController::Current()->GetSceneObject().Position()), -20};
    frames->GetSceneObject().SetPosition(inView);
    frames->SetHeading(266);
    Frames(2);
    // The headings tested fit 36 pictures ten degrees apart with 00 at 270: 266 is nearest to 00,
    // and 90, half a turn away, is 18.
    EXPECT_EQ(sprite.SpriteName(), "track_layer_00");

    frames->GetSceneObject().SetPosition({-9000, 0, -20});
    Frames(2);
    frames->SetHeading(90);
    // One past the last frame: it is reported as an error and must not replace the heading still
    // waiting to be shown.
    frames->SetFrame(36);
    ExpectError("Trying to set frame off list limits");
    Frames(2);
    // Out of view the sprite keeps its old picture; the new heading is only remembered.
    EXPECT_EQ(sprite.SpriteName(), "track_layer_00");
    frames->GetSceneObject().SetPosition(inView);
    // A single frame in view is enough to catch up with the heading asked for.
    Frames();
    EXPECT_EQ(sprite.SpriteName(), "track_layer_18");
}

TEST_F(MapObjectViews, AnOfferedShippingLaneIsMarkedByBuoysThatBobOutOfStep)
{
    RouteLogic& lane = *RouteManager::Instance()->GetRoute(7904);
    auto& view = dynamic_cast<RouteWater&>(*RouteView::Of(lane));
    view.SetDisplayMode(RouteDisplayMode::MapSelecting);
    // Held by reference, so that the last check sees the view's own list emptied.
    const auto& buoys = view.Beacons();
    // Buoys stand between segments, not at the ends: a lane 4.5 segments long is rounded up to 5
    // and gets 4.
    ASSERT_EQ(CountOf(buoys), CeilToInt(lane.Length() / WaterRouteLogic::SEGMENT_LENGTH) - 1);
    ASSERT_GE(buoys.size(), 3U);
    Frames(3);
    std::vector<int> shown;
    for (const auto& buoy : buoys)
    {
        const auto& animator = *buoy->GetComponent<SpriteAnimator>();
        EXPECT_LT(animator.CurrentFrame(), animator.CurrentClip()->FrameCount());
        shown.push_back(animator.CurrentFrame());
    }
    // adjacent_find stops at the first two neighbours on the same frame; reaching the end means
    // that there are none.
    EXPECT_EQ(std::ranges::adjacent_find(shown), shown.end()) << "neighbours bob out of step";

    view.SetDisplayMode(RouteDisplayMode::Normal);
    EXPECT_TRUE(buoys.empty());
}

TEST_F(MapObjectViews, ThePanelsOfOfferedRoutesLieAtTheDepthsOfTheirViews)
{
    const auto& views = GameManager::Instance()->m_routeContainer->m_routes();
    ASSERT_GE(views.size(), 3U);
    // The layer follows the place in the container: 0, 0.3, 0.6 and so on, so no two views share a
    // depth.
    for (int place = 0; place < CountOf(views); ++place)
        EXPECT_FLOAT_EQ(views[place]->m_RouteDisplayLayer, 0.3f * static_cast<float>(place));

    std::vector<Ref<RouteLogic>> offered;
    for (const auto& view : views)
        if (view->GetRouteLogic()->State() == RouteState::WaitingForBuilding)
            offered.push_back(view->GetRouteLogic());
    ASSERT_GE(offered.size(), 2U);
    RouteManager::Instance()->ActivateSelectionMode(offered);
    RunFor(1);
    // Sorted by layer, so the first entry is the lowest, and the others are measured against it.
    std::map<float, float> depthByLayer;
    for (const auto& route : offered)
        if (const auto& view = *RouteView::Of(*route); view.SelectingPanel())
            depthByLayer[view.m_RouteDisplayLayer] = view.SelectingPanel()->GetSceneObject().Position().z;
    ASSERT_GE(depthByLayer.size(), 2U);
    const auto& [firstLayer, firstDepth] = *depthByLayer.begin();
    // The depth falls by as much as the layer rises: a view 0.6 higher in the order has its panel
    // at a z smaller by 0.6.
    for (const auto& [layer, depth] : depthByLayer)
        EXPECT_NEAR(firstDepth - depth, layer - firstLayer, 0.001f) << "later views lie nearer";
}

TEST_F(MapObjectViews, OnlyTheGroundInViewHoldsItsPictures)
{
    const auto tiles = Scenes::FindObject("Ground_2607")->GetComponentsInChildren<BackgroundTile>();
    ASSERT_EQ(tiles.size(), 154U);
    const auto holding = [&] {
        std::set<const BackgroundTile*> held;
        for (const auto& tile : tiles)
        {
            const bool holds = static_cast<bool>(tile->GetMaterial()->MainTexture());
            // Compared both ways: a tile in view without a picture is a hole in the ground, and
            // one out of view with a picture takes up memory for nothing.
            EXPECT_EQ(holds, tile->IsVisible()) << tile->GetSceneObject().Name();
            if (holds)
                held.insert(tile.Get());
        }
        return held;
    };
    LookAt(Vec2(1000, -1000));
    const auto before = holding();
    EXPECT_TRUE(!before.empty() && before.size() < 40) << before.size();
    LookAt(Vec2(5000, -3500));
    const auto after = holding();
    EXPECT_FALSE(after.empty());
    // The two places lie so far apart that they share no tile, so the pictures of the first must
    // all have been let go.
    EXPECT_TRUE(std::ranges::none_of(after, [&](const auto* tile) { return before.contains(tile); }));
}

TEST_F(MapObjectViews, ZoomedOutTheGroundHoldsPicturesOfHalfTheSizeAndZoomedInTheFullOnes)
{
    const auto tiles = Scenes::FindObject("Ground_2607")->GetComponentsInChildren<BackgroundTile>();
    // A set of the widths in use: a single entry proves that no tile was left at the other size.
    const auto sizes = [&] {
        std::set<int> widths;
        for (const auto& tile : tiles)
            if (const auto& picture = tile->GetMaterial()->MainTexture())
                widths.insert(picture->Width());
        return widths;
    };
    MapCameraController& camera = *MapCameraController::Current();
    EXPECT_THAT(sizes(), testing::ElementsAre(512));
    // Each way, the tiles in view change over, and those that come into view take the size at once.
    for (const bool out : {true, false})
    {
        camera.ZoomTo(out ? camera.MaxZoom() : camera.MinZoom());
        RunFor(6);
        EXPECT_THAT(sizes(), testing::ElementsAre(out ? 256 : 512));
        LookAt(Vec2(out ? 5000 : 1000, out ? -3500 : -1000));
        RunFor(6);
        EXPECT_THAT(sizes(), testing::ElementsAre(out ? 256 : 512));
    }
}

TEST_F(MapObjectViews, TheGroundSharesItsDrawCallsAtEveryZoom)
{
    MapCameraController& camera = *MapCameraController::Current();
    for (const float zoom : {camera.MinZoom(), camera.MaxZoom()})
    {
        camera.ZoomTo(zoom);
        RunFor(3);
        std::ignore = Capture();
        // The cost is taken from a second picture in a row, when work that the change of zoom
        // caused is done and only the steady cost remains.
        std::ignore = Capture();
        const Rendering::FrameCost cost = Rendering::LastCost();
        EXPECT_EQ(cost.pageCopies, 0) << zoom;
        EXPECT_LE(cost.drawCalls, 60) << zoom;
        // At most the few pages of the ground's pictures, and one of the pictures of the map's signs and the HUD.
        EXPECT_LE(TexturePages::PageCount(), 7) << zoom;
    }
}

TEST_F(MapObjectViews, CloudsThinOverAZoneThatMayOpenAndGoWhenItDoes)
{
    const CloudGrid& grid = *Scenes::FindObject("Zones_2607")->GetComponentInChildren<CloudGrid>();
    // One entry for each cloud found, repeats included, so it serves both to count the clouds of a
    // given density and to count them all.
    const auto alphas = [&] {
        std::multiset<float> seen;
        for (const auto& cloud : grid.GetComponentsInChildren<CloudView>())
            seen.insert(cloud->CloudAlpha());
        return seen;
    };
    // The densities are compared exactly with 0.5 and 1, so fades must have run out first.
    RunFor(1.5f);
    const auto before = alphas();
    const auto thin = before.count(0.5f);
    ASSERT_GT(thin, 0U);
    EXPECT_GT(before.count(1.0f), thin) << "the zones further in stay under thick cloud";

    // A closed zone beside an open one is what the thin clouds lie over; opening it must take its
    // clouds away altogether.
    GlobalMapZone& next = *FindFirst(GlobalMapZoneManager::Instance()->Zones(),
                                     [](const auto& zone) { return !zone->Opened() && zone->HasOpenNeighbour(); });
    ASSERT_TRUE(next.OpenInstant());
    RunFor(1.5f);
    EXPECT_LT(alphas().size(), before.size());
}

TEST_F(MapObjectViews, AFocusThatAsksForBlurSoftensTheEdgesOfTheView)
{
    MapCameraController& camera = *MapCameraController::Current();
    const TiltShift& blur = *camera.GetComponent<TiltShift>();
    /// How much the map changes from pixel to pixel in a band just below the top of the interface.
    const auto detail = [] {
        const Image picture = Capture();
        double sum = 0;
        // In a picture of 1600 by 900 this reads rows 72 to 143 and columns 480 to 1519. Blur
        // evens out neighbouring pixels, which lowers the sum.
        for (int y = picture.Height() * 8 / 100; y < picture.Height() * 16 / 100; ++y)
            for (int x = picture.Width() * 3 / 10; x < picture.Width() * 95 / 100; ++x)
                sum += std::abs(picture.At(x, y).g - picture.At(x - 1, y).g);
        return sum;
    };
    LookAt(Vec2(2000, -2000));
    const double sharp = detail();
    // The focus is on the place and zoom the camera already has, so the map does not move and only
    // the blur can change the sum.
    camera.StartFocusing(nullptr, camera.GetSceneObject().Position(), camera.Zoom(), 1, true, true);
    Frames();
    EXPECT_TRUE(blur.IsEnabled());
    EXPECT_LT(detail(), 0.7 * sharp);
    RunFor(1.5f);
    EXPECT_FALSE(blur.IsEnabled());
    // The edges must be as sharp as before once the focus is over, within a tenth, as the map goes
    // on moving.
    EXPECT_NEAR(detail(), sharp, 0.1 * sharp);
}

TEST_F(MapObjectViews, ADragThatStartsOnTheInterfaceLeavesTheMapAlone)
{
    CloseWindows();
    const SceneObject& camera = MapCameraController::Current()->GetSceneObject();
    const Spot button(Part("Shop"));
    int taps = 0;
    // Counts clicks that reach the map, which a drag begun on a button must not produce.
    InputController::Instance()->OnClick.Add(&Game(), [&] { ++taps; });
    const Vec3 before = camera.Position();
    Drag(button, Vec2(button.point.x + 500, button.point.y + 300));
    RunFor(1);
    EXPECT_EQ(camera.Position(), before);
    EXPECT_EQ(taps, 0);

    // The same shift of 500 and 300, begun on the map, shows that the drag above was long enough
    // to move the camera.
    Drag(Vec2(800, 450), Vec2(1300, 750));
    RunFor(1);
    EXPECT_NE(camera.Position(), before) << "the same drag on the map moves it";
}

TEST_F(MapObjectViews, SimpleSpritesShowSingleFramesOfAClipAndWholeTextures)
{
    const auto frames = SceneObject::Create("Frames")->AddComponent<Sprite2D>();
    ReadFields(*frames, Json::Parse(R"({"anim": "Animations/MapWork"})"));
    frames->SetClipByName("windmill");
    EXPECT_EQ(frames->GetFramesCount(), 8);
    for (const int outside : {-1, 8})
    {
        // Starting from frame 3 tells a fall back to frame 0 from a call that was simply ignored.
        frames->SetFrame(3);
        EXPECT_EQ(frames->SpriteName(), "013011_working_03");
        frames->SetFrame(outside);
        EXPECT_EQ(frames->SpriteName(), "013011_working_00") << outside;
    }
    frames->SetClipByName("no such clip");
    // An unknown name does not keep the windmill: the sprite changes to the first frame of another
    // clip.
    EXPECT_EQ(frames->SpriteName(), "water_mine_drill_00");

    const auto picture = SceneObject::Create("Picture")->AddComponent<SimpleSprite>();
    picture->SetTextureName("Textures/Nothing");
    // A texture that cannot be found leaves nothing to draw, while the size stays usable, at 100
    // by 100 until a real picture has set it.
    EXPECT_FALSE(picture->GetMaterial());
    EXPECT_EQ(picture->Size(), Vec2(100, 100));
    const std::string ground =
        fmt::format("Textures/Quarters/{}/building_zone_groundlv1", SpriteCollection::CurrentPlatform());
    picture->SetTextureName(ground);
    ASSERT_TRUE(picture->GetMaterial());
    EXPECT_EQ(picture->Size(), DynamicContentProvider::Load<Texture>(ground)->Size());
    // Going from a real picture to a missing one must drop the material, or the old picture would
    // stay on screen.
    picture->SetTextureName("Textures/Nothing");
    EXPECT_FALSE(picture->GetMaterial());
    EXPECT_EQ(picture->Size(), DynamicContentProvider::Load<Texture>(ground)->Size()) << "the last size stays";
}

TEST(RoadPath, IsReadByItsGroundLengthInBothDirections)
{
    RoadPath road;
    road.m_points = {{0, 0, 0}, {100, 50, 0}, {100, 0, 0}};
    road.UpPoint(2);
    EXPECT_FLOAT_EQ(road.Distance(), 200);
    // With true the road is read from its last point. A quarter of 200 is 50 and ends midway
    // between (100, 0) and (100, 50), so this leg of 50 counts as 100 on the ground.
    EXPECT_EQ(Vec2(road.GetPosition(0.25f, true)), Vec2(100, 25));
    // Read forwards, 150 of 200 lies on the last leg, which runs straight down at 270 degrees.
    // Read backwards, it lies on the first leg, heading back at 180.
    EXPECT_NEAR(road.GetAngle(0.75f, false), 270, 0.01f);
    EXPECT_NEAR(road.GetAngle(0.75f, true), 180, 0.01f);
}
