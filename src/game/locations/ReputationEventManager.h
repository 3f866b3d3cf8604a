#pragma once

#include "game/common/IStorable.h"
#include "game/common/ITickable.h"
#include "game/core/BaseManager.h"

/// Runs the weekly contest for city reputation. TODO(contest)
class ReputationEventManager final : public Manager<ReputationEventManager>, public KeptSection, public ITickable
{
public:
    void Tick(float deltaTime) override {}
};
