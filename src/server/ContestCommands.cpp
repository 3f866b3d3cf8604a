#include "server/Commands.h"

#include "base/Convert.h"

#include <algorithm>
#include <climits>

// The weekly contest of the towns. Each town has rivals from the tables, whose points grow day by day at a pace of
// their own, so that they pass one another in the course of a week, and the player's points are what the game has
// sent this week. The week that ended pays each place its reward of the town's table once.
namespace
{
constexpr int kContestRewardType = 7;
/// How far back a row's change of place looks.
constexpr std::int64_t kDiffSeconds = 6 * 60 * 60;

struct Week
{
    explicit Week(std::int64_t now) : number(std::max<std::int64_t>(now - kFirstMonday, 0) / kSecondsPerWeek)
    {
        start = kFirstMonday + number * kSecondsPerWeek;
    }

    std::int64_t number, start;
};

struct Row
{
    std::string userId, nickname, sharedUserId, networkId;
    std::int64_t value = 0;
};

/// What a rival of the table has at so many seconds into a week: the days before in full, today in part.
std::int64_t RivalScore(const Value& rival, std::int64_t secondsIntoWeek)
{
    const List& days = rival["days"].AsList();
    std::int64_t score = 0;
    for (std::int64_t day = 0; day < std::ssize(days); ++day)
    {
        const std::int64_t pace = days[day].AsInteger();
        const std::int64_t elapsed =
            std::clamp<std::int64_t>(secondsIntoWeek - day * kSecondsPerDay, 0, kSecondsPerDay);
        score += pace * elapsed / kSecondsPerDay;
    }
    return score;
}

std::int64_t PlayerScore(const Account& account, std::int64_t week, int city)
{
    std::int64_t score = 0;
    for (const Value& entry : account.contestScores)
        if (entry["week"].AsInteger() == week && entry["city"].AsInteger() == city)
            score += entry["value"].AsInteger();
    return score;
}

/// Whether a board holds the caller who has no points in it.
enum class Idle
{
    Left,
    Shown
};

/// Highest first; equal scores keep the table's order, with the player last among them. A player without points
/// earns no place, yet sees himself on this week's board at its foot.
std::vector<Row> Leaderboard(const CommandCall& call, int city, std::int64_t week, std::int64_t secondsIntoWeek,
                             Idle idle = Idle::Left)
{
    std::vector<Row> rows;
    for (const Value& rival : call.Table("contest_rivals"))
        if (rival["city"].AsInteger() == city)
            rows.push_back({rival["user_id"].AsText(), rival["nickname"].AsText(), "",
                            rival["network_id"].IsNull() ? "" : rival["network_id"].AsText(),
                            RivalScore(rival, secondsIntoWeek)});
    const Account& account = call.Caller();
    if (const std::int64_t own = PlayerScore(account, week, city); own > 0 || idle == Idle::Shown)
        rows.push_back({account.userId, "", account.sharedUserId, "", own});
    std::ranges::stable_sort(rows, std::ranges::greater(), &Row::value);
    return rows;
}

int PlaceOf(const std::vector<Row>& rows, const std::string& userId)
{
    const auto found = std::ranges::find(rows, userId, &Row::userId);
    return found == rows.end() ? 0 : static_cast<int>(found - rows.begin()) + 1;
}

List Rows(const std::vector<Row>& rows, const std::vector<Row>& before)
{
    List list;
    for (const Row& row : rows)
    {
        // A place gained counts up; one that was not on the board before has not moved.
        const int then = PlaceOf(before, row.userId);
        list.emplace_back(Dictionary{{"user_id", row.userId},
                                     {"nickname", row.nickname},
                                     {"shared_user_id", row.sharedUserId},
                                     {"facebook_user_id", row.networkId},
                                     {"value", row.value},
                                     {"diff", then == 0 ? 0 : then - PlaceOf(rows, row.userId)}});
    }
    return list;
}

/// The town's rows of the reward table, in their order.
std::vector<Value> RewardRows(const CommandCall& call, int city)
{
    std::vector<Value> rows;
    for (const Value& row : call.Table("contest_rewards"))
        if (row["city"].AsInteger() == city)
            rows.push_back(row);
    return rows;
}

List RewardsOnTheWire(const CommandCall& call, int city)
{
    List rewards;
    for (const Value& row : RewardRows(call, city))
    {
        const Dictionary pay = Commands::PendingRewardOf(row, kContestRewardType);
        rewards.emplace_back(Dictionary{{"min_place", row["min_place"]},
                                        {"max_place", row["max_place"]},
                                        {"reward_money_game", pay.Get("money_game")},
                                        {"reward_money_real", pay.Get("money_real")},
                                        {"reward_exp", pay.Get("exp")},
                                        {"items", pay.Get("items")}});
    }
    return rewards;
}
} // namespace

