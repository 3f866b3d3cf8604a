#pragma once

#include "game/tutorial/engine/Tutorial.h"

/// The workshop lesson on the main map: a parts box earned by the parts works' first order and a free one taken in the
/// shop, both opened, and a Puffin assembled from their parts in the workshop.
[[nodiscard]] PhaseSource CraftTutorialPhases(int statisticsTutorialId);
