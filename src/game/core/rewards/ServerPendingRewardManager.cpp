/*
 * Polls the server on a timer, applies the rewards in each answer and reports the accepted ids
 * with the next request. Tick() runs the timer down to Refresh(), whose command comes back to
 * OnAnswer(), and that passes each acceptable reward to Apply(). The list of accepted ids ties the
 * rounds together: an id enters it on acceptance and leaves it once a request that carried it has
 * succeeded. The list is stored and restored, so that it outlasts a restart.
 */
#include "game/core/rewards/ServerPendingRewardManager.h"

#include "engine/scene/Fields.h"
#include "game/content/GameConfig.h"
#include "game/core/GameManager.h"
#include "game/core/commands/GameCommands.h"
#include "game/core/commands/ServerCommandTransport.h"
#include "game/core/rewards/ServerPendingReward.h"
#include "game/economy/Tools.h"
#include "game/gui/rewards/UIDailyRewardWindowContext.h"
#include "game/gui/rewards/UIPurchaseCompleteWindowExContext.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/locations/ReputationEventManager.h"

#include <algorithm>

REGISTER_CLASS(ServerPendingRewardManager);

namespace
{
constexpr const char* kAcceptedRewardsKey = "accepted_rewards";
constexpr const char* kDailyRewardWindow = "UIDailyRewardWindow";

/// The window gives the bonus and accepts it. Until then every answer brings it again.
void OfferDailyBonus(const Ptr<ServerPendingRewardDailyBonus>& bonus)
{
    WindowsManager& windows = *WindowsManager::Instance();
    // Without this check, a player who leaves the window open would find another copy queued
    // behind it after the next answer.
    if (!windows.IsWindowExistsOrEqueued(kDailyRewardWindow))
        windows.EnqueueWindow(kDailyRewardWindow, Make<UIDailyRewardWindowContext>(bonus));
}
} // namespace

std::optional<AcceptedServerPendingReward> AcceptedServerPendingReward::Restore(const Dictionary& data)
{
    // Stays empty when the id is missing or does not convert, so one bad record does not keep the
    // manager from reading the others.
    std::optional<AcceptedServerPendingReward> result;
    Guarded("AcceptedServerPendingReward", [&] { result = {Convert::ToLong(Required(data, "id"))}; });
    return result;
}

void ServerPendingRewardManager::OnPause(bool paused)
{
    // The next Tick() then asks at once, and the answer may offer a bonus that had been put off.
    if (!paused)
        m_RefreshTimer = m_DailyBonusPutOff = 0;
}

void ServerPendingRewardManager::Tick(float deltaTime)
{
    // Runs on below zero, which Apply() reads as no longer put off.
    m_DailyBonusPutOff -= deltaTime;
    m_RefreshTimer -= deltaTime;
    if (m_RefreshTimer > 0)
        return;
    // Set even if Refresh() then returns early, so a refused try is repeated an interval later and
    // not on each tick.
    m_RefreshTimer = LARGE_REFRESH_INTERVAL;
    Refresh();
}

void ServerPendingRewardManager::Refresh()
{
    if (m_ProcessingLockEnabled || m_ActiveCommand)
        return;
    // The command gets its own copy of the ids, so OnAnswer() can tell what this request carried
    // from what was accepted since.
    std::vector<std::int64_t> ids;
    std::ranges::transform(m_AcceptedRewards, std::back_inserter(ids), &AcceptedServerPendingReward::Id);
    m_ActiveCommand = Make<ServerPendingRewardCommand>(std::move(ids));
    ServerCommandTransport::Instance()->EnqueueCommand(m_ActiveCommand, this, &ServerPendingRewardManager::OnAnswer);
}

bool ServerPendingRewardManager::IsRewardAccepable(std::int64_t id) const
{
    return !m_ProcessingLockEnabled && std::ranges::count(m_AcceptedRewards, id, &AcceptedServerPendingReward::Id) == 0;
}

