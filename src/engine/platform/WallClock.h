#pragma once

#include "base/Dates.h"

/// The device's date and time. Unlike the frame clocks it runs while the game is closed, and may be set back.
namespace WallClock
{
[[nodiscard]] DateTime Now();

[[nodiscard]] inline std::int64_t UnixSeconds()
{
    return Dates::ToUnixSeconds(Now());
}
} // namespace WallClock
