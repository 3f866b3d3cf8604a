#pragma once

#include "engine/scene/Component.h"

class Camera;
class RouteLogic;
class UILabel;
class UISwitcher;

/// A signpost with the name of the place that a route leads to. It is lit while that route is the chosen one.
class UIMineWindowCityArrow final : public Component
{
public:
    static void Describe(Fields<UIMineWindowCityArrow>& fields);

    [[nodiscard]] bool IsOn() const;
    void SetOn(bool on);
    [[nodiscard]] std::string CityName() const;
    void SetCityName(std::string_view name);

private:
    Ref<UILabel> m_CityNameLebelOn, m_CityNameLebelOff;
    Ref<UISwitcher> m_Background;
};

/// The plate that stands in for the signpost while its route is not working.
class UIMineWindowBuildRoadShield final : public Component
{
public:
    static void Describe(Fields<UIMineWindowBuildRoadShield>& fields);

    void SetText(std::string_view text);
    void ShowBlueBackground() { ShowBackground(true); }
    void ShowGreenBackground() { ShowBackground(false); }

private:
    void ShowBackground(bool blue);

    Ref<UILabel> m_ShieldLabel;
    Ref<SceneObject> m_BlueBackground, m_GreenBackground;
};

/// What a window places over the map at each route that leaves its mine or city, to choose that route or to build it.
/// The window sets the two ends and the cameras, and decides what a tap means.
class UICityShield final : public Component
{
public:
    enum class ArrowDirection
    {
        Left = 0,
        Right = 1,
        Disable = 2
    };

    static void Describe(Fields<UICityShield>& fields);

    /// Also raised when the route begins to work.
    Event<Ref<UICityShield>> OnCityButtonClicked;
    Event<Ref<UICityShield>> OnRoadButtonClicked;

    /// Once, after `Departure` is set.
    void Initialize(ArrowDirection direction, std::string name, Ref<RouteLogic> route);
    void Refresh();

    [[nodiscard]] bool IsOn() const { return m_CurrentArrow->IsOn(); }
    /// Lights the route on the map too.
    void SetOn(bool on);
    [[nodiscard]] Ref<RouteLogic> Route() const { return m_Route; }
    /// On the map.
    [[nodiscard]] Vec3 Position() const { return m_Position; }
    /// Keeps that much lower at most, under a panel of the window that has come down by as much.
    void LowerTopLimit(float drop);

    /// The route's two nodes.
    Any Departure, Destination;
    Ref<Camera> WindowCamera, GameCamera;

private:
    void WhenCreated() override;
    void EachFrame() override;
    void AfterLateFrame() override;

    void OnRouteStateChanged();
    void UpdateRouteView();

    Ref<UIMineWindowCityArrow> m_LeftArrow, m_RightArrow;
    Ref<UIMineWindowBuildRoadShield> m_BuildRoadShield;
    /// The part of its parent that it keeps to, clear of the window's panels: left, bottom, right, top.
    std::optional<Vec4> m_Limits;

    Ref<UIMineWindowCityArrow> m_CurrentArrow;
    Ref<RouteLogic> m_Route;
    Vec3 m_Position{};
    ArrowDirection m_Direction = ArrowDirection::Left;
    std::string m_ArrowName;
};

/// A route with the shield that a window shows for it.
struct CityConnectionInfo
{
    Ref<RouteLogic> m_Route;
    Ref<UICityShield> m_CityShield;
};
