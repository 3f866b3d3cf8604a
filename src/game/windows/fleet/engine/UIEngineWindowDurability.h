#pragma once

#include "game/gui/controls/UIDataWidget.h"
#include "game/windows/fleet/engine/EngineWindowSubject.h"

class UILabel;
class UISlider;

/// Draws a durability as text and bar, a gold bar for a unit that never wears, and the previews of a new maximum or of
/// a repair.
class UIEngineWindowHealthBar final : public UIBaseControl
{
public:
    static void Describe(Fields<UIEngineWindowHealthBar>& fields);

    void DisplayNormalContent(int maxValue, int currentValue);
    /// The new maximum shows in green when it is larger than the present one.
    void DisplayModificationContent(int upgradeMaxValue, int currentMaxValue, int upgradeValue);
    void DisplayHealContent(int maxValue, int currentValue, int healValue);

    [[nodiscard]] Ref<UILabel> CurrentValueLabel() const { return m_CurrentValueLabel; }
    [[nodiscard]] Ref<UILabel> UpgradeValueLabel() const { return m_UpgradeValueLabel; }
    [[nodiscard]] Ref<SceneObject> GoldSlider() const { return m_GoldSlider; }
    [[nodiscard]] Ref<UISlider> CurrentValueSlider() const { return m_CurrentValueSlider; }
    [[nodiscard]] Ref<UISlider> UpgradeValueSlider() const { return m_UpgradeValueSlider; }

private:
    /// For a unit that never wears.
    void ShowGold(std::string_view text);
    void ShowBars(bool withHeal);

    Ref<UILabel> m_CurrentValueLabel, m_UpgradeValueLabel;
    Vec3 m_MinUprgadeValueLabelPosition{}, m_MaxUprgadeValueLabelPosition{};
    Ref<SceneObject> m_GoldSlider;
    Ref<UISlider> m_CurrentValueSlider, m_UpgradeValueSlider;
};

/// The engine window's durability panel for its subject, in the mode that the window's section chooses.
class UIEngineWindowDurability final : public UIDataWidget<EngineWindowSubject, EngineWindowSubject>
{
public:
    enum class DisplayMode
    {
        Normal = 0,
        Modification = 1,
        Heal = 2
    };

    static void Describe(Fields<UIEngineWindowDurability>& fields);

    [[nodiscard]] DisplayMode Mode() const { return m_Mode; }
    void SetMode(DisplayMode mode);
    [[nodiscard]] int HealPoints() const { return m_HealPoints; }
    void SetHealPoints(int healPoints);
    [[nodiscard]] int ModificationLevel() const { return m_ModificationLevel; }
    void SetModificationLevel(int level);

    [[nodiscard]] Ref<UILabel> CaptionLabel() const { return m_CaptionLabel; }
    [[nodiscard]] Ref<UIEngineWindowHealthBar> HealthBar() const { return m_HealthBar; }

private:
    void OnInitialize() override;
    void OnDataChanging() override;
    void OnDataChanged() override;
    void EachFrame() override;
    void Redraw();
    void RedrawUnit(const TransportUnit& unit);
    void MarkForRedraw() { m_PendingRefreshFlag = true; }

    Ref<UILabel> m_CaptionLabel;
    Ref<UIEngineWindowHealthBar> m_HealthBar;
    DisplayMode m_Mode = DisplayMode::Normal;
    int m_HealPoints = 0;
    int m_ModificationLevel = 0;
    bool m_PendingRefreshFlag = false;
};

/// The maximum durability of an engine item at a modification level.
[[nodiscard]] int DurabilityOfLevel(const TransportItem& item, int level);
