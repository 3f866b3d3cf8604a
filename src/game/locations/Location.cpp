/*
 * Runs one location through its cycle: Start takes it from Idle to Working, Tick drives the
 * opponent and the victory condition until time runs out or the condition is met, and Close counts
 * the result and returns to Idle. The victory condition decides the outcome, while the level
 * parameters, which advance with victories, shape the opponent and the rewards. In an event on the
 * loaded map contracts matter too: those that finish in time are added to the result, and the
 * player is warned of one that would bring the resource too late. Store and Restore carry a run
 * across saves.
 */
#include "game/locations/Location.h"

#include "base/Format.h"
#include "base/Log.h"
#include "base/Random.h"
#include "game/common/GameTransactionContextType.h"
#include "game/common/SaveTable.h"
#include "game/content/LocMan.h"
#include "game/core/GameManager.h"
#include "game/economy/Tools.h"
#include "game/economy/inventory/InventorySlot.h"
#include "game/economy/items/MapItems.h"
#include "game/fleet/contracts/Contract.h"
#include "game/fleet/contracts/ContractManager.h"
#include "game/gui/dialogs/UIInfoWindowContext.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/locations/LocationOpponent.h"
#include "game/locations/LocationVictoryCondition.h"
#include "game/world/buildings/MapQuarterLogic.h"
#include "game/world/buildings/MapQuartersManager.h"

#include <algorithm>
#include <cfloat>

namespace
{
/// The tick after a map load on which the running contracts are checked once.
constexpr int kContractsCheckTick = 3;

// The default location never counts, not even while it is the loaded one.
bool IsLoadedMap(int locationItemId)
{
    return locationItemId != Location::DEFAULT_ITEM_ID && locationItemId == GameManager::LocationItemId();
}

/// Opens the one window that can finish the contract early.
void OpenRapidWindow(const Ref<Contract>& contract)
{
    const int quarterId = contract->GetContractData().m_MapQuarterId;
    // A contract with an id below 1 belongs to no quarter and gets the general window. With an id
    // but no such quarter nothing opens, since the choice below needs the quarter's list of
    // contracts.
    if (quarterId < 1)
        return WindowsManager::Instance()->OpenWindow("UIRapidContractWindow", contract, true);
    const Ref<MapQuarterLogic> quarter = MapQuartersManager::Instance()->GetMapQuarter(quarterId);
    if (!quarter)
        return;
    const bool offersOne = quarter->ItemData()->m_contracts.size() == 1;
    WindowsManager::Instance()->OpenWindow(offersOne ? "UIRapidCollectionTransportWindow" : "UIRapidContractWindow",
                                           contract, true);
}
} // namespace

// What the player receives per event.

void LocationEventItemsCounter::RegisterSlot(Ref<InventorySlot> slot)
{
    // A slot registered twice would have two listeners, and an addition of 5 would count as 10.
    if (!slot || std::ranges::find(m_Slots, slot) != m_Slots.end())
        return;
    m_Slots.push_back(slot);
    slot->OnItemAdd.Add(this, [this](const Ref<InventorySlot>& added, int amount) {
        // Amounts below 1 are ignored, so nothing that reaches this listener lowers a counter.
        if (amount >= 1 && added)
            IncreaseCounter(added->ItemId(), amount);
    });
}

// Ends the listening only; what was counted so far stays.
void LocationEventItemsCounter::UnregisterSlot(Ref<InventorySlot> slot)
{
    const auto found = std::ranges::find(m_Slots, slot);
    if (found == m_Slots.end())
        return;
    m_Slots.erase(found);
    if (slot)
        slot->OnItemAdd.RemoveAll(this);
}

Dictionary LocationEventItemsCounter::Store() const
{
    List counters;
    for (const auto& [itemId, count] : m_ItemsCounters)
        if (count >= 1)
            counters.emplace_back(Dictionary{{"item_id", itemId}, {"count", count}});
    return {{"items_counters", std::move(counters)}};
}

