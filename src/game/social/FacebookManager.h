#pragma once

#include "game/common/ITickable.h"
#include "game/core/BaseManager.h"

/// The way to the social network. TODO(social)
class FacebookManager final : public Manager<FacebookManager>, public ITickable
{
public:
    void Tick(float deltaTime) override {}
};
