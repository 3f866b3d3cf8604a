#pragma once

#include "game/common/IStorable.h"
#include "game/common/ITickable.h"
#include "game/core/BaseManager.h"

/// Owns the zones of the map. TODO(zones)
class GlobalMapZoneManager final : public Manager<GlobalMapZoneManager>, public KeptSection, public ITickable
{
public:
    void Tick(float deltaTime) override {}
};
