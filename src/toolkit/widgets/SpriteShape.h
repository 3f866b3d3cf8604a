#pragma once

#include "base/Vectors.h"

class UIGeometry;

enum class FillDirection
{
    Horizontal,
    Vertical,
    /// Clockwise about the bottom left corner.
    Radial90,
    /// Clockwise about the middle of the bottom edge.
    Radial180,
    /// Clockwise about the centre, from twelve o'clock.
    Radial360,
};

/// One picture of an atlas at its natural size, and the ways to make it cover a rectangle.
struct SpriteShape
{
    /// The whole picture, with its pixels inside it (the clear margin is not stored), and their border-free middle.
    Rect whole;
    Rect outer;
    Rect inner;
    Rect outerUv;
    Rect innerUv;

    /// The smallest size that leaves the borders as they are.
    [[nodiscard]] Vec2 BorderSize() const { return whole.Size() - inner.Size(); }

    void FillSimple(UIGeometry& geometry, const Rect& area) const;
    /// Stretches edges and centre. Borders are squeezed only when the area is too small for them.
    void FillSliced(UIGeometry& geometry, const Rect& area, bool fillCenter = true) const;
    /// Repeats edges and centre from the top left.
    void FillSlicedTiled(UIGeometry& geometry, const Rect& area) const;
    /// Repeats the middle from the top left.
    void FillTiled(UIGeometry& geometry, const Rect& area) const;
    /// Shows a share of the picture; `invert` starts from the other end.
    void FillPart(UIGeometry& geometry, const Rect& area, FillDirection direction, float amount, bool invert) const;

    /// Whether a tile is under a hundredth of the area's width or height. Such tiles are drawn larger.
    [[nodiscard]] bool HasTinyTiles(Vec2 areaSize) const;
};
