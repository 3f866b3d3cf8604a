#pragma once

#include "game/economy/items/BaseItem.h"
#include "game/economy/rewards/RewardContainer.h"

/// A plain thing that is counted and spent.
class ThingItem final : public BaseItem
{
public:
    ItemType Type() const override { return ItemType::Thing; }
};

/// Someone who runs a mine or restores one.
class AdministratorItem final : public BaseItem
{
public:
    static void Describe(Fields<AdministratorItem>& fields);

    ItemType Type() const override { return ItemType::Administrator; }
    bool Shared() const override { return true; }

    /// The share of its capacity that a mine gets back; 0 for those who run mines.
    float m_ResorePercent = 0;
};

/// A person of the story. CharacterIds names those that the code knows.
class CharacterItem final : public BaseItem
{
public:
    static void Describe(Fields<CharacterItem>& fields);

    bool m_lookToLeft = false;
};

/// A trader who steps in when the player lacks an item.
class MinishopItem final : public BaseItem
{
public:
    static void Describe(Fields<MinishopItem>& fields);

    [[nodiscard]] int GetCharacterItemId() const { return m_CharacterItemId; }

    std::vector<int> m_Items;
    int m_CharacterItemId = 0;
    bool m_IdleFlag = false;
};

/// A set of items to be gathered.
class CollectionItem final : public BaseItem
{
public:
    static void Describe(Fields<CollectionItem>& fields);

    int m_rewardExperience = 0;
    int m_rewardMoneyGame = 0;
    int m_rewardMoneyReal = 0;
    std::vector<ItemPrice> m_collectionItems;
    std::vector<ItemPrice> m_prerequisiteItems;
    std::vector<ItemPrice> m_rewardItems;
    RewardContainer m_completeRewards;
};
