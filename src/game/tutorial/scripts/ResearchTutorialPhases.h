#pragma once

#include "game/tutorial/engine/Tutorial.h"

/// The research lesson on the main map: Ashcombe's institute, the first train research started in the research window,
/// its modification installed on a Puffin in the depot, and a look at the research that comes next. It runs only while
/// an idle, unbroken Puffin without modification waits for that research; otherwise it ends at its start check.
[[nodiscard]] PhaseSource ResearchTutorialPhases(int statisticsTutorialId);
