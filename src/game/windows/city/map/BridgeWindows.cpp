/*
 * Runs two windows for bridges and tunnels: one builds a single bridge, the other points out the
 * bridges that a railway still waits for. The first checks and starts the building itself, while
 * the second merely marks the places on the map and closes.
 */
#include "game/windows/city/map/BridgeWindows.h"

#include "base/Ranges.h"
#include "game/economy/items/MapItems.h"
#include "game/gui/windows/WindowKit.h"
#include "game/presentation/camera/MapCameraController.h"
#include "game/presentation/map/objects/BridgeView.h"
#include "game/quests/guide/ActionQueue.h"
#include "game/quests/guide/GuideAnswers.h"
#include "game/windows/city/map/UIBridgeRequireWindowContext.h"
#include "game/world/bridges/Bridge.h"
#include "game/world/routes/RouteManager.h"

REGISTER_CLASS(UIBridgeBuildWindow);
REGISTER_CLASS(UIBridgeRequireWindow);

// Building

void UIBridgeBuildWindow::Describe(Fields<UIBridgeBuildWindow>& fields)
{
    fields.Message("ShowBuildGuide", &UIBridgeBuildWindow::ShowBuildGuide);
}

// The bridge is checked before the buttons are wired, so Build can use m_Bridge without a test of
// its own.
void UIBridgeBuildWindow::OnOpened(const Any& context)
{
    m_Bridge = context.As<Bridge>();
    if (!m_Bridge)
        return Close();
    CloseOnTap(this, {m_closeButton});
    OnTap(this, m_StartButton, &UIBridgeBuildWindow::Build);
    const BridgeItem& item = *m_Bridge->ItemData();
    ShowPicture(item.m_itemId);
    ShowPrice(item.GetPrice(), item.m_deliveryTime);
    ShowTextKey(m_WindowCaption, m_Bridge->IsTunnel() ? "build_tunnel_window_caption" : "build_bridge_window_caption",
                item.Name());
}

// Hands itself to the check as the follow-up, limited to while the window is open. If the check
// fails now and calls back later, everything is tested again before StartBuilding.
void UIBridgeBuildWindow::Build()
{
    if (!m_Bridge->CheckStartBuilding(WhileOpen(this, &UIBridgeBuildWindow::Build)))
        return;
    m_Bridge->StartBuilding();
    Close();
}

// With ids 4 and 7, bridge 7 gets the pointer. For bridge 5, or with no bridge at all, the action
// queue is cancelled, as its next step could not be carried out here.
void UIBridgeBuildWindow::ShowBuildGuide(const std::vector<int>& ids)
{
    if (m_Bridge && Contains(ids, m_Bridge->Id()))
        Guide::ShowPointer(*this, m_StartButton);
    else
        ActionQueue::CancelActionQueue();
}

bool UIBridgeBuildWindow::CallEvent(ComponentId id, UIEventId event, int)
{
    return TestHook::Send(id, event, {{ComponentId::ButtonBuild, m_StartButton}});
}

// What a railway waits for

void UIBridgeRequireWindow::Describe(Fields<UIBridgeRequireWindow>& fields)
{
    fields.Optional("m_TextLabel", &UIBridgeRequireWindow::m_TextLabel);
    fields.Optional("m_CloseButton", &UIBridgeRequireWindow::m_CloseButton);
    fields.Optional("m_FindButton", &UIBridgeRequireWindow::m_FindButton);
}

// Without the expected context the window still opens and its buttons work, but the list stays
// empty and Find has nothing to mark.
void UIBridgeRequireWindow::OnOpened(const Any& context)
{
    if (const auto* data = context.As<UIBridgeRequireWindowContext>())
    {
        ShowText(m_TextLabel, data->m_text);
        m_bridges = data->m_requiredBridges;
    }
    CloseOnTap(this, {m_CloseButton});
    OnTap(this, m_FindButton, &UIBridgeRequireWindow::Find);
}

void UIBridgeRequireWindow::Find()
{
    // Null entries go first, because the loop and front() below dereference the bridges unchecked.
    std::erase(m_bridges, nullptr);
    if (!m_bridges.empty())
    {
        // Every bridge that has a view is marked, but the camera can go to one place, so it takes
        // the first in the list.
        for (const Ref<Bridge>& bridge : m_bridges)
            if (const auto view = BridgeView::Of(*bridge))
                view->ShowGuideBuildBridge();
        if (const auto view = BridgeView::Of(*m_bridges.front()))
            MapCameraController::Current()->StartFocusing(Vec2(view->ShieldPosition()));
    }
    // Done even when no bridge was left: route selection ends and all windows close, so the map is
    // in view.
    RouteManager::Instance()->DeactivateSelectionMode();
    WindowsManager::Instance()->CloseAllWindows();
}
