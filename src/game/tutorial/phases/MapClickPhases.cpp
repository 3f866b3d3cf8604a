/*
 * Finds what a tutorial tap on the world map or the city screen points at, and carries out or
 * withholds what the tap does. Lookups lead from an id or a kept logic object to its view, and a
 * missing link gives null. The single-target phases answer the base class's questions, while the
 * phase for several mines runs the catchers and arrows itself, with the mine as the key of each
 * pair. The transport phase also changes the world: what StartAction puts aside, brakes and
 * follows, CompleteAction has to give back.
 */
#include "game/tutorial/phases/MapClickPhases.h"

#include "base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "game/city/BuildingZoneLogic.h"
#include "game/city/CityLogic.h"
#include "game/city/CityScreenLogic.h"
#include "game/city/CityScreenManager.h"
#include "game/content/device/RunOptions.h"
#include "game/core/GameManager.h"
#include "game/economy/ItemManager.h"
#include "game/fleet/transport/TransportLogic.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/gui/GUIManager.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/hud/UIRouteSelectingPanel.h"
#include "game/presentation/camera/MapCameraController.h"
#include "game/presentation/city/BuildingZoneView.h"
#include "game/presentation/city/CityScreen.h"
#include "game/presentation/city/QuarterView.h"
#include "game/presentation/fleet/TransportSegment.h"
#include "game/presentation/fleet/TransportView.h"
#include "game/presentation/map/containers/MapContainers.h"
#include "game/presentation/map/objects/MapQuarterView.h"
#include "game/presentation/map/objects/MineMapSprite.h"
#include "game/presentation/map/routes/RouteView.h"
#include "game/presentation/map/routes/ServiceVehicles.h"
#include "game/tutorial/engine/TutorialButtonController.h"
#include "game/tutorial/engine/TutorialUtility.h"
#include "game/tutorial/phases/PhaseTargets.h"
#include "game/windows/city/building/UIBuildingWindowContext.h"
#include "game/world/buildings/MapQuarterLogic.h"
#include "game/world/buildings/MapQuartersManager.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/routes/RouteKinds.h"
#include "toolkit/sprites/Sprite.h"
#include "toolkit/widgets/UISprite.h"

#include <algorithm>
#include <limits>

using namespace PhaseTargets;

namespace
{
// Null leaves the camera where it is, so a phase can pass its FindTarget result straight in.
void FocusMapCameraOn(const Ref<SceneObject>& target)
{
    if (target)
        FocusMapCamera(target->Position());
}

// The anchor belongs to the mine's map sprite, so a mine that has no such component gives null,
// just as a null mine does.
Ref<SceneObject> ShieldAnchorOf(const Ref<MineLogic>& mine)
{
    const auto view = mine ? mine->GetComponent<MineMapSprite>() : nullptr;
    return view ? Live(view->ShieldPosition()) : nullptr;
}

bool IsRouteOf(const MineLogic& mine, const Ref<RouteLogic>& route)
{
    // The null test comes first, so a transport without a route matches no mine, even one whose
    // list holds a null entry.
    return route && std::ranges::find(mine.Routes(), route) != mine.Routes().end();
}

/// A transport's view that has its segments, or null.
Ref<TransportView> ViewOf(const Ref<TransportLogic>& transport)
{
    const auto view = transport ? TransportView::Of(*transport) : nullptr;
    // Callers take Segments().front() without a test of their own, so a view with no segments has
    // to count as no view.
    return view && !view->Segments().empty() ? view : nullptr;
}

/// The city on the screen with its logic, or null.
Ref<CityScreen> ShownCityScreen()
{
    const auto screen = CityScreenManager::Instance()->GetCityScreen();
    // Callers dereference City() unchecked on the strength of this test.
    return screen && screen->City() ? screen : nullptr;
}
} // namespace

// The city

Ref<SceneObject> PhaseClickMapCity::FindTarget()
{
    const auto cities = GameManager::Instance()->m_cityMapContainer;
    return cities ? ObjectOf(cities->GetCity(m_CityId)) : nullptr;
}

