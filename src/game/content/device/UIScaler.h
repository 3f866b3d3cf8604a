#pragma once

#include "engine/scene/Component.h"

namespace ScaleFactor
{
enum class ScaleType
{
    None,
    Custom,
    ShieldFactor,
    WindowFactor,
    HUDFactor,
    HUDBottomCenterFactor,
    /// Custom on devices with the bigger interface.
    CustomDeviceFactor,
};

inline constexpr float DEFAULT_SCALE_FACTOR = 1;
inline constexpr float IPHONE_SHIELD_SCALE_FACTOR = 1.5f;
inline constexpr float IPHONE_WINDOW_SCALE_FACTOR = 1.2f;
inline constexpr float IPHONE_HUD_SCALE_FACTOR = 1.3f;
inline constexpr float IPHONE4_BOTTOM_CENTER_HUD_SCALE_FACTOR = 1.1f;
} // namespace ScaleFactor

/// Gives a part of the interface the scale that suits the device, when it first runs.
class ScaleObject final : public Component
{
public:
    static void Describe(Fields<ScaleObject>& fields);

    [[nodiscard]] float GetScaleFactor() const;
    void SetScale(float scale);
    /// Only the first call counts.
    void ScaleUp(float factor);
    /// What it does when it first runs, for one that must be measured sooner, such as a window as it opens. Only the
    /// first call counts, so the first run then changes nothing.
    void ApplyStartScale();

private:
    void WhenFirstRun() override { ApplyStartScale(); }

    ScaleFactor::ScaleType m_ScaleType = ScaleFactor::ScaleType::None;
    float m_CustomScale = 1;
    bool m_IsScaledUp = false;
    bool m_HasStartScale = false;
};

/// Measures the screen once in a level, and enlarges the interface a little on a large one.
class UIScaler final : public Component
{
public:
    /// The level's; null when it has none.
    [[nodiscard]] static Ref<UIScaler> Instance();
    /// 1 until the scaling has been applied, and without a scaler. Below 1 on a small screen.
    [[nodiscard]] static float ScaleUpFactor();

    /// Enlarges the scale objects that exist now; of later ones only certain windows follow.
    void ApplyScaling();

private:
    void WhenCreated() override;

    float m_ScaleUpFactor = 1;
};
