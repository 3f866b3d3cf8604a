/*
 * Keeps the list of live contracts and turns the events of each into events of its own. A contract
 * enters through RegisterContract, is ticked from here, and leaves when its OnClose reaches the
 * manager, which unhooks it again. The manager also tops up the air offers of a category, shares
 * out houses among passenger contracts, and saves and restores the list. After a restore,
 * OnInstanceStart must run once the transports are in place, because it completes those contracts
 * that have none.
 */
#include "game/fleet/contracts/ContractManager.h"

#include "base/Ranges.h"
#include "game/city/CityLogic.h"
#include "game/city/CityScreenLogic.h"
#include "game/city/CityScreenManager.h"
#include "game/city/quarters/ContractQuarters.h"
#include "game/core/GameManager.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/economy/ItemManager.h"
#include "game/economy/drops/Drop.h"
#include "game/fleet/contracts/AirContract.h"
#include "game/fleet/contracts/ContractRewardUtility.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/presentation/sound/SoundManager.h"
#include "game/world/routes/RouteLogic.h"
#include "game/world/routes/RouteManager.h"

namespace
{
// Bounds the search for an offer with different goods, which might otherwise never end when few
// goods are available.
constexpr int kAirContractTries = 10;

const char* CompletionSoundOf(const Contract& contract)
{
    // A quarter's contract has the quarter's id, so the contract's id finds its owner. Anything
    // that is neither kind of quarter gets the last sound.
    const auto quarter = CityScreenManager::Instance()->FindQuarter(contract.Id());
    if (quarter.Is<IndustrialQuarterLogic>())
        return "sfx_018";
    if (quarter.Is<TradeQuarterLogic>())
        return "sfx_020";
    return "sfx_006";
}

void LeaveHouses(ContractData& data)
{
    // The exchange clears each id before the houses are told, so by then the contract no longer
    // points to them.
    for (int* quarterId : {&data.m_CityQuarterId, &data.m_SecondCityQuarterId})
        if (const auto houses =
                CityScreenManager::Instance()->FindQuarter(std::exchange(*quarterId, 0)).As<ResidentialQuarterLogic>())
            houses->ResetActiveContract();
}

Ref<ResidentialQuarterLogic> BestFreeHouses(const CityLogic& city)
{
    const auto free = Filtered(city.GetCityScreenLogic()->ResidentialQuarters(),
                               [](const auto& houses) { return houses->IsWorking() && !houses->ActiveContract(); });
    // max_element on an empty range would give an end iterator, which must not be dereferenced.
    if (free.empty())
        return nullptr;
    return *std::ranges::max_element(free, {}, [](const auto& houses) { return houses->Item()->m_itemLevel; });
}

void TakeHouses(ContractData& data)
{
    const auto route = RouteManager::Instance()->GetRoute(data.m_RouteId);
    // Passengers need a city at both ends. Otherwise the ids stay at the 0 that LeaveHouses gave
    // them.
    if (!route || !route->HeadNode().Is<CityLogic>() || !route->TailNode().Is<CityLogic>())
        return;
    const auto head = BestFreeHouses(*route->HeadNode().As<CityLogic>());
    const auto tail = BestFreeHouses(*route->TailNode().As<CityLogic>());
    data.m_CityQuarterId = head ? head->Id() : 0;
    data.m_SecondCityQuarterId = tail ? tail->Id() : 0;
    // The houses are refreshed only after both ids are written, so neither end sees a contract
    // that is half assigned.
    for (const auto& houses : {head, tail})
        if (houses)
            houses->RefreshActiveContract();
}

/// Null for a kind that does not belong on this map.
Ptr<Contract> MakeContractOfType(const std::string& type)
{
    // A record without a type is taken as a plain contract.
    if (type.empty() || type == "Contract")
        return Make<Contract>();
    return type == "AirContract" && GameManager::IsOnMainMap() ? Make<AirContract>() : nullptr;
}
} // namespace

std::vector<Ref<AirContract>> ContractManager::AirContracts() const
{
    std::vector<Ref<AirContract>> contracts;
    for (const auto& contract : m_Contracts)
        if (const auto air = contract.As<AirContract>())
            contracts.emplace_back(air);
    return contracts;
}

