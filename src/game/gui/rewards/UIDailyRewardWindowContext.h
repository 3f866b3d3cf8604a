/*
 * Carries one pending daily bonus to its window.
 */
#pragma once

#include "game/gui/windows/WindowContext.h"

class ServerPendingRewardDailyBonus;

/// The bonus that "UIDailyRewardWindow" shows, gives and accepts.
class UIDailyRewardWindowContext final : public WindowContext
{
public:
    explicit UIDailyRewardWindowContext(Ptr<ServerPendingRewardDailyBonus> reward) : m_ServerReward(std::move(reward))
    {}

    // The constructor takes a null reward as well; such a context reports itself here as not
    // valid.
    bool IsValid() const override { return static_cast<bool>(m_ServerReward); }

    Ptr<ServerPendingRewardDailyBonus> m_ServerReward;
};
