#pragma once

#include "game/common/IStorable.h"
#include "game/common/ITickable.h"
#include "game/core/BaseManager.h"

/// Knows which resource each city wants. TODO(city-reputation)
class CityReputationManager final : public Manager<CityReputationManager>, public KeptSection, public ITickable
{
public:
    void Tick(float deltaTime) override {}
};