// Overwrites the counters named in the record and leaves the others as they are. An entry whose id
// or count is 0 or less is skipped, and the result is true even then.
bool LocationEventItemsCounter::Restore(const Dictionary& record)
{
    for (const Dictionary& entry : GetRecords(record, "items_counters"))
    {
        const int itemId = GetInt(entry, "item_id");
        const int count = GetInt(entry, "count");
        if (itemId > 0 && count > 0)
            m_ItemsCounters[itemId] = count;
    }
    return true;
}

// The location.

Location::Location(const LocationItem& item, Ref<InventorySlot> resourceSlot)
    : m_ItemId(item.m_itemId), m_Opponent(Make<LocationOpponent>()),
      m_StartTimestamp(item.m_AvailabilityBeginTimestamp), m_FinishTimestamp(item.m_AvailabilityEndTimestamp),
      m_ResourceSlot(std::move(resourceSlot))
{
    const int resource = item.m_ConditionResourceItemId;
    const int amount = item.m_ConditionResourceAmount;
    const auto duration = static_cast<float>(item.m_ConditionDuration);
    bool listensToContracts = false;
    // Each kind sets its condition and the longest time of the opponent's curve: the run's
    // duration where the amounts are compared over a fixed time, practically no limit for a race,
    // and 1 where the condition is given no opponent.
    switch (item.m_ConditionType)
    {
    case LocationVictoryConditionType::ResourceAmountGreaterThanOpponent:
        m_Opponent->MaxCurveTime = duration;
        m_VictoryCondition =
            Make<LocationVictoryConditionResourceAmountGreater>(resource, m_ResourceSlot, m_Opponent, duration);
        break;
    case LocationVictoryConditionType::ResourceAmountFasterThanOpponent:
        m_Opponent->MaxCurveTime = FLT_MAX;
        m_VictoryCondition =
            Make<LocationVictoryConditionResourceAmountFaster>(resource, amount, m_ResourceSlot, m_Opponent);
        break;
    case LocationVictoryConditionType::GetItems:
        m_Opponent->MaxCurveTime = 1;
        m_VictoryCondition = Make<LocationVictoryConditionGetItem>(resource, amount, m_ResourceSlot, false);
        listensToContracts = true;
        break;
    case LocationVictoryConditionType::ReachItemAmount:
        m_Opponent->MaxCurveTime = 1;
        m_VictoryCondition = Make<LocationVictoryConditionReachItemAmount>(resource, amount, m_ResourceSlot);
        listensToContracts = true;
        break;
    default:
        m_Opponent->MaxCurveTime = 1;
        m_VictoryCondition = Make<LocationVictoryConditionStub>();
        break;
    }
    // Catches the contracts that raise the event from now on; those already running are looked
    // through once by Tick. The map is compared only here, so a location built while another map
    // is loaded doesn't listen.
    if (listensToContracts && item.m_LocationType == LocationType::Event && IsLoadedMap(m_ItemId))
        if (const Ref<ContractManager> contracts = ContractManager::Instance())
            contracts->OnContractExecuted.Add(this, [this](const Ref<Contract>& contract) {
                if (CheckContract(contract.Get()))
                    ShowContractWarning(contract);
            });
    m_LevelParameters = item.m_LevelParameters;
    // Sorted before RefreshLevelParameters, which keeps a pointer into this vector. Sorting or
    // growing it later would leave that pointer at the wrong entry or at freed memory.
    std::ranges::stable_sort(m_LevelParameters, {}, &LocationLevelParameters::m_Level);
    RefreshLevelParameters();
}

LocationType Location::Type() const
{
    const LocationItem* item = Item();
    return item ? item->m_LocationType : LocationType::Undefined;
}

Ref<LocationOpponent> Location::Opponent() const
{
    return m_Opponent;
}

Ref<LocationVictoryCondition> Location::VictoryCondition() const
{
    return m_VictoryCondition;
}

