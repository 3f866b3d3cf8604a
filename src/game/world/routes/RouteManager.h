#pragma once

#include "game/common/IStorable.h"
#include "game/common/ITickable.h"
#include "game/core/BaseManager.h"

/// Keeps the routes of the map. TODO(routes)
class RouteManager final : public Manager<RouteManager>, public KeptSection, public ITickable
{
public:
    void Tick(float deltaTime) override {}
};
