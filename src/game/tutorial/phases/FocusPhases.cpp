/*
 * Steps that bring a map object, a research node or a depot card into sight. The route steps only
 * supply a target, a camera and a start action to the click step they derive from, while the city,
 * mine and quarter steps share FocusAndComplete and end at once. The step for several mines keeps
 * its overlay up until a tap. The research and depot steps need time for their lists to settle, so
 * they run as coroutines that check after each wait whether the phase and the window are still
 * there.
 */
#include "game/tutorial/phases/FocusPhases.h"

#include "base/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/city/CityLogic.h"
#include "game/core/GameManager.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/gui/GUIManager.h"
#include "game/presentation/city/CityCameraController.h"
#include "game/presentation/map/containers/MapContainers.h"
#include "game/presentation/map/objects/MineMapSprite.h"
#include "game/presentation/map/routes/RouteSegment.h"
#include "game/presentation/map/routes/RouteView.h"
#include "game/shop/research/UIResearchTreeWidget.h"
#include "game/shop/research/UIResearchWindow.h"
#include "game/tutorial/engine/TutorialButtonController.h"
#include "game/tutorial/engine/TutorialUtility.h"
#include "game/tutorial/phases/PhaseTargets.h"
#include "game/tutorial/phases/WidgetClickPhases.h"
#include "game/windows/fleet/depot/UIDepoWindow.h"
#include "game/world/buildings/MapQuarterLogic.h"
#include "game/world/buildings/MapQuartersManager.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/routes/RouteKinds.h"
#include "game/world/routes/RouteManager.h"

using namespace PhaseTargets;

namespace
{
/// The middle piece of a railway's track; null for another kind of route or one without track.
Ref<SceneObject> MiddleSegmentOf(const Ref<RouteLogic>& route)
{
    const auto railway = route ? RouteView::Of(*route).As<RouteTrain>() : nullptr;
    if (!railway || railway->Segments().empty())
        return nullptr;
    // Integer division picks the middle: index 2 of 5 pieces, index 2 of 4, index 0 of 1. The
    // empty case has been ruled out above, so the index is in range.
    return ObjectOf(railway->Segments()[railway->Segments().size() / 2]);
}

void FocusMapCameraOnMiddle(const Ref<RouteLogic>& route)
{
    // The point is taken halfway along the route itself, so the camera move does not depend on
    // track pieces being present.
    if (route)
        FocusMapCamera(route->GetPoint(0.5f, false).m_Position);
}

/// The first route of the group's active mine that works between two available ends.
Ref<RouteLogic> WorkingRouteOf(int mineGroupId)
{
    const auto mine = TutorialUtility::GetMine(mineGroupId);
    if (!mine)
        return nullptr;
    // The order of the mine's route list decides when several routes qualify. Nothing is
    // remembered between calls, so the target and the camera move each search again.
    for (const Ref<RouteLogic>& route : mine->Routes())
        if (route && route->AreEndsAvailable() && route->State() == RouteState::Working)
            return route;
    return nullptr;
}

/// Moves the map camera to the object and completes; fails without one.
void FocusAndComplete(TutorialPhase& phase, const Ref<SceneObject>& target)
{
    if (target)
        FocusMapCamera(target->Position());
    phase.Complete(static_cast<bool>(target));
}
} // namespace

Ref<SceneObject> PhaseFocusMapRoutes::FindTarget()
{
    return MiddleSegmentOf(RouteManager::Instance()->GetRoute(m_RouteId));
}

Ref<Camera> PhaseFocusMapRoutes::FindCamera()
{
    return MapCamera();
}

void PhaseFocusMapRoutes::StartAction()
{
    FocusMapCameraOnMiddle(RouteManager::Instance()->GetRoute(m_RouteId));
}

Ref<SceneObject> PhaseFocusMapTrainRoute::FindTarget()
{
    return MiddleSegmentOf(WorkingRouteOf(m_MineGroupId));
}

Ref<Camera> PhaseFocusMapTrainRoute::FindCamera()
{
    return MapCamera();
}

void PhaseFocusMapTrainRoute::StartAction()
{
    FocusMapCameraOnMiddle(WorkingRouteOf(m_MineGroupId));
}

void PhaseFocusMapCity::OnStarted()
{
    const auto cities = GameManager::Instance()->m_cityMapContainer;
    // A missing container is treated like a missing city: the target is null and the step fails.
    FocusAndComplete(*this, cities ? ObjectOf(cities->GetCity(m_CityId)) : nullptr);
}

void PhaseFocusMapMine::OnStarted()
{
    FocusAndComplete(*this, ObjectOf(TutorialUtility::GetMine(m_MineGroupId)));
}

void PhaseFocusMapQuarter::OnStarted()
{
    FocusAndComplete(*this, ObjectOf(MapQuartersManager::Instance()->GetMapQuarter(m_QuarterId)));
}

