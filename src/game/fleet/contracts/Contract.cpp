/*
 * Runs a contract through its states and works out its prices and rewards. The normal path is
 * Idle, Executing, WaitingForComplete, WaitingForClose, Closed; a restart goes from Idle through
 * Restarting straight to Closed. Tick drives the timed states, and paid or free rapid finishes cut
 * them short by the same closing steps. Factors follow the chosen transport while the contract is
 * idle and stay fixed afterwards, so a running contract keeps its terms. Transitions check the
 * current state and ignore calls that come at the wrong time, except ForcedClose, which closes
 * from any state.
 */
#include "game/fleet/contracts/Contract.h"

#include "base/Enum.h"
#include "base/Maths.h"
#include "base/Ranges.h"
#include "game/content/LocMan.h"
#include "game/core/time/LogicTimeManager.h"
#include "game/economy/ItemManager.h"
#include "game/economy/RapidFinish.h"
#include "game/economy/items/ResourceItem.h"
#include "game/fleet/transport/TransportProfile.h"
#include "game/gui/messages/MessageManager.h"
#include "game/gui/messages/PushMessage.h"
#include "game/services/statistics/StatisticsManager.h"

namespace
{
/// Scales the money and the resources, but neither other items nor experience.
Pay Scaled(Pay pay, float moneyFactor, auto factorOfResource)
{
    // Rounds each amount by itself: 9 at a factor of 1.2 is 10.8 and becomes 11.
    const auto scale = [](int& amount, float factor) { amount = RoundToInt(static_cast<float>(amount) * factor); };
    scale(pay.m_GameMoney, moneyFactor);
    scale(pay.m_RealMoney, moneyFactor);
    for (auto& [itemId, amount] : pay.m_Items)
        if (FindItem<ResourceItem>(itemId))
            scale(amount, factorOfResource(itemId));
    return pay.Clone();
}

Tools::ShopPurpose RapidPurpose(const ContractItem& item)
{
    return {"shop_purpose_rapid_contract", item.m_itemNameKey};
}
} // namespace

// The id and the item are read from data before it is moved from. Members are initialised in the
// order of their declaration, so m_ContractData must stay declared after those two.
Contract::Contract(ContractData data)
    : m_Id(data.m_Id), m_ItemData(FindItem<ContractItem>(data.m_ContractItemId)), m_ContractData(std::move(data))
{
    RefreshFactors();
}

float Contract::Duration() const
{
    return static_cast<float>(m_ItemData->m_duration) * m_Factors.GetResultDurationFactor();
}

bool Contract::IsTransportContract() const
{
    const TransportType type = m_ItemData->m_transportType;
    return type == TransportType::Train || type == TransportType::Water || type == TransportType::Air;
}

void Contract::ApplyTransport(const TransportProfile* profile)
{
    // A null profile clears the transport, and the factors are then worked out without one.
    if (profile)
        ApplyTransport(profile->m_engine, profile->m_wagons);
    else
        ApplyTransport(nullptr, {});
}

void Contract::ApplyTransport(Ref<TransportEngine> engine, const std::vector<Ref<TransportWagon>>& wagons)
{
    m_ContractData.SetTransport(engine, wagons);
    RefreshFactors();
}

void Contract::RefreshFactors()
{
    // Past Idle the factors are frozen, so changing the transport alters neither the reward nor
    // the duration of a contract under way.
    if (m_State == ContractState::Idle)
        m_Factors = ContractFactorsCalculator::Calculate(m_ContractData);
}

Pay Contract::GetStartPrice() const
{
    const float factor = m_Factors.GetResultStartPayFactor();
    return Scaled(GetBaseStartPrice(), factor, [&](int itemId) {
        // Items to be transferred scale like the reward, not like the price. With a start factor
        // of 0.5 and a reward factor of 2, 100 of an ordinary resource become 50, but 100 of a
        // transferred one become 200.
        return Contains(m_ItemData->m_TransferItemsIds, itemId) ? m_Factors.GetResultFixedRewardFactor() : factor;
    });
}

Pay Contract::GetFixedReward() const
{
    const float factor = m_Factors.GetResultFixedRewardFactor();
    return Scaled(m_ItemData->GetAssuredReward(), factor, [&](int) { return factor; });
}

std::optional<CityReputation> Contract::GetReputationReward() const
{
    const int city = m_ContractData.m_CityItemId;
    // GetFixedReward is virtual, so a derived contract's own reward is what counts here, with its
    // amounts already scaled.
    const int amount =
        Tools::GetReputationAmount(city, GetFixedReward().m_Items, m_Factors.GetResultReputationFactor());
    // City 0 means that the contract belongs to no city.
    if (city == 0 || amount < 1)
        return std::nullopt;
    return CityReputation{.m_CityItemId = city, .m_Amount = amount};
}

std::vector<Reward> Contract::GenerateRandomReward() const
{
    // No group is forced to pay, so the result may be empty. Each call rolls anew and reports its
    // drops to the statistics, so call it once per reward instead of using it as a query.
    const auto rewards =
        m_ItemData->m_completeRewards.CreateRandomReward(m_Factors.GetResultRandomRewardFactor(), false);
    for (const auto [itemId, amount] : rewards)
        StatisticsManager::Instance()->ReportDropRandomPart(itemId, amount);
    return rewards;
}

