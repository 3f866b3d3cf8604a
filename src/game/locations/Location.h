#pragma once

#include "base/Object.h"
#include "base/OrderedMap.h"
#include "base/Value.h"
#include "game/common/Pay.h"
#include "game/common/ids/LocationIds.h"
#include "game/economy/ItemManager.h"
#include "game/economy/items/LocationItem.h"
#include "game/locations/LocationVictoryCondition.h"

#include <cstdint>
#include <string>
#include <vector>

class Contract;
class InventorySlot;
class SaveTable;
class LocationOpponent;

enum class LocationState
{
    Idle = 1,
    Working = 2,
    CompletedWithVictory = 3,
    CompletedWithDefeat = 4
};

/// How many of each item the player has received in a location's current event, as the items that are limited per
/// event ask. It listens to the slots that it is given.
class LocationEventItemsCounter final : public Object
{
public:
    void RegisterSlot(Ref<InventorySlot> slot);
    void UnregisterSlot(Ref<InventorySlot> slot);
    void IncreaseCounter(int itemId, int delta) { m_ItemsCounters[itemId] += delta; }
    [[nodiscard]] int GetCounter(int itemId) const { return m_ItemsCounters.Get(itemId); }
    /// The slots stay registered.
    void Reset() { m_ItemsCounters.clear(); }

    [[nodiscard]] Dictionary Store() const;
    bool Restore(const Dictionary& record);

private:
    std::vector<Ref<InventorySlot>> m_Slots;
    OrderedMap<int, int> m_ItemsCounters;
};

/// An event map beside the main one and the race that is run on it: its rival, its victory condition, its levels
/// and what it counts per event. LocationManager owns it by `Ptr`, and the location never moves: its condition and
/// its listeners hold it by handle.
class Location final : public Object
{
public:
    static constexpr int DEFAULT_ITEM_ID = LocationIds::kMainMap;
    static constexpr int CHRISTMAS_ITEM_ID = LocationIds::kChristmas;
    static constexpr int AIR_EVENT_ITEM_ID = LocationIds::kAirEvent;
    static constexpr int COFFEE_EVENT_ITEM_ID = LocationIds::kCoffeeEvent;
    static constexpr int GLORY_ITEM_ID = 2597;

    /// The slot of the condition's resource is given only to the location of the loaded map.
    Location(const LocationItem& item, Ref<InventorySlot> resourceSlot);

    /// Only from Idle. The duration is in seconds, 0 for none; the timestamp is the server's time of the start.
    void Start(float duration, std::int64_t timestamp);
    void Tick(float deltaTime);
    /// Counts the result and goes back to Idle; only from a completed state.
    void Close();
    /// For developers: ends a working run at once.
    void InstantVictory();
    void InstantDefeat();

    [[nodiscard]] Pay GetStartPrice() const;
    /// The current level's reward for what the player reached.
    [[nodiscard]] Pay GetVictoryReward() const;
    /// The current level's glory.
    [[nodiscard]] Pay GetLevelUpReward() const;
    /// Clamped to the last level; the default parameters when there are none.
    [[nodiscard]] const LocationLevelParameters& GetLevelPrameters(int levelParametersIndex) const;
    [[nodiscard]] const std::vector<ItemPrice>& GetStarterResourcesPack() const;
    /// A new activity window from the server; one that does not overlap the old begins a new event.
    void AlterActivityTimeInterval(std::int64_t newStartTimestamp, std::int64_t newFinishTimestamp);
    void OnEventChanged();
    /// Opens the warning for the first running contract that cannot be back before the end.
    void CheckAllContracts();

    [[nodiscard]] Dictionary Store();
    bool Restore(const Dictionary& record);
    [[nodiscard]] std::string ToString() const;