Ref<Camera> PhaseClickMapCity::FindCamera()
{
    return MapCamera();
}

float PhaseClickMapCity::GetFocusSize() const
{
    // GetButtonSize returns this value too, so the hole and the catcher grow together when a tap
    // anywhere will do.
    return m_SupressClickAction ? LARGE_FOCUS_SIZE : 0.1f;
}

Vec2 PhaseClickMapCity::GetArrowViewportOffset() const
{
    // GetFocusViewportOffset returns this as well, so the arrow and the hole shift by the same
    // amount, or neither shifts when the click is suppressed.
    return m_SupressClickAction ? Vec2{} : Vec2{0, 0.05f};
}

void PhaseClickMapCity::StartAction()
{
    FocusMapCameraOn(FindTarget());
}

void PhaseClickMapCity::ClickAction()
{
    if (!m_SupressClickAction)
        PhaseClick::ClickAction();
}

// One mine

Ref<SceneObject> PhaseClickMapMine::FindTarget()
{
    return ShieldAnchorOf(TutorialUtility::GetMine(m_MineGroupId));
}

Ref<SceneObject> PhaseClickMapMine::FindMessageTarget()
{
    // The mine's own object, while FindTarget gives the shield anchor: the pointer aims at the
    // shield, but the mine is what the tap is meant for.
    return ObjectOf(TutorialUtility::GetMine(m_MineGroupId));
}

Ref<Camera> PhaseClickMapMine::FindCamera()
{
    return MapCamera();
}

void PhaseClickMapMine::StartAction()
{
    FocusMapCameraOn(FindTarget());
}

void PhaseClickMapMine::ClickAction()
{
    if (!m_WaitForClickMode)
        PhaseClick::ClickAction();
}

// Several mines

void PhaseClickMapMines::OnStarted()
{
    const auto gui = GUIManager::Instance();
    const auto catchers = gui->TutorialButton();
    const auto arrows = gui->TutorialArrow();
    const auto mines = ActiveMines(m_MineGroupIds);
    // Checked before anything is listened to or shown, so a phase that cannot run ends as failed
    // with nothing set up.
    if (mines.empty() || !catchers || !arrows)
    {
        Log::Warning("PhaseClickMapMines: no mine to click");
        Complete(false);
        return;
    }
    Listen(catchers->ButtonClicked, [this](const Any& userdata) { OnTutorialButtonClicked(userdata); });
    Vec3 sum{};
    int shown = 0;
    // A mine without an anchor gets no catcher and is not waited for: of three active mines with
    // two on the map, two taps finish the phase.
    for (const Ref<MineLogic>& mine : mines)
        if (const auto anchor = ShieldAnchorOf(mine))
        {
            // The mine goes along as userdata with both the catcher and the arrow. It comes back
            // with the tap, tells which mine was meant and lets that one pair be hidden.
            catchers->Show(anchor, MapCamera(), 0.14f, mine);
            arrows->Show(anchor, MapCamera(), mine, TutorialArrowStyle::Down, {0, 0.04f});
            sum += anchor->Position();
            ++shown;
        }
    // Without a view to tap the player could never get past this step.
    if (shown == 0)
    {
        Log::Warning("PhaseClickMapMines: no mine on the map");
        Complete(false);
        return;
    }
    // The camera goes to the average of the anchors shown: with two at x = 2 and x = 6 it looks at
    // x = 4. The return above keeps the divisor from being zero.
    FocusMapCamera(sum / static_cast<float>(shown));
}

void PhaseClickMapMines::OnTutorialButtonClicked(const Any& userdata)
{
    // Userdata that holds no mine does not belong to this phase and is ignored.
    const auto mine = userdata.As<MineLogic>();
    if (!mine)
        return;
    const auto gui = GUIManager::Instance();
    // The tapped pair goes before the click is passed on and before the count is taken. With two
    // mines shown, the first tap leaves one catcher and the phase goes on, and the second leaves
    // none and completes it.
    gui->TutorialButton()->Hide(userdata);
    gui->TutorialArrow()->Hide(userdata);
    if (const auto object = ObjectOf(mine))
        PassClickTo(*object);
    if (gui->TutorialButton()->ActiveButtonsCount() < 1)
        Complete(true);
}

