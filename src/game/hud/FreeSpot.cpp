/*
 * Tests and measures rectangles so that a caller can pick a spot beside the HUD. HudPiecesIn can
 * supply the obstacles, Within thin them out and ShiftsInReach list the tries, which IsClear or
 * Room then judge for the header's templates. No state is kept between calls, so areas and pieces
 * must share one space.
 */
#include "game/hud/FreeSpot.h"

#include "game/hud/HudFrame.h"

#include <algorithm>

namespace FreeSpot
{
bool MeetsAny(const Rect& area, const std::vector<Rect>& pieces)
{
    return std::ranges::any_of(pieces, [&](const Rect& piece) { return piece.Overlaps(area); });
}

bool LiesWholeUnder(const Rect& area, const std::vector<Rect>& pieces)
{
    // The area is cut where the pieces' edges cross it; each cell of that grid lies whole under a piece or not at all.
    std::vector<float> xs{area.x, area.XMax()}, ys{area.y, area.YMax()};
    for (const Rect& piece : pieces)
        if (piece.Overlaps(area))
        {
            for (const float x : {piece.x, piece.XMax()})
                if (x > area.x && x < area.XMax())
                    xs.push_back(x);
            for (const float y : {piece.y, piece.YMax()})
                if (y > area.y && y < area.YMax())
                    ys.push_back(y);
        }
    // Sorted, neighbouring cuts bound one cell. An area from 0 to 10 under pieces 0 to 6 and 4 to
    // 10 is cut at 4 and 6, and the middles 2, 5 and 8 are all covered.
    std::ranges::sort(xs);
    std::ranges::sort(ys);
    for (std::size_t column = 0; column + 1 < xs.size(); ++column)
        for (std::size_t row = 0; row + 1 < ys.size(); ++row)
            if (const Vec2 middle((xs[column] + xs[column + 1]) / 2, (ys[row] + ys[row + 1]) / 2);
                std::ranges::none_of(pieces, [&](const Rect& piece) { return piece.Contains(middle); }))
                return false;
    return true;
}

bool LiesWholeIn(const Rect& area, const Rect& screen)
{
    return area.x >= screen.x && area.y >= screen.y && area.XMax() <= screen.XMax() && area.YMax() <= screen.YMax();
}

bool IsClear(const Rect& area, const std::vector<Rect>& pieces, const Rect& screen)
{
    return LiesWholeIn(area, screen) && !MeetsAny(area, pieces);
}

std::vector<Rect> Within(const std::vector<Rect>& pieces, const Rect& reach)
{
    std::vector<Rect> within;
    std::ranges::copy_if(pieces, std::back_inserter(within), [&](const Rect& piece) { return piece.Overlaps(reach); });
    return within;
}

std::vector<Vec2> ShiftsInReach(Vec2 reach, Vec2 step)
{
    std::vector<Vec2> shifts;
    // Both steps must be above 0, or the loops never end. No shift is 0 unless the reach is a
    // whole number of steps: 5 by 2 gives -5, -3, -1, 1, 3, 5.
    for (float x = -reach.x; x <= reach.x; x += step.x)
        for (float y = -reach.y; y <= reach.y; y += step.y)
            shifts.emplace_back(x, y);
    std::ranges::stable_sort(shifts, {}, [](Vec2 shift) { return glm::length(shift); });
    return shifts;
}

std::vector<Rect> HudPiecesIn(const std::function<Vec2(Vec2)>& into)
{
    std::vector<Rect> pieces;
    for (const Rect& piece : HudPiecesOfThisFrame())
    {
        // `into` may flip an axis, so the corners are ordered again.
        const Vec2 a = into(piece.Min()), b = into(piece.Max());
        pieces.push_back(Rect::FromCorners(glm::min(a, b), glm::max(a, b)));
    }
    return pieces;
}

float Room(const Rect& area, const std::vector<Rect>& pieces)
{
    float room = std::numeric_limits<float>::infinity();
    for (const Rect& piece : pieces)
    {
        // Per axis, the gap is 0 where the two overlap; gaps of 3 and 4 make a distance of 5.
        const Vec2 gap = glm::max(glm::max(piece.Min() - area.Max(), area.Min() - piece.Max()), Vec2(0));
        room = std::min(room, glm::length(gap));
    }
    return room;
}
} // namespace FreeSpot
