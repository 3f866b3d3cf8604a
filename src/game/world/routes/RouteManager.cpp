/*
 * Keeps routes and their end nodes in two lists searched by id, and turns a picked route into the
 * window that suits it. Registration has to come first, because ticking, saving and restoring walk
 * the registered routes only. ActivateSelectionMode sets the flag, the offered routes and the
 * start time that EachLateFrame later reads. A pick ends the mode and goes on to one of the
 * Request methods, which open a window rather than build or upgrade the route themselves.
 */
#include "game/world/routes/RouteManager.h"

#include "base/Ranges.h"
#include "engine/Frame.h"
#include "game/common/FrameInputTrigger.h"
#include "game/gui/dialogs/UIInfoWindowContext.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/quests/GlobalEventManager.h"
#include "game/windows/city/map/UIUpgradeRouteWindowContext.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/routes/RouteLogic.h"

namespace
{
/// The tap that starts the selection must not end it.
constexpr float kSelectionGraceSeconds = 0.5f;

void OpenAlone(std::string windowName, Any context)
{
    WindowsManager::Instance()->OpenWindow(std::move(windowName), std::move(context), true);
}
} // namespace

void RouteManager::RegisterNode(Ref<IRouteNode> node)
{
    if (node && !GetRouteNode(node->Id()))
        m_Nodes.push_back(node);
}

void RouteManager::RegisterRoute(Ref<RouteLogic> route)
{
    if (route && !GetRoute(route->Id()) && !route->GetRouteProfile().m_ControlPoints.empty())
        m_Routes.push_back(route);
}

Ref<RouteLogic> RouteManager::GetRoute(int id) const
{
    return FindBy(m_Routes, &RouteLogic::Id, id);
}

Ref<IRouteNode> RouteManager::GetRouteNode(int id) const
{
    return FindBy(m_Nodes, &IRouteNode::Id, id);
}

// Both routes must end at a mine, so a route with any other tail has no neighbours. A missing head
// is each route's own RouteFakeNode, so two routes without heads do not match.
std::vector<Ref<RouteLogic>> RouteManager::FindAdjacentRoutes(const RouteLogic& route) const
{
    const auto mine = route.TailNode().As<MineLogic>();
    if (!mine)
        return {};
    return Filtered(m_Routes, [&](const Ref<RouteLogic>& other) {
        const auto otherMine = other->TailNode().As<MineLogic>();
        return other != &route && other->HeadNode() == route.HeadNode() && otherMine &&
               otherMine->GroupId() == mine->GroupId();
    });
}

void RouteManager::ActivateSelectionMode(const std::vector<Ref<RouteLogic>>& routes)
{
    if (m_SelectionModeActive || routes.empty())
        return;
    m_SelectionRoutes = routes;
    m_SelectionModeActive = true;
    // Flag, routes and time are all set before the events below, so listeners already see the mode
    // as active.
    m_SelectionModeActivationTime = Time::RealTime();
    SelectionModeActivated();
    GlobalEventManager::Instance()->RiseEvent(GlobalEvent::ActivateSelectionRoute);
}

void RouteManager::DeactivateSelectionMode()
{
    // Clearing the flag first means that a listener calling this again returns here and the events
    // are not raised twice.
    if (!std::exchange(m_SelectionModeActive, false))
        return;
    m_SelectionRoutes.clear();
    SelectionModeDeactivated();
    GlobalEventManager::Instance()->RiseEvent(GlobalEvent::ShowGlobalMap);
}

float RouteManager::SelectionModeActiveElapsed() const
{
    return Time::RealTime() - m_SelectionModeActivationTime;
}

void RouteManager::EachLateFrame()
{
    // With the mode started at 10.0, a tap at 10.3 is ignored and one at 10.6 ends it.
    if (m_SelectionModeActive && m_DeactivateSelectionModeOnClickEnabled &&
        SelectionModeActiveElapsed() > kSelectionGraceSeconds && FrameInputTrigger::ClickTriggered())
        DeactivateSelectionMode();
}

// A decaying route opens nothing, nor does a working one at its top level unless it is a train
// route; the mode still ends. A kind that keeps the default top level of 0 is not offered an
// upgrade, as 0 < 0 is false.
void RouteManager::ProcessRouteSelection(RouteLogic& route)
{
    DeactivateSelectionMode();
    if (route.State() == RouteState::WaitingForBuilding)
        RequestStartBuilding(route);
    else if (route.IsUnderConstruction())
        RequestFinishBuilding(route);
    else if (route.State() == RouteState::Working && route.Level() < route.GetMaxLevel())
        RequestStartUpgrading(route);
    else if (route.State() == RouteState::Working && route.GetTransportType() == TransportType::Train)
        RequestDowngrade(route);
}

void RouteManager::RequestStartBuilding(RouteLogic& route)
{
    const CheckResult check = route.CheckStartBuilding();
    if (!check)
    {
        OpenAlone("UIInfoWindow", UIInfoWindowContext{.m_Message = check.m_Message,
                                                      .m_ButtonAction = check.m_FixAction,
                                                      .m_ButtonText = check.m_FixActionMessage});
        return;
    }
    OnStartBuildingRequested(route);
    OpenAlone("UIRouteBuildWindow", route);
}

void RouteManager::RequestStartUpgrading(RouteLogic& route)
{
    OpenAlone("UIUpgradeRouteWindow", UIUpgradeRouteWindowContext{route});
}

void RouteManager::RequestDowngrade(RouteLogic& route)
{
    OpenAlone("UIRouteDestroyWindow", route);
}

void RouteManager::RequestFinishBuilding(RouteLogic& route)
{
    // One window serves building and upgrading, since a route has a single timer and a single
    // RapidPrice for both.
    OpenAlone("UIRapidWindow", route);
}

void RouteManager::Tick(float deltaTime)
{
    // No route may be registered from inside a route's Tick: growing the vector would invalidate
    // this loop.
    for (const auto& route : m_Routes)
        route->Tick(deltaTime);
}

void RouteManager::Store(Dictionary& data)
{
    Dictionary routes;
    // Unbuilt routes are left out, so a missing record stands for WaitingForBuilding.
    for (const auto& route : m_Routes)
        if (route->State() != RouteState::WaitingForBuilding)
            routes[std::to_string(route->Id())] = RecordOf(*route);
    data["routes"] = std::move(routes);
}

bool RouteManager::Restore(const Dictionary& data)
{
    // Routes without a record are restored too, not skipped.
    for (const auto& route : m_Routes)
        route->Restore(GetData(GetData(data, "routes"), std::to_string(route->Id())));
    return true;
}
