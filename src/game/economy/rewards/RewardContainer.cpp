#include "game/economy/rewards/RewardContainer.h"

#include "base/Maths.h"
#include "engine/scene/Fields.h"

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

float RewardContainerItem::ChanceWeight() const
{
    return std::max(0.0f, m_Chance);
}

std::optional<Reward> RewardContainerItem::CreateReward() const
{
    return m_Amount > 0 ? std::optional(Reward{m_ItemId, m_Amount}) : std::nullopt;
}

float RewardContainerGroup::Chance() const
{
    return Clamp01(m_Chance);
}

bool RewardContainer::ContainsItem(int itemId) const
{
    return std::ranges::any_of(m_Groups, [itemId](const RewardContainerGroup& group) {
        return group.Chance() > 0 && std::ranges::count(group.m_Items, itemId, &RewardContainerItem::m_ItemId) > 0;
    });
}

bool RewardContainer::ContainsAny() const
{
    return std::ranges::any_of(m_Groups,
                               [](const auto& group) { return group.Chance() > 0 && !group.m_Items.empty(); });
}

std::vector<int> RewardContainer::GetRewardItemIds() const
{
    std::vector<int> ids;
    for (const RewardContainerGroup& group : m_Groups)
        for (const RewardContainerItem& item : group.m_Items)
            if (std::ranges::count(ids, item.m_ItemId) == 0)
                ids.push_back(item.m_ItemId);
    return ids;
}