Ref<Contract> ContractManager::GetContract(int id) const
{
    return FindBy(m_Contracts, &Contract::Id, id);
}

bool ContractManager::RegisterContract(Ptr<Contract> contract)
{
    // The id is the key of the list, so a second contract with the same id is refused and the
    // caller keeps it. Give a contract its final id before registering it.
    if (!contract || GetContract(contract->Id()))
        return false;
    // Added before the events are hooked up and the registration is announced, so a listener can
    // already find it through GetContract.
    m_Contracts.push_back(contract);
    // The handler holds a reference to the target event, which is a member of this manager. It is
    // filed under `this`, which is how UnregisterContract removes it.
    const auto passOn = [this](Event<Ref<Contract>>& from, const Event<Ref<Contract>>& to) {
        from.Add(this, [&to](Ref<Contract> source) { to(source); });
    };
    passOn(contract->OnExecuted, OnContractExecuted);
    passOn(contract->OnComplete, OnContractCompleted);
    passOn(contract->OnRapidExecutionComplete, ContractAccelerated);
    contract->OnExecutionComplete.Add(this, &ContractManager::OnExecutionComplete);
    contract->OnClose.Add(this, &ContractManager::OnClose);
    OnContractRegister(contract);
    return true;
}

void ContractManager::UnregisterContract(Ptr<Contract> contract)
{
    if (!contract)
        return;
    std::erase(m_Contracts, contract);
    // This list must match the events hooked up in RegisterContract; one left out would go on
    // calling the manager after the contract has left.
    for (auto* event : {&contract->OnExecuted, &contract->OnComplete, &contract->OnRapidExecutionComplete,
                        &contract->OnExecutionComplete, &contract->OnClose})
        event->RemoveAll(this);
    OnContractUnregister(contract);
}

void ContractManager::OnExecutionComplete(Ref<Contract> contract)
{
    OnContractExecutionCompleted(contract);
    SoundManager::Instance()->PlaySound(CompletionSoundOf(*contract));
    // Without a transport there is no arrival to wait for, so the contract completes at once. One
    // with a transport stays in WaitingForComplete.
    if (!contract->IsTransportContract())
        contract->Complete();
}

void ContractManager::OnClose(Ref<Contract> contract)
{
    // Announced before the contract is unregistered, so listeners can still look it up by its id.
    ContractClosed(contract);
    UnregisterContract(contract);
}

void ContractManager::SellContractExcess(Ptr<Contract> contract, Vec3 emitPosition, SellContractExcessDropMode dropMode)
{
    if (!contract)
        return;
    // The sale and the drops are worked out before Close, since closing makes the contract leave
    // the manager. The event follows once the drops are delivered.
    const auto sold = contract->GetResourcesForSell();
    const auto drops = ContractRewardUtility::ExtractDropFromSoldContract(*contract);
    contract->Close();
    // The two enumerations name the same three ways.
    ContractRewardUtility::Deliver(drops, emitPosition, static_cast<ContractRewardCollectionDropMode>(dropMode));
    if (sold)
        OnSellContractExcess(*sold);
}

void ContractManager::ResolveResidentialContracts()
{
    // These have a route, no mine and no houses at the tail. Houses at the head alone do not
    // exempt a contract; they are given up and chosen again.
    auto homeless = Filtered(m_Contracts, [](const auto& contract) {
        const ContractData& data = contract->GetContractData();
        return data.m_RouteId > 0 && data.m_MineId < 1 && data.m_SecondCityQuarterId < 1;
    });
    // Higher item levels choose first, and the stable sort keeps the order of the list among
    // equals.
    std::ranges::stable_sort(homeless, std::greater(),
                             [](const auto& contract) { return contract->ItemData()->m_itemLevel; });
    // All houses are released before any are taken. In a single pass, the first contract could not
    // get houses still held by a later one.
    for (const auto& contract : homeless)
        LeaveHouses(contract->GetContractData());
    for (const auto& contract : homeless)
        TakeHouses(contract->GetContractData());
}

const ContractItem* ContractManager::FindActiveAirContractItem(AirContractCategory category)
{
    const int level = PlayerProfileManager::Instance()->PlayerLevel();
    return FindFirst(ItemManager::Instance()->GetItems<ContractItem>(), [&](const ContractItem* item) {
        // Both level bounds are inclusive. Where ranges overlap, the first matching item is used.
        return item->m_transportType == TransportType::Air && item->m_AirCategory == category &&
               item->m_minPlayerLevel <= level && level <= item->m_maxPlayerLevel;
    });
}

