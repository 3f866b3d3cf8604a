/*
 * Answers the phases' questions about contracts by filtering the contract manager's list, or a
 * mine's offers, afresh on each call. The contract lookups share one filter that keeps the
 * manager's order, and differ only in their predicates.
 */
#include "game/tutorial/phases/PhaseLookups.h"

#include "game/fleet/contracts/Contract.h"
#include "game/fleet/contracts/ContractManager.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/routes/RouteLogic.h"

#include <algorithm>

namespace
{
template <class Wanted>
std::vector<Ref<Contract>> ContractsWhere(Wanted wanted)
{
    // Collected into a list of its own, so callers can erase from it or keep it without touching
    // the manager's registration.
    std::vector<Ref<Contract>> found;
    for (const Ptr<Contract>& contract : ContractManager::Instance()->Contracts())
        if (wanted(*contract))
            found.emplace_back(contract);
    return found;
}
} // namespace

std::vector<Ref<Contract>> PhaseLookups::RouteContracts(const MineLogic* mine)
{
    if (!mine)
        return {};
    const auto& routes = mine->Routes();
    // With routes 3 and 7, a contract with id 7 is kept and one with id 5 is not. Empty route
    // entries match nothing.
    return ContractsWhere([&](const Contract& contract) {
        return std::ranges::any_of(routes,
                                   [&](const Ref<RouteLogic>& route) { return route && route->Id() == contract.Id(); });
    });
}

std::vector<Ref<Contract>> PhaseLookups::RouteContracts(const MineLogic* mine, ContractState state)
{
    std::vector<Ref<Contract>> contracts = RouteContracts(mine);
    // Narrows the mine's contracts afterwards, so a null mine gives an empty list here too.
    std::erase_if(contracts, [state](const Ref<Contract>& contract) { return contract->State() != state; });
    return contracts;
}

std::vector<Ref<Contract>> PhaseLookups::TransportContracts(ContractState state)
{
    return ContractsWhere(
        [state](const Contract& contract) { return contract.State() == state && contract.IsTransportContract(); });
}

const ContractItem* PhaseLookups::FirstAvailableContract(const MineLogic& mine, int level)
{
    // The mine's own order decides between several items of the level; an unavailable one is
    // passed over and the search goes on.
    for (const ContractItem* item : mine.GetAvailableContractsData())
        if (item->m_itemLevel == level && item->IsAvailable())
            return item;
    return nullptr;
}