// Works from Idle only, so a finished run has to be closed first. A duration of 0 or less sets no
// time limit; the run then ends through its victory condition or an instant result.
void Location::Start(float duration, std::int64_t timestamp)
{
    if (m_State != LocationState::Idle)
        return;
    m_State = LocationState::Working;
    m_ElapsedTime = 0;
    m_LifeTime = duration;
    m_LastStartTimestamp = timestamp;
    // What an earlier run left would be paid again at the end of this one.
    m_RewardForStartedContracts = {};
    m_ExpiredContractId = 0;
    m_Opponent->Reset();
    m_VictoryCondition->Reset();
    m_VictoryCondition->Activate();
}

void Location::Tick(float deltaTime)
{
    if (m_State == LocationState::Working)
    {
        m_ElapsedTime += deltaTime;
        m_Opponent->Tick(deltaTime);
        m_VictoryCondition->Tick(deltaTime);
        if ((m_LifeTime > 0 && m_ElapsedTime >= m_LifeTime) || m_VictoryCondition->CheckCompletion())
        {
            if (Type() == LocationType::Event)
            {
                // Must come before the state changes, as UpdateCompletedItems does nothing outside
                // Working. If the condition is met with 40 seconds left, a contract due in 30
                // still counts and one due in 50 doesn't. While another map is loaded, the sum
                // found earlier is used.
                UpdateCompletedItems();
                m_VictoryCondition->FinaleUpdateAmount(m_RewardForStartedContracts);
            }
            // Asked after the final amounts have been handed over, so that they can still weigh
            // in. Everything but Defeat counts as a victory.
            m_State = m_VictoryCondition->GetCompletionResult() == LocationVictoryCompletionResult::Defeat
                          ? LocationState::CompletedWithDefeat
                          : LocationState::CompletedWithVictory;
            DepositRewardForStartedContracts();
            m_VictoryCondition->Deactivate();
        }
    }
    // Ticks count in every state. The third one uses up the check for the life of this object,
    // even if the conditions below don't hold.
    if (!m_ContractsChecked && ++m_ContractsCheckedCount >= kContractsCheckTick)
    {
        m_ContractsChecked = true;
        if (IsLoadedMap(m_ItemId) && m_VictoryCondition.Is<LocationVictoryConditionResource>())
            CheckAllContracts();
    }
}

void Location::Close()
{
    // Taken while the condition still has the level parameters of this run; a victory replaces
    // them below.
    if (Completed())
        m_LastResult = m_VictoryCondition->GetInfo();
    if (m_State == LocationState::CompletedWithVictory)
    {
        ++m_TotalVictoryCount;
        ++m_EventVictoryCount;
        // With a transition count of 3, the third victory sets the count back to 0 and raises the
        // index by one. Past the last entry victories no longer add to the count, and
        // GetLevelPrameters goes on giving the last level.
        if (m_CurrentLevelParametersIndex < static_cast<int>(m_LevelParameters.size()))
            ++m_CurrentLevelVictoryCount;
        if (m_CurrentLevelVictoryCount >= m_CurrentLevelParameters->m_TransitionVictoryCount)
        {
            m_CurrentLevelVictoryCount = 0;
            ++m_CurrentLevelParametersIndex;
        }
        // Needed even if the level stays the same, as the call also rolls a new curve for the
        // opponent. A defeat keeps the old curve.
        RefreshLevelParameters();
    }
    else if (m_State == LocationState::CompletedWithDefeat)
    {
        ++m_TotalDefeatCount;
        ++m_EventDefeatCount;
    }
    else
        return;
    m_State = LocationState::Idle;
}

void Location::InstantVictory()
{
    EndAtOnce(LocationState::CompletedWithVictory);
}

void Location::InstantDefeat()
{
    EndAtOnce(LocationState::CompletedWithDefeat);
}

// Skips the last look at the contracts and their payment, which Tick makes at a normal end. The
// result waits for Close as usual.
void Location::EndAtOnce(LocationState result)
{
    if (m_State != LocationState::Working)
        return;
    m_State = result;
    m_VictoryCondition->Deactivate();
}

Pay Location::GetStartPrice() const
{
    const LocationItem* item = Item();
    return item ? item->GetPrice() : Pay();
}

