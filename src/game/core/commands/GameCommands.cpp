/*
 * Turns the server's answers to game commands into fields that the callers read afterwards. The
 * handlers for locations and pending rewards build a local vector and move it in once it is whole,
 * so an entry that throws leaves the stored list as it was. Success flags are set last for the
 * same reason.
 */
#include "game/core/commands/GameCommands.h"

#include "base/Base64.h"
#include "base/Convert.h"
#include "base/Log.h"
#include "base/Text.h"
#include "game/core/rewards/ServerPendingReward.h"

void GameResumeCommand::OnRequestSucceeded(const Dictionary& payload)
{
    RequireSuccess(payload, "Invalid command status {0}");
    std::vector<LocationServerProfile> locations;
    for (const auto& [key, element] : GetData(payload, "map_instance_list"))
    {
        const Dictionary& entry = element.AsDictionary();
        locations.push_back({RequiredInt(entry, "item_id"), Convert::ToLong(Required(entry, "start_sell_time")),
                             Convert::ToLong(Required(entry, "end_sell_time"))});
    }
    m_Locations = std::move(locations);
    m_ShowFeedbackWindowToUser = GetInt(GetData(payload, "game_parameters"), "show_feedback_window_to_user") != 0;
}

void ServerPendingRewardCommand::OnRequestSucceeded(const Dictionary& payload)
{
    RequireSuccess(payload, "Invlid state");
    std::vector<Ptr<ServerPendingReward>> rewards;
    // An entry for which Parse returns null is left out, whereas an exception from it ends the
    // handler before anything is stored.
    for (const Value& element : GetList(payload, "list"))
        if (Ptr<ServerPendingReward> reward = ServerPendingRewardParser::Parse(element.AsDictionary()))
            rewards.push_back(std::move(reward));
    m_PendingRewards = std::move(rewards);
    m_Succeded = true;
}

void RedeemPromocodeCommand::OnRequestSucceeded(const Dictionary& payload)
{
    RequireSuccess(payload, "Invlid state");
    m_Reward = {.m_GameMoney = GetInt(payload, "money_game"),
                .m_RealMoney = GetInt(payload, "money_real"),
                .m_Experience = GetInt(payload, "exp")};
    // Both numbers are read before push_back runs, so an item that lacks one is not half added.
    for (const Value& element : GetList(payload, "items"))
        if (const Dictionary* item = element.IfDictionary())
            Guarded(*this,
                    [&] { m_Reward.m_Items.push_back({RequiredInt(*item, "item_id"), RequiredInt(*item, "count")}); });
}

SaveFeedbackCommand::SaveFeedbackCommand(int stars, std::string_view message)
    : AcknowledgedCommand("game.save_feedback", Status::Integer,
                          {{"stars", stars}, {"message", Base64::Encode(message)}})
{}

void RequestPlimsyRewardCommand::OnRequestSucceeded(const Dictionary& payload)
{
    // A different status is no error here: the handler returns quietly and m_RewardShouldBeGiven
    // stays false.
    if (GetInt(payload, "status") != SUCCESS_STATUS_CODE)
        return;
    m_MoneyGameReward = GetInt(payload, "money_game");
    m_MoneyRealReward = GetInt(payload, "money_real");
    // Keys are item ids as text. One that is no number is skipped, and if two keys give the same
    // id, the first amount stands.
    for (const auto& [key, amount] : GetData(payload, "items"))
        if (const std::optional<int> itemId = Text::ParseInt(key); itemId && !m_ItemsReward.Contains(*itemId))
            m_ItemsReward.Append(*itemId, Convert::ToInt(amount.AsInteger()));
    m_RewardShouldBeGiven = true;
}
