#pragma once

#include "game/tutorial/engine/Tutorial.h"

/// The first lesson on the main map: two contracts, a new mine and its rail route, a train put together from engine 14
/// and wagon 703, drops, the level-up, the plot quest, a mine upgrade and a second contract. It checks nothing itself:
/// a step whose target is missing fails and ends the lesson.
[[nodiscard]] PhaseSource FirstTutorialPhases(int statisticsTutorialId);
