#pragma once

#include "game/common/IStorable.h"
#include "game/common/ITickable.h"
#include "game/core/BaseManager.h"

/// Owns the researches. TODO(research)
class ResearchManager final : public Manager<ResearchManager>, public KeptSection, public ITickable
{
public:
    void Tick(float deltaTime) override {}
};
