#pragma once

#include "game/common/IStorable.h"
#include "game/common/ITickable.h"
#include "game/core/BaseManager.h"

/// Keeps the buildings of the map. TODO(map-buildings)
class MapBuildingsManager final : public Manager<MapBuildingsManager>, public KeptSection, public ITickable
{
public:
    void Tick(float deltaTime) override {}
};
