/*
 * Keeps the picture of a route in step with its state and with the player's selection. BindLogic
 * joins the events of the game, the routes and the fleet; once the game starts, state changes lead
 * to Refresh, which each kind of route fills in, and to a service vehicle while work is in
 * progress. Railways pass looks on to their segments, while shipping lanes create and remove
 * buoys. The selection panel follows the display mode.
 */
#include "game/presentation/map/routes/RouteView.h"

#include "base/Format.h"
#include "base/Maths.h"
#include "base/Random.h"
#include "base/Ranges.h"
#include "engine/scene/Fields.h"
#include "game/core/GameManager.h"
#include "game/fleet/transport/AirTransportLogic.h"
#include "game/fleet/transport/TransportLogic.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/hud/UIRouteSelectingPanel.h"
#include "game/presentation/fleet/TransportView.h"
#include "game/presentation/fleet/ZeppelinController.h"
#include "game/presentation/map/MapLook.h"
#include "game/presentation/map/routes/RouteSegment.h"
#include "game/presentation/map/routes/ServiceVehicles.h"
#include "game/world/grid/GameGrid.h"
#include "game/world/routes/RouteKinds.h"
#include "game/world/routes/RouteManager.h"
#include "toolkit/sprites/Sprite.h"
#include "toolkit/sprites/SpriteAnimation.h"
#include "toolkit/sprites/SpriteAnimator.h"

REGISTER_CLASS(RouteTrain);
REGISTER_CLASS(RouteWater);
REGISTER_CLASS(RouteAir);

namespace
{
// A smaller depth lies nearer the viewer, so the buoys float just in front of the background.
constexpr float kBeaconLayer = GameGrid::BackgroundLayer - 0.5f;
constexpr float kBeaconAlpha = 0.65f;
} // namespace

// A view is found only once BindLogic has tied it to this very route.
Ref<RouteView> RouteView::Of(const RouteLogic& route)
{
    const auto view = route.GetComponent<RouteView>();
    return view && view->m_RouteLogic == &route ? view : nullptr;
}

Ref<RouteView> RouteView::Of(int routeId)
{
    const auto route = RouteManager::Instance()->GetRoute(routeId);
    return route ? Of(*route) : nullptr;
}

// Frame updates stay off until a state change finds work in progress. StateChanged itself is
// joined when the game starts, so earlier state changes draw nothing.
void RouteView::BindLogic(RouteLogic& route)
{
    m_RouteLogic = route;
    SetEnabled(false);
    GameManager::Instance()->Started.Add(this, &RouteView::OnGameStarted);
    RouteManager& routes = *RouteManager::Instance();
    routes.SelectionModeActivated.Add(this, &RouteView::OnSelectionModeChanged);
    routes.SelectionModeDeactivated.Add(this, &RouteView::OnSelectionModeChanged);
    routes.OnStartBuildingRequested.Add(this, &RouteView::OnStartBuildingRequested);
    TransportManager& fleet = *TransportManager::Instance();
    fleet.OnTransportRegister.Add(this, &RouteView::OnTransportRegister);
    fleet.OnAirTransportRegister.Add(this, &RouteView::OnAirTransportRegister);
}

void RouteView::OnTransportRegister(const Ref<TransportLogic>& transport)
{
    if (transport->Route() == m_RouteLogic)
        m_TransportView = TransportView::Create(*transport, Format("_transport_{0:D6}", transport->Id()));
}

void RouteView::OnAirTransportRegister(const Ref<AirTransportLogic>& transport)
{
    if (transport->Route() == m_RouteLogic)
        ZeppelinController::Create(*transport);
}

void RouteView::OnGameStarted()
{
    m_RouteLogic->StateChanged.Add(this, &RouteView::OnRouteStateChanged);
    OnRouteStateChanged();
}

void RouteView::OnRouteStateChanged()
{
    // Only work in progress changes the picture from frame to frame.
    SetEnabled(m_RouteLogic->IsUnderConstruction());
    // Needed even when frame updates have just been turned off, because this draws the state that
    // the work ended in.
    Refresh();
    if (m_RouteLogic->IsUnderConstruction())
        SendServiceTransport();
}

// Serves both the start and the end of selection: a route that is not in the manager's list goes
// back to Normal, which closes its panel.
void RouteView::OnSelectionModeChanged()
{
    const bool isOffered = Contains(RouteManager::Instance()->SelectionRoutes(), m_RouteLogic);
    SetDisplayMode(isOffered ? RouteDisplayMode::MapSelecting : RouteDisplayMode::Normal);
}

