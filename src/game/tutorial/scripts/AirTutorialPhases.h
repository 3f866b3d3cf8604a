#pragma once

#include "game/tutorial/engine/Tutorial.h"

/// The airship lesson on the main map: from Kestrel Ridge to its airfield, and a first flight started there. It checks
/// nothing itself: a step whose target is missing fails and ends the lesson.
[[nodiscard]] PhaseSource AirTutorialPhases(int statisticsTutorialId);
