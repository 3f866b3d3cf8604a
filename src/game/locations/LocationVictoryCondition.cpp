#include "game/locations/LocationVictoryCondition.h"

#include "base/Convert.h"
#include "base/Format.h"
#include "game/economy/inventory/InventorySlot.h"
#include "game/economy/items/LocationItem.h"
#include "game/locations/LocationOpponent.h"

#include <algorithm>

Dictionary LocationVictoryConditionInfo::ToJsonObject() const
{
    return {{"player_resource_amount", m_PlayerResourceAmount},
            {"opponent_resource_amount", m_OpponentResourceAmount},
            {"target_resource_amount", m_TargetResourceAmount},
            {"duration", m_Duration}};
}

LocationVictoryConditionInfo LocationVictoryConditionInfo::ParseJsonObject(const Dictionary& data)
{
    return {.m_PlayerResourceAmount = RequiredInt(data, "player_resource_amount"),
            .m_OpponentResourceAmount = RequiredInt(data, "opponent_resource_amount"),
            .m_TargetResourceAmount = RequiredInt(data, "target_resource_amount"),
            .m_Duration = Convert::ToFloat(Required(data, "duration"))};
}

std::string LocationVictoryCondition::ToString() const
{
    return ClassName();
}

void LocationVictoryCondition::Reset()
{
    if (!m_Active)
        OnReset();
}

void LocationVictoryCondition::Activate()
{
    if (std::exchange(m_Active, true))
        return;
    OnActivated();
}

void LocationVictoryCondition::Deactivate()
{
    if (!std::exchange(m_Active, false))
        return;
    OnDeactivated();
}

void LocationVictoryCondition::Tick(float deltaTime)
{
    if (m_Active)
        OnTick(deltaTime);
}

void LocationVictoryCondition::SetLevelParameters(const LocationLevelParameters* levelParameters)
{
    if (std::exchange(m_LevelParameters, levelParameters) != levelParameters)
        OnLevelParametersChanged(levelParameters);
}

LocationVictoryConditionResource::LocationVictoryConditionResource(int resourceItemId, Ref<InventorySlot> slot)
    : m_ResourceItemId(resourceItemId), m_PlayerResourceSlot(std::move(slot))
{}

int LocationVictoryConditionResource::SlotAmount(int cached) const
{
    return m_PlayerResourceSlot ? m_PlayerResourceSlot->Amount() : cached;
}

namespace
{
/// What the contracts that still run will bring of the resource: the first entry of it in the reward.
int AmountOf(const Pay& reward, int resourceItemId)
{
    const auto found = std::ranges::find(reward.m_Items, resourceItemId, &ItemPrice::m_ItemId);
    return found == reward.m_Items.end() ? 0 : found->m_Amount;
}
} // namespace

// More of the resource than the rival when the time is up.

LocationVictoryConditionResourceAmountGreater::LocationVictoryConditionResourceAmountGreater(
    int resourceItemId, Ref<InventorySlot> slot, Ptr<LocationOpponent> opponent, float duration)
    : LocationVictoryConditionResource(resourceItemId, std::move(slot)), m_Duration(duration),
      m_Opponent(std::move(opponent))
{}

int LocationVictoryConditionResourceAmountGreater::PlayerValue() const
{
    return m_PlayerResourceAmount;
}

void LocationVictoryConditionResourceAmountGreater::OnReset()
{
    m_PlayerResourceAmount = 0;
    m_RemainingTime = m_Duration;
}

void LocationVictoryConditionResourceAmountGreater::OnTick(float deltaTime)
{
    m_RemainingTime = std::max(0.0f, m_RemainingTime - deltaTime);
    m_PlayerResourceAmount = SlotAmount(m_PlayerResourceAmount);
}

bool LocationVictoryConditionResourceAmountGreater::CheckCompletion() const
{
    return m_RemainingTime <= 0;
}

LocationVictoryCompletionResult LocationVictoryConditionResourceAmountGreater::GetCompletionResult() const
{
    // A tie goes to the rival.
    return m_Opponent->ResourceAmount() >= m_PlayerResourceAmount ? LocationVictoryCompletionResult::Defeat
                                                                  : LocationVictoryCompletionResult::Victory;
}

Dictionary LocationVictoryConditionResourceAmountGreater::Store()
{
    if (Active())
        m_PlayerResourceAmount = SlotAmount(m_PlayerResourceAmount);
    return {{"remaining_time", m_RemainingTime}, {"player_resource_amount", m_PlayerResourceAmount}};
}