void PhaseFocusMapMines::OnStarted()
{
    const auto gui = GUIManager::Instance();
    const auto catchers = gui->TutorialButton();
    const auto arrows = gui->TutorialArrow();
    const auto mines = ActiveMines(m_MineGroupIds);
    // Checked before anything is shown, since without the catcher no tap could end the step. The
    // same warning is logged for a missing mine, catcher or arrow.
    if (mines.empty() || !catchers || !arrows)
    {
        Log::Warning("PhaseFocusMapMines: no mine to show");
        Complete(false);
        return;
    }
    Listen(catchers->ButtonClicked, [this](const Any& userdata) { OnTutorialButtonClicked(userdata); });
    catchers->Show(nullptr, InterfaceCamera(), PhaseClick::LARGE_BUTTON_SIZE);
    Vec3 sum{};
    int shown = 0;
    for (const Ref<MineLogic>& mine : mines)
        if (const auto view = mine->GetComponent<MineMapSprite>(); view && Live(view->ShieldPosition()))
        {
            arrows->Show(view->ShieldPosition(), MapCamera(), mine, TutorialArrowStyle::Down, {0, 0.04f});
            sum += view->ShieldPosition()->Position();
            ++shown;
        }
    // The camera goes to the average of the marked shields: with two at x 2 and 6 it moves to 4.
    // With none marked the division by zero is avoided, the camera stays, and the step still waits
    // for the tap.
    if (shown > 0)
        FocusMapCamera(sum / static_cast<float>(shown));
}

void PhaseFocusMapMines::OnTutorialButtonClicked(const Any&)
{
    Complete(true);
}

void PhaseFocusMapMines::OnCompleted()
{
    const auto gui = GUIManager::Instance();
    // Each overlay is tested on its own, so a missing one does not keep the other from being
    // hidden.
    if (const auto catchers = gui->TutorialButton())
        catchers->Hide();
    if (const auto arrows = gui->TutorialArrow())
        arrows->Hide();
}

void PhaseFocusResearchWindowItem::OnStarted()
{
    const auto window = PhaseTargets::ActiveWindowAs<UIResearchWindow>();
    // Without the window on top there is nothing to scroll, and success lets the script go on.
    if (!window)
        return Complete(true);
    window->ResearchTree()->FocusResearch(ResearchItemId, false, 0);
    // The tree fills the node's strip in a frame of its own, and the click that follows looks for the node at once.
    Run([](Ref<PhaseFocusResearchWindowItem> phase, Ref<UIResearchTreeWidget> tree) -> Routine {
        // Phase and tree are passed as parameters, not captured, because a coroutine keeps copies
        // of its parameters in its frame, while captures would die with the temporary lambda
        // before the next frame.
        co_await NextFrame();
        // The phase may have ended during the wait and must not be completed again. The result is
        // success only if the tree is still there and has a widget for the node.
        if (phase && phase->IsWorking())
            phase->Complete(tree && tree->FindResearchWidget(phase->ResearchItemId));
    }(this, window->ResearchTree()));
}

namespace
{
// All in seconds. Readiness is polled about 50 times at most and the card 10 times in its loop, so
// with the pause for scrolling the step gives up after roughly 10.5 seconds.
constexpr float kDepotPatience = 5, kReadyStep = 0.1f, kScrollSettle = 0.5f, kCardStep = 0.5f;

/// Waits for the depot to be ready, scrolls it to the engine and waits for the engine's card. A phase that has ended
/// meanwhile, as when the tutorial is skipped, takes nothing more from it; a depot that has closed fails the phase.
Routine ScrollDepoToEngine(Ref<PhaseScrollDepoWindowToEngine> phase, Ref<UIDepoWindow> depot, int engineId)
{
    for (float waited = 0; depot && !depot->ReadyFlag() && waited < kDepotPatience; waited += kReadyStep)
    {
        co_await Seconds(kReadyStep);
        if (!phase || !phase->IsWorking())
            co_return;
    }
    // Reached when the depot is ready, has closed or has used up its time; the last two fail. No
    // wait lies between the latest test of the phase and this line, so the phase needs no new
    // test.
    if (!depot || !depot->ReadyFlag())
        co_return phase->Complete(false);

    depot->MoveToItemWithId(engineId, true);
    co_await Seconds(kScrollSettle);
    // The tests stand at the top of the loop because a wait comes before every pass, the first one
    // included.
    for (float waited = 0; waited < kDepotPatience; waited += kCardStep)
    {
        if (!phase || !phase->IsWorking())
            co_return;
        if (!depot)
            co_return phase->Complete(false);
        if (depot->GetViewByEngineId(engineId))
            co_return phase->Complete(true);
        co_await Seconds(kCardStep);
    }
    // The loop ends on a wait, so a card that turns up after 4.8 seconds, past the last check at
    // 4.5, is found only here.
    if (phase && phase->IsWorking())
        phase->Complete(depot && depot->GetViewByEngineId(engineId));
}
} // namespace

void PhaseScrollDepoWindowToEngine::OnStarted()
{
    const Ref<UIDepoWindow> depot = PhaseTargets::ActiveWindowAs<UIDepoWindow>();
    // The flag tells an engine that was given and has gone from one that was never given. Without
    // it, a lost engine would be searched for with the default item id and level of 0.
    if (!m_GivenEngine)
        Engine = PhaseHelperDepoWindow::FindEngine(EngineItemId, ModificationLevel);
    if (!depot || !Engine)
        return Complete(false);
    // Only the id goes into the coroutine, so the waiting does not depend on the engine object
    // staying alive.
    Run(ScrollDepoToEngine(this, depot, Engine->Id()));
}

void PhaseZoomOutCityView::OnStarted()
{
    const auto game = GameManager::Instance();
    // In any other camera mode the view is left as it is, and the step succeeds all the same.
    if (game->GetMainCameraMode() == MainCameraMode::City && game->m_CityCamera)
        game->m_CityCamera->ZoomTo(game->m_CityCamera->MaxZoom());
    Complete(true);
}
