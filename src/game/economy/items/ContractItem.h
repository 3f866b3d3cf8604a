#pragma once

#include "game/common/TransportType.h"
#include "game/economy/items/BaseItem.h"
#include "game/economy/rewards/RewardContainer.h"

enum class AirContractCategory
{
    Undefined = 0,
    Crystal = 1,
    Admin = 2,
    Details = 3
};

/// A job that a mine, quarter or building offers. Amounts are per unit of the transport's factors.
class ContractItem final : public BaseItem
{
public:
    static void Describe(Fields<ContractItem>& fields);

    ItemType Type() const override { return ItemType::Contract; }
    [[nodiscard]] Pay GetStartPrice() const { return {m_startMoneyGame, m_startMoneyReal, m_startItems}; }
    [[nodiscard]] Pay GetAssuredReward() const
    {
        return {m_rewardMoneyGame, m_rewardMoneyReal, m_rewardItems, m_experience};
    }
    [[nodiscard]] Pay GetFastCompletePrice() const
    {
        return {m_fastCompleteMoneyGame, m_fastCompleteMoneyReal, m_fastCompleteItems};
    }
    /// Whether the assured reward holds some of the item.
    [[nodiscard]] bool ContainsRewardIdem(int itemId) const;

    TransportType m_transportType = TransportType::CityQuarter;
    /// In seconds.
    int m_duration = 0;
    std::vector<int> m_transportIds;
    std::vector<int> m_wagonIds;
    int m_TransportDamage = 0;
    /// Scales the price of renting a transport, if it is above 0.
    float m_rentContractFactor = 0;

    int m_startMoneyGame = 0;
    int m_startMoneyReal = 0;
    std::vector<ItemPrice> m_startItems;
    /// The start items that are cargo, and so scale like the reward.
    std::vector<int> m_TransferItemsIds;
    int m_rewardMoneyGame = 0;
    int m_rewardMoneyReal = 0;
    int m_experience = 0;
    int m_rewardReputation = 0;
    std::vector<ItemPrice> m_rewardItems;
    RewardContainer m_completeRewards;
    int m_fastCompleteMoneyGame = 0;
    int m_fastCompleteMoneyReal = 0;
    std::vector<ItemPrice> m_fastCompleteItems;

    // For air contracts, whose load is drawn from `m_dynamicItems`.
    AirContractCategory m_AirCategory = AirContractCategory::Undefined;
    int m_minPlayerLevel = 0;
    int m_maxPlayerLevel = 0;
    int m_minWeight = 0;
    int m_maxWeight = 0;
    int m_minResourceAmount = 0;
    int m_maxResourceAmount = 0;
    std::vector<int> m_dynamicItems;
};
