#pragma once

#include "base/Vectors.h"

#include <vector>

/// What the HUD draws, each piece as a rectangle of the screen in pixels from the bottom left. The story row of the
/// quest column counts even before it has slid in, since it comes a little after the map appears.
[[nodiscard]] std::vector<Rect> HudPieces();

/// The largest rectangle of the screen, in pixels from the bottom left, that none of the pieces covers; the whole
/// screen when there are none.
[[nodiscard]] Rect LargestFreeArea(Vec2 screen, const std::vector<Rect>& pieces);
