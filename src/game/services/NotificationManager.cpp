/*
 * Turns the game's running timers into local notifications when it is paused and withdraws them
 * when it resumes. OnPause drives both: on a pause the Add steps append delays and texts to
 * m_Queue, then Send orders them, hands them to m_Notification and leaves the queue empty. Init
 * has to come first, since without m_Notification nothing is scheduled. The Add steps read the
 * managers' state at the moment of the pause, so later changes are not reflected until the next
 * one.
 */
#include "game/services/NotificationManager.h"

#include "game/city/CityScreenLogic.h"
#include "game/city/CityScreenManager.h"
#include "game/city/quarters/BaseQuarterLogic.h"
#include "game/content/LocMan.h"
#include "game/core/GameManager.h"
#include "game/economy/items/CityItems.h"
#include "game/economy/items/FleetItems.h"
#include "game/economy/items/MapItems.h"
#include "game/fleet/contracts/AirContract.h"
#include "game/fleet/contracts/ContractManager.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/fleet/units/TransportWagon.h"
#include "game/world/buildings/MapBuildingLogic.h"
#include "game/world/buildings/MapBuildingsManager.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/mines/MineManager.h"

#include <set>

namespace
{
/// A map building's contract is told of only when more than this is left.
constexpr float kMapBuildingLeastSeconds = 600;

// Months count as 30 days and a year as 12 such months: 30 * 86400 = 2592000, and 12 * 2592000 =
// 31104000, which is 360 days. DontRepeat has no case of its own and gets 0 from the default.
float RepeatIntervalSeconds(NotificationRepeatInterval repeat)
{
    using enum NotificationRepeatInterval;
    switch (repeat)
    {
    case Year: return 31104000;
    case Month: return 2592000;
    case Week: return 604800;
    case Day: return 86400;
    case Hour: return 3600;
    case Minute: return 60;
    default: return 0;
    }
}

// A null item is allowed: the lookup then runs on an empty key instead of reading through the
// pointer.
std::string NameOf(const BaseItem* item)
{
    return LocMan::GetStr(item ? item->m_itemNameKey : std::string());
}

/// Ascending, equal times in their order.
template <class T>
std::vector<T> ByRemainingTime(std::vector<T> timed)
{
    // Sorts the by-value parameter, so the list that the caller passed keeps its own order.
    // Callers rely on the result having the soonest at the front and the latest at the back.
    std::ranges::stable_sort(timed, {}, [](const T& each) { return each->RemainingTime(); });
    return timed;
}
} // namespace

void NotificationAndroid::ScheduleLocalNotification(const std::string& alertBody, const std::string& alertAction,
                                                    float delay, NotificationRepeatInterval repeat, int)
{
    // The batch number is not passed on; the Java method gets the text, the action, the delay and
    // the interval, in that order.
    m_sender.CallStatic("scheduleLocalNotification", alertBody, alertAction, delay, RepeatIntervalSeconds(repeat));
}

void NotificationAndroid::Clear()
{
    m_sender.CallStatic("clearNotifications");
}

void NotificationManager::Init()
{
    // Must precede the clearing, which skips the device while m_Notification is null.
    m_Notification = std::make_unique<NotificationAndroid>();
    ClearNotifications();
}

void NotificationManager::OnPause(bool paused)
{
    const auto game = GameManager::Instance();
    // The Add steps use their managers' instances without a null check, so nothing may run before
    // the game is initialized.
    if (!game || !game->IsInitialized())
        return;
    if (paused)
        SetupAllNotificatons();
    else
        ClearNotifications();
}

void NotificationManager::ClearNotifications()
{
    // The queue is emptied even when there is no device side yet.
    if (m_Notification)
        m_Notification->Clear();
    m_Queue.clear();
}

void NotificationManager::SetupAllNotificatons()
{
    // The lock stops only the scheduling. Coming back to the game still clears, because OnPause
    // calls ClearNotifications directly.
    if (!m_Notification || m_Locked)
        return;
    // Two pauses without a return between them would otherwise schedule the same timers twice.
    ClearNotifications();
    // The order of these steps matters only for equal delays: the sort in Send is stable, so the
    // step that ran earlier comes first.
    AddContracts();
    AddAirContracts();
    AddQuarters();
    AddMines();
    AddRepairs();
    AddMapBuildings();
    AddReminders();
    Send();
}

void NotificationManager::AddContracts()
{
    // A map building's contracts are told of with the building.
    std::set<int> buildingIds;
    // A contract is matched to its building by equal ids, which the filter below looks up in this
    // set.
    for (const auto& building : MapBuildingsManager::Instance()->Buildings())
        buildingIds.insert(building->Id());
    std::vector<Ref<Contract>> candidates;
    // Air contracts are left out because AddAirContracts gives them notifications of their own.
    // Filtering keeps the ascending order, so the front is the first to finish and the back the
    // last.
    for (const auto& contract : ByRemainingTime(ContractManager::Instance()->Contracts()))
        if (contract->State() == ContractState::Executing && !dynamic_cast<const AirContract*>(contract.Get()) &&
            !buildingIds.contains(contract->Id()))
            candidates.emplace_back(contract);
    if (candidates.empty())
        return;
    // With contracts ending in 300, 900 and 1500 seconds, the first is told of at 300 and the last
    // at 1500; the middle one gets nothing. A single contract is both front and back and is told
    // of once, as the first.
    m_Queue.emplace_back(candidates.front()->RemainingTime(), LocMan::GetStr("Notification_FirstContract"));
    if (candidates.back() != candidates.front())
        m_Queue.emplace_back(candidates.back()->RemainingTime(), LocMan::GetStr("Notification_LastContract"));
}