// Depends on the current level, which Close may raise, so the answer can differ before and after
// Close. A player value that matches no reward gives an empty Pay.
Pay Location::GetVictoryReward() const
{
    const LocationLevelReward* reward =
        m_CurrentLevelParameters->FindRewardForPlayerValue(m_VictoryCondition->PlayerValue());
    if (!reward)
        return {};
    return {.m_GameMoney = reward->m_SilverReward,
            .m_RealMoney = reward->m_GoldReward,
            .m_Items = reward->m_Items,
            .m_Experience = reward->m_ExpReward,
            .m_CityReputations = reward->m_Reputations};
}

Pay Location::GetLevelUpReward() const
{
    return {.m_Items = {{GLORY_ITEM_ID, m_CurrentLevelParameters->m_GloryReward}}};
}

// An index past the end gives the last level: with three entries, 5 gives entry 2. An empty list
// or a negative index gives the default.
const LocationLevelParameters& Location::GetLevelPrameters(int levelParametersIndex) const
{
    if (m_LevelParameters.empty() || levelParametersIndex < 0)
        return LocationLevelParameters::Default();
    return m_LevelParameters[std::min<std::size_t>(levelParametersIndex, m_LevelParameters.size() - 1)];
}

const std::vector<ItemPrice>& Location::GetStarterResourcesPack() const
{
    // Static, because the method returns a reference that must outlive the call.
    static const std::vector<ItemPrice> none;
    const LocationItem* item = Item();
    return item ? item->m_StartItems : none;
}

void Location::AlterActivityTimeInterval(std::int64_t newStartTimestamp, std::int64_t newFinishTimestamp)
{
    // A finish of 0 takes the start with it.
    newStartTimestamp = std::min(newStartTimestamp, newFinishTimestamp);
    // The event is new if its interval lies wholly after or before the old one. From 100-200, a
    // change to 250-300 is a new event, and a change to 150-300 is the same one moved. Bounds of 0
    // are left out, so the first interval a location gets doesn't count as a change.
    const bool newEvent = (newStartTimestamp >= 1 && m_FinishTimestamp > 0 && newStartTimestamp > m_FinishTimestamp) ||
                          (newFinishTimestamp >= 1 && m_StartTimestamp >= 1 && m_StartTimestamp > newFinishTimestamp);
    m_StartTimestamp = newStartTimestamp;
    m_FinishTimestamp = newFinishTimestamp;
    if (newEvent)
        OnEventChanged();
}

void Location::OnEventChanged()
{
    Log::Warning("Location::OnEventChanged");
    // Only what belongs to the event starts over; the totals, the level and a running state go on.
    // The id wraps from 65535 to 0.
    m_EventVictoryCount = 0;
    m_EventDefeatCount = 0;
    m_EventId = (m_EventId + 1) % 65536;
    m_EventItemsCounter->Reset();
}

// Stops at the first late contract, so at most one window opens however many are late.
void Location::CheckAllContracts()
{
    const Ref<ContractManager> contracts = ContractManager::Instance();
    if (!contracts || !m_ResourceSlot)
        return;
    for (const Ptr<Contract>& contract : contracts->Contracts())
        if (CheckContract(contract.Get()))
            return ShowContractWarning(contract);
}

float Location::RemainingTime() const
{
    // Negative in a run without a time limit: after 50 seconds, 0 - 50 = -50. CheckContract and
    // UpdateCompletedItems therefore test m_LifeTime first.
    return m_LifeTime - m_ElapsedTime;
}

// True for a running contract that brings this location's resource, but only after the run ends.
// With 300 seconds left, one that needs 420 is late, and one that needs exactly 300 is in time.
bool Location::CheckContract(const Contract* contract) const
{
    // Without an end in sight, or once the run is over, nothing comes back too late.
    if (!contract || !m_ResourceSlot || m_State != LocationState::Working || m_LifeTime <= 0 ||
        contract->State() != ContractState::Executing || contract->RemainingTime() <= RemainingTime())
        return false;
    const Pay reward = contract->GetFixedReward();
    return std::ranges::find(reward.m_Items, m_ResourceSlot->ItemId(), &ItemPrice::m_ItemId) != reward.m_Items.end();
}

