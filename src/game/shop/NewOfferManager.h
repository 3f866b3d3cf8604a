#pragma once

#include "game/common/ITickable.h"
#include "game/core/BaseManager.h"

/// Keeps the time-limited offers. TODO(offers)
class NewOfferManager final : public Manager<NewOfferManager>, public ITickable
{
public:
    void Tick(float deltaTime) override {}
};
