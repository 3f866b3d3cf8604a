#pragma once

#include "game/common/IStorable.h"
#include "game/common/ITickable.h"
#include "game/core/BaseManager.h"

/// Keeps the cooldowns of purchases. TODO(cooldowns)
class LimitedPurchasesManager final : public Manager<LimitedPurchasesManager>, public KeptSection, public ITickable
{
public:
    void Tick(float deltaTime) override {}
};
