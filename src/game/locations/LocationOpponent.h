#pragma once

#include "base/Object.h"
#include "base/Value.h"

#include <string>

/// The rival of an event map: his stock of the race's resource follows a parabola over the run's time, read at
/// random intervals, so that it grows in steps. Its location owns it, and the location's victory condition shares it.
class LocationOpponent final : public Object
{
public:
    static constexpr std::string_view KEY_ELAPSED_TIME = "elapsed_time";
    static constexpr std::string_view KEY_CURVE_TIME = "curve_time";

    /// A run begins.
    void Reset();
    void Tick(float deltaTime);
    /// The largest whole number not above amount x (curve time / control time)², in single precision, saturated.
    [[nodiscard]] int ResourceAmount() const;

    [[nodiscard]] Dictionary Store() const;
    bool Restore(const Dictionary& record);
    [[nodiscard]] std::string ToString() const;

    [[nodiscard]] float ElapsedTime() const { return m_ElapsedTime; }
    [[nodiscard]] float CurveTime() const { return m_CurveTime; }
    [[nodiscard]] float RefreshTime() const { return m_RefreshTime; }

    /// Set by the location from its level; in seconds.
    float RefreshIntervalMin = 1;
    float RefreshIntervalMax = 1;
    float CurveControlTime = 1;
    float CurveControlAmount = 1;
    /// The curve time never passes it.
    float MaxCurveTime = 0;

private:
    float m_ElapsedTime = 0;
    float m_CurveTime = 0;
    float m_RefreshTime = 0;
};
