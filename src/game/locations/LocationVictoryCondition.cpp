/*
 * Decides when a run is over and who won it, by comparing the player's amount of one resource with
 * a target, the rival's amount or the time left. The base class guards the life of a run: Reset
 * comes before Activate, ticks count only until Deactivate, and each kind fills in the hooks. The
 * amount either copies the slot's stock or counts what the slot's events report, and checks,
 * results, infos and records are all taken from that one number. FinaleUpdateAmount may raise it
 * once the run has been deactivated.
 */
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

// Reads back what ToJsonObject writes, so the four keys have to stay the same in both.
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
    // A running condition ignores the call, so the progress of a run can't be wiped halfway.
    if (!m_Active)
        OnReset();
}

void LocationVictoryCondition::Activate()
{
    // The flag is swapped before the hook runs, and a second call stops here. Without that a
    // counting kind would subscribe twice and count each received item double.
    if (std::exchange(m_Active, true))
        return;
    OnActivated();
}

void LocationVictoryCondition::Deactivate()
{
    // Deactivating twice, or without a run, does nothing. The condition already counts as inactive
    // when the hook runs.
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
    // Only the pointer is kept, so the parameters have to live as long as the condition may read
    // them. The new level is in place before the hook is called, and null is a valid value.
    if (std::exchange(m_LevelParameters, levelParameters) != levelParameters)
        OnLevelParametersChanged(levelParameters);
}

// The key is kept as a view, not copied, so it has to outlive the condition; the kinds below pass
// string literals.
LocationVictoryConditionResource::LocationVictoryConditionResource(int resourceItemId, Ref<InventorySlot> slot,
                                                                   int targetAmount, std::string_view amountKey,
                                                                   bool followsSlot)
    : m_ResourceItemId(resourceItemId), m_PlayerResourceSlot(std::move(slot)), m_TargetAmount(targetAmount),
      m_AmountKey(amountKey), m_FollowsSlot(followsSlot)
{}

void LocationVictoryConditionResource::FollowSlot()
{
    // Without a slot the amount stays as it is, so a restored value is not overwritten with zero
    // on a map that is not loaded.
    if (m_FollowsSlot && m_PlayerResourceSlot)
        m_PlayerAmount = m_PlayerResourceSlot->Amount();
}

void LocationVictoryConditionResource::OnTick(float)
{
    FollowSlot();
}

void LocationVictoryConditionResource::OnReset()
{
    // For a kind that follows the slot this zero lasts only until the next reading; for a counting
    // kind it is the start of the count.
    m_PlayerAmount = 0;
}

bool LocationVictoryConditionResource::CheckCompletion() const
{
    return m_PlayerAmount >= m_TargetAmount;
}

LocationVictoryCompletionResult LocationVictoryConditionResource::GetCompletionResult() const
{
    // The same comparison as in CheckCompletion, for runs that end some other way too: with a
    // target of 50, 49 is lost and 50 is won.
    return m_PlayerAmount < m_TargetAmount ? LocationVictoryCompletionResult::Defeat
                                           : LocationVictoryCompletionResult::Victory;
}

// Once the run is over the slot no longer counts: re-reading it would drop what the running contracts added at the end.

Dictionary LocationVictoryConditionResource::Store()
{
    if (Active())
        FollowSlot();
    // The target is not stored; it comes from the constructor again.
    return {{std::string(m_AmountKey), m_PlayerAmount}};
}

bool LocationVictoryConditionResource::Restore(const Dictionary& record)
{
    m_PlayerAmount = GetInt(record, m_AmountKey);
    return true;
}

LocationVictoryConditionInfo LocationVictoryConditionResource::GetInfo()
{
    return {.m_PlayerResourceAmount = m_PlayerAmount, .m_TargetResourceAmount = m_TargetAmount};
}

void LocationVictoryConditionResource::AddContractsReward(const Pay& completedContractsReward)
{
    // The first entry of the resource in the reward.
    const auto found = std::ranges::find(completedContractsReward.m_Items, m_ResourceItemId, &ItemPrice::m_ItemId);
    // A reward without the resource changes nothing. With 40 counted and an entry of 15, the
    // amount becomes 55.
    if (found != completedContractsReward.m_Items.end())
        m_PlayerAmount += found->m_Amount;
}

// More of the resource than the rival when the time is up.

