#pragma once

#include "base/Vectors.h"

#include <cstdint>
#include <iterator>
#include <utility>

/// Random numbers that are not saved, for the main thread. The test host seeds them, so that a run repeats.
namespace Random
{
void Seed(std::uint64_t seed);

/// From 0 to 1, both included.
[[nodiscard]] float Unit();
/// Both ends are included.
[[nodiscard]] float Range(float min, float max);
/// `max` is excluded; `min` when the two are equal.
[[nodiscard]] int Range(int min, int max);
[[nodiscard]] Vec2 InsideUnitCircle();

/// One element of a container that is not empty.
[[nodiscard]] const auto& Pick(const auto& elements)
{
    return elements.at(Range(0, static_cast<int>(std::size(elements))));
}

void Shuffle(auto& elements)
{
    for (int count = static_cast<int>(std::size(elements)); count > 1; --count)
        std::swap(elements[Range(0, count)], elements[count - 1]);
}
} // namespace Random
