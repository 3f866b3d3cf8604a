#pragma once

#include "game/common/ITickable.h"
#include "game/core/BaseManager.h"

/// Lets things happen to transports on their way. TODO(map-events)
class MapEventsManager final : public Manager<MapEventsManager>, public ITickable
{
public:
    void Tick(float deltaTime) override {}
};
