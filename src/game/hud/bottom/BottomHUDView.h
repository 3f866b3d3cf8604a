#pragma once

#include "game/hud/HudRoot.h"

class BottomCityNamePanel;
class BottomEnginesPanel;
class BottomLeftPanel;
class BottomRightPanel;
class CityScreenLogic;
class HudAnchor;
class UILabel;

/// The strip along the bottom of the screen. Its middle shows the engines, a city's name or an event's progress.
class BottomHUDView final : public HudRoot
{
public:
    static constexpr Vec3 VISIBLE_POSITION{0, 0, 0};
    static constexpr Vec3 HIDDEN_POSITION{0, -1024, 0};

    static void Describe(Fields<BottomHUDView>& fields);

    [[nodiscard]] Ref<BottomLeftPanel> LeftPanel() const { return m_LeftPanel; }
    [[nodiscard]] Ref<BottomRightPanel> RightPanel() const { return m_RightPanel; }
    [[nodiscard]] Ref<BottomCityNamePanel> CityPanel() const { return m_CityPanel; }
    [[nodiscard]] Ref<BottomEnginesPanel> EnginesPanel() const { return m_EnginesPanel; }
    /// Whether a part of it would lie in that rectangle of screen pixels, were it shown.
    [[nodiscard]] bool WouldMeet(const Rect& screenArea) const;

private:
    void WhenCreated() override;
    void SetShown(bool shown, bool immediate) override;
    void OnGameStarted();
    void OnEnableCityScreen(Ref<CityScreenLogic> city, bool enabled);
    /// While a town's buildings are picked for demolition, says how, or that none can go.
    void ShowDemolishHint(bool demolishing);
    void LoadVictoryPanel();

    Ref<BottomLeftPanel> m_LeftPanel;
    Ref<BottomRightPanel> m_RightPanel;
    Ref<BottomCityNamePanel> m_CityPanel;
    Ref<BottomEnginesPanel> m_EnginesPanel;
    Ref<HudAnchor> m_BottomAnchor;
    Ref<SceneObject> m_DemolishHint;
    Ref<UILabel> m_DemolishHintLabel;
};
