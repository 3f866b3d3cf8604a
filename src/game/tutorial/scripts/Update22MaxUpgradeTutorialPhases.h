#pragma once

#include "game/tutorial/engine/Tutorial.h"

class TransportEngine;

/// The update lesson on the reward for an engine's last modification, which a quest's task starts. It chooses its
/// engine at its first step; with none it makes no step at all, and so ends at once.
[[nodiscard]] PhaseSource Update22MaxUpgradeTutorialPhases();

namespace MaxUpgradeLesson
{
/// Below zero when x comes before y: one short of its last modification before one that has it, one whose reward was
/// taken before one whose reward waits, then by their items.
[[nodiscard]] int CompareEngines(const TransportEngine& x, const TransportEngine& y);
/// The train engine with such a reward that compares greatest, the earlier of equals. Null without one.
[[nodiscard]] Ref<TransportEngine> FindEngine();
} // namespace MaxUpgradeLesson
