#pragma once

#include "game/common/IStorable.h"
#include "game/common/ITickable.h"
#include "game/core/BaseManager.h"

/// Keeps the mines and their groups. TODO(mines)
class MineManager final : public Manager<MineManager>, public KeptSection, public ITickable
{
public:
    void Tick(float deltaTime) override {}
};
