/*
 * Works out what the coming tutorial step will cost and deposits the part that the player cannot
 * pay. The shared start asks the concrete phase for its price, compares it with the player's means
 * and completes at once. The prices come either from catalogue items, found by id, or from live
 * mines, quarters and contracts, which must be in the right state to be found. Wherever a lookup
 * fails, the price is empty, so a script goes on even if its target is not there.
 */
#include "game/tutorial/phases/EnsurePricePhases.h"

#include "game/city/CityLogic.h"
#include "game/city/quarters/ContractQuarters.h"
#include "game/economy/ItemManager.h"
#include "game/economy/Tools.h"
#include "game/economy/items/CityItems.h"
#include "game/economy/items/FleetItems.h"
#include "game/economy/items/RecipeItems.h"
#include "game/fleet/contracts/AirContract.h"
#include "game/fleet/contracts/Contract.h"
#include "game/fleet/contracts/ContractManager.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/tutorial/engine/TutorialUtility.h"
#include "game/tutorial/phases/PhaseLookups.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/routes/RouteLogic.h"

#include <algorithm>

namespace
{
/// The catalogue price of an item of that class.
template <class T>
Pay CataloguePrice(int itemId)
{
    // An id for which the lookup gives no item of this class yields an empty price instead of an
    // error.
    const T* item = FindItem<T>(itemId);
    return item ? item->GetPrice() : Pay::Empty();
}

Pay AcceleratePrice(const std::vector<Ref<Contract>>& contracts)
{
    // Only the first contract is priced, and the emptiness test must come first, since front() on
    // an empty vector is undefined.
    return contracts.empty() ? Pay::Empty() : contracts.front()->GetRapidCompletePrice();
}

/// The city's working works of that item.
Ref<IndustrialQuarterLogic> WorkingIndustry(int cityItemId, int quarterItemId)
{
    return TutorialUtility::FindQuarter(cityItemId, quarterItemId, QuarterState::Working).As<IndustrialQuarterLogic>();
}

/// The city that a contract on the route feeds: 0 between two mines, none when an end is something else.
std::optional<int> RouteCityItemId(const RouteLogic& route)
{
    // The head is asked before the tail, so with a city at both ends the head's city is the
    // answer.
    for (const Ref<IRouteNode>& end : {route.HeadNode(), route.TailNode()})
        if (const Ref<CityLogic> city = end.As<CityLogic>())
            return city->CityItemId();
    // Here 0 is a real answer and differs from none: the caller must test whether there is a
    // value, not whether it is zero.
    if (route.HeadNode().Is<MineLogic>() && route.TailNode().Is<MineLogic>())
        return 0;
    return std::nullopt;
}
} // namespace

void PhaseEnsurePrice::OnStarted()
{
    // Only the difference is given: a player who holds 70 of a price of 100 gets 30, and one who
    // holds 100 or more gets nothing.
    const Pay lack = Tools::GetWithdrawLack(GetPrice());
    if (!lack.IsEmpty())
        Tools::Deposit(lack, GameTransactionContextType::tutorial, 0, true, 0);
    Complete(true);
}

Pay PhaseEnsureInstallModification::GetPrice() const
{
    return CataloguePrice<EngineModificationItem>(m_ModificationItemId);
}

Pay PhaseEnsureResearch::GetPrice() const
{
    return CataloguePrice<ResearchItem>(m_ResearchItemId);
}

Pay PhaseEnsureCraftPrice::GetPrice() const
{
    const BaseItem* item = FindItem(m_ItemId);
    // An engine or a wagon costs its assembly; a device that is neither falls through to the
    // recipe test. An unknown id gives a null item, on which both casts yield null, so the price
    // ends up empty.
    if (const auto* device = dynamic_cast<const DeviceItem*>(item);
        device && (dynamic_cast<const TransportItem*>(item) || dynamic_cast<const WagonItem*>(item)))
        return device->GetAssemblePay();
    if (const auto* recipe = dynamic_cast<const RecipeItem*>(item))
        return recipe->GetStartCraftPay();
    return Pay::Empty();
}

Pay PhaseEnsureEngineStartUpgradePrice::GetPrice() const
{
    const TransportItem* item = FindItem<TransportItem>(m_TransportItemId);
    return item ? item->GetUpgradePrice() : Pay::Empty();
}

Pay PhaseEnsureContractStartPrice::GetPrice() const
{
    const ContractItem* item = FindItem<ContractItem>(m_ContractItemId);
    return item ? item->GetStartPrice() : Pay::Empty();
}

Pay PhaseEnsureAirContractStartPrice::GetPrice() const
{
    const QuarterItem* quarter = FindItem<QuarterItem>(m_QuarterItemId);
    // The fallback amount serves only when the quarter item is not found; an amount that the item
    // states is used as it is.
    const int amount = quarter ? quarter->m_ContractsAmount : DEFAULT_CONTRACTS_AMOUNT;
    std::vector<Ref<AirContract>> offers =
        ContractManager::Instance()->GetOrCreateAirContracts(amount, m_CityItemId, AirContractCategory::Crystal);
    // The vector is a local copy, so erasing here takes nothing out of the manager's own list.
    // Null entries must go too, because the search below reads the id of every offer left.
    std::erase_if(offers,
                  [](const Ref<AirContract>& offer) { return !offer || offer->State() != ContractState::Idle; });
    if (offers.empty())
        return Pay::Empty();
    // The lowest id wins, whatever the order of the list: of idle offers 12, 7 and 9 it prices 7.
    // The iterator can be dereferenced because the list is known not to be empty.
    const auto first = std::ranges::min_element(offers, {}, [](const Ref<AirContract>& offer) { return offer->Id(); });
    return (*first)->GetStartPrice();
}

