#pragma once

#include "game/gui/windows/WindowContext.h"

class ServerPendingRewardReputationLeaderboard;

/// The contest reward that "UIReputationRewardWindow" hands over. A request opens only while the reward is pending,
/// so that two taps on the shield show each reward once.
class UIReputationRewardWindowContext final : public WindowContext
{
public:
    explicit UIReputationRewardWindowContext(Ptr<ServerPendingRewardReputationLeaderboard> reward)
        : m_Reward(std::move(reward))
    {}

    [[nodiscard]] bool IsValid() const override;

    Ptr<ServerPendingRewardReputationLeaderboard> m_Reward;
};
