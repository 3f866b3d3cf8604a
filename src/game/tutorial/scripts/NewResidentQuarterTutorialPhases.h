#pragma once

#include "game/tutorial/engine/Tutorial.h"

/// The lesson on houses, which a quest's task starts: three messages, with no window let open meanwhile.
[[nodiscard]] PhaseSource NewResidentQuarterTutorialPhases();
