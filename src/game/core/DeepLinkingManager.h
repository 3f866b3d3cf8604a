#pragma once

#include "game/common/ITickable.h"
#include "game/core/BaseManager.h"

/// Redeems the link that the game was started with. TODO(deep-links)
class DeepLinkingManager final : public Manager<DeepLinkingManager>, public ITickable
{
public:
    void Tick(float deltaTime) override {}
};
