#pragma once

#include "game/common/TransportType.h"
#include "game/economy/items/BaseItem.h"
#include "game/economy/items/EngineModificationParameters.h"
#include "game/economy/rewards/RewardContainer.h"

/// What engines and wagons have in common.
class DeviceItem : public BaseItem
{
public:
    static void Describe(Fields<DeviceItem>& fields);

    [[nodiscard]] Pay GetAssemblePay() const
    {
        return {m_AssemblePriceSilver, m_AssemblePriceGold, m_AssemblePriceItems};
    }
    [[nodiscard]] bool IsAssemblable() const;
    [[nodiscard]] Pay GetRepairPrice() const
    {
        return {m_RepairPriceGameMoney, m_RepairPriceRealMoney, m_RepairPriceItems};
    }
    [[nodiscard]] Pay GetRapidRepairPrice() const;
    /// From 1 to 5, by durability.
    [[nodiscard]] int GetStarsRating() const;

    int m_AssemblePriceSilver = 0;
    int m_AssemblePriceGold = 0;
    std::vector<ItemPrice> m_AssemblePriceItems;

    // Summed over a transport's engine and wagons, these scale a contract's reward and its start price.
    float m_capacityKoef = 0;
    float m_startResourcesCoef = 0;
    /// Its length on a route, in map units.
    int m_Size = 60;
    /// Only for show.
    int m_Capacity = 0;
    /// 0 for one that never wears.
    int m_Durability = 0;
    /// Rented for one contract.
    bool m_Leasehold = false;
    RewardContainer m_DismantleRandomReward;

    /// In seconds.
    float m_RepairDuration = 0;
    int m_RepairPriceGameMoney = 0;
    int m_RepairPriceRealMoney = 0;
    std::vector<ItemPrice> m_RepairPriceItems;
    int m_RapidRepairPriceGameMoney = 0;
    int m_RapidRepairPriceRealMoney = 0;
    std::vector<ItemPrice> m_RapidRepairPriceItems;
};

enum class TransportTransferType
{
    None = 0,
    Passengers = 0,
    Cargo = 0
};

/// A kind of locomotive, ship or airship.
class TransportItem final : public DeviceItem
{
public:
    static void Describe(Fields<TransportItem>& fields);

    ItemType Type() const override { return ItemType::Transport; }
    [[nodiscard]] Pay GetUpgradePrice() const
    {
        return {m_UpgradePriceGameMoney, m_UpgradePriceRealMoney, m_UpgradePriceItems};
    }
    [[nodiscard]] Pay GetRapidUpgradePrice() const
    {
        return {m_RapidUpgradePriceGameMoney, m_RapidUpgradePriceRealMoney};
    }
    [[nodiscard]] Pay GetEnableAutohealPrice() const { return {.m_RealMoney = m_AutohealPriceGold}; }
    [[nodiscard]] Pay GetMaxUpgradeRewardPay() const;
    [[nodiscard]] EngineModificationParameters GetDefaultModificationParameters() const;

    TransportType m_transportType{};
    TransportTransferType m_behaviorMask{};
    /// The service slots that it takes.
    int m_SlotSize = 0;
    std::vector<int> m_wagonIds;
    std::vector<int> m_EfficientWagonIds;
    int m_WagonCountLimit = 0;
    /// Map units per second.
    int m_speed = 0;
    /// Scales the chances of a contract's random reward.
    float m_ContractRewardFactor = 1;
    float m_ContractTimeFactor = 1;
    /// One for each modification level.
    std::vector<int> m_ModificationItemIds;
    int m_AutohealPriceGold = 0;

    float m_UpgradeDuration = 0;
    int m_UpgradePriceGameMoney = 0;
    int m_UpgradePriceRealMoney = 0;
    std::vector<ItemPrice> m_UpgradePriceItems;
    int m_RapidUpgradePriceGameMoney = 0;
    int m_RapidUpgradePriceRealMoney = 0;

    // Paid once for installing the last modification.
    int m_MaxUpgradeRewardSilver = 0;
    int m_MaxUpgradeRewardGold = 0;
    int m_MaxUpgradeRewardExp = 0;
    std::vector<ItemPrice> m_MaxUpgradeRewardItems;
};

/// A kind of wagon. Every stat is larger when it is better.
class WagonItem final : public DeviceItem
{
public:
    static void Describe(Fields<WagonItem>& fields);

    ItemType Type() const override { return ItemType::Wagon; }
    [[nodiscard]] float GetCapacityStat() const { return m_capacityKoef; }
    [[nodiscard]] float GetEconomyStat() const;
    [[nodiscard]] float GetDurabilityStat() const { return static_cast<float>(m_Durability); }

    bool m_isCoach = false;
    bool m_isTender = false;
};

/// One modification level of an engine. Its values replace the engine's own.
class EngineModificationItem final : public BaseItem
{
public:
    static void Describe(Fields<EngineModificationItem>& fields);

    [[nodiscard]] EngineModificationParameters GetParameters() const;

    int m_WagonsCountLimit = 0;
    int m_Durability = 0;
    float m_ContractStartPayFactor = 0;
    float m_ContractRandomRewardFactor = 0;
    float m_ContractDurationFactor = 0;
    float m_CapacityFactor = 0;
    int m_SlotSize = 0;
    RewardContainer m_DismantleRandomReward;
};

enum class ResearchType
{
    Regular = 1,
    RegularGold = 2,
    Special = 3,
    SpecialGold = 4
};

/// A research. Its parents are the researches among its lock parameters.
class ResearchItem final : public BaseItem
{
public:
    static void Describe(Fields<ResearchItem>& fields);

    Pay GetFastDeliveryPrice() const override
    {
        return {m_fastDeliveryPriceGame, m_fastDeliveryPriceReal, m_FastDeliveryPriceItems};
    }

    ResearchType m_ResearchType = ResearchType::Regular;
    std::vector<ItemPrice> m_FastDeliveryPriceItems;
    /// Every player has it from the start.
    bool m_ResearchOnStart = false;
};
