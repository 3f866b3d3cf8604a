/*
 * Offers to build a route and highlights it on the map while the window is open. Build first looks
 * for bridges and tunnels on the way that are not working yet, and sends the player to those
 * instead of taking payment. Both building and declining end the map's selection mode, but
 * declining also drops the queued guide actions.
 */
#include "game/windows/city/map/UIRouteBuildWindow.h"

#include "base/Maths.h"
#include "base/Ranges.h"
#include "game/gui/windows/PaidAction.h"
#include "game/gui/windows/WindowKit.h"
#include "game/presentation/map/routes/RouteView.h"
#include "game/quests/guide/ActionQueue.h"
#include "game/windows/city/map/UIBridgeRequireWindowContext.h"
#include "game/world/bridges/Bridge.h"
#include "game/world/routes/RouteLogic.h"
#include "game/world/routes/RouteManager.h"

REGISTER_CLASS(UIRouteBuildWindow);

void UIRouteBuildWindow::Describe(Fields<UIRouteBuildWindow>& fields)
{
    fields.Message("ShowBuildGuide", &UIRouteBuildWindow::ShowBuildGuide);
}

void UIRouteBuildWindow::OnOpened(const Any& context)
{
    m_Route = context.As<RouteLogic>();
    if (!m_Route)
        return Close();
    OnTap(this, m_closeButton, &UIRouteBuildWindow::Decline);
    OnTap(this, m_StartButton, &UIRouteBuildWindow::Build);
    ShowPrice(m_Route->GetStartBuildingPrice(), ToInt(m_Route->GetBuildingDuration()), {.skipZeroAmounts = true});
    ShowEnds();
    // The view may be missing, in which case the window works without the highlight. OnClosed sets
    // the display mode back to normal.
    m_View = RouteView::Of(*m_Route);
    if (m_View)
        m_View->SetDisplayMode(RouteDisplayMode::MapSelected);
}

void UIRouteBuildWindow::ShowEnds()
{
    // A mine's or a map quarter's line runs from it to the city at its head.
    const Ref<IRouteNode> from = m_Route->TailNode(), to = m_Route->HeadNode();
    // A fake node at either end means there is no pair of names to show, so the general caption is
    // used.
    if (from.Is<RouteFakeNode>() || to.Is<RouteFakeNode>())
        ShowTextKey(m_WindowCaption, "route_build_window_caption");
    else
        ShowTextKey(m_WindowCaption, "route_build_window_ends", from->Name(), to->Name());
}

void UIRouteBuildWindow::OnClosed()
{
    if (m_View)
        m_View->SetDisplayMode(RouteDisplayMode::Normal);
}

void UIRouteBuildWindow::Build()
{
    // Every state but Working counts as unbuilt, so a bridge still under construction holds the
    // route up too.
    const auto unbuilt = Filtered(m_Route->FindBridges(),
                                  [](const Ref<Bridge>& bridge) { return bridge->State() != BridgeState::Working; });
    if (!unbuilt.empty())
    {
        // The first one found decides the wording: a tunnel followed by a bridge gives the tunnel
        // message, though the context carries both.
        const char* message =
            unbuilt.front()->IsTunnel() ? "need_build_tunnel_info_message" : "need_build_bridge_info_message";
        WindowsManager::Instance()->OpenWindow("UIBridgeRequireWindow",
                                               UIBridgeRequireWindowContext{LocMan::GetStr(message), unbuilt}, true);
        return;
    }
    // The price is asked for again here rather than kept from the opening. A retry calls Build
    // from the top, so the bridges are checked once more.
    PaidAction{.price = m_Route->GetStartBuildingPrice(),
               .retry = [this] { Build(); },
               .act =
                   [this] {
                       m_Route->StartBuilding();
                       RouteManager::Instance()->DeactivateSelectionMode();
                   }}
        .Run(*this);
}

void UIRouteBuildWindow::Decline()
{
    // Without this, queued guide steps could carry on towards a route that the player has just
    // turned down.
    ActionQueue::CancelActionQueue();
    RouteManager::Instance()->DeactivateSelectionMode();
    Close();
}

void UIRouteBuildWindow::ShowBuildGuide(const std::vector<int>& routeIds)
{
    AnswerGuide(routeIds, m_Route->ID());
}

bool UIRouteBuildWindow::CallEvent(ComponentId id, UIEventId event, int)
{
    // The last parameter, an item id, is unused, as the window has one button to test.
    return TestHook::Send(id, event, {{ComponentId::ButtonBuild, m_StartButton}});
}