void Contract::SubstractAssuredRewardPart(const Pay& reward)
{
    // What remains afterwards is the excess that GetResourcesForSell offers and that Store saves.
    m_RemainingAssuredReward = Pay::Substract(m_RemainingAssuredReward, reward);
}

std::optional<ItemPrice> Contract::GetResourcesForSell() const
{
    // Only the first resource left is offered; another one comes up once this has been subtracted.
    return m_RemainingAssuredReward.GetFirstItemPrice<ResourceItem>();
}

int Contract::GetSellRewardSilver() const
{
    const auto sold = GetResourcesForSell();
    // 20 units left at 3 silver each give 60; with no resource left it is 0.
    return sold ? sold->m_Amount * FindItem<ResourceItem>(sold->m_ItemId)->m_SellPriceMoneyGame : 0;
}

void Contract::Execute()
{
    if (m_State != ContractState::Idle)
        return;
    // State and time are set before the event, so listeners see a contract that is already
    // running.
    m_State = ContractState::Executing;
    m_RemainingTime = Duration();
    OnExecuted(this);
}

void Contract::RestartContract()
{
    if (m_State != ContractState::Idle)
        return;
    m_State = ContractState::Restarting;
    // Takes the delivery time as it stands, without the factors that Duration applies.
    m_RemainingTime = static_cast<float>(m_ItemData->m_deliveryTime);
}

void Contract::Tick(float deltaTime)
{
    if (m_State != ContractState::Executing && m_State != ContractState::Restarting)
        return;
    // A disabled timer only halts the countdown: a contract whose time is already at 0 still
    // finishes below.
    if (LogicTimeManager::Instance()->ContractTimerEnabled())
        m_RemainingTime -= deltaTime;
    if (m_RemainingTime <= 0)
        m_State == ContractState::Executing ? CompleteExecution() : CompleteRestarting();
    // Also raised on the tick that finishes the contract; after an execution the time reported is
    // exactly 0.
    OnUpdateTime(m_RemainingTime);
}

void Contract::CompleteExecution()
{
    if (m_State != ContractState::Executing)
        return;
    m_State = ContractState::WaitingForComplete;
    m_RemainingTime = 0;
    // Has to precede the event, so that listeners find the reward in place.
    GenerateRemainingAssuredReward();
    OnExecutionComplete(this);
}

void Contract::CompleteRestarting()
{
    if (m_State != ContractState::Restarting)
        return;
    // A finished restart closes the contract instead of returning it to Idle, and no reward is
    // generated. It must run before the message is queued, since closing discards messages under
    // this contract's id.
    ForcedClose();
    MessageManager::Instance()->EnqueueMessage(Make<PushMessageContract>(*this, PushMessageContractType::Restart));
}

void Contract::Complete()
{
    if (m_State != ContractState::WaitingForComplete)
        return;
    m_State = ContractState::WaitingForClose;
    // A contract finished early through FreeRapidCompleteExecution gets no message about its
    // completion.
    if (!m_InstantCompletedFlag)
        MessageManager::Instance()->EnqueueMessage(Make<PushMessageContract>(*this, PushMessageContractType::Complete));
    OnComplete(this);
}

void Contract::Close()
{
    // The guarded way to close; ForcedClose itself checks nothing, so its callers must know that
    // closing is due.
    if (m_State == ContractState::WaitingForClose)
        ForcedClose();
}

void Contract::ForcedClose()
{
    m_State = ContractState::Closed;
    MessageManager::Instance()->DiscardMessage(m_Id);
    OnClose(this);
}

Pay Contract::GetRapidCompletePrice() const
{
    // The factor applies to the full price first; the time left and the whole duration are then
    // passed on to work out what is owed now.
    const Pay full = Pay::Multiply(m_ItemData->GetFastCompletePrice(), m_Factors.GetFastCompletePriceFactor());
    return Tools::EvaluateRapidPrice(full, m_RemainingTime, Duration(), m_ItemData->m_AccelerateAlwaysByMoney);
}

Pay Contract::RapidPrice() const
{
    return m_State == ContractState::Restarting ? GetRapidRestartingPrice() : GetRapidCompletePrice();
}

RapidFinish Contract::RapidFinishIn(ContractState timed) const
{
    const bool restarting = timed == ContractState::Restarting;
    // The offer is due only while the contract is in the state that was asked for, so one built
    // for a restart does not apply to an execution.
    return {.due = m_State == timed,
            .price = restarting ? GetRapidRestartingPrice() : GetRapidCompletePrice(),
            .purpose = RapidPurpose(*m_ItemData),
            .context = GameTransactionContextType::contract,
            .contextItemId = ID(),
            .report = [restarting, id = ID()](const Pay& price, int boughtGold) {
                if (restarting)
                    StatisticsManager::Instance()->ReportAirContractRefresh(price, boughtGold);
                else
                    StatisticsManager::Instance()->ReportContractAccelerate(id, price, boughtGold);
            }};
}

