#pragma once

#include "game/common/Pay.h"

/// What one roll of a table yields.
using Reward = ItemPrice;

struct RewardContainerItem
{
    static void Describe(Fields<RewardContainerItem>& fields);

    /// What it would pay now: 0 while the item is unknown, locked or unavailable.
    [[nodiscard]] int Amount() const;
    [[nodiscard]] float ChanceWeight() const;
    [[nodiscard]] std::optional<Reward> CreateReward() const;

    int m_ItemId = 0;
    int m_Amount = 0;
    /// Its weight within the group.
    float m_Chance = 0;
};

/// Rolled `m_Count` times; each success pays one of its items.
struct RewardContainerGroup
{
    static void Describe(Fields<RewardContainerGroup>& fields);

    [[nodiscard]] float Chance() const;
    /// False while the quest that it is locked to is not active.
    [[nodiscard]] bool Available() const;
    [[nodiscard]] std::optional<Reward> CreateRandomReward() const;

    /// Names the saved random stream, so that restarting the game does not change a roll.
    int m_Id = 0;
    float m_Chance = 0;
    int m_Count = 0;
    int m_LockQuestItemId = 0;
    std::vector<RewardContainerItem> m_Items;
};

/// A table of random rewards, part of a catalogue item.
struct RewardContainer
{
    static void Describe(Fields<RewardContainer>& fields);

    /// One roll. When a reward is required and no group succeeds, the likeliest one pays. Entries are not merged.
    [[nodiscard]] std::vector<Reward> CreateRandomReward(float groupChanceFactor, bool rewardRequired) const;
    [[nodiscard]] std::vector<ItemPrice> CreateRandomRewardPay(float groupChanceFactor, bool rewardRequired) const;
    // These three pass over groups without a chance.
    [[nodiscard]] bool ContainsItem(int itemId) const;
    [[nodiscard]] bool ContainsAny() const;
    [[nodiscard]] bool ContainsAnyAvailable() const;
    /// Every id once, whatever its chance.
    [[nodiscard]] std::vector<int> GetRewardItemIds() const;

    std::vector<RewardContainerGroup> m_Groups;
};