void PhaseClickMapMines::OnCompleted()
{
    const auto gui = GUIManager::Instance();
    // Hide without userdata clears whatever pairs are still untapped. Both controllers are tested
    // because OnStarted also completes the phase when one of them is missing.
    if (const auto catchers = gui->TutorialButton())
        catchers->Hide();
    if (const auto arrows = gui->TutorialArrow())
        arrows->Hide();
}

// A map quarter

Ref<SceneObject> PhaseClickMapQuarter::FindTarget()
{
    const auto quarter = MapQuartersManager::Instance()->GetMapQuarter(m_QuarterId);
    const auto view = quarter ? quarter->GetComponent<MapQuarterView>() : nullptr;
    // As with the mines, the pointer aims at the shield of the quarter's view, while
    // FindMessageTarget names the quarter's own object.
    return view ? Live(view->ShieldPosition()) : nullptr;
}

Ref<SceneObject> PhaseClickMapQuarter::FindMessageTarget()
{
    return ObjectOf(MapQuartersManager::Instance()->GetMapQuarter(m_QuarterId));
}

Ref<Camera> PhaseClickMapQuarter::FindCamera()
{
    return MapCamera();
}

void PhaseClickMapQuarter::StartAction()
{
    FocusMapCameraOn(FindTarget());
}

void PhaseClickMapQuarter::ClickAction()
{
    if (!m_WaitForClickMode)
        PhaseClick::ClickAction();
}

// Routes and what works on them

Ref<RouteLogic> PhaseClickMapRouteSelect::FindRoute() const
{
    const auto mine = TutorialUtility::GetMine(m_MineGroupId);
    if (!mine)
        return nullptr;
    // The first route in the mine's order that is not working yet and has both ends available. If
    // the first works and the second lacks an end, the third is taken. The search runs anew on
    // each call, so the answer moves on once a route starts working.
    for (const Ref<RouteLogic>& route : mine->Routes())
        if (route && route->AreEndsAvailable() && route->State() != RouteState::Working)
            return route;
    return nullptr;
}

Ref<SceneObject> PhaseClickMapRouteSelect::FindPanel() const
{
    const auto route = FindRoute();
    const auto view = route ? RouteView::Of(*route) : nullptr;
    return view ? ObjectOf(view->SelectingPanel()) : nullptr;
}

Ref<SceneObject> PhaseClickMapRouteSelect::FindTarget()
{
    const Ref<SceneObject> panel = FindPanel();
    const Ref<UISprite> face = panel ? panel->GetComponent<UIRouteSelectingPanel>()->Face() : nullptr;
    // A panel without a face still gives a target, namely the panel's own object.
    return face ? ObjectOf(face) : panel;
}

Ref<SceneObject> PhaseClickMapRouteSelect::FindMessageTarget()
{
    return FindPanel();
}

Ref<Camera> PhaseClickMapRouteSelect::FindCamera()
{
    // The panel is a widget, so its place is read through the interface camera, although
    // StartAction moves the map camera.
    return InterfaceCamera();
}

void PhaseClickMapRouteSelect::StartAction()
{
    // The camera is sent to a point of the route and not to FindTarget, whose object is shown by
    // the interface camera and not by the map's.
    if (const auto route = FindRoute())
        FocusMapCamera(route->GetPoint(0.5f, false).m_Position);
}

Ref<SceneObject> PhaseClickMapTielayer::FindTarget()
{
    const auto mine = TutorialUtility::GetMine(m_MineGroupId);
    if (!mine)
        return nullptr;
    // Only a train route whose service vehicle carries a TieLayer counts. Other routes, and
    // service vehicles of another kind, are passed over.
    for (const auto& route : mine->Routes())
        if (const auto view = route.Is<TrainRouteLogic>() ? RouteView::Of(*route) : nullptr)
            if (const auto service = view->ServiceTransport(); service && service->GetComponent<TieLayer>())
                return service;
    return nullptr;
}