    [[nodiscard]] int ItemId() const { return m_ItemId; }
    [[nodiscard]] const LocationItem* Item() const { return FindItem<LocationItem>(m_ItemId); }
    [[nodiscard]] LocationType Type() const;
    [[nodiscard]] LocationState State() const { return m_State; }
    [[nodiscard]] bool Completed() const
    {
        return m_State == LocationState::CompletedWithVictory || m_State == LocationState::CompletedWithDefeat;
    }
    [[nodiscard]] int TotalVictoryCount() const { return m_TotalVictoryCount; }
    [[nodiscard]] int TotalDefeatCount() const { return m_TotalDefeatCount; }
    [[nodiscard]] int CurrentLevelVictoryCount() const { return m_CurrentLevelVictoryCount; }
    [[nodiscard]] int EventVictoryCount() const { return m_EventVictoryCount; }
    [[nodiscard]] int EventDefeatCount() const { return m_EventDefeatCount; }
    [[nodiscard]] int EventId() const { return m_EventId; }
    /// Both sides' figures when the last run ended, which its panel shows once the run is closed: closing a win
    /// readies the next level's rival.
    [[nodiscard]] const LocationVictoryConditionInfo& LastResult() const { return m_LastResult; }
    /// Every location has both.
    [[nodiscard]] Ref<LocationOpponent> Opponent() const;
    [[nodiscard]] Ref<LocationVictoryCondition> VictoryCondition() const;
    /// Seconds of the current run.
    [[nodiscard]] float ElapsedTime() const { return m_ElapsedTime; }
    /// Seconds that the current run lasts; 0 for no limit.
    [[nodiscard]] float LifeTime() const { return m_LifeTime; }
    void SetLifeTime(float lifeTime) { m_LifeTime = lifeTime; }
    /// Unix seconds; 0 or less where not set.
    [[nodiscard]] std::int64_t StartTimestamp() const { return m_StartTimestamp; }
    [[nodiscard]] std::int64_t FinishTimestamp() const { return m_FinishTimestamp; }
    [[nodiscard]] std::int64_t LastStartTimestamp() const { return m_LastStartTimestamp; }
    /// Sorted by level.
    [[nodiscard]] const std::vector<LocationLevelParameters>& LevelParameters() const { return m_LevelParameters; }
    /// Compared by identity.
    [[nodiscard]] const LocationLevelParameters* CurrentLevelParameters() const { return m_CurrentLevelParameters; }
    /// May pass the last level.
    [[nodiscard]] int CurrentLevelParametersIndex() const { return m_CurrentLevelParametersIndex; }
    [[nodiscard]] LocationEventItemsCounter& EventItemsCounter() { return *m_EventItemsCounter; }
    [[nodiscard]] const LocationEventItemsCounter& GetEventItemsCounter() const { return *m_EventItemsCounter; }

    /// The fixed rewards of the contracts on this map that count as done when the run ends.
    Pay m_RewardForStartedContracts;
    /// A contract on this map that will not be back before the end and would bring the race's resource; 0 for none.
    int m_ExpiredContractId = 0;

private:
    void EndAtOnce(LocationState result);
    /// Seconds left of a timed run.
    [[nodiscard]] float RemainingTime() const;
    /// Whether a running contract will be back after the end with the race's resource.
    [[nodiscard]] bool CheckContract(const Contract* contract) const;
    void ShowContractWarning(const Ref<Contract>& contract) const;
    void RefreshLevelParameters();
    void UpdateCompletedItems();
    void DepositRewardForStartedContracts() const;
    void Persist(SaveTable table);

    int m_ItemId = 0;
    LocationState m_State = LocationState::Idle;
    int m_TotalVictoryCount = 0;
    int m_TotalDefeatCount = 0;
    int m_CurrentLevelVictoryCount = 0;
    int m_EventVictoryCount = 0;
    int m_EventDefeatCount = 0;
    int m_EventId = 0;
    Ptr<LocationOpponent> m_Opponent;
    Ptr<LocationVictoryCondition> m_VictoryCondition;
    float m_ElapsedTime = 0;
    LocationVictoryConditionInfo m_LastResult;
    float m_LifeTime = 0;
    std::int64_t m_StartTimestamp = 0;
    std::int64_t m_FinishTimestamp = 0;
    std::int64_t m_LastStartTimestamp = 0;
    std::vector<LocationLevelParameters> m_LevelParameters;
    const LocationLevelParameters* m_CurrentLevelParameters = nullptr;
    int m_CurrentLevelParametersIndex = 0;
    Ptr<LocationEventItemsCounter> m_EventItemsCounter = Make<LocationEventItemsCounter>();
    Ref<InventorySlot> m_ResourceSlot;
    bool m_ContractsChecked = false;
    int m_ContractsCheckedCount = 0;
};
