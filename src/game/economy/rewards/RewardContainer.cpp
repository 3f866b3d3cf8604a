/*
 * Turns weighted tables into concrete rewards in two stages. A container first rolls its groups,
 * with the chance of a group deciding whether it succeeds, and then each success draws one item by
 * weight. Groups drop out while their quest is inactive, and items while they are locked or
 * unavailable, so the same table can pay differently as the player advances. The remaining queries
 * inspect a table without rolling it.
 */
#include "game/economy/rewards/RewardContainer.h"

#include "base/Maths.h"
#include "base/Random.h"
#include "base/Ranges.h"
#include "engine/scene/Fields.h"
#include "game/core/RandomManager.h"
#include "game/economy/ItemManager.h"
#include "game/quests/QuestManager.h"

#include <algorithm>

void RewardContainerItem::Describe(Fields<RewardContainerItem>& fields)
{
    fields.Optional("m_ItemId", &RewardContainerItem::m_ItemId);
    fields.Optional("m_Amount", &RewardContainerItem::m_Amount);
    fields.Optional("m_Chance", &RewardContainerItem::m_Chance);
}

void RewardContainerGroup::Describe(Fields<RewardContainerGroup>& fields)
{
    fields.Optional("m_Id", &RewardContainerGroup::m_Id);
    fields.Optional("m_Chance", &RewardContainerGroup::m_Chance);
    fields.Optional("m_Count", &RewardContainerGroup::m_Count);
    fields.Optional("m_LockQuestItemId", &RewardContainerGroup::m_LockQuestItemId);
    fields.Optional("m_Items", &RewardContainerGroup::m_Items);
}

void RewardContainer::Describe(Fields<RewardContainer>& fields)
{
    fields.Optional("m_Groups", &RewardContainer::m_Groups);
}

namespace
{
bool CanBePaid(int itemId)
{
    // An unknown id finds no item and counts as unpayable instead of being dereferenced.
    const BaseItem* item = FindItem(itemId);
    return item && item->CheckUnlock() && item->IsAvailable();
}
} // namespace

int RewardContainerItem::Amount() const
{
    return CanBePaid(m_ItemId) ? std::max(0, m_Amount) : 0;
}

float RewardContainerItem::ChanceWeight() const
{
    return std::max(0.0f, m_Chance);
}

std::optional<Reward> RewardContainerItem::CreateReward() const
{
    // Tests the raw amount, not Amount(), so the caller must already have ruled out locked items.
    return m_Amount > 0 ? std::optional(Reward{m_ItemId, m_Amount}) : std::nullopt;
}

float RewardContainerGroup::Chance() const
{
    // Data may hold a chance outside 0 to 1; callers compare and scale the clamped value.
    return Clamp01(m_Chance);
}

bool RewardContainerGroup::Available() const
{
    // An id below 1 means that the group is tied to no quest.
    if (m_LockQuestItemId < 1)
        return true;
    const auto quest = QuestManager::Instance()->GetQuest(m_LockQuestItemId);
    return quest && quest->State() == QuestState::Active;
}

std::optional<Reward> RewardContainerGroup::CreateRandomReward() const
{
    // A lone item needs no weight.
    const auto candidates = Filtered(m_Items, [this](const RewardContainerItem& item) {
        // "Lone" refers to the configured list, not to what is left: if one of two items is locked
        // and the other has chance 0, nothing is paid.
        return item.Amount() > 0 && (item.m_Chance > 0 || m_Items.size() == 1);
    });
    if (candidates.empty())
        return std::nullopt;

    // With weights 1 and 3 and a draw of 0.5 the target is 2: the running total goes 1, 4, and the
    // second item wins. A lone item without weight has target 0 and wins at once.
    const float target = SumOf(candidates, &RewardContainerItem::ChanceWeight) * Random::Unit();
    float total = 0;
    for (const RewardContainerItem& candidate : candidates)
    {
        total += candidate.ChanceWeight();
        if (total >= target)
            return candidate.CreateReward();
    }
    // Catches a total that rounding has left just short of the target.
    return candidates.back().CreateReward();
}

std::vector<Reward> RewardContainer::CreateRandomReward(float groupChanceFactor, bool rewardRequired) const
{
    std::vector<const RewardContainerGroup*> picked;
    const RewardContainerGroup* likeliest = nullptr;
    for (const RewardContainerGroup& group : m_Groups)
    {
        if (group.Chance() <= 0 || !group.Available())
            continue;
        // Compares chances before the factor is applied; on a tie the earlier group stays.
        if (!likeliest || group.Chance() > likeliest->Chance())
            likeliest = &group;
        const std::string stream = "DropGroup_" + std::to_string(group.m_Id);
        // Every roll of a group draws from the same stream, and a group may be picked several
        // times. With a count of 0 it is never rolled, yet it can still be the likeliest.
        for (int roll = 0; roll < group.m_Count; ++roll)
            if (RandomManager::Instance()->Roll(stream, group.Chance() * groupChanceFactor))
                picked.push_back(&group);
    }
    if (picked.empty() && rewardRequired && likeliest)
        picked.push_back(likeliest);

    std::vector<Reward> rewards;
    // A picked group whose items are all unpayable adds nothing, so even a required reward can
    // come out empty.
    for (const RewardContainerGroup* group : picked)
        if (const auto reward = group->CreateRandomReward())
            rewards.push_back(*reward);
    return rewards;
}

std::vector<ItemPrice> RewardContainer::CreateRandomRewardPay(float groupChanceFactor, bool rewardRequired) const
{
    return CreateRandomReward(groupChanceFactor, rewardRequired);
}

bool RewardContainer::ContainsItem(int itemId) const
{
    return std::ranges::any_of(m_Groups, [itemId](const RewardContainerGroup& group) {
        // Ignores quest locks and item locks: it tells what the table can hold, not what it would
        // pay now.
        return group.Chance() > 0 && std::ranges::count(group.m_Items, itemId, &RewardContainerItem::m_ItemId) > 0;
    });
}

bool RewardContainer::ContainsAny() const
{
    return std::ranges::any_of(m_Groups,
                               [](const auto& group) { return group.Chance() > 0 && !group.m_Items.empty(); });
}

bool RewardContainer::ContainsAnyAvailable() const
{
    return std::ranges::any_of(m_Groups, [](const RewardContainerGroup& group) {
        // Looks at the items' locks but not at the quest of the group, nor at amounts or weights.
        return group.Chance() > 0 && std::ranges::any_of(group.m_Items, CanBePaid, &RewardContainerItem::m_ItemId);
    });
}

std::vector<int> RewardContainer::GetRewardItemIds() const
{
    std::vector<int> ids;
    // Ids come in the order of their first appearance.
    for (const RewardContainerGroup& group : m_Groups)
        for (const RewardContainerItem& item : group.m_Items)
            if (std::ranges::count(ids, item.m_ItemId) == 0)
                ids.push_back(item.m_ItemId);
    return ids;
}
