#pragma once

#include "game/tutorial/engine/Tutorial.h"

class TransportEngine;

/// The update lesson on automatic repair, which a quest's task starts: a repairer is hired for an engine, free of
/// charge, from its repair section. It chooses its engine at its first step; with none it makes no step at all, and
/// so ends at once. The free hiring lasts from the tap that opens the repairer's window to the hiring, and the end of
/// the lesson, however it ends, takes it back in any case.
[[nodiscard]] PhaseSource Update22AutohealTutorialPhases();

namespace AutohealLesson
{
/// The train engine that wears, is not broken and has no repairer, whose item sorts last; the earlier of equals.
/// Null without one.
[[nodiscard]] Ref<TransportEngine> FindEngine();
} // namespace AutohealLesson
