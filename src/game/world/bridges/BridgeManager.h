#pragma once

#include "game/common/IStorable.h"
#include "game/common/ITickable.h"
#include "game/core/BaseManager.h"

/// Keeps the bridges and tunnels of the map. TODO(bridges)
class BridgeManager final : public Manager<BridgeManager>, public KeptSection, public ITickable
{
public:
    void Tick(float deltaTime) override {}
};
