#pragma once

#include "game/common/IStorable.h"
#include "game/common/ITickable.h"
#include "game/core/BaseManager.h"

/// The way to the offer wall. TODO(offer-wall)
class FyberManager final : public Manager<FyberManager>, public KeptSection, public ITickable
{
public:
    void Tick(float deltaTime) override {}
};