Dictionary Commands::GetRating(const CommandCall& call)
{
    const Week week(call.now);
    const std::int64_t into = call.now - week.start;
    Dictionary current, previous, rewards;
    for (const Value& asked : call.request["city_list"].AsList())
    {
        const int city = Convert::ToInt(asked);
        const std::string key = std::to_string(city);
        current[key] =
            Rows(Leaderboard(call, city, week.number, into, Idle::Shown),
                 Leaderboard(call, city, week.number, std::max<std::int64_t>(into - kDiffSeconds, 0), Idle::Shown));
        const std::vector<Row> last = Leaderboard(call, city, week.number - 1, kSecondsPerWeek);
        previous[key] = Rows(last, last);
        rewards[key] = RewardsOnTheWire(call, city);
    }
    return {{"current_week", week.number},
            {"previous_week", week.number - 1},
            {"start_time", week.start},
            {"end_time", week.start + kSecondsPerWeek},
            {"left_time", week.start + kSecondsPerWeek - call.now},
            {"data", current},
            {"previous", std::move(previous)},
            {"reward", rewards},
            {"reward_previous", rewards}};
}

Dictionary Commands::SaveReputation(const CommandCall& call)
{
    Account& account = call.Caller();
    const std::int64_t week = Week(call.now).number;
    for (const Value& entry : call.request["city_reputations"].AsList())
    {
        const int city = RequiredInt(entry.AsDictionary(), "city_item_id");
        const std::int64_t value = Convert::ToLong(Required(entry.AsDictionary(), "value"));
        if (value < 0)
            throw std::runtime_error("A town's points cannot fall");
        const auto found = std::ranges::find_if(account.contestScores, [&](const Value& score) {
            return score["week"].AsInteger() == week && score["city"].AsInteger() == city;
        });
        if (found == account.contestScores.end())
            account.contestScores.emplace_back(Dictionary{{"week", week}, {"city", city}, {"value", value}});
        else
        {
            // Saturates: a sum that a client inflates must not wrap around.
            Value& sum = found->AsDictionary()["value"];
            sum = sum.AsInteger() + std::min(value, INT64_MAX - sum.AsInteger());
        }
    }
    // Only this week and the last are ever asked for.
    std::erase_if(account.contestScores, [&](const Value& score) { return score["week"].AsInteger() < week - 1; });
    return {};
}

void Commands::GrantContestRewards(const CommandCall& call)
{
    Account& account = call.Caller();
    const std::int64_t ended = Week(call.now).number - 1;
    if (account.contestPaidWeek >= ended)
        return;
    account.contestPaidWeek = ended;
    std::vector<int> cities;
    for (const Value& score : account.contestScores)
        if (const int city = Convert::ToInt(score["city"]);
            score["week"].AsInteger() == ended && std::ranges::count(cities, city) == 0)
            cities.push_back(city);
    for (const int city : cities)
    {
        const int place = PlaceOf(Leaderboard(call, city, ended, kSecondsPerWeek), account.userId);
        for (const Value& row : RewardRows(call, city))
            if (place > 0 && row["min_place"].AsInteger() <= place && place <= row["max_place"].AsInteger())
            {
                Dictionary reward = PendingRewardOf(row, kContestRewardType);
                reward["meta"] = Dictionary{{"item_id", city}, {"place", place}};
                call.state.Grant(account, std::move(reward), call.now);
                break;
            }
    }
}
