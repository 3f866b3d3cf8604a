#pragma once

#include "game/tutorial/engine/Tutorial.h"

/// The depot lesson, which starts inside the depot the first time it comes on top: a train engine goes to the reserve
/// and one comes back into service. Its guard comes after the first message, so a player without an idle, unbroken
/// train engine in service reads that message before the lesson ends.
[[nodiscard]] PhaseSource NewDepoTutorialPhases();
