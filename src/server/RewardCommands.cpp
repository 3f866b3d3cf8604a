/*
 * Grants rewards in two ways. The daily bonus is queued on the account through ServerState::Grant,
 * is sent by PendingRewards and stays queued until the game lists its id as accepted, so a lost
 * answer costs the player nothing. A promo code's reward skips the queue and goes straight into
 * the answer.
 */
#include "server/Commands.h"

#include "base/Convert.h"
#include "base/Text.h"

#include <algorithm>

namespace
{
constexpr int kDailyBonusType = 2;

/// A row of a table as a reward, with its items as a list of {item_id, count}.
Dictionary RewardOf(const Value& row)
{
    return {{"money_game", Convert::ToInt(row["silver"])},
            {"money_real", Convert::ToInt(row["gold"])},
            {"exp", Convert::ToInt(row["experience"])},
            {"items", GetList(row.AsDictionary(), "items")}};
}

Dictionary Marathon(const List& calendar)
{
    Dictionary days;
    for (const Value& row : calendar)
    {
        // Days count from 1, like the streak, and the number is also the key: the first row
        // becomes "1".
        const std::size_t number = days.size() + 1;
        Dictionary day = RewardOf(row);
        day["day_number"] = number;
        day["is_major_day"] = Convert::ToInt(row["major"]);
        days.Append(std::to_string(number), std::move(day));
    }
    return days;
}

bool Contains(const List& list, const Value& value)
{
    return std::ranges::find(list, value) != list.end();
}
} // namespace

// The items [{item_id: 5, count: 2}] become {"5": 2}. If an id is listed twice, the later count
// replaces the earlier one.
Dictionary Commands::PendingRewardOf(const Value& row, int type)
{
    // A pending reward wants its items as an object of id to amount.
    Dictionary reward = RewardOf(row);
    Dictionary amounts;
    for (const Value& item : GetList(reward, "items"))
        amounts[Convert::ToString(item["item_id"])] = item["count"];
    reward["items"] = std::move(amounts);
    reward["reward_type"] = type;
    return reward;
}

Dictionary Commands::DailyBonus(const CommandCall& call)
{
    Account& account = call.Caller();
    const List& calendar = call.Table("daily_bonus");
    const std::int64_t today = call.now / kSecondsPerDay;
    // A second call on the same day gives nothing, nor does a clock that was set back.
    if (calendar.empty() || today <= account.lastBonusDay)
        return {};

    // With seven rows, a streak of 3 goes on to 4 the next day, while a streak of 7 or a missed
    // day starts again at 1. This also keeps the index below inside the table if the calendar has
    // become shorter.
    const bool goesOn = today == account.lastBonusDay + 1 && account.bonusStreak < std::ssize(calendar);
    account.bonusStreak = goesOn ? account.bonusStreak + 1 : 1;
    account.lastBonusDay = today;

    // A bonus that was not taken on its day lapses.
    std::erase_if(account.pendingRewards, [](const Value& reward) { return reward["reward_type"] == kDailyBonusType; });
    Dictionary bonus = PendingRewardOf(calendar.at(account.bonusStreak - 1), kDailyBonusType);
    bonus["meta"] = Dictionary{{"dayNumber", account.bonusStreak}, {"marathonList", Marathon(calendar)}};
    call.state.Grant(account, std::move(bonus), call.now);
    return {};
}

Dictionary Commands::PendingRewards(const CommandCall& call)
{
    // Comes before the list is read, so that whatever it queues is already in this answer.
    GrantContestRewards(call);
    const List& accepted = call.request["accepted_reward_ids"].AsList();
    List& pending = call.Caller().pendingRewards;
    std::erase_if(pending, [&](const Value& reward) { return Contains(accepted, reward["id"]); });
    return {{"list", pending}};
}

Dictionary Commands::RedeemPromo(const CommandCall& call)
{
    const std::string code = Text::ToUpper(call.request["promo_code"].AsText());
    List& redeemed = call.Caller().redeemedCodes;
    for (const Value& row : call.Table("promo_codes"))
        if (Text::ToUpper(row["code"].AsText()) == code && !Contains(redeemed, code))
        {
            redeemed.emplace_back(code);
            return RewardOf(row);
        }
    return {{"status", kStatusRefused}};
}
