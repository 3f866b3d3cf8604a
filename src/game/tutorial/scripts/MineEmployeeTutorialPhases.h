#pragma once

#include "game/tutorial/engine/Tutorial.h"

/// The administrator lesson on the main map: group 10's mine waits for an administrator, whom group 1's first contract,
/// run and finished early, brings; the player appoints him. It ends at once unless group 10 needs exactly one and
/// group 1 can start that contract.
[[nodiscard]] PhaseSource MineEmployeeTutorialPhases(int statisticsTutorialId);
