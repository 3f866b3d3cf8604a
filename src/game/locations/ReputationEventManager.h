#pragma once

#include "game/common/IStorable.h"
#include "game/common/ITickable.h"
#include "game/core/BaseManager.h"

class ServerPendingRewardReputationLeaderboard;

/// Runs the weekly contest for city reputation. TODO(contest)
class ReputationEventManager final : public Manager<ReputationEventManager>, public KeptSection, public ITickable
{
public:
    [[nodiscard]] bool m_PlayerInvolvedInEvent() const { return false; }
    void RegisterPendingReward(Ptr<ServerPendingRewardReputationLeaderboard> reward) {}

    void Tick(float deltaTime) override {}
};
