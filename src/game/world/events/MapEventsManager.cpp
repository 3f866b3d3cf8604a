/*
 * Starts and removes the map's hold-ups. Tick runs the slots' timers, and a slot whose time is up
 * calls CreateMapEvent, which draws a route first and then an item that suits it. If that fails,
 * the slot begins a new random wait; if it succeeds, the slot stays taken until OnEventFinished
 * restarts it. The list of active events also keeps a route or an item from being drawn while an
 * event is using it.
 */
#include "game/world/events/MapEventsManager.h"

#include "base/Log.h"
#include "base/Random.h"
#include "base/Ranges.h"
#include "game/content/DynamicContentProvider.h"
#include "game/content/GlobalParameters.h"
#include "game/core/GameManager.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/economy/ItemManager.h"
#include "game/economy/items/LocationItem.h"
#include "game/economy/items/MapItems.h"
#include "game/fleet/contracts/Contract.h"
#include "game/fleet/contracts/ContractManager.h"
#include "game/locations/LocationManager.h"
#include "game/services/RIDuzVideoAdsManager.h"
#include "game/world/events/MapEvent.h"
#include "game/world/routes/RouteLogic.h"
#include "game/world/routes/RouteManager.h"

namespace
{
using Parameter = GlobalParameters::Type;

bool SuitsLocationLevel(const MapEventItem& item)
{
    // Required levels count only away from the main map, and an empty list suits any level.
    if (GameManager::IsOnMainMap() || item.m_RequiredLocationLevels.empty())
        return true;
    const auto location = LocationManager::Instance()->FindLocation(GameManager::LocationItemId());
    const LocationLevelParameters* level = location ? location->CurrentLevelParameters() : nullptr;
    // A location without level parameters counts as level 0.
    return Contains(item.m_RequiredLocationLevels, level ? level->m_Level : 0);
}

const MapEventItem& DrawByWeight(const std::vector<const MapEventItem*>& items)
{
    // Weights of 1, 3 and 6 add up to 10. A unit draw of 0.35 gives 3.5; the running sum passes it
    // at 1 + 3 = 4, so the second item is taken.
    const float drawn = SumOf(items, &MapEventItem::m_Probability) * Random::Unit();
    float reached = 0;
    for (const MapEventItem* item : items)
    {
        reached += item->m_Probability;
        if (drawn <= reached)
            return *item;
    }
    // Catches a running sum that rounding leaves just below the drawn value. The list must not be
    // empty, which CreateMapEvent checks.
    return *items.back();
}
} // namespace

void MapEventsManager::Init()
{
    // A negative count is raised to 0, as resize() would take it for a huge size.
    m_EventSlots.resize(std::max(0, GlobalParameters::Current().GetInt(Parameter::MapEventsCount, 3)));
    // New slots have a Duration of 0 and would try to start an event in the first tick without
    // this.
    RestartSlots();
    m_Template = DynamicContentProvider::Load<MapEvent>("Prefabs/MapEvent");
    if (!m_Template)
        Log::Warning("!!! Cannot load MapEvent Prefab !!!");
}

void MapEventsManager::RestartSlot(MapEventSlot& slot)
{
    // The parameters are in minutes, 1 if not set. A minimum of 2 and a maximum of 5 give a wait
    // of 120 to 300 seconds.
    const auto secondsOf = [](Parameter minutes) { return GlobalParameters::Current().GetFloat(minutes, 1) * 60; };
    slot = {nullptr, 0, Random::Range(secondsOf(Parameter::MapEventMinTime), secondsOf(Parameter::MapEventMaxTime))};
}

void MapEventsManager::RestartSlots()
{
    std::ranges::for_each(m_EventSlots, RestartSlot);
}

void MapEventsManager::Tick(float deltaTime)
{
    // The slots go first, so an event created here gets its first tick in the loop below.
    for (MapEventSlot& slot : m_EventSlots)
    {
        if (slot.ActiveEvent)
            continue;
        slot.ElapsedTime += deltaTime;
        if (slot.ElapsedTime <= slot.Duration)
            continue;
        slot.ActiveEvent = CreateMapEvent();
        // A failed try costs a whole new wait; it is not repeated in the next tick.
        if (!slot.ActiveEvent)
            RestartSlot(slot);
    }
    // A copy, because an event may finish in its tick.
    for (const auto& event : std::vector(m_ActiveEvents))
        event->Tick(deltaTime);
}

Ref<MapEvent> MapEventsManager::CreateMapEvent()
{
    const int firstLevel = GlobalParameters::Current().GetInt(Parameter::NonBreakTransportPlayerLevel);
    if (!m_Template || PlayerProfileManager::Instance()->PlayerLevel() < firstLevel)
        return nullptr;
    const auto route = DrawRoute();
    if (!route)
        return nullptr;
    const auto items = ItemsFor(*route);
    if (items.empty())
        return nullptr;

    const Ref<MapEvent> event = Instantiate(m_Template);
    event->Initialize(DrawByWeight(items), *route);
    event->Processed.Add(this, [this](Ref<MapEvent> processed) { MapEventProcessed(processed); });
    event->Finished.Add(this, &MapEventsManager::OnEventFinished);
    return m_ActiveEvents.emplace_back(event);
}

Ref<RouteLogic> MapEventsManager::DrawRoute() const
{
    const auto busy = Filtered(RouteManager::Instance()->Routes(), [&](const auto& route) {
        return route->State() == RouteState::Working && route->Occupied() &&
               !FindBy(m_ActiveEvents, &MapEvent::Route, route);
    });
    if (busy.empty())
        return nullptr;
    const auto route = Random::Pick(busy);
    const auto contract = ContractManager::Instance()->GetContract(route->Id());
    // MapEvent::Initialize subscribes to the contract without a null check, so a route without one
    // must not pass. The route is picked before this test, and a miss returns null instead of
    // drawing again.
    return contract && contract->State() == ContractState::Executing ? route : nullptr;
}

std::vector<const MapEventItem*> MapEventsManager::ItemsFor(const RouteLogic& route) const
{
    // Asked once for the whole list; without a video, items that need an ad are left out.
    const bool hasVideo =
        RIDuzVideoAdsManager::GetInstance()->canShowVideo(RIDuzVideoAdsManager::SLOT_NAME_MAP_EVENT_OFFER_ID);
    return Filtered(ItemManager::Instance()->GetItems<MapEventItem>(), [&](const MapEventItem* item) {
        return item->m_TransportType == route.GetTransportType() && item->IsAvailable() && item->CheckUnlock() &&
               (hasVideo || !item->m_ShowAd) && SuitsLocationLevel(*item) &&
               !FindBy(m_ActiveEvents, &MapEvent::ItemData, item);
    });
}

void MapEventsManager::OnEventFinished(Ref<MapEvent> event)
{
    // Taken off the list first, so that its route and item are free again when listeners of
    // MapEventFinished run.
    std::erase(m_ActiveEvents, event);
    // An event made by calling CreateMapEvent directly belongs to no slot, so none may be found.
    if (MapEventSlot* slot = FindBy(m_EventSlots, &MapEventSlot::ActiveEvent, event))
        RestartSlot(*slot);
    event->Finished.RemoveAll(this);
    event->Processed.RemoveAll(this);
    MapEventFinished(event);
    // Comes after MapEventFinished, whose listeners are still handed the event.
    event->DestroyObject();
}
