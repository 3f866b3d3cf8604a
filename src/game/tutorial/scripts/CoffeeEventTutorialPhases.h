#pragma once

#include "game/tutorial/engine/Tutorial.h"

/// The coffee harvest's lesson on the first entry to its map: Port Mocha's plantations, mines and lines, wild coffee in
/// the workshop, the exchange, and the harvest's prizes in its information window.
[[nodiscard]] PhaseSource CoffeeEventTutorialPhases(int statisticsTutorialId);