bool Contract::RapidCompleteExecution(bool withdrawPrice)
{
    const RapidFinish finish = RapidFinishIn(ContractState::Executing);
    // Without withdrawPrice the check is skipped, but the contract must still be executing.
    if (!finish.due || (withdrawPrice && !finish.Check(Bind(this, &Contract::Rapid))))
        return false;
    // Unchecked, as a tutorial's step, it finishes whether or not the player could pay.
    (void)finish.Take();
    return FreeRapidCompleteExecution();
}

bool Contract::FreeRapidCompleteExecution()
{
    if (m_State != ContractState::Executing)
        return false;
    // Set before the completion, so that a later Complete sees it.
    m_InstantCompletedFlag = true;
    // Raised while the contract is still Executing with its time left; CompleteExecution then
    // changes the state and raises its own event.
    OnRapidExecutionComplete(this);
    CompleteExecution();
    OnCloseRapidWindow();
    return true;
}

bool Contract::RapidRestarting()
{
    const RapidFinish finish = RapidFinishIn(ContractState::Restarting);
    // Each step runs only if the one before it succeeded, so a failed payment leaves the restart
    // running.
    return finish.Check(Bind(this, &Contract::Rapid)) && finish.Take() && FreeRapidRestarting();
}

bool Contract::FreeRapidRestarting()
{
    if (m_State != ContractState::Restarting)
        return false;
    OnRapidRestartingComplete(this);
    // Unlike CompleteRestarting, it queues no message.
    ForcedClose();
    return true;
}

std::string Contract::TitleLabel() const
{
    return LocMan::GetStr(m_State == ContractState::Restarting ? "fast_restart_contract_window_caption"
                                                               : "fast_complete_contract_window_caption");
}

std::string Contract::TimerLabel() const
{
    return LocMan::GetStr("fast_complete_contract_time_label");
}

std::string Contract::PriceLabel() const
{
    return LocMan::GetStr("fast_complete_contract_price_label");
}

void Contract::Store(Dictionary& data)
{
    // Brings the copy inside the contract data up to date before it is saved. The assignment below
    // replaces the whole dictionary, so a derived class adds its entries after calling this.
    m_ContractData.m_Id = m_Id;
    data = {{"format", STORE_VERSION_1},
            {"type", "Contract"},
            {"id", m_Id},
            {"item_id", ID()},
            {"remaining_time", m_RemainingTime},
            {"state", m_State},
            {"assured_reward", m_RemainingAssuredReward.Store()},
            {"factors", m_Factors.Store()},
            {"profile", m_ContractData.Store()}};
}

bool Contract::Restore(const Dictionary& data)
{
    // A record without a format counts as legacy.
    const int format = GetInt(data, "format", STORE_VERSION_LEGACY);
    m_Id = GetInt(data, "id", kMinInt);
    m_ItemData = FindItem<ContractItem>(GetInt(data, "item_id"));
    m_State = static_cast<ContractState>(GetInt(data, "state", -1));
    m_RemainingTime = GetFloat(data, "remaining_time");
    m_RemainingAssuredReward.Restore(GetData(data, "assured_reward"));
    // On failure the fields above have already been overwritten, so a contract that returns false
    // is not to be used.
    if (!m_ItemData || !IsDefined(m_State))
        return false;
    if (format == STORE_VERSION_LEGACY)
        return RestoreLegacy(data);
    // The factors are read back, not recalculated, which keeps the terms that the contract started
    // with.
    if (format != STORE_VERSION_1 || !m_Factors.Restore(GetData(data, "factors")))
        return false;
    m_ContractData.Restore(GetData(data, "profile"));
    // Follows the restoring of the data, so that the contract's own id prevails.
    m_ContractData.m_Id = m_Id;
    return true;
}

bool Contract::RestoreLegacy(const Dictionary& data)
{
    m_ContractData.Restore(GetData(data, "contract_data"));
    // Legacy records keep the city outside the contract data, so it is set after that has been
    // restored.
    m_ContractData.m_CityItemId = GetInt(data, "cityItemId");
    // A missing factor becomes 1, which leaves amounts and times as they are.
    m_Factors = {.TransportStartPayFactor = GetFloat(data, "start_factor", 1),
                 .TransportFixedRewardFactor = GetFloat(data, "reward_factor", 1),
                 .TransportRandomRewardFactor = GetFloat(data, "random_reward_factor", 1),
                 .TransportDurationFactor = GetFloat(data, "duration_factor_engine", 1),
                 .QuarterDurationFactor = GetFloat(data, "duration_factor_quarter", 1),
                 .QuarterReputationFactor = GetFloat(data, "rep_factor_quarter", 1),
                 .RouteDurationFactor = GetFloat(data, "duration_factor", 1)};
    // Legacy records hold the time of a restart under its own key; when above 0 it replaces the
    // remaining time read earlier.
    if (const float restartTime = GetFloat(data, "restart_remain_time"); restartTime > 0)
        m_RemainingTime = restartTime;
    // Rejects a record without an id, which Restore has turned into kMinInt.
    return m_Id >= 0;
}