bool LocationVictoryConditionResourceAmountGreater::Restore(const Dictionary& record)
{
    m_RemainingTime = GetFloat(record, "remaining_time");
    m_PlayerResourceAmount = GetInt(record, "player_resource_amount");
    return true;
}

LocationVictoryConditionInfo LocationVictoryConditionResourceAmountGreater::GetInfo()
{
    return {.m_PlayerResourceAmount = m_PlayerResourceAmount,
            .m_OpponentResourceAmount = m_Opponent->ResourceAmount(),
            .m_Duration = m_Duration};
}

std::string LocationVictoryConditionResourceAmountGreater::ToString() const
{
    return Format("[ResourseAmountGreaterThanOpponentCondition: Duration={0}, RemainingTime={1}, "
                  "CachedPlayerResourceAmount={2}]",
                  m_Duration, m_RemainingTime, m_PlayerResourceAmount);
}

// The target before the rival.

LocationVictoryConditionResourceAmountFaster::LocationVictoryConditionResourceAmountFaster(
    int resourceItemId, int targetAmount, Ref<InventorySlot> slot, Ptr<LocationOpponent> opponent)
    : LocationVictoryConditionResource(resourceItemId, std::move(slot)), m_TargetResourceAmount(targetAmount),
      m_Opponent(std::move(opponent))
{}

int LocationVictoryConditionResourceAmountFaster::PlayerValue() const
{
    return m_PlayerResourceAmount;
}

void LocationVictoryConditionResourceAmountFaster::OnReset()
{
    m_PlayerResourceAmount = 0;
}

void LocationVictoryConditionResourceAmountFaster::OnTick(float)
{
    m_PlayerResourceAmount = SlotAmount(m_PlayerResourceAmount);
}

bool LocationVictoryConditionResourceAmountFaster::CheckCompletion() const
{
    return m_PlayerResourceAmount >= m_TargetResourceAmount || m_Opponent->ResourceAmount() >= m_TargetResourceAmount;
}

LocationVictoryCompletionResult LocationVictoryConditionResourceAmountFaster::GetCompletionResult() const
{
    // Both at the target in one tick: a tie goes to the player.
    return m_PlayerResourceAmount < m_TargetResourceAmount || m_PlayerResourceAmount < m_Opponent->ResourceAmount()
               ? LocationVictoryCompletionResult::Defeat
               : LocationVictoryCompletionResult::Victory;
}

Dictionary LocationVictoryConditionResourceAmountFaster::Store()
{
    if (Active())
        m_PlayerResourceAmount = SlotAmount(m_PlayerResourceAmount);
    return {{"player_resource_amount", m_PlayerResourceAmount}};
}

bool LocationVictoryConditionResourceAmountFaster::Restore(const Dictionary& record)
{
    m_PlayerResourceAmount = GetInt(record, "player_resource_amount");
    return true;
}

LocationVictoryConditionInfo LocationVictoryConditionResourceAmountFaster::GetInfo()
{
    return {.m_PlayerResourceAmount = m_PlayerResourceAmount,
            .m_OpponentResourceAmount = m_Opponent->ResourceAmount(),
            .m_TargetResourceAmount = m_TargetResourceAmount};
}

std::string LocationVictoryConditionResourceAmountFaster::ToString() const
{
    return Format("[FastestResourseCondition: TargetResourceAmount={0}, CachedPlayerResourceAmount={1}]",
                  m_TargetResourceAmount, m_PlayerResourceAmount);
}

// Receive a number of the resource.

LocationVictoryConditionGetItem::LocationVictoryConditionGetItem(int resourceItemId, int counterTarget,
                                                                 Ref<InventorySlot> slot, bool trackRemovals)
    : LocationVictoryConditionResource(resourceItemId, std::move(slot)), m_CounterTarget(counterTarget),
      m_TrackRemovals(trackRemovals)
{}

int LocationVictoryConditionGetItem::PlayerValue() const
{
    return m_Counter;
}

void LocationVictoryConditionGetItem::OnReset()
{
    m_Counter = 0;
}

void LocationVictoryConditionGetItem::OnActivated()
{
    if (!m_PlayerResourceSlot)
        return;
    m_PlayerResourceSlot->OnItemAdd.Add(this, [this](const Ref<InventorySlot>&, int amount) { m_Counter += amount; });
    if (m_TrackRemovals)
        m_PlayerResourceSlot->OnItemRemove.Add(this,
                                               [this](const Ref<InventorySlot>&, int amount) { m_Counter -= amount; });
}

