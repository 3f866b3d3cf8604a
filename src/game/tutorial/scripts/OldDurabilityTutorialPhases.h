#pragma once

#include "game/tutorial/engine/Tutorial.h"

class TransportEngine;

/// The older lesson on wear, which a quest's task starts: the depot, and the repair section of a train engine that it
/// chooses when it comes to it.
[[nodiscard]] PhaseSource OldDurabilityTutorialPhases();

namespace OldDurabilityLesson
{
/// Of the train engines, in the order of the fleet, the one that sorts first among the first of these that has any:
/// those that wear and are neither busy nor broken, those that wear, all. Null without a train engine.
[[nodiscard]] Ref<TransportEngine> FindEngine();
} // namespace OldDurabilityLesson