std::vector<Ref<AirContract>> ContractManager::GetOrCreateAirContracts(int amount, int cityItemId,
                                                                       AirContractCategory category)
{
    const ContractItem* item = FindActiveAirContractItem(category);
    if (!item)
        return {};
    const auto ofCategory = [&] {
        return Filtered(AirContracts(),
                        [&](const auto& contract) { return contract->ItemData()->m_AirCategory == category; });
    };
    const auto before = ofCategory();
    const auto idle = Filtered(before, [](const auto& contract) { return contract->State() == ContractState::Idle; });
    const auto closed = std::ranges::count(before, ContractState::Closed, &Contract::State);
    // Whatever is neither idle nor closed takes up a place, including a declined offer that is
    // waiting to be replaced.
    const auto running = CountOf(before) - CountOf(idle) - closed;

    std::vector<Ref<AirContract>> offers;
    // With 3 wanted, 1 running and 1 idle, two places are left: the first reuses the idle offer
    // and the second gets a new one. When as many run as are wanted, nothing is made.
    for (int place = 0; place < amount - running; ++place)
    {
        Ptr<AirContract> offer = place < CountOf(idle) ? idle[place] : nullptr;
        // An idle offer whose item is no longer the active one, for instance after the player has
        // gained a level, is replaced.
        if (!offer || offer->ItemData() != item)
        {
            UnregisterContract(offer);
            offer = GenerateNewAirContract(*item, cityItemId, offers);
            RegisterContract(offer);
        }
        offers.emplace_back(offer);
    }
    // The list is gathered afresh and holds the whole category, so it can be longer than `amount`.
    return ofCategory();
}

Ptr<AirContract> ContractManager::GenerateNewAirContract(const ContractItem& item, int cityItemId,
                                                         const std::vector<Ref<AirContract>>& existingContracts)
{
    for (int tries = 1;; ++tries)
    {
        const auto candidate = Make<AirContract>(ContractData(item, cityItemId));
        const auto hasSameGoods = [&](const auto& other) {
            return EqualsPriceLists(candidate->StartItems(), other->StartItems());
        };
        // The tenth candidate is accepted even if its goods repeat. With no offers to compare, the
        // first one passes at once.
        if (tries == kAirContractTries || std::ranges::none_of(existingContracts, hasSameGoods))
            return candidate;
    }
}

bool ContractManager::EqualsPriceLists(const std::vector<ItemPrice>& first, const std::vector<ItemPrice>& second)
{
    // Only the item ids count, not the amounts or their order: 5 of item 1 and 3 of item 2 match 9
    // of item 2 and 1 of item 1.
    return first.size() == second.size() && std::ranges::all_of(first, [&](const ItemPrice& entry) {
               return FindBy(second, &ItemPrice::m_ItemId, entry.m_ItemId) != nullptr;
           });
}

void ContractManager::OnInstanceStart()
{
    // Complete() does nothing unless the time is up.
    for (const auto& contract : std::vector(m_Contracts))
        if (!TransportManager::Instance()->GetTransport(contract->Id()))
            contract->Complete();
    // Runs after the completions, so houses are shared out among the contracts that remain.
    ResolveResidentialContracts();
}

void ContractManager::Tick(float deltaTime)
{
    // A copy, because a contract that ends may leave and start a successor.
    for (const auto& contract : std::vector(m_Contracts.rbegin(), m_Contracts.rend()))
        contract->Tick(deltaTime);
}

void ContractManager::Store(Dictionary& data)
{
    data["contracts"] = RecordsOf(m_Contracts);
}

bool ContractManager::Restore(const Dictionary& data)
{
    // An unknown kind or a record that fails to restore is skipped, and the rest still load.
    // Registration follows Restore because the check for duplicates needs the restored id.
    for (const Dictionary& record : GetRecords(data, "contracts"))
        if (const auto contract = MakeContractOfType(GetString(record, "type")); contract && contract->Restore(record))
            RegisterContract(contract);
    return true;
}