void LocationVictoryConditionGetItem::OnDeactivated()
{
    if (!m_PlayerResourceSlot)
        return;
    m_PlayerResourceSlot->OnItemAdd.RemoveAll(this);
    m_PlayerResourceSlot->OnItemRemove.RemoveAll(this);
}

bool LocationVictoryConditionGetItem::CheckCompletion() const
{
    return m_Counter >= m_CounterTarget;
}

LocationVictoryCompletionResult LocationVictoryConditionGetItem::GetCompletionResult() const
{
    return m_Counter < m_CounterTarget ? LocationVictoryCompletionResult::Defeat
                                       : LocationVictoryCompletionResult::Victory;
}

Dictionary LocationVictoryConditionGetItem::Store()
{
    return {{"counter", m_Counter}};
}

bool LocationVictoryConditionGetItem::Restore(const Dictionary& record)
{
    m_Counter = GetInt(record, "counter");
    return true;
}

LocationVictoryConditionInfo LocationVictoryConditionGetItem::GetInfo()
{
    return {.m_PlayerResourceAmount = m_Counter, .m_TargetResourceAmount = m_CounterTarget};
}

void LocationVictoryConditionGetItem::FinaleUpdateAmount(const Pay& completedContractsReward)
{
    m_Counter += AmountOf(completedContractsReward, m_ResourceItemId);
}

// Hold an amount of the resource.

LocationVictoryConditionReachItemAmount::LocationVictoryConditionReachItemAmount(int resourceItemId, int targetAmount,
                                                                                 Ref<InventorySlot> slot)
    : LocationVictoryConditionResource(resourceItemId, std::move(slot)), m_TargetAmount(targetAmount)
{}

int LocationVictoryConditionReachItemAmount::PlayerValue() const
{
    return m_CurrentAmount;
}

void LocationVictoryConditionReachItemAmount::OnReset()
{
    m_CurrentAmount = 0;
}

void LocationVictoryConditionReachItemAmount::OnTick(float)
{
    m_CurrentAmount = SlotAmount(m_CurrentAmount);
}

bool LocationVictoryConditionReachItemAmount::CheckCompletion() const
{
    return m_CurrentAmount >= m_TargetAmount;
}

LocationVictoryCompletionResult LocationVictoryConditionReachItemAmount::GetCompletionResult() const
{
    // A run that ends by time is still won with the first reward's amount.
    const LocationLevelReward* least = LevelParameters() ? LevelParameters()->FindRewardWithMinPlayerValue() : nullptr;
    return m_CurrentAmount < (least ? least->m_RequiredPlayerValue : 0) ? LocationVictoryCompletionResult::Defeat
                                                                        : LocationVictoryCompletionResult::Victory;
}

// Once the run is over the slot no longer counts: re-reading it would drop what the running contracts added at the end.

Dictionary LocationVictoryConditionReachItemAmount::Store()
{
    if (Active())
        m_CurrentAmount = SlotAmount(m_CurrentAmount);
    return {{"amount", m_CurrentAmount}};
}

bool LocationVictoryConditionReachItemAmount::Restore(const Dictionary& record)
{
    m_CurrentAmount = GetInt(record, "amount");
    return true;
}

LocationVictoryConditionInfo LocationVictoryConditionReachItemAmount::GetInfo()
{
    if (Active())
        m_CurrentAmount = SlotAmount(m_CurrentAmount);
    return {.m_PlayerResourceAmount = m_CurrentAmount, .m_TargetResourceAmount = m_TargetAmount};
}

void LocationVictoryConditionReachItemAmount::FinaleUpdateAmount(const Pay& completedContractsReward)
{
    m_CurrentAmount += AmountOf(completedContractsReward, m_ResourceItemId);
}

// For a condition type that the game does not know.

int LocationVictoryConditionStub::PlayerValue() const
{
    return 0;
}

bool LocationVictoryConditionStub::CheckCompletion() const
{
    return true;
}

LocationVictoryCompletionResult LocationVictoryConditionStub::GetCompletionResult() const
{
    return LocationVictoryCompletionResult::Defeat;
}

Dictionary LocationVictoryConditionStub::Store()
{
    return {};
}

bool LocationVictoryConditionStub::Restore(const Dictionary&)
{
    return false;
}

LocationVictoryConditionInfo LocationVictoryConditionStub::GetInfo()
{
    return {};
}
