#pragma once

#include "game/common/IStorable.h"
#include "game/common/ITickable.h"
#include "game/core/BaseManager.h"

/// Turns what the player does into reports. TODO(statistics)
class StatisticsManager final : public Manager<StatisticsManager>, public KeptSection, public ITickable
{
public:
    void Tick(float deltaTime) override {}
};
