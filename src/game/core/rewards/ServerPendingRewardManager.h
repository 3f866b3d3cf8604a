#pragma once

#include "game/common/IStorable.h"
#include "game/common/ITickable.h"
#include "game/core/BaseManager.h"

/// Fetches the rewards that the server grants. TODO(server-rewards)
class ServerPendingRewardManager final : public Manager<ServerPendingRewardManager>,
                                         public KeptSection,
                                         public ITickable
{
public:
    void Tick(float deltaTime) override {}
};
