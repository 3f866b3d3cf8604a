/*
 * Shows the arrows of a guide over HUD buttons, map objects, transports and route panels. Each
 * step picks its targets, sends the map's camera to them if they lie on the map, and calls
 * PointAt(), which asks the pointer layer for an arrow and remembers it for HidePointers(). The
 * layer is shared, so most steps clear it before they add their own marks. The button and settings
 * steps also subscribe to controls, and have to drop those subscriptions when they end.
 */
#include "game/quests/guide/actions/PointerActions.h"

#include "engine/render/Camera.h"
#include "game/fleet/transport/TransportLogic.h"
#include "game/gui/GUIManager.h"
#include "game/gui/controls/buttons/UIBaseButton.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/hud/UIRouteSelectingPanel.h"
#include "game/hud/bottom/BottomHUDView.h"
#include "game/hud/bottom/BottomLeftPanel.h"
#include "game/hud/bottom/SettingsPanel.h"
#include "game/presentation/fleet/TransportView.h"
#include "game/presentation/map/routes/RouteView.h"
#include "game/world/routes/RouteLogic.h"

namespace
{
constexpr Vec3 kAboveRoutePanel{0, 100, 0};

Ref<Camera> InterfaceCamera()
{
    return GUIManager::Instance()->m_InterfaceCamera;
}

// Clears the whole layer, including pointers that other steps have shown. It therefore has to run
// before a step's own PointAt() calls.
void RemoveAllPointers()
{
    if (const auto layer = GUIManager::Instance()->m_Pointer)
        layer->RemoveAllPointers();
}
} // namespace

Ref<UIHighlightPointer::Pointer> PointerAction::PointAt(SceneObject& target, Ref<Camera> sourceCamera, Vec3 offset)
{
    const auto layer = GUIManager::Instance()->m_Pointer;
    if (!layer)
        return nullptr;
    // The pointer is kept for HidePointers() and also returned, so that a caller can subscribe to
    // its events.
    return m_GuideObjects.emplace_back(layer->ShowPointer(target, offset, sourceCamera, this, kStepTime));
}

void PointerAction::HidePointers()
{
    // The list is emptied before the first pointer is hidden, so a nested call finds nothing to
    // hide twice. Only PointAt() fills it, after finding a layer, so a step that showed nothing
    // does not touch the layer here.
    for (const auto& pointer : std::exchange(m_GuideObjects, {}))
        GUIManager::Instance()->m_Pointer->HideSelectedPointer(pointer);
}

void PointerAction::OnTerminated()
{
    HidePointers();
}

void ActionHighlightGuiButton::OnStarted(GlobalEvent, const Any&)
{
    // The window is looked for once, at the start. If one is open, no timer is started either, and
    // the step stays until it is terminated.
    if (!WindowsManager::Instance()->ActiveWindow())
        OnceSettled([this] { Show(); });
}

void ActionHighlightGuiButton::Show()
{
    RemoveAllPointers();
    // A feature that is still locked has no button to point at.
    if (m_Button && m_Button->IsActiveInHierarchy())
    {
        PointAt(m_Button->GetSceneObject(), InterfaceCamera());
        // A tap runs OnTerminated() rather than Terminate(): the arrow and the subscription go,
        // while the step stays active and its timer runs on to OnFinished.
        m_Button->OnButtonClick.Add(this, &ActionHighlightGuiButton::OnTerminated);
    }
    StartAutoFinish();
}

void ActionHighlightGuiButton::OnTerminated()
{
    // The button outlives the step's interest in it, so the handler is removed by owner; this also
    // covers a button that was never subscribed to.
    if (m_Button)
        m_Button->OnButtonClick.RemoveAll(this);
    HidePointers();
}

void ActionHighlightSettings::OnStarted(GlobalEvent, const Any&)
{
    if (const auto hud = GUIManager::Instance()->BottomHudPanel())
    {
        // Set before any PointAndListen() call, which subscribes to this panel without a null
        // check.
        m_Panel = hud->LeftPanel()->m_SettingsPanel;
        if (m_Panel->IsOpened())
            PointAndListen(m_HighlightButton);
        else if (const auto pointer = PointAndListen(hud->LeftPanel()->m_SettingsButton))
            // The panel is followed only while the player is shown the way to it.
            pointer->OnTimeEnd.Add(this, &ActionHighlightSettings::StopListening);
    }
    StartAutoFinish();
}

void ActionHighlightSettings::FollowPanel()
{
    // The old pointer goes first, since its removal stops the listening and would otherwise cancel
    // the new subscription. If the panel has just closed, nothing is shown again and the following
    // ends here.
    HidePointers();
    StopListening();
    if (m_Panel->IsOpened())
        PointAndListen(m_HighlightButton);
}

Ref<UIHighlightPointer::Pointer> ActionHighlightSettings::PointAndListen(Ref<UIBaseButton> button)
{
    // Without a button or a pointer layer there is no pointer, and then nothing is subscribed to.
    const auto pointer = button ? PointAt(button->GetSceneObject(), InterfaceCamera()) : nullptr;
    if (!pointer)
        return nullptr;
    pointer->OnRemoved.Add(this, &ActionHighlightSettings::StopListening);
    m_Panel->OpenedChanged.Add(this, &ActionHighlightSettings::FollowPanel);
    return pointer;
}

void ActionHighlightSettings::StopListening()
{
    // Still null if the step found no bottom HUD.
    if (m_Panel)
        m_Panel->OpenedChanged.RemoveAll(this);
}

void ActionHighlightObjects::OnStarted(GlobalEvent, const Any&)
{
    RemoveAllPointers();
    // The view is sent first: an arrow beside a sign takes its side where the HUD leaves it free once the view is
    // there.
    std::vector<Vec3> places;
    for (const auto& object : m_HighlightObjercts)
        if (object)
            places.push_back(object->Position());
    FocusOnNearest(places);
    for (const auto& object : m_HighlightObjercts)
        if (object)
            PointAt(*object, GUIManager::GameCamera());
    StartAutoFinish();
}

void ActionHighlightTransport::OnStarted(GlobalEvent, const Any&)
{
    // With no transport, no view or no segments, the pointers already on the layer are left alone
    // and only the timer runs.
    if (const auto view = m_Transport ? TransportView::Of(*m_Transport) : nullptr; view && !view->Segments().empty())
    {
        RemoveAllPointers();
        SceneObject& front = *view->Segments().front();
        FocusOnNearest({front.Position()});
        PointAt(front, GUIManager::GameCamera());
    }
    StartAutoFinish();
}

void ActionHighlightRoadShield::OnStarted(GlobalEvent, const Any&)
{
    RemoveAllPointers();
    std::vector<Ref<UIRouteSelectingPanel>> panels;
    std::vector<Vec3> places;
    // Routes without a view or a selecting panel are skipped. The mark sits on the panel, which
    // belongs to the interface, while the camera needs a place on the map, so that is taken from
    // the route itself.
    for (const auto& route : Routes)
        if (const auto view = route ? RouteView::Of(*route) : nullptr;
            const auto panel = view ? view->SelectingPanel() : nullptr)
        {
            panels.push_back(panel);
            places.push_back(route->GetPoint(0.5f).m_Position);
        }
    FocusOnNearest(places);
    for (const auto& panel : panels)
        PointAt(panel->GetSceneObject(), InterfaceCamera(), kAboveRoutePanel);
    StartAutoFinish();
}
