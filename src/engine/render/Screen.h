#pragma once

#include "base/Vectors.h"

/// The picture that the game draws, in pixels from the bottom left. Its size is fixed at launch; the host scales it
/// to the window.
namespace Screen
{
[[nodiscard]] int Width();
[[nodiscard]] int Height();
[[nodiscard]] Vec2 Size();
[[nodiscard]] float Aspect();

/// For the host, before the first scene loads.
void SetSize(int width, int height);
} // namespace Screen