LocationVictoryConditionResourceAmountGreater::LocationVictoryConditionResourceAmountGreater(
    int resourceItemId, Ref<InventorySlot> slot, Ptr<LocationOpponent> opponent, float duration)
    : LocationVictoryConditionResource(resourceItemId, std::move(slot), 0, "player_resource_amount", true),
      m_Duration(duration), m_Opponent(std::move(opponent))
{}

void LocationVictoryConditionResourceAmountGreater::OnReset()
{
    // The time left starts at 0, which CheckCompletion takes for a finished run, so a reset or a
    // restore has to come before the first check.
    LocationVictoryConditionResource::OnReset();
    m_RemainingTime = m_Duration;
}

void LocationVictoryConditionResourceAmountGreater::OnTick(float deltaTime)
{
    // Stops at zero: a tick of 0.5 with 0.3 left gives 0, not -0.2.
    m_RemainingTime = std::max(0.0f, m_RemainingTime - deltaTime);
    // Read on the last tick as well, so the result is judged by the stock at the moment the time
    // runs out.
    FollowSlot();
}

bool LocationVictoryConditionResourceAmountGreater::CheckCompletion() const
{
    // Only the clock ends this run. The base class's check would be true at once, since this kind
    // passes it a target of 0.
    return m_RemainingTime <= 0;
}

LocationVictoryCompletionResult LocationVictoryConditionResourceAmountGreater::GetCompletionResult() const
{
    // A tie goes to the rival.
    return m_Opponent->ResourceAmount() >= m_PlayerAmount ? LocationVictoryCompletionResult::Defeat
                                                          : LocationVictoryCompletionResult::Victory;
}

Dictionary LocationVictoryConditionResourceAmountGreater::Store()
{
    Dictionary record{{"remaining_time", m_RemainingTime}};
    // The base class's record is merged into this one, and its Store also reads the slot again
    // while the run is active. Both therefore share one set of keys, which must not clash.
    for (auto& [key, value] : LocationVictoryConditionResource::Store())
        record.Append(key, std::move(value));
    return record;
}

bool LocationVictoryConditionResourceAmountGreater::Restore(const Dictionary& record)
{
    m_RemainingTime = GetFloat(record, "remaining_time");
    return LocationVictoryConditionResource::Restore(record);
}

LocationVictoryConditionInfo LocationVictoryConditionResourceAmountGreater::GetInfo()
{
    // The duration is the full length of the run, not the time left, and the target stays 0
    // because this kind has none.
    return {.m_PlayerResourceAmount = m_PlayerAmount,
            .m_OpponentResourceAmount = m_Opponent->ResourceAmount(),
            .m_Duration = m_Duration};
}

std::string LocationVictoryConditionResourceAmountGreater::ToString() const
{
    return Format("[ResourseAmountGreaterThanOpponentCondition: Duration={0}, RemainingTime={1}, "
                  "CachedPlayerResourceAmount={2}]",
                  m_Duration, m_RemainingTime, m_PlayerAmount);
}

// The target before the rival.

LocationVictoryConditionResourceAmountFaster::LocationVictoryConditionResourceAmountFaster(
    int resourceItemId, int targetAmount, Ref<InventorySlot> slot, Ptr<LocationOpponent> opponent)
    : LocationVictoryConditionResource(resourceItemId, std::move(slot), targetAmount, "player_resource_amount", true),
      m_Opponent(std::move(opponent))
{}

bool LocationVictoryConditionResourceAmountFaster::CheckCompletion() const
{
    // The rival reaching the target ends the run too, even with the player still short of it.
    return LocationVictoryConditionResource::CheckCompletion() || m_Opponent->ResourceAmount() >= m_TargetAmount;
}

// The two amounts are compared before the target is. With a target of 50, 60 against the rival's
// 70 is lost although both have reached it, 60 against 60 is won, and 40 against 30 is lost in the
// base class's check.
LocationVictoryCompletionResult LocationVictoryConditionResourceAmountFaster::GetCompletionResult() const
{
    // Both at the target in one tick: a tie goes to the player.
    return m_PlayerAmount < m_Opponent->ResourceAmount() ? LocationVictoryCompletionResult::Defeat
                                                         : LocationVictoryConditionResource::GetCompletionResult();
}

