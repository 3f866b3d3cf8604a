/*
 * Answers which engines and wagons can serve a contract, by matching the contract's lists of ids
 * with the catalogue and with the fleet. The constructor narrows the catalogue down to obtainable
 * items, and the questions about units, purchases and unsuitable wagons filter those two lists
 * further. Locked engines and the search for an engine that pulls a wagon go back to the
 * contract's full list, because the narrowed one has already lost them. The contract is held by
 * pointer and has to outlive the offer.
 */
#include "game/windows/fleet/transport/TransportOffer.h"

#include "base/Ranges.h"
#include "game/economy/ItemManager.h"
#include "game/economy/items/ContractItem.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/fleet/units/TransportWagon.h"
#include "game/fleet/workshop/TransportExploitController.h"

namespace
{
bool IsHidden(const BaseItem* item)
{
    return item->m_InventoryHide || item->m_ShopHide;
}

bool IsObtainable(const DeviceItem* item)
{
    return !item->m_Leasehold && item->CheckUnlock() && item->IsAvailable();
}

template <class Item>
std::vector<const Item*> BySortIndex(std::vector<const Item*> items)
{
    std::ranges::stable_sort(items, {}, &Item::m_sortIndex);
    return items;
}

template <class Unit>
std::vector<Ptr<Unit>> BySortIndex(std::vector<Ptr<Unit>> units)
{
    std::ranges::stable_sort(units, {}, [](const Ptr<Unit>& unit) { return unit->Item()->m_sortIndex; });
    return units;
}

template <class Unit>
int CountWorking(const std::vector<Ptr<Unit>>& units, const BaseItem* item)
{
    // The null test is needed for wagon slots, where an empty one is null. Broken units do not
    // count, so they never keep a replacement from being offered.
    return static_cast<int>(std::ranges::count_if(
        units, [=](const Ptr<Unit>& unit) { return unit && unit->Item() == item && !unit->Broken(); }));
}
} // namespace

// The wagon items have to be found before the engine items, whose filter reads them. Members are
// initialised in the order the class declares them, whatever this list says, so that order must
// stay.
TransportOffer::TransportOffer(const ContractItem& contract, TransportType engineType)
    : m_Contract(&contract), m_EngineType(engineType), m_AvailableWagonItems(GetAvailableWagonItems()),
      m_AvailableEngineItems(GetAvailableEngineItems())
{}

bool TransportOffer::HasFreeSlot() const
{
    return TransportManager::Instance()->ExploitController().GetFreeSlotsCount(m_EngineType) > 0;
}

std::vector<const TransportItem*> TransportOffer::ListedEngineItems() const
{
    return BySortIndex(ItemManager::Instance()->GetItems<TransportItem>(m_Contract->m_transportIds));
}

std::vector<const WagonItem*> TransportOffer::GetAvailableWagonItems() const
{
    return Filtered(BySortIndex(ItemManager::Instance()->GetItems<WagonItem>(m_Contract->m_wagonIds)),
                    [](const WagonItem* item) { return IsObtainable(item) && !item->m_isTender; });
}

std::vector<const TransportItem*> TransportOffer::GetAvailableEngineItems() const
{
    return Filtered(ListedEngineItems(), [this](const TransportItem* item) {
        // An engine with a wagon limit of 0 needs no wagon and passes without one. Any other must
        // be able to pull at least one obtainable wagon of this contract, or it could never be
        // made ready.
        const auto isPulled = [=](const WagonItem* wagon) { return Contains(item->m_wagonIds, wagon->m_itemId); };
        return item->m_transportType == m_EngineType && IsObtainable(item) &&
               (item->m_WagonCountLimit == 0 || std::ranges::any_of(m_AvailableWagonItems, isPulled));
    });
}

std::vector<Ptr<TransportEngine>> TransportOffer::GetAvailableEngines() const
{
    return BySortIndex(Filtered(TransportManager::Instance()->Engines(), [this](const Ptr<TransportEngine>& engine) {
        return !engine->Occupied() && engine->Exploitable() && Contains(m_AvailableEngineItems, engine->ItemData());
    }));
}

