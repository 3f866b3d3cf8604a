#pragma once

#include "game/common/IStorable.h"
#include "game/common/ITickable.h"
#include "game/core/BaseManager.h"

class ServerPendingRewardReputationLeaderboard;

struct ReputationEventCityData;

/// Runs the weekly contest for city reputation. TODO(contest)
class ReputationEventManager final : public Manager<ReputationEventManager>, public KeptSection, public ITickable
{
public:
    /// With the city item.
    Event<int> OnEventDataUpdatedChange;

    [[nodiscard]] bool m_PlayerInvolvedInEvent() const { return false; }
    [[nodiscard]] const ReputationEventCityData* GetPlayerDataByCityID(int cityItemId) { return nullptr; }
    [[nodiscard]] std::vector<Ptr<ServerPendingRewardReputationLeaderboard>> PendingServerRewards() const { return {}; }
    void RegisterPendingReward(Ptr<ServerPendingRewardReputationLeaderboard> reward) {}

    void Tick(float deltaTime) override {}
};
