#pragma once

struct RewardContainer;

/// An engine's values at one modification level. Every stat is larger when it is better.
struct EngineModificationParameters
{
    [[nodiscard]] float GetWagonsStat() const { return static_cast<float>(m_WagonsCountLimit); }
    [[nodiscard]] float GetEconomyStat() const { return -m_ContractStartPayFactor; }
    [[nodiscard]] float GetDurabilityStat() const { return static_cast<float>(m_Durability); }
    [[nodiscard]] float GetSpeedStat() const { return -m_ContractDurationFactor; }
    [[nodiscard]] float GetDropChanceStat() const { return m_ContractRandomRewardFactor; }
    [[nodiscard]] float GetCapacityStat() const { return m_CapacityFactor; }
    bool operator==(const EngineModificationParameters&) const = default;

    int m_WagonsCountLimit = 0;
    int m_Durability = 0;
    float m_ContractStartPayFactor = 1;
    float m_ContractRandomRewardFactor = 1;
    float m_ContractDurationFactor = 1;
    float m_CapacityFactor = 0;
    int m_SlotSize = 1;
    /// The catalogue's own table; null for an engine without an item.
    const RewardContainer* m_DismantleRandomReward = nullptr;
};