void Location::ShowContractWarning(const Ref<Contract>& contract) const
{
    const ContractItem* contractItem = contract->ItemData();
    const LocationItem* item = Item();
    UIInfoWindowExButtonData button{.m_ButtonText = LocMan::GetStr("speedup_button_simple"),
                                    .m_ButtonAction = [contract] {
                                        if (contract)
                                            OpenRapidWindow(contract);
                                    }};
    WindowsManager::Instance()->OpenWindow(
        "UIInfoWindowEx",
        UIInfoWindowExContext{.m_Message = LocMan::GetStrFormat("event_warning", "", item ? item->Name() : "",
                                                                contractItem ? contractItem->Name() : ""),
                              .m_Buttons = {std::move(button)}});
}

// Has to follow each change of the index, or the rewards and the condition keep the old level. The
// opponent's curve is rolled anew on each call, and a roll below 1 is raised to 1, so neither its
// amount nor its time can be zero.
void Location::RefreshLevelParameters()
{
    m_CurrentLevelParameters = &GetLevelPrameters(m_CurrentLevelParametersIndex);
    const LocationLevelParameters& level = *m_CurrentLevelParameters;
    m_Opponent->RefreshIntervalMin = level.m_OpponentRefreshIntervalMin;
    m_Opponent->RefreshIntervalMax = level.m_OpponentRefreshIntervalMax;
    m_Opponent->CurveControlAmount =
        static_cast<float>(std::max(1, Random::Range(level.m_OpponentCurveAmountMin, level.m_OpponentCurveAmountMax)));
    m_Opponent->CurveControlTime =
        std::max(1.0f, Random::Range(level.m_OpponentCurveTimeMin, level.m_OpponentCurveTimeMax));
    m_VictoryCondition->SetLevelParameters(m_CurrentLevelParameters);
}

void Location::UpdateCompletedItems()
{
    // Once the run is over, what it left stands until the next start.
    if (m_State != LocationState::Working || !IsLoadedMap(m_ItemId) || m_LifeTime <= 0 || Type() != LocationType::Event)
        return;
    // The sum is built from nothing each time, so Store may ask repeatedly during a run without
    // adding a contract twice. The tests above come first so that a location whose map isn't
    // loaded keeps the sum it was restored with.
    m_RewardForStartedContracts = {};
    m_ExpiredContractId = 0;
    const Ref<ContractManager> contracts = ContractManager::Instance();
    if (!contracts)
        return;
    // Of the late contracts, only the first that would have brought the resource is remembered, by
    // its item id; 0 means none.
    const bool resourceCondition = m_VictoryCondition.Is<LocationVictoryConditionResource>();
    for (const Ptr<Contract>& contract : contracts->Contracts())
    {
        const Pay reward = contract->GetFixedReward();
        const ContractState state = contract->State();
        // A contract that already waits counts whatever its remaining time.
        if (state == ContractState::WaitingForComplete || state == ContractState::WaitingForClose ||
            contract->RemainingTime() <= RemainingTime())
            m_RewardForStartedContracts = Pay::Add(m_RewardForStartedContracts, reward);
        else if (m_ExpiredContractId == 0 && resourceCondition && m_ResourceSlot &&
                 std::ranges::find(reward.m_Items, m_ResourceSlot->ItemId(), &ItemPrice::m_ItemId) !=
                     reward.m_Items.end() &&
                 contract->ItemData())
            m_ExpiredContractId = contract->ItemData()->m_itemId;
    }
}

