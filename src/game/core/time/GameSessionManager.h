#pragma once

#include "game/common/IStorable.h"
#include "game/common/ITickable.h"
#include "game/core/BaseManager.h"

/// Cuts the player's time into sessions. TODO(sessions)
class GameSessionManager final : public Manager<GameSessionManager>, public KeptSection, public ITickable
{
public:
    [[nodiscard]] std::int64_t CurrentSessionId() const { return 0; }
    void Tick(float deltaTime) override {}
};
