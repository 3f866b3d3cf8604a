#pragma once

#include "base/Vectors.h"

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

/// The one search for a spot clear of the HUD, for whatever must stay readable beside it: the map's view as it steps
/// aside, a town's names and timers, a town's view before a guide, the tutorial's message and a guide's arrow. Each
/// says what it tries, in its order, and what a spot costs it; the HUD's pieces come from HudFrame. Rectangles are of
/// the screen, in pixels from the bottom left, unless a caller works in another space throughout.
namespace FreeSpot
{
[[nodiscard]] inline Rect Moved(const Rect& area, Vec2 by)
{
    return {area.x + by.x, area.y + by.y, area.width, area.height};
}
/// Whether the area lies in part under any of the pieces.
[[nodiscard]] bool MeetsAny(const Rect& area, const std::vector<Rect>& pieces);
/// Whether the pieces together cover the whole area, with no gap between them.
[[nodiscard]] bool LiesWholeUnder(const Rect& area, const std::vector<Rect>& pieces);
/// Whether the area lies whole within the screen, edges included.
[[nodiscard]] bool LiesWholeIn(const Rect& area, const Rect& screen);
/// Whole within the screen and under none of the pieces.
[[nodiscard]] bool IsClear(const Rect& area, const std::vector<Rect>& pieces, const Rect& screen);
/// The pieces that lie in part within the reach, which alone can be in the way of a spot there.
[[nodiscard]] std::vector<Rect> Within(const std::vector<Rect>& pieces, const Rect& reach);
/// The shifts from -reach to reach on each axis in the steps given, starting at -reach, the shortest first.
[[nodiscard]] std::vector<Vec2> ShiftsInReach(Vec2 reach, Vec2 step);
/// The HUD's pieces of this frame in another space, each corner taken through `into`.
[[nodiscard]] std::vector<Rect> HudPiecesIn(const std::function<Vec2(Vec2)>& into);
/// How far the area lies from the nearest of the pieces: 0 where it meets one, and as far as can be where there is
/// none.
[[nodiscard]] float Room(const Rect& area, const std::vector<Rect>& pieces);

template <class Candidate>
struct Choice
{
    Candidate candidate;
    double cost = 0;
};

/// Of the candidates, in their order, the first that costs nothing, else the cheapest, the first of equals; none where
/// every one is refused. `cost(candidate, bound)` answers none for a candidate that is refused; it may stop counting
/// once it reaches `bound`, the cost to beat, as the candidate then loses all the same.
template <class Candidates, class Cost>
[[nodiscard]] auto Cheapest(const Candidates& candidates, Cost&& cost)
{
    using Candidate = std::remove_cvref_t<decltype(*std::begin(candidates))>;
    std::optional<Choice<Candidate>> best;
    for (const auto& candidate : candidates)
    {
        const std::optional<double> spent =
            cost(candidate, best ? best->cost : std::numeric_limits<double>::infinity());
        if (spent && (!best || *spent < best->cost))
            best = Choice<Candidate>{candidate, *spent};
        if (best && best->cost == 0)
            break;
    }
    return best;
}

/// Of the candidates that are free, the one whose area, `areaOf(candidate)`, lies the farthest from the nearest of the
/// pieces, counted in whole steps of `grain`, the first of equals; none where none is free. Where several spots are
/// clear, the one with the most room round it reads best and seems to belong to nothing beside it.
template <class Candidates, class AreaOf, class IsFree>
[[nodiscard]] auto Roomiest(const Candidates& candidates, AreaOf&& areaOf, IsFree&& isFree,
                            const std::vector<Rect>& pieces, float grain = 1)
{
    using Candidate = std::remove_cvref_t<decltype(*std::begin(candidates))>;
    std::optional<Candidate> best;
    float most = -1;
    for (const auto& candidate : candidates)
        if (isFree(candidate))
            if (const float room = std::floor(Room(areaOf(candidate), pieces) / grain); room > most)
            {
                best = candidate;
                most = room;
            }
    return best;
}

/// The first of the candidates that is free, or none.
template <class Candidates, class IsFree>
[[nodiscard]] auto FirstFree(const Candidates& candidates, IsFree&& isFree)
{
    using Candidate = std::remove_cvref_t<decltype(*std::begin(candidates))>;
    for (const auto& candidate : candidates)
        if (isFree(candidate))
            return std::optional<Candidate>(candidate);
    return std::optional<Candidate>();
}
} // namespace FreeSpot