LocationVictoryConditionInfo LocationVictoryConditionResourceAmountFaster::GetInfo()
{
    // The duration stays 0, as this kind has no time limit of its own.
    LocationVictoryConditionInfo info = LocationVictoryConditionResource::GetInfo();
    info.m_OpponentResourceAmount = m_Opponent->ResourceAmount();
    return info;
}

std::string LocationVictoryConditionResourceAmountFaster::ToString() const
{
    return Format("[FastestResourseCondition: TargetResourceAmount={0}, CachedPlayerResourceAmount={1}]",
                  m_TargetAmount, m_PlayerAmount);
}

// Receive a number of the resource.

LocationVictoryConditionGetItem::LocationVictoryConditionGetItem(int resourceItemId, int counterTarget,
                                                                 Ref<InventorySlot> slot, bool trackRemovals)
    : LocationVictoryConditionResource(resourceItemId, std::move(slot), counterTarget, "counter", false),
      m_TrackRemovals(trackRemovals)
{}

// Counts changes instead of reading the stock, so what the slot held before the run doesn't
// matter. The count goes on from the current amount, be it reset or restored. This kind passes
// false for following the slot, or each tick would replace the count with the stock.
void LocationVictoryConditionGetItem::OnActivated()
{
    if (!m_PlayerResourceSlot)
        return;
    m_PlayerResourceSlot->OnItemAdd.Add(this,
                                        [this](const Ref<InventorySlot>&, int amount) { m_PlayerAmount += amount; });
    // Receiving 10 and then spending 4 leaves the counter at 6 with removals tracked, and at 10
    // without.
    if (m_TrackRemovals)
        m_PlayerResourceSlot->OnItemRemove.Add(
            this, [this](const Ref<InventorySlot>&, int amount) { m_PlayerAmount -= amount; });
}

void LocationVictoryConditionGetItem::OnDeactivated()
{
    if (!m_PlayerResourceSlot)
        return;
    // The condition itself is the key under which its handlers were added. Taking them off keeps
    // items received between two runs out of the count.
    m_PlayerResourceSlot->OnItemAdd.RemoveAll(this);
    m_PlayerResourceSlot->OnItemRemove.RemoveAll(this);
}

void LocationVictoryConditionGetItem::FinaleUpdateAmount(const Pay& completedContractsReward)
{
    AddContractsReward(completedContractsReward);
}

// Hold an amount of the resource.

LocationVictoryConditionReachItemAmount::LocationVictoryConditionReachItemAmount(int resourceItemId, int targetAmount,
                                                                                 Ref<InventorySlot> slot)
    : LocationVictoryConditionResource(resourceItemId, std::move(slot), targetAmount, "amount", true)
{}

// The target ends the run early, but the smallest reward decides the result. With a target of 100
// and a first reward at 30, a run that stops at 30 is won and one at 29 is lost. Without level
// parameters or a reward the bar is 0, which an empty stock passes.
LocationVictoryCompletionResult LocationVictoryConditionReachItemAmount::GetCompletionResult() const
{
    // A run that ends by time is still won with the first reward's amount.
    const LocationLevelReward* least = LevelParameters() ? LevelParameters()->FindRewardWithMinPlayerValue() : nullptr;
    return m_PlayerAmount < (least ? least->m_RequiredPlayerValue : 0) ? LocationVictoryCompletionResult::Defeat
                                                                       : LocationVictoryCompletionResult::Victory;
}

LocationVictoryConditionInfo LocationVictoryConditionReachItemAmount::GetInfo()
{
    // Reads the stock afresh during a run, so the info doesn't lag behind the last tick.
    // Afterwards the amount is left alone, as it may include the contracts' share.
    if (Active())
        FollowSlot();
    return LocationVictoryConditionResource::GetInfo();
}

// Has to come after Deactivate: while the run is active, the next reading of the slot would
// overwrite what is added here.
void LocationVictoryConditionReachItemAmount::FinaleUpdateAmount(const Pay& completedContractsReward)
{
    AddContractsReward(completedContractsReward);
}

// For a condition type that the game does not know.

int LocationVictoryConditionStub::PlayerValue() const
{
    return 0;
}

bool LocationVictoryConditionStub::CheckCompletion() const
{
    // Over at once, and together with the fixed defeat below this keeps an unknown type from
    // running on without end or paying a win.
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
    // Store writes nothing, so there is nothing to read back; the other kinds return true here.
    return false;
}

LocationVictoryConditionInfo LocationVictoryConditionStub::GetInfo()
{
    return {};
}
