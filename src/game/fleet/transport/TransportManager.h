#pragma once

#include "game/common/IStorable.h"
#include "game/common/ITickable.h"
#include "game/core/BaseManager.h"

/// Owns the fleet and the transports under way. TODO(transports)
class TransportManager final : public Manager<TransportManager>, public KeptSection, public ITickable
{
public:
    void Tick(float deltaTime) override {}
};
