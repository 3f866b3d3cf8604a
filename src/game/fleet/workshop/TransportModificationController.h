#pragma once

#include "game/common/OptionalOut.h"
#include "game/common/Pay.h"

class TransportEngine;

/// Sells the next modification of an engine, and pays the reward for the last. TransportManager owns it.
class TransportModificationController final : public Object
{
public:
    struct ClaimMaxUpgradeRewardResult
    {
        Pay m_RewardPay;
    };

    bool CheckUpgradeEngine(Ref<TransportEngine> engine, OptionalOut<GameError> error = nullptr) const;
    bool UpgradeEngine(Ref<TransportEngine> engine, OptionalOut<GameError> error = nullptr);
    bool CheckClaimMaxUpgradeReward(Ref<TransportEngine> engine, OptionalOut<GameError> error = nullptr) const;
    std::optional<ClaimMaxUpgradeRewardResult> ClaimMaxUpgradeReward(Ref<TransportEngine> engine,
                                                                     OptionalOut<GameError> error = nullptr);
};
