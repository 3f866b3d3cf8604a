#pragma once

#include "game/common/TransportType.h"
#include "game/economy/items/BaseItem.h"
#include "game/economy/items/CityItems.h"

/// One level of a mine.
class MineItem final : public BaseItem
{
public:
    static void Describe(Fields<MineItem>& fields);

    ItemType Type() const override { return ItemType::Mine; }

    int m_resourceItemId = 0;
    /// 0 for a mine that is never worked out.
    int m_capacity = 0;
    std::vector<int> m_contractIds;
    int m_administratorItemId = 0;
};

using MapQuarterBonusType = QuarterBonusType;
using MapQuarterBonus = QuarterBonus;

/// One level of a quarter that stands on the world map. Rules read only its contracts and its resource.
class MapQuarterItem final : public BaseItem
{
public:
    static void Describe(Fields<MapQuarterItem>& fields);

    ItemType Type() const override { return ItemType::MapQuarter; }

    QuarterType m_type{};
    std::vector<int> m_contracts;
    std::vector<MapQuarterBonus> m_bonuses;
    int m_TransportSlotAmount = 0;
    int m_taxMoneyGame = 0;
    int m_ContractsAmount = 0;
    int m_resourceItemId = 0;
    bool m_IsMapQuarter = false;
};

/// One level of a building on the world map, which runs a single contract.
class MapBuildingItem final : public BaseItem
{
public:
    static void Describe(Fields<MapBuildingItem>& fields);

    ItemType Type() const override { return ItemType::MapBuilding; }

    int m_contractId = 0;
};

/// Something that befalls a train or ship on its way. Its price is what answering it costs.
class MapEventItem final : public BaseItem
{
public:
    static void Describe(Fields<MapEventItem>& fields);

    ItemType Type() const override { return ItemType::MapEvent; }
    [[nodiscard]] int GetCharacterItemId() const { return m_PersonId; }

    TransportType m_TransportType{};
    int m_PersonId = 0;
    int m_SpecialPersonId = 0;
    /// Its weight in the draw.
    float m_Probability = 0;
    /// Seconds for which it waits for an answer.
    float m_Duration = 0;
    float m_SuccessProbabilty = 0;
    int m_SuccessMoenyGame = 0;
    int m_SuccessMoenyReal = 0;
    int m_SuccessExpereince = 0;
    std::vector<ItemPrice> m_SuccessItems;
    int m_FailureMoneyGame = 0;
    int m_FailureMoneyReal = 0;
    std::vector<ItemPrice> m_FailureItems;
    std::string m_SuccessMessageKey;
    std::string m_FailureMessageKey;
    /// A rewarded video takes the place of the roll.
    bool m_ShowAd = false;
    std::vector<int> m_RequiredLocationLevels;
};

/// A map zone, with what opening it brings.
class AreaItem final : public BaseItem
{
public:
    static void Describe(Fields<AreaItem>& fields);

    ItemType Type() const override { return ItemType::Area; }
    bool Shared() const override { return true; }

    std::vector<int> m_mineGroupIds;
    std::vector<int> m_cityItemIds;
    std::vector<int> m_bridgeItemIds;
    /// The first levels of map buildings and map quarters.
    std::vector<int> m_mapBuildingIds;
    int m_CharacterItemId = 0;
};

/// One bridge or tunnel.
class BridgeItem final : public BaseItem
{
public:
    static void Describe(Fields<BridgeItem>& fields);

    ItemType Type() const override { return ItemType::Bridge; }

    bool m_IsTunnel = false;
};
