/*
 * Covers rectangles with a sprite by cutting each axis into strips and emitting one quad for each
 * pair of column and row. Strips carry both position and UV, and their vertical values are negated
 * so that the same code runs left to right and top to bottom; AddGrid turns them back. Simple and
 * partial fills skip the strips and place one picture, less its clear margin, directly. The radial
 * fills cut that picture with a Dial, whose angles become points on the edge of the unit square.
 */
#include "toolkit/widgets/SpriteShape.h"

#include "toolkit/widgets/UIGeometry.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// Limits an axis to 100 tiles, however small the picture is against the area.
constexpr float kSmallestTileShare = 0.01f;
constexpr float kHardestSqueeze = 1.25f;
constexpr float kShortestSliver = 4;
constexpr float kMostSlivers = 8;

/// A column or a row of quads: where it lies and what it shows. Columns run rightwards and rows downwards.
struct Strip
{
    float from, to;
    float uvFrom, uvTo;
    bool isMiddle = false;
};

using Strips = std::vector<Strip>;

/// The edges of a rectangle along one axis, in the direction in which strips run.
Vec2 Edges(const Rect& rect, int axis)
{
    // A rectangle from y 10 to 30 gives (-30, -10): the top edge comes first and values still grow
    // along the strip direction.
    return axis == 0 ? Vec2(rect.x, rect.XMax()) : Vec2(-rect.YMax(), -rect.y);
}

void AddTiles(Strips& strips, Vec2 span, Vec2 uv, float tile)
{
    const float length = span.y - span.x;
    // Written as a negation so that NaN is turned away along with empty and negative spans.
    if (!(length > 0))
        return;
    // Also keeps the division below from meeting a tile of zero length.
    tile = std::max(tile, length * kSmallestTileShare);
    // The small deduction stops rounding from adding a hair-thin last tile: a ratio of 2.0004
    // gives 2 tiles, not 3.
    const int count = static_cast<int>(std::ceil(length / tile - 0.001f));
    for (int index = 0; index < count; ++index)
    {
        const float from = span.x + tile * static_cast<float>(index);
        const float to = std::min(from + tile, span.y);
        // The last tile is cut, not squeezed. With length 100 and tile 40, the third runs from 80
        // to 100 and shows the first half of the UV range.
        strips.push_back({from, to, uv.x, glm::mix(uv.x, uv.y, (to - from) / tile), true});
    }
}

/// A middle that is squeezed hard would be drawn from a blurred, smaller copy of the atlas. So it is made of slivers at
/// their natural size instead, each showing its place in the picture.
void AddStretched(Strips& strips, Vec2 span, Vec2 uv, float naturalLength)
{
    const float length = span.y - span.x;
    // One stretched quad is enough up to this limit: a natural length of 100 is drawn whole at 80,
    // but in slivers at 79.
    if (naturalLength <= length * kHardestSqueeze)
        return strips.push_back({span.x, span.y, uv.x, uv.y, true});

    // For length 20 and natural length 100 this gives 5 slivers, each 4 long and showing 4% of the
    // picture, centred at 10%, 30%, 50%, 70% and 90%. At least one sliver remains at length 0,
    // which keeps the next division valid.
    const float count = std::clamp(std::ceil(length / kShortestSliver), 1.f, kMostSlivers);
    const float halfUv = (uv.y - uv.x) * length / naturalLength / count / 2;
    for (float index = 0; index < count; ++index)
    {
        const float middleUv = glm::mix(uv.x, uv.y, (index + 0.5f) / count);
        strips.push_back({glm::mix(span.x, span.y, index / count), glm::mix(span.x, span.y, (index + 1) / count),
                          middleUv - halfUv, middleUv + halfUv, true});
    }
}

Strips Tiles(const SpriteShape& shape, const Rect& area, int axis)
{
    Strips strips;
    AddTiles(strips, Edges(area, axis), Edges(shape.innerUv, axis), shape.inner.Size()[axis]);
    return strips;
}

Strips Slices(const SpriteShape& shape, const Rect& area, int axis, bool tiled)
{
    const float borders = shape.BorderSize()[axis];
    // Borders of 30 in an area of 20 shrink by 2/3, which leaves the middle no length.
    const float squeeze = borders > area.Size()[axis] ? area.Size()[axis] / borders : 1;
    const auto place = [&](const Rect& part) {
        // Each edge keeps its distance from the matching end of the area. With a whole of 0 to
        // 100, an inner part of 10 to 80 and an area of 0 to 200, the middle runs from 10 to 180.
        return Edges(area, axis) + (Edges(part, axis) - Edges(shape.whole, axis)) * squeeze;
    };
    const Vec2 outer = place(shape.outer), inner = place(shape.inner);
    const Vec2 outerUv = Edges(shape.outerUv, axis), innerUv = Edges(shape.innerUv, axis);

    Strips strips{{outer.x, inner.x, outerUv.x, innerUv.x}};
    if (tiled)
        AddTiles(strips, inner, innerUv, shape.inner.Size()[axis]);
    else
        AddStretched(strips, inner, innerUv, shape.inner.Size()[axis]);
    strips.push_back({inner.y, outer.y, innerUv.y, outerUv.y});
    return strips;
}

