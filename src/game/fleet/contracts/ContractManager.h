#pragma once

#include "game/common/IStorable.h"
#include "game/common/ITickable.h"
#include "game/core/BaseManager.h"

/// Owns the running contracts. TODO(contracts)
class ContractManager final : public Manager<ContractManager>, public KeptSection, public ITickable
{
public:
    void Tick(float deltaTime) override {}
};