Ref<Camera> PhaseClickMapTielayer::FindCamera()
{
    return MapCamera();
}

void PhaseClickMapTielayer::StartAction()
{
    // Looked up once, so that the camera and the names put away concern the same vehicle.
    // CompleteAction brings the names back.
    const Ref<SceneObject> target = FindTarget();
    FocusMapCameraOn(target);
    if (const auto layer = target ? target->GetComponent<TieLayer>() : nullptr)
        m_NamesAside.PutAwayAlong(layer->Route());
}

Ref<TransportLogic> PhaseClickMapTransport::FindTransport() const
{
    const auto mine = TutorialUtility::GetMine(m_MineGroupId);
    if (!mine)
        return nullptr;
    // The first transport found on any of the mine's routes wins, so with several under way the
    // manager's order decides.
    for (const Ptr<TransportLogic>& transport : TransportManager::Instance()->Transport())
        if (IsRouteOf(*mine, transport->Route()))
            return transport;
    return nullptr;
}

void PhaseClickMapTransport::InitAction()
{
    const auto view = ViewOf(FindTransport());
    const auto camera = MapCamera();
    // Leaving here keeps the default sizes. The height is a divisor further down, so it must be
    // above zero.
    if (!view || !camera || Screen::Height() <= 0)
        return;
    // A finger's breadth around the train, which may lie any way on the screen: its length, and at either end half a
    // picture more, as a picture on a slant reaches past the track that its unit takes.
    constexpr float kMargin = 0.03f;
    const Vec3 middle = view->DrawnMiddle()->Position();
    // The world length becomes pixels by projecting the middle and a point one train length along
    // x from it. The result holds for the zoom at this moment, as the sizes are not worked out
    // again later.
    float pixels = glm::distance(Vec2(camera->WorldToScreen(middle)),
                                 Vec2(camera->WorldToScreen(middle + Vec3(view->Length(), 0, 0))));
    float widest = 0;
    for (const Ref<SceneObject>& segment : view->Segments())
        if (segment)
            for (const Ref<Sprite>& body : segment->GetComponent<TransportSegment>()->BodySprites())
            {
                const Rect area = camera->WorldToScreen(body->WorldBounds());
                // Width and height both count, since a picture on a slant may reach further in
                // either direction.
                widest = std::max({widest, area.width, area.height});
            }
    // One whole picture is added to the full length, which is half a picture at either end once
    // the sum is halved.
    pixels += widest;
    // Half the extent as a share of the screen's height, plus the margin: 200 pixels of train and
    // a widest picture of 40 on a screen 1200 high give 0.5 * 240 / 1200 + 0.03 = 0.13.
    const float half = 0.5f * pixels / static_cast<float>(Screen::Height()) + kMargin;
    m_FocusSize = std::max(DEFAULT_FOCUS_SIZE, half);
    // Only the catcher's size is divided by the HUD scale: at a scale of 1.3, a half of 0.13
    // becomes 0.1. The default is the lower bound after the division, not before it.
    m_ButtonSize = std::max(DEFAULT_BUTTON_SIZE, half / RunOptions::Container().HUDScale.GetValue());
}

Ref<SceneObject> PhaseClickMapTransport::FindTarget()
{
    const auto view = ViewOf(FindTransport());
    return view ? view->DrawnMiddle() : nullptr;
}

Ref<SceneObject> PhaseClickMapTransport::FindMessageTarget()
{
    const auto view = ViewOf(FindTransport());
    return view ? Live(view->Segments().front()) : nullptr;
}

