#pragma once

#include "game/tutorial/engine/Tutorial.h"

/// The older lesson on taking an engine apart, which a quest's task starts: the player's first train engine in the
/// depot, its modifications and what taking it apart may give. Professor Quill speaks it.
[[nodiscard]] PhaseSource OldDismantleTutorialPhases();
