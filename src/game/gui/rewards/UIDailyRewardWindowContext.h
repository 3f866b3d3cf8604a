#pragma once

#include "base/Object.h"

class ServerPendingRewardDailyBonus;

/// The bonus that "UIDailyRewardWindow" shows, gives and accepts.
struct UIDailyRewardWindowContext
{
    Ptr<ServerPendingRewardDailyBonus> m_ServerReward;
};
