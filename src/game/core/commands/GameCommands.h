#pragma once

#include "game/common/Pay.h"
#include "game/common/ServerRecords.h"
#include "game/core/commands/ServerCommand.h"

class ServerPendingReward;

/// Asks what the server wants the game to know at a start or a resume.
class GameResumeCommand final : public ServerCommand
{
public:
    GameResumeCommand() : ServerCommand("game.resume") {}

    [[nodiscard]] const std::vector<LocationServerProfile>& LocationServerProfiles() const { return m_Locations; }
    /// The server does not change the offer wall's limits.
    [[nodiscard]] std::vector<FyberOfferParameters> VideoOffers() const { return {}; }
    [[nodiscard]] bool ShowFeedbackWindowToUser() const { return m_ShowFeedbackWindowToUser; }

private:
    void OnRequestSucceeded(const Dictionary& payload) override;

    std::vector<LocationServerProfile> m_Locations;
    bool m_ShowFeedbackWindowToUser = false;
};

/// Reports the rewards that have been applied and fetches those that wait. One bad entry fails the whole answer.
class ServerPendingRewardCommand final : public ServerCommand
{
public:
    explicit ServerPendingRewardCommand(std::vector<std::int64_t> acceptedRewardIds)
        : ServerCommand("game.pending_reward", {{"accepted_reward_ids", ToList(acceptedRewardIds)}}),
          m_AcceptedRewardIds(std::move(acceptedRewardIds))
    {}

    [[nodiscard]] const std::vector<std::int64_t>& AcceptedRewardIds() const { return m_AcceptedRewardIds; }
    [[nodiscard]] const std::vector<Ptr<ServerPendingReward>>& PendingRewards() const { return m_PendingRewards; }
    [[nodiscard]] bool Succeded() const { return m_Succeded; }

private:
    void OnRequestSucceeded(const Dictionary& payload) override;

    std::vector<std::int64_t> m_AcceptedRewardIds;
    std::vector<Ptr<ServerPendingReward>> m_PendingRewards;
    bool m_Succeded = false;
};

/// Has the server prepare the day's bonus, which then arrives as a pending reward.
class DailyRewardCommand final : public ServerCommand
{
public:
    DailyRewardCommand() : ServerCommand("user.daily_bonus") {}
};

class RedeemPromocodeCommand final : public ServerCommand
{
public:
    explicit RedeemPromocodeCommand(const std::string& promocode)
        : ServerCommand("promo.redeem", {{"promo_code", promocode}}), m_Promocode(promocode)
    {}

    [[nodiscard]] const std::string& Promocode() const { return m_Promocode; }
    /// Empty unless the code was good.
    [[nodiscard]] const Pay& Reward() const { return m_Reward; }

private:
    void OnRequestSucceeded(const Dictionary& payload) override;

    std::string m_Promocode;
    Pay m_Reward;
};

/// Sends the player's rating and comment.
class SaveFeedbackCommand final : public AcknowledgedCommand
{
public:
    SaveFeedbackCommand(int stars, std::string_view message);

    [[nodiscard]] bool FeedbackDelivered() const { return IsAcknowledged(); }
};

/// Delivers the metric records of one batch of statistics.
class AddMetricsCommand final : public AcknowledgedCommand
{
public:
    explicit AddMetricsCommand(List metrics)
        : AcknowledgedCommand("metric.add", Status::Integer, {{"metric_list", std::move(metrics)}})
    {}

    [[nodiscard]] bool MetricsDelivered() const { return IsAcknowledged(); }
};

/// Asks whether a reward of the support platform is to be given.
class RequestPlimsyRewardCommand final : public ServerCommand
{
public:
    static constexpr int REWARD_ALREADY_GIVEN_STATUS_CODE = 111;

    RequestPlimsyRewardCommand(Dictionary data, std::string requestId, const std::string& key)
        : ServerCommand("game.qfc_reward", {{"data", std::move(data)}, {"consumer_key", key}}),
          m_RequestId(std::move(requestId))
    {
        m_SecretParameters = {"consumer_key"};
    }

    [[nodiscard]] const std::string& RequestId() const { return m_RequestId; }
    [[nodiscard]] bool RewardShouldBeGiven() const { return m_RewardShouldBeGiven; }
    [[nodiscard]] int MoneyGameReward() const { return m_MoneyGameReward; }
    [[nodiscard]] int MoneyRealReward() const { return m_MoneyRealReward; }
    /// Amounts by item id.
    [[nodiscard]] const OrderedMap<int, int>& ItemsReward() const { return m_ItemsReward; }

private:
    void OnRequestSucceeded(const Dictionary& payload) override;

    std::string m_RequestId;
    bool m_RewardShouldBeGiven = false;
    int m_MoneyGameReward = 0;
    int m_MoneyRealReward = 0;
    OrderedMap<int, int> m_ItemsReward;
};
