#pragma once

#include "base/Object.h"
#include "base/OrderedMap.h"
#include "game/common/ids/LocationIds.h"
#include "game/economy/ItemManager.h"
#include "game/economy/items/LocationItem.h"

struct LocationLevelParameters;

enum class LocationState
{
    Idle = 1,
    Working = 2,
    CompletedWithVictory = 3,
    CompletedWithDefeat = 4
};

/// How many of each item the player has obtained in a location's current event. TODO(locations)
struct EventItemsCounter
{
    [[nodiscard]] int GetCounter(int itemId) const { return m_Counters.Get(itemId); }

    OrderedMap<int, int> m_Counters;
};

/// An event map and the event on it. LocationManager owns it. TODO(locations)
class Location final : public Object
{
public:
    static constexpr int DEFAULT_ITEM_ID = LocationIds::kMainMap;
    static constexpr int CHRISTMAS_ITEM_ID = LocationIds::kChristmas;
    static constexpr int AIR_EVENT_ITEM_ID = LocationIds::kAirEvent;
    static constexpr int COFFEE_EVENT_ITEM_ID = LocationIds::kCoffeeEvent;

    Location(int itemId, LocationState state) : m_ItemId(itemId), m_State(state) {}

    [[nodiscard]] int ItemId() const { return m_ItemId; }
    [[nodiscard]] const LocationItem* Item() const { return FindItem<LocationItem>(m_ItemId); }
    [[nodiscard]] LocationState State() const { return m_State; }
    [[nodiscard]] const LocationLevelParameters* CurrentLevelParameters() const { return nullptr; }
    [[nodiscard]] EventItemsCounter& GetEventItemsCounter() { return m_EventItemsCounter; }
    /// In Unix seconds.
    [[nodiscard]] std::int64_t FinishTimestamp() const { return 0; }
    [[nodiscard]] float LifeTime() const { return 0; }
    [[nodiscard]] float ElapsedTime() const { return 0; }
    [[nodiscard]] std::string ToString() const { return {}; }

    int m_ExpiredContractId = 0;

private:
    int m_ItemId;
    LocationState m_State;
    EventItemsCounter m_EventItemsCounter;
};
