#pragma once

#include "base/Vectors.h"

/// The point of a rectangle that lies at its object's position.
enum class Pivot
{
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
};

/// Where the pivot lies in its rectangle: (0, 0) is the bottom left corner and (1, 1) the top right.
[[nodiscard]] inline Vec2 PivotPoint(Pivot pivot)
{
    const int column = static_cast<int>(pivot) % 3;
    const int row = static_cast<int>(pivot) / 3;
    return Vec2(column, 2 - row) / 2.f;
}

/// The rectangle of that size whose pivot is the origin.
[[nodiscard]] inline Rect RectAround(Pivot pivot, Vec2 size)
{
    const Vec2 min = -PivotPoint(pivot) * size;
    return {min.x, min.y, size.x, size.y};
}
