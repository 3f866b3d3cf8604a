#pragma once

#include "base/Value.h"

struct ContractData;

/// What scales a contract's price, rewards and duration. They are frozen once the contract has started.
struct ContractFactors
{
    [[nodiscard]] float GetResultStartPayFactor() const { return TransportStartPayFactor; }
    [[nodiscard]] float GetResultFixedRewardFactor() const
    {
        return TransportFixedRewardFactor * QuarterFixedRewardFactor;
    }
    [[nodiscard]] float GetFastCompletePriceFactor() const { return GetResultFixedRewardFactor(); }
    [[nodiscard]] float GetResultRandomRewardFactor() const
    {
        return TransportRandomRewardFactor * PlatformRandomRewardFactor;
    }
    [[nodiscard]] float GetResultDurationFactor() const
    {
        return TransportDurationFactor * RouteDurationFactor * QuarterDurationFactor;
    }
    [[nodiscard]] float GetResultReputationFactor() const { return QuarterReputationFactor; }

    [[nodiscard]] Dictionary Store() const;
    /// Fails, and logs why, unless all nine are there.
    bool Restore(const Dictionary& data);
    bool operator==(const ContractFactors&) const = default;

    float TransportStartPayFactor = 1;
    float TransportFixedRewardFactor = 1;
    float TransportRandomRewardFactor = 1;
    float TransportDurationFactor = 1;
    float QuarterFixedRewardFactor = 1;
    float QuarterDurationFactor = 1;
    float QuarterReputationFactor = 1;
    float RouteDurationFactor = 1;
    float PlatformRandomRewardFactor = 1;
};

/// Derives the factors from a contract's transport, its cities' bonus quarters and its route.
namespace ContractFactorsCalculator
{
/// Items stand in for units that the player does not own. An id that finds nothing counts as absent.
struct Profile
{
    int m_RouteId = 0;
    int m_ContractItemId = 0;
    int m_CityItemId = 0;
    int m_EngineId = 0;
    int m_EngineItemId = 0;
    std::vector<int> m_WagonsIds;
    std::vector<int> m_WagonsItemIds;
};

[[nodiscard]] ContractFactors Calculate(const Profile& profile);
[[nodiscard]] ContractFactors Calculate(const ContractData& data);
} // namespace ContractFactorsCalculator
