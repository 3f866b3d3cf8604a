#pragma once

#include "game/tutorial/engine/Tutorial.h"

/// A short look again at the workshop, asked for by a quest's task: its recipes and trains, the parts works in Tarnwick
/// and the free parts box in the shop, told by the professor. It reports no steps.
[[nodiscard]] PhaseSource OldCraftTutorialPhases();
