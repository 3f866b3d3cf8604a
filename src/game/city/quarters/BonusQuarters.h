#pragma once

#include "game/city/quarters/BaseQuarterLogic.h"
#include "game/economy/inventory/IBonusItemAmountLimitProvider.h"

/// Raises inventory limits from the end of its building until it is pulled down.
class WarehouseQuarterLogic final : public BaseQuarterLogic, public IBonusItemAmountLimitProvider
{
public:
    WarehouseQuarterLogic(CityScreenLogic& city, const QuarterProfile& profile);

    [[nodiscard]] int GetNextUpgradeBonusAmount(int itemId) const;

    int GetBonusAmount(int itemId) const override;
    std::vector<IBonusItem> GetBonusList() const override;

    bool Destroyable() const override { return IsWorkingOnPlot(); }
    void FinishBuilding(bool rapid) override;
    void FinishUpgrading(bool rapid) override;
    void Destroy() override;
    bool Restore(const Dictionary& data) override;

private:
    void ProvideBonuses();
};

/// Improves the contracts of its city. Its factors are additions, so 0.25 is a quarter more. It answers in every
/// state, but only a working one counts.
class BonusQuarterLogic final : public BaseQuarterLogic
{
public:
    using BaseQuarterLogic::BaseQuarterLogic;

    [[nodiscard]] float ReputationFactor() const { return Item()->m_ReputationFactor; }
    [[nodiscard]] float GetDurationFactor(int contractItemId) const
    {
        return BonusFor(contractItemId).m_DurationFactor;
    }
    [[nodiscard]] float GetRewardFactor(int contractItemId) const { return BonusFor(contractItemId).m_RewardFactor; }

    bool Destroyable() const override { return IsWorkingOnPlot(); }

private:
    [[nodiscard]] ContractBonus BonusFor(int contractItemId) const;
};
