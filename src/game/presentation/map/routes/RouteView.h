#pragma once

#include "engine/scene/Component.h"

#include <optional>

class AirTransportLogic;
class RouteLogic;
class RouteSegment;
class TrainRouteLogic;
class TransportLogic;
class TransportView;
class UIRouteSelectingPanel;
enum class RouteSegmentDisplayMode;

/// How a route is presented while the player chooses among routes, on the map or in a window.
enum class RouteDisplayMode
{
    Normal = 0,
    MapSelecting = 1,
    MapSelected = 2,
    WindowSelecting = 3,
    WindowSelected = 4
};

/// Draws the route on whose object it sits, from the moment the game has started. The route container binds it to
/// that route; from then on it follows the route and the route manager's selection by their events, and makes the
/// view of each train, ship or airship that registers on it.
class RouteView : public Component
{
public:
    Event<Ref<RouteView>, bool> VisibilityChanged;
    /// Given by the route container, 0.3 deeper for each view before this one; its selection panel lies as deep.
    float m_RouteDisplayLayer = 0;

    /// The view bound to that route; null for a route without one.
    [[nodiscard]] static Ref<RouteView> Of(const RouteLogic& route);
    /// The same for the registered route of that id.
    [[nodiscard]] static Ref<RouteView> Of(int routeId);

    void BindLogic(RouteLogic& route);

    [[nodiscard]] Ref<RouteLogic> GetRouteLogic() const { return m_RouteLogic; }
    [[nodiscard]] RouteDisplayMode DisplayMode() const { return m_DisplayMode; }
    void SetDisplayMode(RouteDisplayMode mode);
    /// Whether a camera sees any of its track; always true for ships and airships.
    [[nodiscard]] bool IsVisible() const { return m_IsVisible; }
    /// The track layer or boat that is at work on it.
    [[nodiscard]] Ref<SceneObject> ServiceTransport() const { return m_ServiceTransport; }
    /// Only while it is offered on the map.
    [[nodiscard]] Ref<UIRouteSelectingPanel> SelectingPanel() const { return m_SelectingPanel; }
    /// The train or ship of the contract that runs on it.
    [[nodiscard]] Ref<TransportView> TransportOnIt() const { return m_TransportView; }
    void HideSelectionPanel();

protected:
    virtual void OnGameStarted();
    virtual void Refresh() = 0;
    /// When a build or upgrade starts, or is found under way.
    virtual void SendServiceTransport() = 0;
    virtual void ShowSelectionPanel();
    void SetVisible(bool visible);

    Ref<SceneObject> m_ServiceTransport;

private:
    void EachFrame() override;
    void OnRouteStateChanged();
    void OnSelectionModeChanged();
    void OnStartBuildingRequested(const Ref<RouteLogic>& route);
    void OnTransportRegister(const Ref<TransportLogic>& transport);
    void OnAirTransportRegister(const Ref<AirTransportLogic>& transport);
    void OnSelectingPanelClicked();

    Ref<RouteLogic> m_RouteLogic;
    Ref<UIRouteSelectingPanel> m_SelectingPanel;
    Ref<TransportView> m_TransportView;
    RouteDisplayMode m_DisplayMode = RouteDisplayMode::Normal;
    bool m_IsVisible = true;
};

/// A railway, as a chain of RouteSegments, the children of its object.
class RouteTrain final : public RouteView
{
public:
    /// From head to tail, as the railway's SegmentTiles().
    [[nodiscard]] const std::vector<Ref<RouteSegment>>& Segments() const;
    /// Where the track layer is; null unless the route is under construction.
    [[nodiscard]] Ref<RouteSegment> ProcessingSegment() const;

private:
    void OnGameStarted() override;
    void Refresh() override;
    void SendServiceTransport() override;

    [[nodiscard]] TrainRouteLogic& Railway() const;
    /// The first `count` segments in one mode and the rest in another.
    void Draw(int count, RouteSegmentDisplayMode first, RouteSegmentDisplayMode rest);
    void RefreshVisibility();

    mutable std::optional<std::vector<Ref<RouteSegment>>> m_Segments;
};

/// A shipping lane, which is marked by buoys only while it is offered or being built.
class RouteWater : public RouteView
{
public:
    [[nodiscard]] const std::vector<Ref<SceneObject>>& Beacons() const { return m_Beacons; }

private:
    void Refresh() override;
    void SendServiceTransport() override;
    void ShowSelectionPanel() override;

    void CreateBeacons();
    Routine StaggerBeacons();

    std::vector<Ref<SceneObject>> m_Beacons;
};

class RouteAir final : public RouteWater
{};