Pay PhaseEnsureMineContractStartPrice::GetPrice() const
{
    const Ref<MineLogic> mine = TutorialUtility::GetMine(m_MineGroupId);
    if (!mine)
        return Pay::Empty();
    const ContractItem* item = PhaseLookups::FirstAvailableContract(*mine, 1);
    if (!item)
        return Pay::Empty();
    const std::optional<TransportProfile> transport =
        TransportUtility::GetProfileWithMaxCapacity(TransportManager::Instance()->GetTransportProfiles(*item));
    // The engine, the wagons and the first route are all dereferenced below, so each way of
    // lacking them ends here. The list of routes is tested for emptiness before its front is read.
    if (!transport || mine->Routes().empty() || !mine->Routes().front())
        return Pay::Empty();
    const Ref<RouteLogic> route = mine->Routes().front();
    const std::optional<int> cityItemId = RouteCityItemId(*route);
    // Tests for a missing value only, so the 0 of a route between two mines passes and goes into
    // the sample contract.
    if (!cityItemId)
        return Pay::Empty();
    // Priced as the mine window would start it, and then let go.
    const auto sample =
        Make<Contract>(ContractData(0, route, *item, *cityItemId, transport->m_engine, transport->m_wagons, mine));
    return sample->GetStartPrice();
}

Pay PhaseEnsureMineContractAcceleratePrice::GetPrice() const
{
    // A mine without contracts on its routes gives an empty list, and with it an empty price.
    return AcceleratePrice(PhaseLookups::RouteContracts(TutorialUtility::GetMine(m_MineGroupId).Get()));
}

Pay PhaseEnsureMineUpgradeStartPrice::GetPrice() const
{
    const Ref<MineLogic> mine = TutorialUtility::GetMine(m_MineGroupId);
    return mine ? mine->GetStartUpgradingPrice() : Pay::Empty();
}

Pay PhaseEnsureMineUpgradeRapidPrice::GetPrice() const
{
    const Ref<MineLogic> mine = TutorialUtility::GetMine(m_MineGroupId);
    return mine ? mine->GetRapidCompleteUpgradingPrice() : Pay::Empty();
}

Pay PhaseEnsureQuarterBuildStartPrice::GetPrice() const
{
    return CataloguePrice<QuarterItem>(m_QuarterItemId);
}

Pay PhaseEnsureQuarterBuildRapidPrice::GetPrice() const
{
    // Priced from the catalogue item alone, so no quarter of the item has to be under construction
    // yet.
    const QuarterItem* item = FindItem<QuarterItem>(m_QuarterItemId);
    return item ? item->GetFastDeliveryPrice() : Pay::Empty();
}

Pay PhaseEnsureQuarterUpgradeStartPrice::GetPrice() const
{
    // Asks for a working quarter, since this is the price before the upgrade begins; one already
    // being upgraded is not found and costs nothing.
    const Ref<BaseQuarterLogic> quarter =
        TutorialUtility::FindQuarter(m_CityItemId, m_QuarterItemId, QuarterState::Working);
    return quarter ? quarter->UpgradePrice() : Pay::Empty();
}

Pay PhaseEnsureQuarterUpgradeRapidPrice::GetPrice() const
{
    // The counterpart of the start price: only a quarter in the middle of its upgrade has
    // something to hurry, so the state asked for differs.
    const Ref<BaseQuarterLogic> quarter =
        TutorialUtility::FindQuarter(m_CityItemId, m_QuarterItemId, QuarterState::Upgrading);
    return quarter ? quarter->RapidPrice() : Pay::Empty();
}

Pay PhaseEnsureQuarterContractStartPrice::GetPrice() const
{
    const Ref<IndustrialQuarterLogic> works = WorkingIndustry(m_CityItemId, m_QuarterItemId);
    if (!works)
        return Pay::Empty();
    // Level and availability must both fit, and the order in which the works list their contracts
    // decides between several. An unavailable contract of the right level is passed over, not
    // priced.
    for (const ContractItem* item : works->GetContracts())
        if (item->m_itemLevel == m_ContractLevel && item->IsAvailable())
            return item->GetStartPrice();
    return Pay::Empty();
}

Pay PhaseEnsureQuarterContractAcceleratePrice::GetPrice() const
{
    const Ref<IndustrialQuarterLogic> works = WorkingIndustry(m_CityItemId, m_QuarterItemId);
    if (!works)
        return Pay::Empty();
    const auto& contracts = ContractManager::Instance()->Contracts();
    // The contract of the works is recognised by bearing the same id as the works themselves. When
    // none is running, the search reaches the end, which must not be dereferenced, and the price
    // is empty.
    const auto own =
        std::ranges::find_if(contracts, [&](const Ptr<Contract>& contract) { return contract->Id() == works->Id(); });
    return own == contracts.end() ? Pay::Empty() : (*own)->GetRapidCompletePrice();
}
