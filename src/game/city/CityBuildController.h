#pragma once

#include "game/common/OptionalOut.h"

/// The paid way to build a quarter of any city. CityScreenManager holds it.
class CityBuildController
{
public:
    /// The city's own rules, then the price.
    bool CheckStartBuildingQuarter(int quarterId, OptionalOut<GameError> failureReason = nullptr) const;
    bool StartBuildingQuarter(int quarterId, OptionalOut<GameError> failureReason = nullptr) const;
};
