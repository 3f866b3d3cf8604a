/*
 * Keeps a city's list of finished contracts that wait to be collected. RegisterContract() decides
 * whether a contract concerns the city, then lists it at once if it is finished or subscribes to
 * the event that will list it. A listed contract stays until its own OnClose takes it off, and
 * OnCompletedContractsChanged tells listeners to look at the list again.
 */
#include "game/city/CityLogic.h"
#include "game/city/CityScreenLogic.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/fleet/contracts/AirContract.h"
#include "game/world/routes/RouteLogic.h"
#include "game/world/routes/RouteManager.h"

namespace
{
/// The list is collected from its end, so these stand in the order of the list.
enum class CollectionRank
{
    NoRoom,
    Fits,
    SilverOnly
};

CollectionRank RankOf(const Ptr<Contract>& contract)
{
    const ContractItem& item = *contract->ItemData();
    // Money without items cannot meet a full inventory, so it ranks last and is collected first:
    // silver, no room, fits is sorted to no room, fits, silver.
    if (item.m_rewardMoneyGame > 0 && item.m_rewardItems.empty())
        return CollectionRank::SilverOnly;
    return InventoryManager::PossibleInventoryOverload(item.m_rewardItems) ? CollectionRank::NoRoom
                                                                           : CollectionRank::Fits;
}
} // namespace

void CityScreenLogic::RegisterContract(Ref<Contract> contract)
{
    const bool own = IsOwnContract(*contract);
    // The contract's id doubles as a route id here, so one passenger contract can be listed by the
    // cities at both ends.
    if (!own && !IsPassengerRouteEnd(contract->Id()))
        return;
    if (contract->IsFinished())
        PushToCompletedContractsList(contract);
    else // Passengers count once their train is in.
        (own ? contract->OnExecutionComplete : contract->OnComplete)
            .Add(this, &CityScreenLogic::PushToCompletedContractsList);
}

bool CityScreenLogic::IsOwnContract(const Contract& contract) const
{
    // A flight names its city in its data; any other contract shares its id with the quarter it
    // belongs to.
    if (dynamic_cast<const AirContract*>(&contract))
        return contract.GetContractData().m_CityItemId == CityItemId();
    const auto quarter = GetQuarter(contract.Id());
    return quarter && quarter->IsWorking();
}

bool CityScreenLogic::IsPassengerRouteEnd(int routeId) const
{
    const auto route = RouteManager::Instance()->GetRoute(routeId);
    return route && CityLogic::JoinsCities(*route) &&
           (route->HeadNode() == m_CityLogic || route->TailNode() == m_CityLogic);
}

void CityScreenLogic::PushToCompletedContractsList(Ref<Contract> completedContract)
{
    if (!completedContract->IsFinished())
        return;
    const std::vector<ItemPrice> items = completedContract->GetFixedReward().m_Items;
    // Only the first reward item is weighed. Without room for it the contract goes to the front,
    // where collection reaches it last.
    const bool noRoom = !items.empty() && InventoryManager::PossibleInventoryOverload(items.front().m_ItemId);
    m_CompletedContracts.insert(noRoom ? m_CompletedContracts.begin() : m_CompletedContracts.end(), completedContract);
    completedContract->OnClose.Add(this, &CityScreenLogic::PopFromCompletedContractsList);
    OnCompletedContractsChanged();
}

void CityScreenLogic::PopFromCompletedContractsList(Ref<Contract> completedContract)
{
    // std::erase answers how many entries went, so closing a contract that is not listed raises no
    // event.
    if (std::erase(m_CompletedContracts, Ptr<Contract>(completedContract)) > 0)
        OnCompletedContractsChanged();
}

void CityScreenLogic::SortCompletedContractsList()
{
    if (m_CompletedContracts.size() < 2)
        return;
    // Stable, so contracts of equal rank keep their present order.
    std::ranges::stable_sort(m_CompletedContracts, {}, RankOf);
    OnCompletedContractsChanged();
}
