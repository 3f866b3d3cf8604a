#pragma once

/// The location items that the code knows by id.
namespace LocationIds
{
inline constexpr int kMainMap = 2607;
inline constexpr int kChristmas = 2588;
inline constexpr int kAirEvent = 3103;
inline constexpr int kCoffeeEvent = 3956;
} // namespace LocationIds
