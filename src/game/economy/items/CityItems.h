#pragma once

#include "game/common/QuarterType.h"
#include "game/economy/items/BaseItem.h"

/// A plot in a city on which a quarter can be built. Its level is the administration level that opens it.
class BuildingZoneItem final : public BaseItem
{
public:
    enum class BuildingZoneType
    {
        Ground = 1,
        Avia = 2,
        Water = 3
    };

    static void Describe(Fields<BuildingZoneItem>& fields);

    ItemType Type() const override { return ItemType::BuildingZone; }

    int m_cityItemId = 0;
    BuildingZoneType m_zoneType = BuildingZoneType::Ground;
};

/// A city with its reputation levels.
class CityItem final : public BaseItem
{
public:
    struct ReputationLevel
    {
        static void Describe(Fields<ReputationLevel>& fields);

        int m_level = 0;
        /// The most that the city holds at this level.
        int m_reputation = 0;
        int m_priceMoneyGame = 0;
        int m_priceMoneyReal = 0;
    };

    static void Describe(Fields<CityItem>& fields);

    ItemType Type() const override { return ItemType::City; }

    /// Indexed by the city's level, counted from 0.
    std::vector<ReputationLevel> m_reputationLevels;
    std::vector<int> m_routes;
    /// Only a picture on the map, without a city screen.
    bool m_VisualOnly = false;
};

enum class QuarterBonusType
{
    Item = 6
};

/// What a warehouse adds to one item's inventory limit.
struct QuarterBonus
{
    static void Describe(Fields<QuarterBonus>& fields);

    [[nodiscard]] int ItemId() const { return m_itemId; }
    [[nodiscard]] int Amount() const;

    QuarterBonusType m_bonusType = QuarterBonusType::Item;
    int m_itemId = 0;
    float m_amount = 0;
};

/// What a bonus quarter adds to one contract's factors: 0.15 is 15% more.
struct ContractBonus
{
    static void Describe(Fields<ContractBonus>& fields);

    int m_ContractItemId = 0;
    float m_DurationFactor = 0;
    float m_RewardFactor = 0;
};

/// One level of a city quarter.
class QuarterItem final : public BaseItem
{
public:
    using QuarterType = ::QuarterType;

    static void Describe(Fields<QuarterItem>& fields);

    ItemType Type() const override { return ItemType::Quarter; }
    [[nodiscard]] Pay GetPremiumModePay() const
    {
        return {m_PremiumModePriceSilver, m_PremiumModePriceGold, m_PremiumModePriceItems};
    }

    QuarterType m_type{};
    std::vector<int> m_contracts;
    std::vector<QuarterBonus> m_bonuses;
    int m_TransportSlotAmount = 0;
    int m_taxMoneyGame = 0;
    /// How many air contracts an airport offers.
    int m_ContractsAmount = 0;
    int m_resourceItemId = 0;
    bool m_IsMapQuarter = false;
    bool m_IgnoreAdministrationLevel = false;
    std::vector<ContractBonus> m_ContractBonuses;
    float m_ReputationFactor = 0;

    // The modes of a laboratory; durations are in seconds.
    int m_StartupContractItemId = 0;
    float m_StartupModeDuration = 0;
    int m_PremiumContractItemId = 0;
    float m_PremiumModeDuration = 0;
    int m_PremiumModePriceSilver = 0;
    int m_PremiumModePriceGold = 0;
    std::vector<ItemPrice> m_PremiumModePriceItems;
};
