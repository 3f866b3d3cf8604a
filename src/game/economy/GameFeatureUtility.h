#pragma once

#include "game/common/GameFeature.h"
#include "game/common/OptionalOut.h"

namespace GameFeatureUtility
{
/// All features open together, with a player level and a closed quest from the global parameters.
bool CheckRequirements(GameFeature feature, OptionalOut<GameError> error = nullptr);
} // namespace GameFeatureUtility
