/*
 * Draws its numbers from one shared generator, which the system's random device seeds on first use
 * and Seed restarts.
 */
#include "base/Random.h"

#include "base/Maths.h"

#include <random>

namespace
{
std::mt19937_64& Generator()
{
    static std::mt19937_64 generator(std::random_device{}());
    return generator;
}
} // namespace

void Random::Seed(std::uint64_t seed)
{
    Generator().seed(seed);
}

float Random::Unit()
{
    // A float holds each whole number up to 2^24 exactly, and the + 1 below lets 1 itself come
    // out.
    constexpr int kSteps = 1 << 24;
    return static_cast<float>(Range(0, kSteps + 1)) / kSteps;
}

float Random::Range(float min, float max)
{
    return std::lerp(min, max, Unit());
}

int Random::Range(int min, int max)
{
    if (min == max)
        return min;
    using Uniform = std::uniform_int_distribution<int>;
    // Reversed bounds still exclude `max`: Range(5, 2) draws 3, 4 or 5.
    return min < max ? Uniform(min, max - 1)(Generator()) : Uniform(max + 1, min)(Generator());
}

Vec2 Random::InsideUnitCircle()
{
    const float angle = Range(0.0f, 2 * kPi);
    // The root spreads the points evenly over the area; without it they would crowd the centre.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Unit());
}
