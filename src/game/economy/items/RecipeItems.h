#pragma once

#include "game/economy/items/BaseItem.h"
#include "game/economy/rewards/RewardContainer.h"

/// A way to craft items from others.
class RecipeItem final : public BaseItem
{
public:
    static void Describe(Fields<RecipeItem>& fields);

    [[nodiscard]] Pay GetStartCraftPay() const { return {m_StartPriceSilver, m_StartPriceGold, m_StartPriceItems}; }
    [[nodiscard]] Pay GetFixedReward() const { return {.m_Items = m_RewardItemsFixed}; }
    [[nodiscard]] Pay CreateRandomReward() const
    {
        return {.m_Items = m_RewardItemsRandom.CreateRandomRewardPay(1, false)};
    }
    /// 0 when it has no fixed product.
    [[nodiscard]] int GetFirstRewardItemId() const
    {
        return m_RewardItemsFixed.empty() ? 0 : m_RewardItemsFixed[0].m_ItemId;
    }
    [[nodiscard]] bool ContainsItem(int itemId) const;

    int m_StartPriceSilver = 0;
    int m_StartPriceGold = 0;
    std::vector<ItemPrice> m_StartPriceItems;
    std::vector<ItemPrice> m_RewardItemsFixed;
    RewardContainer m_RewardItemsRandom;
};

/// A part for crafting, assembling and mending.
class RecipeIngredientItem final : public BaseItem
{
public:
    static void Describe(Fields<RecipeIngredientItem>& fields);

    bool Shared() const override { return true; }

    /// The durability that one restores to an engine or wagon.
    int m_HealPoints = 0;
};
