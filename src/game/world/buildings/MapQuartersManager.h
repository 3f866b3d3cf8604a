#pragma once

#include "game/common/IStorable.h"
#include "game/common/ITickable.h"
#include "game/core/BaseManager.h"

/// Keeps the quarters that stand on the map. TODO(map-quarters)
class MapQuartersManager final : public Manager<MapQuartersManager>, public KeptSection, public ITickable
{
public:
    void Tick(float deltaTime) override {}
};