void PhaseClickMapTransport::StartAction()
{
    // Kept so that CompleteAction restores this very transport, even if FindTransport would pick
    // another by then.
    m_Held = FindTransport();
    if (!m_Held)
        return;
    m_NamesAside.PutAwayAlong(m_Held->Route());
    // Must be read before StopInSight runs, which overwrites it with the braking value. Read
    // later, it would make CompleteAction restore the braking.
    m_Acceleration = m_Held->Acceleration();
    Run(StopInSight(m_Held));
    // The view that follows a departing train would run out and zoom away from under the pointer that aims at it: it
    // stays on the train, at the zoom that the player sees, until the tap.
    const Ref<MapCameraController> camera = MapCameraController::Current();
    const Ref<TransportView> view = ViewOf(m_Held);
    if (camera && view)
    {
        // Stays null without a camera or a view, and CompleteAction then leaves the camera alone.
        m_Followed = view->Segments().front();
        camera->StartFocusing(m_Followed, {}, camera->Zoom(), std::numeric_limits<float>::max(), false, false);
    }
}

void PhaseClickMapTransport::CompleteAction()
{
    m_NamesAside.BringBack();
    if (m_Held)
        m_Held->SetAcceleration(m_Acceleration);
    // Ends the following only if the camera is still on this phase's segment, so a focus that
    // something else has started since is not cut short.
    if (const Ref<MapCameraController> camera = MapCameraController::Current();
        camera && m_Followed && camera->IsFollowing(*m_Followed))
        camera->FinishFocusing();
}

// The transport is taken by value because the coroutine outlives the call: its frame then holds a
// reference of its own across the wait.
Routine PhaseClickMapTransport::StopInSight(Ref<TransportLogic> transport)
{
    // Within a moment, that it may not run on out of the hole the player aims at.
    constexpr float kStopping = 0.25f;
    co_await WaitUntil([transport] {
        const auto view = ViewOf(transport);
        // A vanished view ends the wait too, which otherwise could never finish. Null segments
        // count as visible, so one gap does not hold up the rest.
        return !view || std::ranges::all_of(view->Segments(), [](const Ref<SceneObject>& segment) {
            return !segment || segment->GetComponent<TransportSegment>()->Alpha() >= 1;
        });
    });
    if (transport)
        transport->SetAcceleration(-transport->AdvanceSpeed() / kStopping);
}

Ref<Camera> PhaseClickMapTransport::FindCamera()
{
    return MapCamera();
}

// The city screen

PhaseClickCityQuarter::PhaseClickCityQuarter(int itemId, QuarterState state, bool shieldOffset,
                                             TutorialArrowStyle arrowStyle, bool supressClickAction, float buttonSize,
                                             float focusSize)
    : m_ItemId(itemId), m_State(state), m_ShieldOffset(shieldOffset), m_ArrowStyle(arrowStyle),
      m_SupressClickAction(supressClickAction), m_ButtonSize(buttonSize), m_FocusSize(focusSize)
{}

// The item 0 and the state Working only fill the other constructor's parameters: FindQuarter
// returns a given quarter before it looks at either. The quarter is set in the body because a
// delegating constructor takes no further member initialisers.
PhaseClickCityQuarter::PhaseClickCityQuarter(Ref<BaseQuarterLogic> quarter, bool shieldOffset,
                                             TutorialArrowStyle arrowStyle, bool supressClickAction, float buttonSize,
                                             float focusSize)
    : PhaseClickCityQuarter(0, QuarterState::Working, shieldOffset, arrowStyle, supressClickAction, buttonSize,
                            focusSize)
{
    m_Quarter = quarter;
}

Ref<BaseQuarterLogic> PhaseClickCityQuarter::FindQuarter() const
{
    // A given quarter is returned as it is, whatever its state and whether or not a city is on the
    // screen.
    if (m_Quarter)
        return m_Quarter;
    const auto screen = ShownCityScreen();
    if (!screen)
        return nullptr;
    // Both item and state must match, so a quarter of the right item in another state is passed
    // over.
    const auto firstOf = [&](int itemId) -> Ref<BaseQuarterLogic> {
        for (const Ptr<BaseQuarterLogic>& quarter : screen->City()->Quarters())
            if (quarter->ItemId() == itemId && quarter->State() == m_State)
                return quarter;
        return nullptr;
    };
    if (const auto quarter = firstOf(m_ItemId))
        return quarter;
    // A quarter that was built and then upgraded carries a later item of the chain.
    const auto items = ItemManager::Instance();
    // Later items are tried only after the exact one, in the sequence's order. If item 10 upgrades
    // to 11 and then 12, and the city has only a 12 in the wanted state, the searches for 10 and
    // 11 fail and the 12 is returned.
    for (const BaseItem* next : items->GetUpgradeSequenceNext(items->GetItem(m_ItemId)))
        if (const auto quarter = firstOf(next->m_itemId))
            return quarter;
    return nullptr;
}

