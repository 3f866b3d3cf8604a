#pragma once

#include "game/tutorial/engine/Tutorial.h"

/// The regatta's lesson on the first entry to its map: Cirrus and the works round it, the gas works' store, the
/// zeppelin yard's contract and last the quest that leads on. It reports no steps.
[[nodiscard]] PhaseSource AirEventTutorialPhases(int statisticsTutorialId);
