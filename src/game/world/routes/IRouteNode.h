#pragma once

#include "game/common/CheckResult.h"

#include <vector>

class RouteLogic;

/// An end of routes: a city, a mine or a map quarter. All of them share one range of ids.
class IRouteNode
{
public:
    virtual ~IRouteNode() = default;

    /// The routes that start or end here, whatever their state. Each adds itself when it is restored.
    [[nodiscard]] const std::vector<Ref<RouteLogic>>& Routes() const { return m_Routes; }
    void AddRoute(Ref<RouteLogic> route) { m_Routes.push_back(route); }
    template <class Less>
    void SortRoutes(Less less)
    {
        std::ranges::stable_sort(m_Routes, less);
    }

    [[nodiscard]] virtual int Id() const = 0;
    [[nodiscard]] virtual std::string Name() const = 0;
    [[nodiscard]] virtual int TileId() const = 0;
    [[nodiscard]] virtual bool IsAvailable() const = 0;
    [[nodiscard]] virtual bool IsBuilt() const = 0;
    /// Whether the route may be built to this end.
    [[nodiscard]] virtual CheckResult CanLinkRoute(RouteLogic& route) = 0;
    /// Answers what the route is now attached to, such as a city's station; null for a refusal.
    virtual Ref<Object> LinkRoute(RouteLogic& route) = 0;

private:
    std::vector<Ref<RouteLogic>> m_Routes;
};

/// Stands in for an end that is not on the map. Its route owns it.
class RouteFakeNode final : public Object, public IRouteNode
{
public:
    int Id() const override { return -1; }
    std::string Name() const override { return "FakeNode"; }
    int TileId() const override { return 0; }
    bool IsAvailable() const override { return true; }
    bool IsBuilt() const override { return true; }
    CheckResult CanLinkRoute(RouteLogic& route) override { return CheckResult::DefaultSuccess(); }
    Ref<Object> LinkRoute(RouteLogic& route) override;
};