void ServerPendingRewardManager::AcceptServerPendingReward(const ServerPendingReward& reward)
{
    if (!IsRewardAccepable(reward.Id()))
        return;
    m_AcceptedRewards.push_back({reward.Id()});
    // Each acceptance starts the 5 seconds again, so several in quick succession go out in one
    // report.
    m_RefreshTimer = SMALL_REFRESH_INTERVAL;
}

void ServerPendingRewardManager::OnAnswer(const ServerPendingRewardCommand& command)
{
    // After a failure, or with the lock on, the accepted ids stay listed and go out again with the
    // next request.
    if (!m_ProcessingLockEnabled && command.Succeded())
    {
        std::vector<Ptr<ServerPendingReward>> rewards = command.PendingRewards();
        std::ranges::stable_sort(rewards, {}, [](const auto& reward) { return reward->Id(); });
        // Whether a reward is acceptable is asked anew each time, because applying one may turn
        // the lock on or accept an id that appears twice. Of common rewards 7, 7 and 9, the second
        // 7 is skipped. The guard keeps one failure from costing the rest.
        for (const Ptr<ServerPendingReward>& reward : rewards)
            if (IsRewardAccepable(reward->Id()))
                Guarded(*this, [&] { Apply(reward); });

        // What was accepted while this request was under way goes with the next one.
        std::erase_if(m_AcceptedRewards, [&](const AcceptedServerPendingReward& accepted) {
            // If the request carried 4 and 5 and 6 was accepted meanwhile, 6 remains.
            return std::ranges::count(command.AcceptedRewardIds(), accepted.Id) > 0;
        });
    }
    // Cleared last, so that a Refresh() called while rewards are being applied sends no second
    // request.
    m_ActiveCommand = nullptr;
}

void ServerPendingRewardManager::Apply(const Ptr<ServerPendingReward>& reward)
{
    if (GameManager::Instance()->Configuration().LogExtraInfo)
        Log::Info("ServerPendingRewardManager::Apply{0} reward={1}", EnumName(reward->Type()), reward->ToString());
    // Nothing has been accepted yet, so the server goes on holding the reward and a later answer
    // brings it again.
    if (!GameManager::IsOnMainMap())
        return;
    switch (reward->Type())
    {
        using enum ServerPendingRewardType;
    case Common: return Give(*reward, GameTransactionContextType::ServerCommonReward);
    case SupportTeam: return Give(*reward, GameTransactionContextType::ServerSupportTeam);
    case Mat: return Give(*reward, GameTransactionContextType::ServerMatReward);
    case DailyBonus:
        // If the bonus is put away 20 seconds before the next request, that answer finds about 40
        // seconds left and skips it; the one a minute later offers it.
        if (m_DailyBonusPutOff <= 0)
            OfferDailyBonus(reward.As<ServerPendingRewardDailyBonus>());
        return;
    case ReputationLeaderboard:
        return ReputationEventManager::Instance()->RegisterPendingReward(
            reward.As<ServerPendingRewardReputationLeaderboard>());
    }
}

void ServerPendingRewardManager::Give(const ServerPendingReward& reward, GameTransactionContextType context)
{
    // Accepted first: a deposit that throws half-way, or starts a tutorial and with it the lock, must not be repeated.
    AcceptServerPendingReward(reward);
    Tools::Deposit(reward.GetPay(), context, 0, true);
    // A reward with nothing in it is still accepted, which stops the server repeating it, but it
    // opens no window.
    if (!reward.GetPay().IsEmpty())
        WindowsManager::Instance()->OpenUnaskedWindow("UIPurchaseCompleteWindowEx",
                                                      UIPurchaseCompleteWindowExContext{reward.GetPay()}, true);
}

void ServerPendingRewardManager::Store(Dictionary& data)
{
    List records;
    for (const AcceptedServerPendingReward& accepted : m_AcceptedRewards)
        records.emplace_back(accepted.Store());
    data[kAcceptedRewardsKey] = std::move(records);
}

bool ServerPendingRewardManager::Restore(const Dictionary& data)
{
    for (const Dictionary& record : GetRecords(data, kAcceptedRewardsKey))
        if (const auto accepted = AcceptedServerPendingReward::Restore(record))
            m_AcceptedRewards.push_back(*accepted);
    return true;
}
