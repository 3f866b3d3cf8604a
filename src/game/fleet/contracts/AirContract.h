#pragma once

#include "game/fleet/contracts/Contract.h"

/// A cargo flight whose load is drawn when it is offered. The reward grows with the weight and ignores the factors.
class AirContract final : public Contract
{
public:
    /// One to be restored.
    AirContract() = default;
    explicit AirContract(ContractData data);

    /// Far above the ids of owners. It outlives the level, but is not saved.
    [[nodiscard]] static int& NextContractId();

    [[nodiscard]] int Weight() const { return m_Weight; }
    [[nodiscard]] int ResourceAmount() const { return m_ResourceAmount; }
    [[nodiscard]] const std::vector<ItemPrice>& StartItems() const { return m_StartItems; }
    /// Draws the load anew.
    void GenerateStartPrice();

    Pay GetBaseStartPrice() const override { return {ItemData()->m_startMoneyGame, 0, m_StartItems}; }
    Pay GetFixedReward() const override;
    void Store(Dictionary& data) override;
    bool Restore(const Dictionary& data) override;

private:
    [[nodiscard]] int DrawResourceAmount() const;

    int m_Weight = 0;
    int m_ResourceAmount = 0;
    std::vector<ItemPrice> m_StartItems;
};
