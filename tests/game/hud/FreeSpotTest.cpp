// The search for a spot clear of the HUD that the map, the towns, the tutorial and the guides share.

#include "game/hud/FreeSpot.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using FreeSpot::Cheapest;

/// Candidates by name with their costs; none is refused.
struct Priced
{
    std::string name;
    std::optional<double> cost;
};

std::string CheapestOf(const std::vector<Priced>& candidates)
{
    const auto best = Cheapest(candidates, [](const Priced& each, double) { return each.cost; });
    return best ? best->candidate.name : "none";
}
} // namespace

TEST(FreeSpot, TheCheapestIsTheFirstFreeElseTheFirstOfTheLeastCost)
{
    struct Case
    {
        std::vector<Priced> candidates;
        std::string chosen;
    };
    const Case cases[] = {
        {{{"a", 3}, {"b", 1}, {"c", 1}, {"d", 2}}, "b"},
        {{{"a", 3}, {"b", 0}, {"c", 0}}, "b"},
        {{{"a", std::nullopt}, {"b", 5}, {"c", std::nullopt}}, "b"},
        {{{"a", std::nullopt}, {"b", std::nullopt}}, "none"},
        {{}, "none"},
    };
    for (const Case& each : cases)
        EXPECT_EQ(CheapestOf(each.candidates), each.chosen);
}

// A spot that costs nothing ends the search, and each later one is asked only to beat the best so far: a cost may stop
// counting there, as the map's view does over its hundreds of signs.
TEST(FreeSpot, TheSearchStopsAtAFreeSpotAndTellsEachCandidateTheCostToBeat)
{
    const std::vector<double> costs{4, 2, 6, 0, 1};
    std::vector<double> bounds;
    const auto best = Cheapest(costs, [&](double cost, double bound) -> std::optional<double> {
        bounds.push_back(bound);
        return cost;
    });
    ASSERT_TRUE(best);
    EXPECT_EQ(best->candidate, 0);
    EXPECT_EQ(bounds, (std::vector<double>{std::numeric_limits<double>::infinity(), 4, 2, 2}));
}

TEST(FreeSpot, TheShiftsInReachStartAtNoneAndGrowOutwards)
{
    const std::vector<Vec2> shifts = FreeSpot::ShiftsInReach({8, 4}, {4, 4});
    ASSERT_EQ(shifts.size(), 15U);
    EXPECT_EQ(shifts.front(), Vec2(0, 0));
    for (std::size_t index = 1; index < shifts.size(); ++index)
        EXPECT_LE(glm::length(shifts[index - 1]), glm::length(shifts[index])) << index;
    // Of equal length, in the order in which they are made: from the far left and bottom.
    EXPECT_EQ(shifts[1], Vec2(-4, 0));
    EXPECT_EQ(shifts.back(), Vec2(8, 4));
}

// A spot is clear where it lies whole on the screen, touching its edges at most, and under no piece; a piece that only
// touches it covers nothing.
TEST(FreeSpot, ASpotIsClearWholeOnTheScreenAndUnderNoPiece)
{
    const Rect screen{0, 0, 100, 50};
    const std::vector<Rect> pieces{{0, 40, 100, 10}};
    struct Case
    {
        Rect spot;
        bool clear;
    };
    const Case cases[] = {
        {{0, 0, 20, 40}, true},   // touches the piece and two edges
        {{80, 10, 20, 30}, true}, // touches the right edge
        {{81, 10, 20, 10}, false}, {{-1, 10, 20, 10}, false}, {{10, 31, 20, 10}, false},
    };
    for (const Case& each : cases)
        EXPECT_EQ(FreeSpot::IsClear(each.spot, pieces, screen), each.clear)
            << each.spot.x << ", " << each.spot.y << " " << each.spot.width << " x " << each.spot.height;
    EXPECT_EQ(FreeSpot::Within(pieces, {0, 0, 10, 40}).size(), 0U);
    EXPECT_EQ(FreeSpot::Within(pieces, {0, 0, 10, 41}).size(), 1U);
}

// The room of a spot is its distance to the nearest piece, round a corner too; of the free spots the roomiest wins, in
// whole steps of the grain, the first of equals.
TEST(FreeSpot, OfTheFreeSpotsTheOneWithTheMostRoomWins)
{
    // A window in the middle of a screen of 100 x 50, a badge at the top right.
    const std::vector<Rect> pieces{{30, 10, 40, 30}, {90, 45, 10, 5}};
    EXPECT_FLOAT_EQ(FreeSpot::Room({0, 0, 20, 10}, pieces), 10);  // beside the window
    EXPECT_FLOAT_EQ(FreeSpot::Room({74, 43, 10, 2}, pieces), 5);  // round the window's corner, 4 and 3 off
    EXPECT_FLOAT_EQ(FreeSpot::Room({25, 20, 10, 10}, pieces), 0); // on it
    EXPECT_TRUE(std::isinf(FreeSpot::Room({0, 0, 1, 1}, {})));

    struct Spot
    {
        std::string name;
        Rect area;
        bool free = true;
    };
    const auto roomiest = [&](const std::vector<Spot>& spots, float grain = 1) {
        const auto best = FreeSpot::Roomiest(
            spots, [](const Spot& spot) { return spot.area; }, [](const Spot& spot) { return spot.free; }, pieces,
            grain);
        return best ? best->name : "none";
    };
    const Spot left{"left", {0, 0, 20, 10}};                 // 10 from the window
    const Spot right{"right", {78, 0, 22, 10}};              // 8 from it
    const Spot top{"top", {0, 44, 34, 6}};                   // 4 over it
    const Spot narrow{"narrow", {0, 15, 28, 10}};            // 2 from it
    const Spot farther{"farther", {0, 0, 19.5f, 10}, false}; // the roomiest, but refused
    EXPECT_EQ(roomiest({top, right, left}), "left") << "not the first clear one";
    EXPECT_EQ(roomiest({farther, right, narrow}), "right");
    EXPECT_EQ(roomiest({narrow, top}), "top");
    // Within a step of the grain the first stands: 10 and 8 are equal by fours.
    EXPECT_EQ(roomiest({right, left}, 4), "right");
    EXPECT_EQ(roomiest({right, left}, 2), "left");
    EXPECT_EQ(roomiest({{"lone", {0, 0, 5, 5}, false}}), "none");
    EXPECT_EQ(roomiest({}), "none");
}
