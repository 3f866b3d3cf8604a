/*
 * Ties the data of a contract to its members: who may carry it, what it costs to start, what it
 * pays and what finishing it early costs. The header's getters gather the loose money, item and
 * experience fields into Pay values, while the one query here searches the assured item rewards.
 */
#include "game/economy/items/ContractItem.h"

#include "engine/scene/Fields.h"

#include <algorithm>

void ContractItem::Describe(Fields<ContractItem>& fields)
{
    fields.Optional("m_transportType", &ContractItem::m_transportType);
    fields.Optional("m_duration", &ContractItem::m_duration);
    fields.Optional("m_transportIds", &ContractItem::m_transportIds);
    fields.Optional("m_wagonIds", &ContractItem::m_wagonIds);
    fields.Optional("m_TransportDamage", &ContractItem::m_TransportDamage);
    fields.Optional("m_rentContractFactor", &ContractItem::m_rentContractFactor);
    fields.Optional("m_startMoneyGame", &ContractItem::m_startMoneyGame);
    fields.Optional("m_startMoneyReal", &ContractItem::m_startMoneyReal);
    // These items are part of the start price. Ids that m_TransferItemsIds repeats from here mark
    // the entries that scale as cargo; the others don't.
    fields.Optional("m_startItems", &ContractItem::m_startItems);
    fields.Optional("m_TransferItemsIds", &ContractItem::m_TransferItemsIds);
    fields.Optional("m_rewardMoneyGame", &ContractItem::m_rewardMoneyGame);
    fields.Optional("m_rewardMoneyReal", &ContractItem::m_rewardMoneyReal);
    fields.Optional("m_experience", &ContractItem::m_experience);
    // Unlike the experience, reputation isn't part of GetAssuredReward, so code that pays a
    // contract has to handle it separately.
    fields.Optional("m_rewardReputation", &ContractItem::m_rewardReputation);
    fields.Optional("m_rewardItems", &ContractItem::m_rewardItems);
    // The random table stays apart from m_rewardItems, and neither GetAssuredReward nor
    // ContainsRewardIdem looks into it.
    fields.Optional("m_completeRewards", &ContractItem::m_completeRewards);
    fields.Optional("m_fastCompleteMoneyGame", &ContractItem::m_fastCompleteMoneyGame);
    fields.Optional("m_fastCompleteMoneyReal", &ContractItem::m_fastCompleteMoneyReal);
    fields.Optional("m_fastCompleteItems", &ContractItem::m_fastCompleteItems);
    fields.Optional("m_AirCategory", &ContractItem::m_AirCategory);
    fields.Optional("m_minPlayerLevel", &ContractItem::m_minPlayerLevel);
    fields.Optional("m_maxPlayerLevel", &ContractItem::m_maxPlayerLevel);
    fields.Optional("m_minWeight", &ContractItem::m_minWeight);
    fields.Optional("m_maxWeight", &ContractItem::m_maxWeight);
    fields.Optional("m_minResourceAmount", &ContractItem::m_minResourceAmount);
    fields.Optional("m_maxResourceAmount", &ContractItem::m_maxResourceAmount);
    fields.Optional("m_dynamicItems", &ContractItem::m_dynamicItems);
}
REGISTER_CLASS(ContractItem);

bool ContractItem::ContainsRewardIdem(int itemId) const
{
    // An entry with amount 0 doesn't count, but the search goes on past it: for item 5 with the
    // entries {5, 0} and {5, 3} the answer is true. An empty list gives false.
    return std::ranges::any_of(
        m_rewardItems, [itemId](const ItemPrice& item) { return item.m_ItemId == itemId && item.m_Amount > 0; });
}
