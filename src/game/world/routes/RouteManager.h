#pragma once

#include "game/common/IStorable.h"
#include "game/common/ITickable.h"
#include "game/core/BaseManager.h"

class IRouteNode;
class RouteLogic;

/// Knows the map's routes and their ends, and ticks and saves the routes. It also runs the selection mode, in which
/// some routes are offered on the map and a tap on one opens the window that fits its state.
class RouteManager final : public Manager<RouteManager>, public IStorable, public ITickable
{
public:
    /// The route views follow both: the offered ones show their panels.
    Event<> SelectionModeActivated, SelectionModeDeactivated;
    /// Just before the build window of that route opens; its view brings it into sight.
    Event<Ref<RouteLogic>> OnStartBuildingRequested;

    // The first of an id stays.
    void RegisterNode(Ref<IRouteNode> node);
    /// A route without control points is ignored.
    void RegisterRoute(Ref<RouteLogic> route);

    [[nodiscard]] const std::vector<Ref<RouteLogic>>& Routes() const { return m_Routes; }
    [[nodiscard]] const std::vector<Ref<IRouteNode>>& RouteNodes() const { return m_Nodes; }
    [[nodiscard]] Ref<RouteLogic> GetRoute(int id) const;
    [[nodiscard]] Ref<IRouteNode> GetRouteNode(int id) const;
    /// The other routes from the same head to a mine of the same group.
    [[nodiscard]] std::vector<Ref<RouteLogic>> FindAdjacentRoutes(const RouteLogic& route) const;

    /// Does nothing when the mode is on already or there are no routes to offer.
    void ActivateSelectionMode(const std::vector<Ref<RouteLogic>>& routes);
    void DeactivateSelectionMode();
    /// The player has picked this one.
    void ProcessRouteSelection(RouteLogic& route);
    [[nodiscard]] bool SelectionModeActive() const { return m_SelectionModeActive; }
    /// Those offered while the mode is on.
    [[nodiscard]] const std::vector<Ref<RouteLogic>>& SelectionRoutes() const { return m_SelectionRoutes; }
    /// Real seconds.
    [[nodiscard]] float SelectionModeActiveElapsed() const;
    /// Whether a tap anywhere ends the mode; off during a tutorial.
    [[nodiscard]] bool DeactivateSelectionModeOnClickEnabled() const { return m_DeactivateSelectionModeOnClickEnabled; }
    void SetDeactivateSelectionModeOnClickEnabled(bool enabled) { m_DeactivateSelectionModeOnClickEnabled = enabled; }

    // Each opens its window.
    void RequestStartBuilding(RouteLogic& route);
    void RequestStartUpgrading(RouteLogic& route);
    void RequestDowngrade(RouteLogic& route);
    void RequestFinishBuilding(RouteLogic& route);
    void RequestFinishUpgrading(RouteLogic& route) { RequestFinishBuilding(route); }

    void Tick(float deltaTime) override;
    void Store(Dictionary& data) override;
    bool Restore(const Dictionary& data) override;

private:
    void EachLateFrame() override;

    std::vector<Ref<IRouteNode>> m_Nodes;
    std::vector<Ref<RouteLogic>> m_Routes;
    std::vector<Ref<RouteLogic>> m_SelectionRoutes;
    bool m_DeactivateSelectionModeOnClickEnabled = true;
    bool m_SelectionModeActive = false;
    float m_SelectionModeActivationTime = 0;
};