Ref<SceneObject> PhaseClickCityQuarter::FindMessageTarget()
{
    const auto screen = ShownCityScreen();
    const auto quarter = FindQuarter();
    return screen && quarter ? ObjectOf(screen->GetQuarterView(quarter->Id())) : nullptr;
}

Ref<SceneObject> PhaseClickCityQuarter::FindTarget()
{
    const auto screen = ShownCityScreen();
    const auto quarter = FindQuarter();
    const auto view = screen && quarter ? screen->GetQuarterView(quarter->Id()) : nullptr;
    // A view on its way out is no target, though FindMessageTarget does not make this test.
    if (!view || view->IsDying())
        return nullptr;
    return m_ShieldOffset ? Live(view->ShieldPosition()) : ObjectOf(view);
}

Ref<Camera> PhaseClickCityQuarter::FindCamera()
{
    return CityCamera();
}

void PhaseClickCityQuarter::ClickAction()
{
    if (!m_SupressClickAction)
        PhaseClick::ClickAction();
}

Ref<SceneObject> PhaseClickCityQuarterZone::FindMessageTarget()
{
    const auto screen = ShownCityScreen();
    if (!screen)
        return nullptr;
    const CityScreenLogic& city = *screen->City();
    Ref<BuildingZoneLogic> zone;
    // The quarter's item takes precedence, and the first zone that accepts it is used. An item of
    // 0 or less skips this step.
    if (m_QuarterItemId > 0)
        if (const auto zones = city.GetBuildingZonesByQuarter(m_QuarterItemId); !zones.empty())
            zone = zones.front();
    // The zone's own id serves only when the quarter led to none: quarter 0 with zone 5 gives zone
    // 5, and 0 for both gives null.
    if (!zone && m_BuildingZoneItemId >= 1)
        zone = city.GetBuildingZoneByItemId(m_BuildingZoneItemId);
    return zone ? ObjectOf(screen->GetBuildingZoneView(zone->ItemId())) : nullptr;
}

Ref<SceneObject> PhaseClickCityQuarterZone::FindTarget()
{
    // Built on FindMessageTarget, so the shield pointed at belongs to the same plot that the tap
    // opens.
    const auto view = FindMessageTarget();
    const auto zone = view ? view->GetComponent<BuildingZoneView>() : nullptr;
    return zone ? Live(zone->ShieldPosition()) : nullptr;
}

Ref<Camera> PhaseClickCityQuarterZone::FindCamera()
{
    return CityCamera();
}

void PhaseClickCityQuarterZone::ClickAction()
{
    Ref<SceneObject> target = FindMessageTarget();
    if (!target)
        target = FindTarget();
    const auto view = target ? target->GetComponent<BuildingZoneView>() : nullptr;
    const auto screen = ShownCityScreen();
    // The window needs the plot's zone and the id of the city behind the screen, so if either is
    // missing the tap opens nothing.
    if (!view || !view->BuildingZone() || !screen || !screen->City()->GetCityLogic())
        return;
    // The window is opened here directly and the base class's click action is not called. The
    // quarter's item goes along as the entry to focus on.
    WindowsManager::Instance()->OpenWindow(
        "UIBuildingWindow",
        UIBuildingWindowContext{.m_CityId = screen->City()->GetCityLogic()->Id(),
                                .m_BuildingZoneItemId = view->BuildingZone()->ItemId(),
                                .m_FocusQuarterItemId = m_QuarterItemId},
        true);
}
