#pragma once

#include "game/common/IStorable.h"
#include "game/common/ITickable.h"
#include "game/core/BaseManager.h"

/// Owns the quests of the map. TODO(quests)
class QuestManager final : public Manager<QuestManager>, public KeptSection, public ITickable
{
public:
    void Tick(float deltaTime) override {}
};