void RouteView::OnStartBuildingRequested(const Ref<RouteLogic>& route)
{
    // Its build window opens over the middle of the route.
    if (route == m_RouteLogic)
        MapLook::FocusOn(route->GetPoint(0.5f).m_Position);
}

void RouteView::EachFrame()
{
    Refresh();
}

void RouteView::SetDisplayMode(RouteDisplayMode mode)
{
    if (std::exchange(m_DisplayMode, mode) == mode)
        return;
    Refresh();
    if (mode == RouteDisplayMode::MapSelecting)
        ShowSelectionPanel();
    else
        HideSelectionPanel();
}

void RouteView::SetVisible(bool visible)
{
    if (std::exchange(m_IsVisible, visible) != visible)
        VisibilityChanged(this, visible);
}

void RouteView::ShowSelectionPanel()
{
    if (m_SelectingPanel)
        return;
    const auto anchor = MapLook::PinToMap("Prefabs/GUI/RouteSelectingPanel", m_RouteLogic->GetPoint(0.5f).m_Position);
    m_SelectingPanel = anchor ? anchor->GetComponent<UIRouteSelectingPanel>() : nullptr;
    if (!m_SelectingPanel)
        return;
    m_SelectingPanel->OnButtonClick.Add(this, &RouteView::OnSelectingPanelClicked);
    m_SelectingPanel->m_RouteDisplayLayer = m_RouteDisplayLayer;
    m_SelectingPanel->Bind(m_RouteLogic);
    m_SelectingPanel->StartPopUpAnimation();
}

void RouteView::HideSelectionPanel()
{
    // The member is cleared first, so SelectingPanel() no longer answers with a panel that is
    // being destroyed.
    if (m_SelectingPanel)
        std::exchange(m_SelectingPanel, nullptr)->DestroyObject();
}

void RouteView::OnSelectingPanelClicked()
{
    RouteManager::Instance()->ProcessRouteSelection(*m_RouteLogic);
}

TrainRouteLogic& RouteTrain::Railway() const
{
    return *GetRouteLogic().As<TrainRouteLogic>();
}

// Collected on first use and then kept, so segments added later are not seen. Hidden segments are
// inactive and must be included, or the indices would no longer match the railway's.
const std::vector<Ref<RouteSegment>>& RouteTrain::Segments() const
{
    if (!m_Segments)
    {
        m_Segments = GetComponentsInChildren<RouteSegment>(Inactive::Include);
        std::ranges::stable_sort(*m_Segments, {}, &RouteSegment::m_SortIndex);
    }
    return *m_Segments;
}

Ref<RouteSegment> RouteTrain::ProcessingSegment() const
{
    const std::optional<int> index = Railway().GetProcessingSegment();
    return index && *index < CountOf(Segments()) ? Segments()[*index] : nullptr;
}

// The base draws the segments first. Their visibility is then joined and read once, which replaces
// the initial true with what the cameras see now.
void RouteTrain::OnGameStarted()
{
    RouteView::OnGameStarted();
    for (const auto& segment : Segments())
        segment->VisibilityChanged.Add(this, &RouteTrain::RefreshVisibility);
    RefreshVisibility();
}

void RouteTrain::RefreshVisibility()
{
    SetVisible(std::ranges::any_of(Segments(), &RouteSegment::IsVisible));
}

// Decides how many segments from the head get one look, and which look the rest get. Under
// construction, a processing index of 3 gives four solid segments and a half transparent rest;
// without an index the whole track is solid. A selected route in the remaining states draws at
// least one segment as normal and the others glowing in front.
void RouteTrain::Refresh()
{
    using enum RouteSegmentDisplayMode;
    const TrainRouteLogic& railway = Railway();
    const int all = CountOf(Segments());
    const RouteDisplayMode mode = DisplayMode();

    if (railway.IsUnderConstruction())
    {
        const std::optional<int> reached = railway.GetProcessingSegment();
        Draw(reached ? *reached + 1 : all, Normal, NormalSemitransparent);
    }
    else if (railway.State() == RouteState::Working)
        Draw(all, mode == RouteDisplayMode::WindowSelected ? NormalGlow : Normal, Invisible);
    else if (railway.State() == RouteState::Decaying)
        Draw(all, Decay, Invisible);
    else if (mode == RouteDisplayMode::MapSelected || mode == RouteDisplayMode::WindowSelected)
        Draw(std::max(1, railway.GetAdjacentRouteOverlapSegmentsCount()), Normal, NormalGlowOverlap);
    else
        Draw(0, Normal, mode == RouteDisplayMode::Normal ? Invisible : NormalSemitransparentOverlap);
}

