#pragma once

#include "game/economy/items/BaseItem.h"

enum class ResourceType
{
    Unknown = 0,
    ResourceType1 = 1,
    ResourceType2 = 2,
    ResourceType3 = 3,
    ResourceType4 = 4,
    Money = 5,
    Glory = 6
};

/// How many administrators the player's n-th mine of a resource needs.
struct MineAdminInfo
{
    static void Describe(Fields<MineAdminInfo>& fields);

    int m_MineCount = 0;
    int m_AdminCount = 0;
};

/// Something that is mined or made, and stored. ResourceIds names those that the code knows.
class ResourceItem final : public BaseItem
{
public:
    static void Describe(Fields<ResourceItem>& fields);

    ItemType Type() const override { return ItemType::Resource; }
    bool Shared() const override { return m_Shared; }

    /// What one gold buys in the mini shop.
    int m_AmountPerOneGold = 0;
    ResourceType m_ResourceType = ResourceType::Unknown;
    int m_AdministartorItemid = 0;
    std::vector<MineAdminInfo> m_MineAdminInfos;
    /// Silver for each unit of excess that is sold.
    int m_SellPriceMoneyGame = 0;
    /// City reputation for each unit delivered.
    int m_ReputationCoeff = 0;
    bool m_Shared = false;
};
