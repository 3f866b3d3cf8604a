#pragma once

#include "engine/render/Screen.h"

/// The screen in units of the interface, which is always equally high.
namespace ScreenSize
{
inline constexpr float TARGET_SCREEN_HEIGHT = 1536;
inline constexpr float TARGET_ASPECT = 4.f / 3;
inline constexpr int ANDROID_HIRES = 720;
inline constexpr float ANDROID_MIN_DIAGONAL = 6.1f;

[[nodiscard]] inline float Height()
{
    return TARGET_SCREEN_HEIGHT;
}

[[nodiscard]] inline float Width()
{
    return Screen::Aspect() * Height();
}
} // namespace ScreenSize