void Location::DepositRewardForStartedContracts() const
{
    // Only what outlives the map: money, experience, and the items that the maps share.
    Pay paid{.m_GameMoney = m_RewardForStartedContracts.m_GameMoney,
             .m_RealMoney = m_RewardForStartedContracts.m_RealMoney,
             .m_Experience = m_RewardForStartedContracts.m_Experience};
    // An item that can't be found is left out as well. From 500 money, a wagon and 20 pieces of an
    // unshared resource, the money and the wagon are paid.
    for (const ItemPrice& price : m_RewardForStartedContracts.m_Items)
        if (const BaseItem* item = FindItem(price.m_ItemId);
            item && (item->Type() == BaseItem::ItemType::Transport || item->Type() == BaseItem::ItemType::Wagon ||
                     item->Shared()))
            paid.m_Items.push_back(price);
    if (!paid.IsEmpty())
        Tools::Deposit(paid, GameTransactionContextType::location, m_ItemId, true);
}

// One list for both directions, chosen by the table passed in, which keeps Store and Restore in
// step. The names are the keys of existing saves, so a renamed one no longer finds its value.
void Location::Persist(SaveTable table)
{
    table.Field("state", m_State, m_State);
    table.Field("victory_count", m_TotalVictoryCount, m_TotalVictoryCount);
    table.Field("defeat_count", m_TotalDefeatCount, m_TotalDefeatCount);
    table.Field("current_level_victory_count", m_CurrentLevelVictoryCount, m_CurrentLevelVictoryCount);
    table.Field("current_level_index", m_CurrentLevelParametersIndex, m_CurrentLevelParametersIndex);
    table.Record("opponent", *m_Opponent);
    table.Record("victory_condition", *m_VictoryCondition);
    table.Field("elapsed", m_ElapsedTime, m_ElapsedTime);
    table.Field("duration", m_LifeTime, m_LifeTime);
    table.Field("start_ts", m_StartTimestamp, m_StartTimestamp);
    table.Field("finish_ts", m_FinishTimestamp, m_FinishTimestamp);
    table.Field("last_start_ts", m_LastStartTimestamp, m_LastStartTimestamp);
    table.Field("event_id", m_EventId, 0);
    table.Field("event_victory_count", m_EventVictoryCount, m_EventVictoryCount);
    table.Field("event_defeat_count", m_EventDefeatCount, m_EventDefeatCount);
    table.Record("event_items_counter", *m_EventItemsCounter);
    table.Record("event_reward_for_started_contracts", m_RewardForStartedContracts);
    table.Field("event_have_expired_contracts", m_ExpiredContractId, 0);
}

Dictionary Location::Store()
{
    // Brings the contract sum up to date while this map is still loaded; later it could no longer
    // be worked out.
    UpdateCompletedItems();
    Dictionary record;
    Persist(SaveTable::Writing(record));
    return record;
}

bool Location::Restore(const Dictionary& record)
{
    Persist(SaveTable::Reading(record));
    // The level pointer has to follow the index just read.
    RefreshLevelParameters();
    // A run restored in progress doesn't pass through Start, so its condition is activated here,
    // without the reset that would lose the restored progress.
    if (m_State == LocationState::Working)
        m_VictoryCondition->Activate();
    return true;
}

std::string Location::ToString() const
{
    const LocationItem* item = Item();
    return Format("[Location: Item={0}, State={1}, TotalVictoryCount={2}, TotalDefeatCount={3}, EventVictoryCount={4}, "
                  "EventDefeatCount={5}, CurrentLevelVictoryCount={6}, Opponent={7}, VictoryCondition={8}, "
                  "ElapsedTime={9}, LifeTime={10}, StartTimestamp={11}, FinishTimestamp={12}, LevelParameters={13}, "
                  "CurrentLevelParameters={14}, CurrentLevelParametersIndex={15}, LastStartTimestamp={16}, "
                  "Completed={17}]",
                  item ? item->ToString() : std::to_string(m_ItemId), m_State, m_TotalVictoryCount, m_TotalDefeatCount,
                  m_EventVictoryCount, m_EventDefeatCount, m_CurrentLevelVictoryCount, m_Opponent->ToString(),
                  m_VictoryCondition->ToString(), m_ElapsedTime, m_LifeTime, m_StartTimestamp, m_FinishTimestamp,
                  "vector<LocationLevelParameters>", "LocationLevelParameters", m_CurrentLevelParametersIndex,
                  m_LastStartTimestamp, Completed());
}