std::vector<Ptr<TransportWagon>> TransportOffer::GetAvailableWagons(const TransportEngine& engine,
                                                                    const WagonSlots& slots) const
{
    return BySortIndex(Filtered(TransportManager::Instance()->Wagons(), [&](const Ptr<TransportWagon>& wagon) {
        // Wagons already placed in a slot are left out, so the same one cannot be chosen twice and
        // GetPurchasableWagonItems does not count it twice.
        return !wagon->Occupied() && Contains(m_AvailableWagonItems, wagon->ItemData()) &&
               Contains(engine.CompatibelWagonIds(), wagon->ID()) && !Contains(slots, wagon);
    }));
}

Ptr<TransportEngine> TransportOffer::GetNotExploitableEngineItems() const
{
    // Occupation is not looked at here; the engines are told apart only by being in service and
    // being broken.
    const auto suitable =
        BySortIndex(Filtered(TransportManager::Instance()->Engines(), [this](const Ptr<TransportEngine>& engine) {
            return Contains(m_AvailableEngineItems, engine->ItemData());
        }));
    const auto those = [&](bool inService, bool broken) {
        return Filtered(suitable, [=](const Ptr<TransportEngine>& engine) {
            return engine->Exploitable() == inService && engine->Broken() == broken;
        });
    };
    auto candidates = those(false, false);
    // Intact engines in reserve come first. Broken ones in reserve are considered only when there
    // are none and no suitable engine in service is broken either.
    if (candidates.empty() && those(true, true).empty())
        candidates = those(false, true);

    Ptr<TransportEngine> best;
    // The highest sort index with room wins, and the strict comparison keeps the first among
    // equals: of 10, 20 and 20 it is the first 20. Engines with a slot size of 0 need no free
    // slot.
    for (const Ptr<TransportEngine>& engine : candidates)
        if (HasRoomFor(engine->SlotSize()) && (!best || engine->Item()->m_sortIndex > best->Item()->m_sortIndex))
            best = engine;
    return best;
}

std::vector<const TransportItem*> TransportOffer::GetPurchasableEngineItems() const
{
    const auto engines = GetAvailableEngines();
    // An engine that is busy or broken does not count as owned here, so its item can still be
    // offered.
    return Filtered(m_AvailableEngineItems, [&](const TransportItem* item) {
        return !IsHidden(item) && CountWorking(engines, item) == 0 && HasRoomFor(item->m_SlotSize);
    });
}

std::vector<const WagonItem*> TransportOffer::GetPurchasableWagonItems(const TransportEngine& engine,
                                                                       const WagonSlots& slots) const
{
    const auto wagons = GetAvailableWagons(engine, slots);
    return Filtered(m_AvailableWagonItems, [&](const WagonItem* item) {
        // Working wagons in store and in the slots are added up against the engine's limit. With a
        // limit of 4, two in store and one coupled make 3, so the item is offered; one more and it
        // is not.
        return !IsHidden(item) && Contains(engine.CompatibelWagonIds(), item->m_itemId) &&
               CountWorking(wagons, item) + CountWorking(slots, item) < engine.WagonCountLimit();
    });
}

std::vector<const TransportItem*> TransportOffer::GetLockedEngineItems() const
{
    // This starts from the contract's list, as every item in m_AvailableEngineItems has already
    // passed the unlock check.
    return Filtered(ListedEngineItems(), [this](const TransportItem* item) {
        return item->m_transportType == m_EngineType && !IsHidden(item) && !item->CheckUnlock() &&
               HasRoomFor(item->m_SlotSize);
    });
}

std::vector<const WagonItem*> TransportOffer::GetUnavailableWagons(const TransportEngine& engine) const
{
    return Filtered(m_AvailableWagonItems, [&](const WagonItem* item) {
        return !IsHidden(item) && !Contains(engine.CompatibelWagonIds(), item->m_itemId);
    });
}

const TransportItem* TransportOffer::FindEngineFor(const WagonItem& wagon) const
{
    const auto pullsIt = [&](const TransportItem* item) {
        return !item->m_Leasehold && Contains(item->m_wagonIds, wagon.m_itemId);
    };
    // The engines at hand include broken ones. The fallback ignores unlocking and the kind of
    // route, so the result may be an engine that the player cannot get yet.
    const TransportItem* owned = FindFirst(Mapped(GetAvailableEngines(), &TransportEngine::ItemData), pullsIt);
    return owned ? owned : FindFirst(ListedEngineItems(), pullsIt);
}
