#pragma once

#include "game/tutorial/engine/Tutorial.h"

/// The durability lesson on the main map: the depot, and the repair section of the player's first train engine. It
/// checks nothing itself: without a train engine its scroll fails and ends the lesson with the depot open.
[[nodiscard]] PhaseSource DurabilityTutorialPhases();
