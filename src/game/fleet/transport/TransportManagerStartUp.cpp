// How the fleet is saved, restored and started, and how units arrive from the inventory.

#include "base/Format.h"
#include "base/Ranges.h"
#include "game/city/CityScreenLogic.h"
#include "game/city/CityScreenManager.h"
#include "game/common/ITransportSlotProvider.h"
#include "game/content/GlobalParameters.h"
#include "game/core/GameManager.h"
#include "game/economy/Tools.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/fleet/transport/AirTransportLogic.h"
#include "game/fleet/transport/TransportDummy.h"
#include "game/fleet/transport/TransportLogic.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/fleet/units/TransportWagon.h"
#include "game/fleet/workshop/TransportExploitController.h"
#include "game/gui/GUIManager.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/locations/LocationManager.h"
#include "game/windows/fleet/UINewTransportWindowContext.h"

namespace
{
// These names are written into saves, so renaming one would cut existing saves off from the value
// stored under it.
constexpr const char* KEY_OCCUPY_ONCE_20 = "occupy_slots_auto";
constexpr const char* KEY_REPAIR_ONCE_21 = "repair_flag_21";
// Store and Restore both walk this table, which keeps each slot count tied to the same transport
// type in both directions.
constexpr std::pair<const char*, TransportType> kSlotKeys[]{
    {"train_slots", TransportType::Train}, {"water_slots", TransportType::Water}, {"air_slots", TransportType::Air}};

/// Null when the record is refused.
template <class T>
Ptr<T> Restored(const Dictionary& record, auto... arguments)
{
    // The arguments only build a blank object; Restore then fills it from the record. Callers must
    // test the result, since one refused record is dropped without stopping the others.
    const auto object = Make<T>(arguments...);
    return object->Restore(record) ? object : nullptr;
}

// The dummy retains its objects before it is listed, and ValidateDummyTransport releases them when
// it drops the dummy. The two calls must stay paired.
template <class Dummy>
void RestoreDummy(const Dictionary& record, std::vector<Ptr<TransportDummy>>& dummies)
{
    if (const auto dummy = Restored<Dummy>(record))
    {
        dummy->RetainObjects();
        dummies.push_back(dummy);
    }
}

// The first list is taken by value, so appending to it does not alter the caller's.
List Joined(List first, const List& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

/// Whether the player can still return to the map on which the transport runs.
bool IsRunningElsewhere(const TransportDummy& dummy)
{
    // A dummy of the current map fails the test whatever the state of that map. The main map
    // passes without needing a location, while any other must be found and be in the Working
    // state; one that is not found counts as gone.
    const int map = dummy.LocationItemId();
    const auto location = LocationManager::Instance()->FindLocation(map);
    return map != GameManager::LocationItemId() &&
           (map == LocationIds::kMainMap || (location && location->State() == LocationState::Working));
}

// Quarters that do not offer transport slots fail the cast and are left out.
std::vector<Ref<ITransportSlotProvider>> SlotProvidersOfCities()
{
    std::vector<Ref<ITransportSlotProvider>> providers;
    for (const auto& city : CityScreenManager::Instance()->Cities())
        for (const auto& quarter : city->Quarters())
            if (const auto provider = quarter.As<ITransportSlotProvider>())
                providers.emplace_back(provider);
    return providers;
}
} // namespace

// Until this runs the durability random has an empty distribution, so it must come before the
// first draw.
void TransportManager::Init()
{
    m_TransportDurabilityRandom = {WeightDistribution(GlobalParameters::Current().GetTransportDurabilityWheights())};
}

// Transports of this map and dummies of other maps go into one list, the running ones first.
// Restore can tell them apart again by the location in each record, so a transport becomes a dummy
// or a real one depending on the map that loads it.
void TransportManager::Store(Dictionary& data)
{
    // One that has just finished has let go of its units, and must not take them again.
    const auto running = Filtered(m_Transport, [](const auto& each) { return each->State() != TransportState::Idle; });
    const auto flying = Filtered(m_AirTransport, std::not_fn(&AirTransportLogic::NeedDestroy));
    data["transport"] = Joined(RecordsOf(running), RecordsOf(m_TransportDummies));
    data["engines"] = RecordsOf(m_Engines);
    data["wagons"] = RecordsOf(m_Wagons);
    data["air_transport"] = Joined(RecordsOf(flying), RecordsOf(m_AirTransportDummies));
    for (const auto& [key, type] : kSlotKeys)
        data[key] = m_ExploitController->GetSlotsCount(type);
    data[KEY_OCCUPY_ONCE_20] = int{m_OccupyFreeSlotsOnceFlag};
    data[KEY_REPAIR_ONCE_21] = int{m_RepairTransportOnceFlag};
}

bool TransportManager::Restore(const Dictionary& data)
{
    // The saved counts are handed over in either case, but the override is switched on only away
    // from the main map.
    m_ExploitController->SetOverrideSlotsCountEnabled(!GameManager::IsOnMainMap());
    for (const auto& [key, type] : kSlotKeys)
        m_ExploitController->SetOverridedSlotsCount(type, GetInt(data, key));
    // Units come before transports, so the whole fleet is registered by the time a transport or a
    // dummy is restored.
    RestoreUnits(data);
    RestoreTransports(data);
    ExtractObjectsFromInventory(false);
    // Stock already in the inventory has been turned into units by the line above; the handlers
    // take care of what arrives from now on.
    AddInventoryHandler();
    // Both flags must be back before OnInstanceStart tests them, or its one-time steps would be
    // repeated for a profile that has had them.
    m_OccupyFreeSlotsOnceFlag = GetInt(data, KEY_OCCUPY_ONCE_20) != 0;
    m_RepairTransportOnceFlag = GetInt(data, KEY_REPAIR_ONCE_21) != 0;
    return true;
}

// The first pass only raises the id counter, over engines and wagons together. With saved ids 3
// and 7 and one record without an id, the counter stands at 7 before any unit is made, and the
// next generated id is 8. A missing id counts as 0 and leaves the counter alone.
void TransportManager::RestoreUnits(const Dictionary& data)
{
    // An engine that has lost its id must not be given that of a unit further down.
    for (const char* list : {"engines", "wagons"})
        for (const Dictionary& record : GetRecords(data, list))
            ReserveId(Extensions::TryGetInt(record, "id").value_or(0));

    for (const Dictionary& record : GetRecords(data, "engines"))
        if (const auto engine = Restored<TransportEngine>(record, -1, nullptr))
            RegisterEngine(engine);
    for (const Dictionary& record : GetRecords(data, "wagons"))
        if (const auto wagon = Restored<TransportWagon>(record, -1, nullptr))
            RegisterWagon(wagon);
}

void TransportManager::RestoreTransports(const Dictionary& data)
{
    const int map = GameManager::LocationItemId();
    for (const Dictionary& record : GetRecords(data, "transport"))
    {
        // A record without a state does not equal Idle and so goes on to be restored, as does one
        // in the old WaitingForContractClose state.
        if (Extensions::TryGetInt(record, "state") == ToInt(TransportState::Idle))
            continue;
        // A record for another map becomes a dummy, which is kept and saved but never ticked by
        // the manager.
        if (TransportDummy::LocationOf(record) != map)
            RestoreDummy<TransportDummy>(record, m_TransportDummies);
        else if (const auto transport = Restored<TransportLogic>(record))
            RegisterTransport(transport);
    }
    for (const Dictionary& record : GetRecords(data, "air_transport"))
    {
        if (TransportDummy::LocationOf(record) != map)
            RestoreDummy<AirTransportDummy>(record, m_AirTransportDummies);
        else if (const auto transport = Restored<AirTransportLogic>(record))
            RegisterAirTransport(transport);
    }
}

// The order counts: units still in the inventory join the fleet, then dummies of closed maps let
// go of their objects, and the slot providers are registered before free slots are filled.
void TransportManager::OnInstanceStart()
{
    // The engines of another map, and those that a new profile starts with, join the fleet without news.
    ExtractObjectsFromInventory(!GameManager::IsOnMainMap() || InventoryManager::Instance()->GaveStartItems());
    ValidateDummyTransport();
    LocationManager::Instance()->LocationClose.Add(this, &TransportManager::ValidateDummyTransport);
    m_ExploitController->RegisterProviders(SlotProvidersOfCities());
    // The exchange returns the old flag and sets it to true in one step, so the first start fills
    // the slots and later ones skip it. Store saves the flag, which carries this over to later
    // sessions.
    if (!std::exchange(m_OccupyFreeSlotsOnceFlag, true))
        m_ExploitController->OccupyFreeSlotsAutomatically();
    if (!std::exchange(m_RepairTransportOnceFlag, true))
        RepairAllTransport();
}

// Runs at the start and again whenever a location closes.
void TransportManager::ValidateDummyTransport()
{
    // Going from the back keeps the remaining indexes valid: erasing number 2 of three leaves 1
    // and 0 where they were. The pointer is copied out of the list, so the erasure does not take
    // the dummy away while it is in use.
    for (auto* dummies : {&m_TransportDummies, &m_AirTransportDummies})
        for (int index = CountOf(*dummies) - 1; index >= 0; --index)
            if (const auto dummy = (*dummies)[index]; !IsRunningElsewhere(*dummy))
            {
                dummy->ReleaseObjects();
                std::erase(*dummies, dummy);
            }
}

void TransportManager::RepairAllTransport()
{
    // The units are taken by value, so reversing them leaves the manager's own lists in the order
    // of registration. The most recently registered broken unit is repaired first.
    const auto repairFromLast = [](auto units) {
        std::ranges::reverse(units);
        for (const auto& unit : Filtered(units, &TransportUnit::Broken))
        {
            unit->StartRepairing(true);
            unit->RapidFinishRepairing(true);
        }
    };
    repairFromLast(m_Engines);
    repairFromLast(m_Wagons);
}

void TransportManager::AddInventoryHandler()
{
    // Slots with other kinds of item fail the cast and get no handler. The handler ignores the
    // number added, because ExtractObjects reads the whole amount in the slot.
    for (const auto& slot : InventoryManager::Instance()->GetSlots())
        if (dynamic_cast<const DeviceItem*>(slot->Item()))
            slot->OnItemAdd.Add(this, [this](Ref<InventorySlot> filled, int) { ExtractObjects(*filled, false); });
}

void TransportManager::ExtractObjectsFromInventory(bool silent)
{
    for (const auto& slot : InventoryManager::Instance()->GetSlots())
        ExtractObjects(*slot, silent);
}

// Turns the whole stack into units and then withdraws it. With 3 engines of one kind in the slot,
// it makes three engines, withdraws 3 and opens one window, not three. An empty slot or another
// kind of item is left alone.
void TransportManager::ExtractObjects(const InventorySlot& slot, bool silent)
{
    const int amount = slot.Amount();
    const auto* engineItem = dynamic_cast<const TransportItem*>(slot.Item());
    const auto* wagonItem = dynamic_cast<const WagonItem*>(slot.Item());
    if (amount < 1 || (!engineItem && !wagonItem))
        return;
    for (int made = 0; made < amount; ++made)
        if (engineItem)
            m_ExploitController->StartExploiting(CreateEngine(*engineItem));
        else
            CreateWagon(*wagonItem);
    // Without the withdrawal the same stack would be turned into units again at the next
    // extraction.
    Tools::Withdraw({.m_Items = {{slot.ItemId(), amount}}}, GameTransactionContextType::Unknown, slot.ItemId());

    // Wagons and hired engines join without a window even when the call is not silent.
    if (silent || !engineItem || engineItem->m_Leasehold)
        return;
    if (m_NewTransportWindowDelayEnabled.Active())
        StartRoutine(OpenNewTransportWindowLate(engineItem));
    else
        OpenNewTransportWindow(engineItem);
}

// Input is locked during the wait, so the player cannot act before the window appears. Any new
// exit between the two calls must also unlock it, or the lock would stay.
Routine TransportManager::OpenNewTransportWindowLate(const TransportItem* transportItem)
{
    GUIManager::Instance()->LockAllInput();
    co_await Seconds(NEW_TRANSPORT_WINDOW_DELAY);
    GUIManager::Instance()->UnlockAllInput();
    OpenNewTransportWindow(transportItem);
}

void TransportManager::OpenNewTransportWindow(const TransportItem* transportItem)
{
    WindowsManager::Instance()->OpenWindow("UINewTransportWindow", Make<UINewTransportWindowContext>(transportItem),
                                           true, true);
}
