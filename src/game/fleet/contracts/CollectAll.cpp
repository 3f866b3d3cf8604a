/*
 * Gathers contract rewards and town hall taxes in one paid action. The price is checked first,
 * then contracts and taxes are collected, then a window is opened for contracts that still hold
 * excess, and finally the price is withdrawn. Whether it is withdrawn depends on what the two
 * collecting steps report.
 */
#include "game/fleet/contracts/CollectAll.h"

#include "base/Ranges.h"
#include "game/city/CityScreenLogic.h"
#include "game/city/CityScreenManager.h"
#include "game/city/quarters/AdministrationQuarterLogic.h"
#include "game/content/GlobalParameters.h"
#include "game/economy/Tools.h"
#include "game/economy/drops/Drop.h"
#include "game/economy/items/ContractItem.h"
#include "game/fleet/contracts/Contract.h"
#include "game/fleet/contracts/ContractManager.h"
#include "game/fleet/contracts/ContractRewardUtility.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/windows/city/warehouse/UISellContractExcessWindowContext.h"

namespace
{
bool WaitsForClose(const Ptr<Contract>& contract)
{
    return contract->State() == ContractState::WaitingForClose;
}

/// Whether any contract was ready, however little of its reward has fitted. A transport's contract waits for it.
bool CollectContracts()
{
    bool collected = false;
    // Walks a copy of the list, as collecting can close contracts and so change the manager's own
    // list under the loop.
    for (const Ptr<Contract>& contract : std::vector(ContractManager::Instance()->Contracts()))
    {
        // Can be called on any of these, because Complete does nothing unless the contract is
        // waiting for it.
        if (const TransportType type = contract->ItemData()->m_transportType;
            type == TransportType::CityQuarter || type == TransportType::MapBuilding)
            contract->Complete();
        // Tested after Complete, so that contracts it has just moved on are included. A
        // transport's contract passes only if it was already in this state.
        if (!WaitsForClose(contract))
            continue;
        ContractRewardUtility::CollectContractReward(contract, {}, ContractRewardCollectionDropMode::Silent,
                                                     ContractRewardCollectionExcessMode::KeepExcess);
        collected = true;
    }
    return collected;
}

/// Whether any was due.
bool CollectTaxes()
{
    // Filtered before anything is pulled, so the answer does not depend on what TaxPull changes.
    const auto halls = Filtered(CollectAll::TownHalls(), &AdministrationQuarterLogic::CanTaxPull);
    for (const Ref<AdministrationQuarterLogic>& hall : halls)
    {
        hall->BuildTaxDrop()->Collect();
        hall->TaxPull();
    }
    return !halls.empty();
}
} // namespace

Pay CollectAll::Price()
{
    return {.m_RealMoney = GlobalParameters::Current().GetInt(GlobalParameters::Type::CollectAllContractsPrice)};
}

std::vector<Ref<AdministrationQuarterLogic>> CollectAll::TownHalls()
{
    return Mapped(Filtered(CityScreenManager::Instance()->Cities(), &CityScreenLogic::IsAvailable),
                  &CityScreenLogic::AdministartionQuarter);
}

bool CollectAll::Check(OptionalOut<GameError> error)
{
    return Tools::CheckPayWithdraw(Price(), error);
}

bool CollectAll::Collect()
{
    // Stops before any reward is given when the player cannot pay.
    if (!Check())
        return false;
    // Kept as two statements: joined by ||, collected contracts would make the taxes be skipped.
    const bool hadContracts = CollectContracts();
    const bool hadTaxes = CollectTaxes();
    // Contracts still waiting for close are those whose reward did not wholly fit.
    if (auto left = Filtered(ContractManager::Instance()->Contracts(), WaitsForClose); !left.empty())
        WindowsManager::Instance()->OpenWindow("UISellContractExcessWindow",
                                               UISellContractExcessWindowContext{std::move(left)});
    // Nothing was ready, so nothing is charged.
    if (!hadContracts && !hadTaxes)
        return false;
    Tools::Withdraw(Price(), GameTransactionContextType::quarter, 0);
    return true;
}
