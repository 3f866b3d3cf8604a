#pragma once

#include "game/common/IStorable.h"
#include "game/common/ITickable.h"
#include "game/core/BaseManager.h"

/// Offers a reward for joining the social network. TODO(social)
class ConnectToSocialManager final : public Manager<ConnectToSocialManager>, public KeptSection, public ITickable
{
public:
    void Tick(float deltaTime) override {}
};
