#pragma once

#include "support/TestHost.h"

#include <optional>

/// Where the guide asks for a tap: a pointer of the interface, else a shield in the window on top, or with none open
/// one that stands on the map or a screen. A window hides what stands beneath it.
[[nodiscard]] std::optional<Spot> GuideMark();
/// The same as a player sees it: the first pointer or shown shield that stands on the screen, and under a window only
/// the window's own shields.
[[nodiscard]] std::optional<Spot> SeenGuideMark();
