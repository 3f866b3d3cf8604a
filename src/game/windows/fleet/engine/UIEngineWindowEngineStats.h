#pragma once

#include "game/economy/items/EngineModificationParameters.h"
#include "game/gui/controls/UIDataWidget.h"
#include "game/windows/fleet/WagonStatsCalculator.h"
#include "game/windows/fleet/engine/EngineWindowSubject.h"

#include <array>

enum class TransportType;
class UILabel;
class UISlider;
class UISprite;

/// The ranges of the six stats over every engine of one transport type, at every modification level.
class EngineStatsCalculator
{
public:
    void Setup(TransportType transportType);

    [[nodiscard]] TransportType GetTransportType() const { return m_TransportType; }

    NormalizedValueCalculator Capacity, Wagons, Economy, Durability, Speed, DropChance;

private:
    void Process(const EngineModificationParameters& parameters);

    TransportType m_TransportType{};
};

/// One bar of the stats panel. It slides towards the values that it was given: the bar of level 0, the installed
/// level and the previewed one, the gain or loss between the last two on sliders of their own.
class UIEngineWindowEngineStatsBar final : public UIBaseControl
{
public:
    static constexpr float ANIMATION_SPEED = 2.0f;
    static constexpr float MIN_SLIDER_VALUE = 0.1f;
    static constexpr float MAX_SLIDER_VALUE = 0.95f;

    enum class CorrectionType
    {
        None = 0,
        Left = 1,
        Right = 2,
        All = -1
    };

    static void Describe(Fields<UIEngineWindowEngineStatsBar>& fields);

    /// Values from 0 to 1.
    void Display(float baseValue, float installedValue, float previewValue);

    [[nodiscard]] CorrectionType ValueCorrection() const { return m_ValueCorrection; }
    void SetValueCorrection(CorrectionType correction) { m_ValueCorrection = correction; }
    /// A value of exactly 0 then draws a full bar: 0 is unlimited durability.
    [[nodiscard]] bool IfZeroSetMax() const { return m_IfZeroSetMax; }
    void SetIfZeroSetMax(bool value) { m_IfZeroSetMax = value; }
    [[nodiscard]] bool UpgradeMarkEnabled() const;
    void SetUpgradeMarkEnabled(bool enabled);

    [[nodiscard]] Ref<UISprite> IconSprite() const { return m_IconSprite; }
    [[nodiscard]] Ref<UILabel> CaptionLabel() const { return m_CaptionLabel; }
    [[nodiscard]] Ref<SceneObject> UpgradeMark() const { return m_UpgradeMark; }
    [[nodiscard]] Ref<UISlider> Slider1() const { return m_Slider1; }
    [[nodiscard]] Ref<UISlider> Slider2() const { return m_Slider2; }
    [[nodiscard]] Ref<UISlider> Slider3() const { return m_Slider3; }
    [[nodiscard]] Ref<UISlider> Slider4() const { return m_Slider4; }

private:
    void EachFrame() override;
    [[nodiscard]] float Corrected(float value) const;
    void RefreshSliders();

    Ref<UISprite> m_IconSprite;
    Ref<UILabel> m_CaptionLabel;
    Ref<SceneObject> m_UpgradeMark;
    Ref<UISlider> m_Slider1, m_Slider2, m_Slider3, m_Slider4;
    CorrectionType m_ValueCorrection = CorrectionType::All;
    bool m_IfZeroSetMax = false;
    float m_BaseValue = 0, m_InstalledValue = 0, m_PreviewValue = 0;
    float m_BaseTargetValue = 0, m_InstalledTargetValue = 0, m_PreviewTargetValue = 0;
    /// Until the first frame the sliders show what the layout gave them.
    bool m_SlidersStale = true;
};

/// The engine window's bars that rate its engine or wagon against all of its kind, with the preview of a modification
/// level in the Modifications section.
class UIEngineWindowEngineStats final : public UIDataWidget<EngineWindowSubject, EngineWindowSubject>
{
public:
    static constexpr const char* SPRITE_WAGON = "tooltip_vagon";
    static constexpr const char* SPRITE_ECONOMY = "tooltip_stuff";
    static constexpr const char* SPRITE_DURABILITY = "tooltip_strong";
    static constexpr const char* SPRITE_SPEED = "tooltip_speed";
    static constexpr const char* SPRITE_DROP = "tooltip_chance";

    static void Describe(Fields<UIEngineWindowEngineStats>& fields);

    /// 0 outside the Modifications section.
    void DisplayEngineUpgradeLevel(int previewLevel);

    [[nodiscard]] const std::vector<Ref<UIEngineWindowEngineStatsBar>>& Bars() const { return m_Bars; }
    [[nodiscard]] Ref<SceneObject> SlotBadge() const { return m_SlotBadge; }

private:
    enum class Look
    {
        Empty,
        Engine,
        Wagon
    };
    using Parameters = EngineModificationParameters;

    void OnInitialize() override;
    void OnDataChanged() override;
    void DisplayEngine(const TransportItem& item);
    void DisplayWagon(const WagonItem& item);
    void ShowValues(const Parameters& base, const Parameters& installed, const Parameters& preview,
                    const Parameters& compare1, const Parameters& compare2);
    void ShowEmptyValues();
    void SetUpLayout(Look look, TransportType type);

    Ref<SceneObject> m_BarsContainer;
    Ref<SceneObject> m_SlotBadge;
    EngineStatsCalculator m_EngineStatsCalculator;
    WagonStatsCalculator m_WagonStatsCalculator;
    std::vector<Parameters> m_EngineParametersChain;
    std::vector<Ref<UIEngineWindowEngineStatsBar>> m_Bars;
};
