/*
 * Reports how far a finished warehouse raises the inventory limits, and what a bonus quarter adds
 * to a contract. Both read the item of the level reached, so a new level changes the answers. The
 * base class therefore finishes its work before the warehouse registers and raises OnBonusUpdate.
 */
#include "game/city/quarters/BonusQuarters.h"

#include "base/Ranges.h"
#include "game/economy/inventory/InventoryManager.h"

namespace
{
// Entries for the same item add up: 50 and 30 give 80.
int BonusAmountOf(const QuarterItem& item, int itemId)
{
    return SumOf(item.m_bonuses,
                 [&](const QuarterBonus& bonus) { return bonus.ItemId() == itemId ? bonus.Amount() : 0; });
}
} // namespace

WarehouseQuarterLogic::WarehouseQuarterLogic(CityScreenLogic& city, const QuarterProfile& profile)
    : BaseQuarterLogic(city, profile)
{
    if (IsWorking())
        ProvideBonuses();
}

int WarehouseQuarterLogic::GetBonusAmount(int itemId) const
{
    return BonusAmountOf(*Item(), itemId);
}

// The whole amount at the next level, not the gain: with 50 now and 80 next it returns 80.
int WarehouseQuarterLogic::GetNextUpgradeBonusAmount(int itemId) const
{
    return HasUpgrade() ? BonusAmountOf(*ItemNextUpgrade(), itemId) : 0;
}

std::vector<IBonusItem> WarehouseQuarterLogic::GetBonusList() const
{
    std::vector<IBonusItem> limits;
    for (const QuarterBonus& bonus : Item()->m_bonuses)
        if (bonus.m_bonusType == QuarterBonusType::Item)
            limits.push_back({bonus.ItemId(), bonus.Amount()});
    return limits;
}

void WarehouseQuarterLogic::ProvideBonuses()
{
    // Again at every level, since a higher one may store more kinds of item.
    InventoryManager::Instance()->RegisterBonusAmountLimitProvider(this);
    OnBonusUpdate(this);
}

void WarehouseQuarterLogic::FinishBuilding(bool rapid)
{
    BaseQuarterLogic::FinishBuilding(rapid);
    ProvideBonuses();
}

void WarehouseQuarterLogic::FinishUpgrading(bool rapid)
{
    BaseQuarterLogic::FinishUpgrading(rapid);
    ProvideBonuses();
}

void WarehouseQuarterLogic::Destroy()
{
    BaseQuarterLogic::Destroy();
    InventoryManager::Instance()->UnregisterBonusAmountLimitProvider(this);
}

bool WarehouseQuarterLogic::Restore(const Dictionary& data)
{
    if (!BaseQuarterLogic::Restore(data))
        return false;
    // Upgrading counts too, because the old level keeps its bonuses until the upgrade ends.
    if (IsInService())
        ProvideBonuses();
    return true;
}

// An item without an entry gets a default ContractBonus, so the factor getters need no check of
// their own.
ContractBonus BonusQuarterLogic::BonusFor(int contractItemId) const
{
    const ContractBonus* bonus = FindBy(Item()->m_ContractBonuses, &ContractBonus::m_ContractItemId, contractItemId);
    return bonus ? *bonus : ContractBonus{};
}
