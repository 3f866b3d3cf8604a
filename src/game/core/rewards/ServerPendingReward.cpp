/*
 * Turns the server's JSON records of pending rewards into typed objects and renders them as text
 * for the log. The parser reads the id, the pay and the kind, which each record must have, then
 * builds the class for that kind and reads the meta object for the two kinds that use one. A
 * missing key throws out of the whole parse, so no half-filled reward comes back.
 */
#include "game/core/rewards/ServerPendingReward.h"

#include "base/Convert.h"
#include "base/Format.h"
#include "base/Log.h"

namespace
{
Pay ReadBalances(const Dictionary& record)
{
    return {.m_GameMoney = RequiredInt(record, "money_game"),
            .m_RealMoney = RequiredInt(record, "money_real"),
            .m_Experience = RequiredInt(record, "exp")};
}

Pay ReadPendingPay(const Dictionary& reward)
{
    Pay pay = ReadBalances(reward);
    // Items come as an object from item id to amount: {"12": 3} is three of item 12. A reward
    // without the key is ordinary; only a present value of another shape is logged.
    if (reward.Contains("items") && !Extensions::TryGetDictionary(reward, "items"))
        Log::Warning("The items of a pending reward are not an object");
    for (const auto& [itemId, amount] : GetData(reward, "items"))
        pay.m_Items.push_back({Convert::ToInt(itemId), Convert::ToInt(amount)});
    return pay;
}
} // namespace

DailyReward DailyReward::Parse(const Dictionary& jsonObject)
{
    DailyReward day{RequiredInt(jsonObject, "day_number"), RequiredInt(jsonObject, "is_major_day") != 0,
                    ReadBalances(jsonObject)};
    // A calendar day lists its items as records with item_id and count, unlike the object of a
    // pending reward.
    for (const Value& item : Required(jsonObject, "items").AsList())
        day.m_Reward.m_Items.push_back(
            {RequiredInt(item.AsDictionary(), "item_id"), RequiredInt(item.AsDictionary(), "count")});
    return day;
}

std::string ServerPendingReward::ToString() const
{
    return Format("[{0}: Id={1}, Pay={2}{3}]", ClassName(), m_Id, m_Pay, MetaText());
}

ServerPendingRewardDailyBonus::Metadata ServerPendingRewardDailyBonus::Metadata::Parse(const Dictionary& jsonObject)
{
    Metadata meta{RequiredInt(jsonObject, "dayNumber")};
    // The keys of the list are ignored, since each day carries its own number.
    for (const auto& [key, day] : Required(jsonObject, "marathonList").AsDictionary())
        meta.DailyRewards.push_back(DailyReward::Parse(day.AsDictionary()));
    return meta;
}

std::string ServerPendingRewardDailyBonus::MetaText() const
{
    // Day 3 of a calendar with seven entries reads ", Day=3 of 7".
    return Format(", Day={0} of {1}", m_Meta.CurrentDayNumber, m_Meta.DailyRewards.size());
}

std::string ServerPendingRewardReputationLeaderboard::MetaText() const
{
    return Format(", CityItemId={0}, LeaderboardPlace={1}", m_Meta.CityItemId, m_Meta.LeaderboardPlace);
}

Ptr<ServerPendingReward> ServerPendingRewardParser::Parse(const Dictionary& jsonObject)
{
    using Daily = ServerPendingRewardDailyBonus;
    using Contest = ServerPendingRewardReputationLeaderboard;
    const std::int64_t id = Convert::ToLong(Required(jsonObject, "id"));
    const Pay pay = ReadPendingPay(jsonObject);
    // Called only by the kinds that need it, so a common reward without "meta" still parses.
    const auto meta = [&]() -> const Dictionary& { return Required(jsonObject, "meta").AsDictionary(); };

    // Any int is a valid value of this enum. A number without an enumerator, such as 3, matches no
    // case and reaches the null below.
    switch (static_cast<ServerPendingRewardType>(RequiredInt(jsonObject, "reward_type")))
    {
        using enum ServerPendingRewardType;
    case Common: return Make<ServerPendingRewardCommon>(id, pay);
    case SupportTeam: return Make<ServerPendingRewardSupportTeam>(id, pay);
    case Mat: return Make<ServerPendingRewardMat>(id, pay);
    case DailyBonus: return Make<Daily>(id, pay, Daily::Metadata::Parse(meta()));
    case ReputationLeaderboard:
        return Make<Contest>(id, pay, Contest::Metadata{RequiredInt(meta(), "item_id"), RequiredInt(meta(), "place")});
    }
    return nullptr;
}
