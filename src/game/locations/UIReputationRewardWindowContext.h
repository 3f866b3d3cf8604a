#pragma once

#include "base/Object.h"

class ServerPendingRewardReputationLeaderboard;

/// The contest reward that "UIReputationRewardWindow" hands over.
struct UIReputationRewardWindowContext
{
    Ptr<ServerPendingRewardReputationLeaderboard> m_Reward;
};
