/*
 * Checks the number helpers, vectors, rectangles, curves, splines and random ranges, mainly at
 * their edges such as overflow, reversed limits, zero length and empty ranges.
 */
#include "base/Maths.h"

#include "base/Curve.h"
#include "base/Random.h"
#include "base/Vectors.h"

#include <gmock/gmock.h>

TEST(MathsTest, RoundsInSinglePrecisionAndSaturates)
{
    // In single precision 100 * 1.2f is just above 120, so it rounds up to 121.
    EXPECT_EQ(CeilToInt(100 * 1.2f), 121);
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(-3.5f), -4);
    EXPECT_EQ(ToInt(2147483648.0f), kMaxInt);
    EXPECT_EQ(FloorToInt(-INFINITY), kMinInt);
    EXPECT_EQ(ToInt(NAN), 0);
}

TEST(MathsTest, LimitsMayBeReversedAndMovesNeverOvershoot)
{
    // One limit is applied, not both: -5 is below 0 and becomes 0, and is not then pulled down to
    // -1.
    EXPECT_EQ(Clamp(-5, 0, -1), 0);
    EXPECT_EQ(Clamp(5, 0, -1), -1);
    EXPECT_EQ(Lerp(2, 4, 7), 4);
    EXPECT_EQ(MoveTowards(1, 0, 5), 0);
    EXPECT_EQ(MoveTowards(Vec2(0, 0), Vec2(0, 8), 2), Vec2(0, 2));
    EXPECT_EQ(Normalized(Vec3(0)), Vec3(0));
    // The short way from 350 to 10 leads over 360, and the result is not wrapped to 0.
    EXPECT_EQ(LerpAngle(350, 10, 0.5f), 360);
}

// Apart or only touching, two rectangles share nothing, and never a negative size that would count as covered area.
TEST(MathsTest, RectanglesShareOnlyWhatBothCover)
{
    const Rect a{0, 0, 10, 20};
    for (const auto& [b, common] : {std::pair{Rect{5, 15, 10, 10}, Rect{5, 15, 5, 5}},
                                    {Rect{2, 3, 4, 5}, Rect{2, 3, 4, 5}},
                                    {Rect{10, 0, 5, 5}, Rect{10, 0, 0, 5}},
                                    {Rect{30, 40, 5, 5}, Rect{30, 40, 0, 0}}})
    {
        EXPECT_EQ(Intersection(a, b), common);
        EXPECT_EQ(Intersection(b, a), common);
    }
    EXPECT_EQ(Intersection(a, {-5, -5, 10, 10}).Area(), 25);
}

TEST(MathsTest, CurvesFollowKeysAndTangents)
{
    EXPECT_FLOAT_EQ(Curve::Linear(1, 10, 3, 20).Evaluate(1.5f), 12.5f);
    // A key is time, value, incoming and outgoing slope. At 0.5 the slopes 4 and -4 give 0.125 * 4
    // + 0.125 * 4 = 1. An infinite slope holds the value until the next key, so 1.9 still gives 0.
    const Curve arc{{{0, 0, 0, 4}, {1, 0, -4, INFINITY}, {2, 5}}};
    for (const auto& [time, value] : {std::pair{-1.0f, 0}, {0.5f, 1}, {1.9f, 0}, {9.0f, 5}})
        EXPECT_FLOAT_EQ(arc.Evaluate(time), value) << time;
}

TEST(MathsTest, ASplinePassesThroughItsControlPoints)
{
    // One point is added between each two controls. An end control doubles as its own missing
    // neighbour: the first added y is (9 * 0 + 9 * 0 - 0 - 16) / 16 = -1.
    const std::vector<Vec3> controls{{0, 0, 0}, {16, 0, 0}, {16, 16, 0}};
    EXPECT_THAT(CatmullRomSpline(controls, 1),
                testing::ElementsAre(controls[0], Vec3(8, -1, 0), controls[1], Vec3(17, 8, 0), controls[2]));
}

TEST(MathsTest, RandomIntegersExcludeTheirMaximum)
{
    Random::Seed(1);
    std::set<int> seen;
    for (int i = 0; i < 100; ++i)
        seen.insert(Random::Range(-1, 2));
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
    // An empty range gives its lower end.
    EXPECT_EQ(Random::Range(3, 3), 3);
}
