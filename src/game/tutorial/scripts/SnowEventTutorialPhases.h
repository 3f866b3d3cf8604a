#pragma once

#include "game/tutorial/engine/Tutorial.h"

/// The winter fair's lesson on the first entry to its map: Holly Cross's mines, its smithy, the line that works from
/// the start, the fair's engine in its window, and the mines that go together.
[[nodiscard]] PhaseSource SnowEventTutorialPhases(int statisticsTutorialId);