void RouteTrain::Draw(int count, RouteSegmentDisplayMode first, RouteSegmentDisplayMode rest)
{
    const TrainRouteLogic& railway = Railway();
    for (const auto& segment : Segments())
    {
        // The count drops by one per segment: with 2, the first two see 2 and 1, and the third
        // sees 0 and takes the other look.
        const bool isAmongFirst = count-- > 0;
        segment->SetDisplayMode(isAmongFirst ? first : rest);
        // A route still waiting to be built must keep its forest, even where a selection draws its
        // first segments as normal.
        if (isAmongFirst && railway.State() != RouteState::WaitingForBuilding)
            segment->RemoveForestFromConnectedTiles();
    }
}

// Removes the earlier track layer, so that a further state change during the work does not put two
// on the railway.
void RouteTrain::SendServiceTransport()
{
    if (m_ServiceTransport)
        m_ServiceTransport->Destroy();
    m_ServiceTransport = MapLook::Create("Prefabs/TransportObjects/Shpaloukladchik", nullptr);
    if (m_ServiceTransport)
        m_ServiceTransport->GetComponent<TieLayer>()->Initialize(Railway());
}

// Buoys made for the offer are reused for the construction, and dropped when neither applies. With
// 4 buoys and progress 0.5, reached is 2: buoys 0 to 2 are hidden and buoy 3 remains.
void RouteWater::Refresh()
{
    const RouteLogic& route = *GetRouteLogic();
    const bool isOffered = route.State() == RouteState::WaitingForBuilding && DisplayMode() != RouteDisplayMode::Normal;
    if (!isOffered && !route.IsUnderConstruction())
    {
        for (const auto& beacon : std::exchange(m_Beacons, {}))
            beacon->Destroy();
        return;
    }

    if (m_Beacons.empty())
        CreateBeacons();
    if (isOffered)
        return;
    // The boat picks them up as it goes.
    const int reached = FloorToInt(route.Progress() * static_cast<float>(m_Beacons.size()));
    for (int i = 0; i < CountOf(m_Beacons); ++i)
        m_Beacons[i]->SetActive(i > reached);
}

// Places a buoy at each inner border between stages: 5 stages give the shares 0.2, 0.4, 0.6 and
// 0.8. A lane of a single stage gets none.
void RouteWater::CreateBeacons()
{
    const RouteLogic& route = *GetRouteLogic();
    const int stages = CeilToInt(route.Length() / WaterRouteLogic::SEGMENT_LENGTH);
    for (int i = 1; i < stages; ++i)
    {
        const auto beacon = MapLook::Create<Sprite>("Prefabs/KaterBui", nullptr);
        if (!beacon)
            return;
        const Vec2 place = route.GetPoint(static_cast<float>(i) / static_cast<float>(stages)).m_Position;
        beacon->GetSceneObject().SetPosition({place, kBeaconLayer});
        beacon->SetAlpha(kBeaconAlpha);
        m_Beacons.emplace_back(beacon->GetSceneObject());
    }
    if (!m_Beacons.empty())
        StartRoutine(StaggerBeacons());
}

// Keeps the buoys from moving in unison. The loop itself never waits, so Refresh cannot swap the
// list while it is walked; if the list was emptied during the two waits, nothing happens.
Routine RouteWater::StaggerBeacons()
{
    // Until their animators have started.
    co_await EndOfFrame();
    co_await EndOfFrame();
    int frame = 0;
    for (const auto& beacon : m_Beacons)
    {
        const auto animator = beacon ? beacon->GetComponent<SpriteAnimator>() : nullptr;
        const int count = animator && animator->CurrentClip() ? animator->CurrentClip()->FrameCount() : 0;
        // A single frame leaves nothing to stagger, and a count of 0 would divide by zero below.
        if (count < 2)
            continue;
        // Each step starts from the previous buoy's frame: with 8 frames, frame 6 and a step of 5
        // give 11 % 8 = 3.
        frame = (frame + Random::Range(1, count)) % count;
        animator->PlayFromFrame(frame);
    }
}

// Unlike on a railway, a boat that is already out is kept and goes on from where it is. A route
// whose logic is not a WaterRouteLogic gets no boat.
void RouteWater::SendServiceTransport()
{
    const auto lane = GetRouteLogic().As<WaterRouteLogic>();
    if (m_ServiceTransport || !lane)
        return;
    m_ServiceTransport = MapLook::Create("Prefabs/TransportObjects/Kater", nullptr);
    if (m_ServiceTransport)
        m_ServiceTransport->GetComponent<Kater>()->Initialize(*lane);
}

// A working lane still takes the MapSelecting mode, but without a panel.
void RouteWater::ShowSelectionPanel()
{
    if (GetRouteLogic()->State() != RouteState::Working)
        RouteView::ShowSelectionPanel();
}
