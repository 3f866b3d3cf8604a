#pragma once

#include "game/hud/UIWorldAnchor.h"

class UILabel;
class UISprite;

/// A pin for a route with three looks. While the route is being built it bobs and shows a time.
class UIShield final : public Component
{
public:
    enum class Type
    {
        RouteSelect = 0,
        RoadBuild = 1,
        RoadBuilding = 2
    };

    static void Describe(Fields<UIShield>& fields);

    [[nodiscard]] Type ShieldType() const { return m_shieldType; }
    void SetShieldType(Type type);

private:
    void WhenCreated() override { SetShieldType(Type::RouteSelect); }
    void WhenFirstRun() override { m_shieldPos = m_panel->Position(); }
    void EachFrame() override;

    Ref<UISprite> m_sprite;
    Ref<UILabel> m_timeLabel;
    Ref<SceneObject> m_panel;
    float m_time = 0;
    Type m_shieldType = Type::RouteSelect;
    Vec3 m_shieldPos{};
    float m_phase = 0;
};

/// Something over a route that only reports its taps.
class UIRouteBuildingPanel final : public UIWorldAnchor
{
public:
    static void Describe(Fields<UIRouteBuildingPanel>& fields);

    Event<Ref<UIRouteBuildingPanel>> OnButtonClick;

    void OnClick() { OnButtonClick(this); }
};