void NotificationManager::AddAirContracts()
{
    // No sorting is needed here, as each executing contract gets its own entry and Send orders the
    // whole queue.
    for (const auto& contract : ContractManager::Instance()->AirContracts())
        if (contract->State() == ContractState::Executing)
            m_Queue.emplace_back(contract->RemainingTime(), LocMan::GetStr("Notification_AirContract"));
}

void NotificationManager::AddQuarters()
{
    for (const auto& city : CityScreenManager::Instance()->Cities())
    {
        if (!city->IsAvailable())
            continue;
        for (const auto& quarter : city->Quarters())
        {
            // Only a quarter being built or upgraded has a timer worth telling of; in other states
            // the key stays null and the quarter is skipped.
            const char* key = quarter->State() == QuarterState::Building    ? "Notification_BuildingQuarter"
                              : quarter->State() == QuarterState::Upgrading ? "notification_upgrade_quarter"
                                                                            : nullptr;
            // The city's name goes in as the first argument and the quarter's as the second, an
            // order that the localized texts depend on.
            if (key)
                m_Queue.emplace_back(quarter->Timer(),
                                     LocMan::GetStrFormat(key, NameOf(city->Item()), NameOf(quarter->Item())));
        }
    }
}

void NotificationManager::AddMines()
{
    for (const auto& mine : MineManager::Instance()->Mines())
    {
        if (!mine->IsAvailable())
            continue;
        // The same choice as for quarters: a null key means that the mine has nothing to wait for.
        const char* key = mine->State() == MineState::Building    ? "Notification_BuildingMine"
                          : mine->State() == MineState::Upgrading ? "notification_upgrade_mine"
                                                                  : nullptr;
        if (key)
            m_Queue.emplace_back(mine->Timer(), LocMan::GetStrFormat(key, NameOf(mine->ItemData())));
    }
}

void NotificationManager::AddRepairs()
{
    // The soonest by name, when there are several, and the last for all of them.
    const auto add = [this](const auto& repairing, const char* key, const char* allKey) {
        // Guards the front and back below, which are undefined on an empty vector.
        if (repairing.empty())
            return;
        // Engines ready in 100, 250 and 400 seconds give one notification by name at 100 and the
        // one for all at 400. A lone engine gets only the one for all.
        if (repairing.size() >= 2)
            m_Queue.emplace_back(repairing.front()->RemainingTime(),
                                 LocMan::GetStrFormat(key, NameOf(repairing.front()->ItemData())));
        m_Queue.emplace_back(repairing.back()->RemainingTime(), LocMan::GetStr(allKey));
    };
    const auto& transports = *TransportManager::Instance();
    std::vector<Ref<TransportEngine>> engines;
    for (const auto& engine : transports.Engines())
        if (engine->State() == TransportEngineState::Repairing)
            engines.emplace_back(engine);
    add(ByRemainingTime(engines), "Notification_RepairingEngine", "Notification_RepairingEngine_all");
    std::vector<Ref<TransportWagon>> wagons;
    for (const auto& wagon : transports.Wagons())
        if (wagon->GetRepairState() == RepairState::Repairing)
            wagons.emplace_back(wagon);
    add(ByRemainingTime(wagons), "Notification_RepairingWagon", "Notification_RepairingWagon_all");
}

void NotificationManager::AddMapBuildings()
{
    for (const auto& building : MapBuildingsManager::Instance()->Buildings())
    {
        // A building may have no active contract, so the reference is tested before its state and
        // time are read. The limit is exclusive: 600 seconds left gives no notification, 601 gives
        // one.
        const Ref<Contract> contract = building->ActiveContract();
        if (building->IsAvailable() && contract && contract->State() == ContractState::Executing &&
            contract->RemainingTime() > kMapBuildingLeastSeconds)
            m_Queue.emplace_back(contract->RemainingTime(),
                                 LocMan::GetStrFormat("Notification_MapBuilding", NameOf(building->ItemData())));
    }
}

void NotificationManager::AddReminders()
{
    // The delays are 172800, 345600 and 604800 seconds. They are added whatever the timers are, so
    // an unlocked pause leaves at least three entries in the queue.
    for (const auto& [days, key] :
         {std::pair{2, "Notification_DAY2"}, {4, "Notification_DAY4"}, {7, "Notification_DAY7"}})
        m_Queue.emplace_back(static_cast<float>(days * ONE_DAY), LocMan::GetStr(key));
}

void NotificationManager::Send()
{
    if (m_Queue.size() >= 2)
    {
        // The loop below compares each entry with the one before it, so it needs ascending delays.
        std::ranges::stable_sort(m_Queue, {}, &Notif::Delay);
        // Each comes at least the least delay after the one before; overdue timers come at once.
        float floor = 0;
        for (Notif& notification : m_Queue)
        {
            // With the least delay at 0, delays of -5, 0 and 40 become 0, 0 and 40: only negative
            // ones move. A larger constant would also push apart entries that lie too close
            // together.
            floor += MIN_NOTIFY_DELAY_IN_SEC;
            notification.Delay = std::max(notification.Delay, floor);
            floor = notification.Delay;
        }
    }
    const std::string action = LocMan::GetStr("og_text_name_01");
    int number = 1;
    // The exchange empties the member while the loop runs over the old entries. Numbers follow the
    // sorted order, so 1 is the soonest.
    for (const Notif& notification : std::exchange(m_Queue, {}))
        m_Notification->ScheduleLocalNotification(notification.Message, action, notification.Delay, notification.Repeat,
                                                  number++);
}