void AddGrid(UIGeometry& geometry, const Strips& columns, const Strips& rows, bool fillCenter = true)
{
    // Leaving out the centre drops only quads that are in the middle on both axes, so the edges
    // between the corners stay. Strips without length may be passed in, since AddQuad ignores
    // empty quads.
    for (const Strip& row : rows)
        for (const Strip& column : columns)
            if (fillCenter || !row.isMiddle || !column.isMiddle)
                geometry.AddQuad(Rect::FromCorners({column.from, -row.to}, {column.to, -row.from}),
                                 Rect::FromCorners({column.uvFrom, -row.uvTo}, {column.uvTo, -row.uvFrom}));
}

/// The part of the area that the stored pixels cover when the whole picture is stretched over it.
Rect WithoutMargin(const SpriteShape& shape, const Rect& area)
{
    // The margin stretches along with the picture: if pixels fill 10 to 90 of a width of 100, they
    // fill 20 to 180 of an area 200 wide.
    const Vec2 stretch = area.Size() / shape.whole.Size();
    return Rect::FromCorners(area.Min() + (shape.outer.Min() - shape.whole.Min()) * stretch,
                             area.Min() + (shape.outer.Max() - shape.whole.Min()) * stretch);
}

/// A hand that sweeps the unit square. Angles are degrees clockwise from straight up.
struct Dial
{
    Vec2 centre;
    Vec2 reach;
    float start;
    float sweep;

    Vec2 Tip(float angle) const
    {
        constexpr float kRadiansPerDegree = 0.017453293f;
        const Vec2 direction(std::sin(angle * kRadiansPerDegree), std::cos(angle * kRadiansPerDegree));
        // Dividing by the larger component moves the point from the circle out to the square: 45
        // degrees gives direction (0.71, 0.71), which becomes the corner (1, 1).
        return centre + reach * direction / std::max(std::abs(direction.x), std::abs(direction.y));
    }
};

Dial DialOf(FillDirection direction)
{
    if (direction == FillDirection::Radial90)
        return {{0, 0}, {1, 1}, 0, 90};
    // Starts at -90 degrees, pointing left along the bottom edge, passes straight up and ends
    // pointing right.
    if (direction == FillDirection::Radial180)
        return {{0.5f, 0}, {0.5f, 1}, -90, 180};
    return {{0.5f, 0.5f}, {0.5f, 0.5f}, 0, 360};
}
} // namespace

void SpriteShape::FillSimple(UIGeometry& geometry, const Rect& area) const
{
    geometry.AddQuad(WithoutMargin(*this, area), outerUv);
}

void SpriteShape::FillSliced(UIGeometry& geometry, const Rect& area, bool fillCenter) const
{
    // Without borders the picture is a single stretched quad, whatever fillCenter says. With them,
    // the clear margin counts as part of the border and keeps its natural size.
    if (inner == outer)
        FillSimple(geometry, area);
    else
        AddGrid(geometry, Slices(*this, area, 0, false), Slices(*this, area, 1, false), fillCenter);
}

void SpriteShape::FillSlicedTiled(UIGeometry& geometry, const Rect& area) const
{
    if (inner == outer)
        FillSimple(geometry, area);
    else
        AddGrid(geometry, Slices(*this, area, 0, true), Slices(*this, area, 1, true));
}

void SpriteShape::FillTiled(UIGeometry& geometry, const Rect& area) const
{
    // Only the inner part repeats; borders and margin are not drawn.
    AddGrid(geometry, Tiles(*this, area, 0), Tiles(*this, area, 1));
}

void SpriteShape::FillPart(UIGeometry& geometry, const Rect& area, FillDirection direction, float amount,
                           bool invert) const
{
    if (!(amount > 0))
        return;
    const Rect quad = WithoutMargin(*this, area);
    // An amount of 0.25 covers 0 to 0.25, or 0.75 to 1 when inverted.
    const float from = invert ? 1 - amount : 0;
    const float to = invert ? 1 : amount;
    // Corners follow the order of AddQuad: right top, right bottom, left bottom, left top.
    if (direction == FillDirection::Horizontal)
        return geometry.AddQuadPart(quad, outerUv, {{{to, 1}, {to, 0}, {from, 0}, {from, 1}}});
    if (direction == FillDirection::Vertical)
        return geometry.AddQuadPart(quad, outerUv, {{{1, to}, {1, from}, {0, from}, {0, to}}});

    // Each quarter turn is one quad, with the square's corner half way.
    const Dial dial = DialOf(direction);
    const float first = dial.start + dial.sweep * from;
    const float last = dial.start + dial.sweep * to;
    // Clamping folds the parts of a quarter outside the filled range onto its border, where they
    // cover nothing.
    const auto tip = [&](float angle) { return dial.Tip(std::clamp(angle, first, last)); };
    // With 40% of Radial360 the hand stops at 144 degrees: the first quad has tips at 0, 45 and
    // 90, the second at 90, 135 and 144. Quarters that end before the filled range are skipped.
    for (float quarter = dial.start; quarter < last; quarter += 90)
        if (quarter + 90 > first)
            geometry.AddQuadPart(quad, outerUv, {dial.centre, tip(quarter), tip(quarter + 45), tip(quarter + 90)});
}

bool SpriteShape::HasTinyTiles(Vec2 areaSize) const
{
    return inner.width < areaSize.x * kSmallestTileShare || inner.height < areaSize.y * kSmallestTileShare;
}
