#pragma once

#include "game/tutorial/engine/Tutorial.h"

/// A short look again at research, asked for by a quest's task: the institute in Ashcombe and the first train research
/// in the research window, told by the professor. It reports no steps.
[[nodiscard]] PhaseSource OldResearchTutorialPhases();
