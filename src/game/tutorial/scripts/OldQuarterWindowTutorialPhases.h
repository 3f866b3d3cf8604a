#pragma once

#include "game/tutorial/engine/Tutorial.h"

class BuildingZoneLogic;

/// The older lesson on the quarter build window, which a quest's task starts: a town's free plot and what its window
/// offers. Without a free plot in a town that the player can visit, only its two messages, with no window let open.
[[nodiscard]] PhaseSource OldQuarterWindowTutorialPhases();

namespace OldQuarterWindowLesson
{
/// The first plot that waits for a building, in the towns that the player can visit, in their order. Null without one.
[[nodiscard]] Ref<BuildingZoneLogic> FindBuildingZone();
} // namespace OldQuarterWindowLesson
