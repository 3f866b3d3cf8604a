/*
 * Drives the weekly town contest through the server's commands: points go in by
 * city.save_reputation, the board comes out of city.get_rating, and prizes come from
 * game.pending_reward. The tables fix what each rival earns on each weekday and the clock starts
 * at a known noon, so the expected scores can be worked out by hand. Tests move time by changing
 * m_Now before the next command. Town 31 carries most checks; town 32 shows that towns are counted
 * apart.
 */
#include "base/Json.h"
#include "server/Commands.h"
#include "server/GameServer.h"
#include "support/ServerTest.h"

#include <gtest/gtest.h>

namespace
{
// Two rivals of town 31: one quick to start, one who catches up from Thursday.
constexpr const char* kTables = R"({
    "contest_rivals": [
        {"city": 31, "user_id": "r-1", "network_id": "201", "nickname": "Mabel",
         "days": [700, 700, 100, 100, 100, 100, 100]},
        {"city": 31, "user_id": "r-2", "nickname": "Hugh", "days": [100, 100, 100, 700, 700, 700, 700]},
        {"city": 32, "user_id": "r-3", "nickname": "Edith", "days": [1, 1, 1, 1, 1, 1, 1]}],
    "contest_rewards": [
        {"city": 31, "min_place": 1, "max_place": 1, "silver": 500, "items": [{"item_id": 99, "count": 2}]},
        {"city": 31, "min_place": 2, "max_place": 3, "gold": 4}]})";
/// Noon of Wednesday, 15 May 2030.
constexpr std::int64_t kWednesday = 1905076800;

class ContestCommandsTest : public ServerTest
{
protected:
    // Wednesday noon leaves two and a half days of the week behind and four and a half ahead, room
    // for both a running score and a later overtaking.
    ContestCommandsTest() : ServerTest(kTables, kWednesday) {}

    // The value is an amount to add, not a new total: 1000 and then 600 make 1600.
    void SaveScore(int city, std::int64_t value)
    {
        const List cities{Dictionary{{"city_item_id", city}, {"value", value}}};
        EXPECT_EQ(Send(m_User, "city.save_reputation",
                       Dictionary{{"city_reputations", cities}, {"player_level", 3}})["status"],
                  kStatusSuccess);
    }
    Value Rating() { return Send(m_User, "city.get_rating", Dictionary{{"city_list", List{31}}}); }
    // Ids passed in are struck off by the same call that returns what is left; with none passed,
    // asking changes nothing.
    List Pending(const List& accepted = {})
    {
        return Send(m_User, "game.pending_reward", Dictionary{{"accepted_reward_ids", accepted}})["list"].AsList();
    }
};
} // namespace

TEST_F(ContestCommandsTest, TheBoardFollowsTheWeekWithRivalsWhoPassEachOther)
{
    // Kept in a named value because the lists below are read out of it.
    const Value rating = Rating();
    EXPECT_GT(rating["current_week"].AsInteger(), 0);
    EXPECT_EQ(rating["previous_week"].AsInteger(), rating["current_week"].AsInteger() - 1);
    EXPECT_EQ(rating["start_time"], kWednesday - 2 * kSecondsPerDay - 12 * 3600) << "Monday, midnight";
    EXPECT_EQ(rating["end_time"].AsInteger(), rating["start_time"].AsInteger() + kSecondsPerWeek);
    EXPECT_EQ(rating["left_time"].AsInteger(), rating["end_time"].AsInteger() - kWednesday);
    const List& board = rating["data"]["31"].AsList();
    ASSERT_EQ(board.size(), 3u);
    EXPECT_EQ(board[0]["nickname"], "Mabel");
    EXPECT_EQ(board[0]["facebook_user_id"], "201") << "whose portrait the network serves";
    EXPECT_EQ(board[1]["value"], 250);
    // Rivals earn evenly through the day. By Wednesday noon Mabel has 700 + 700 + 50 = 1450 and
    // Hugh has 100 + 100 + 50 = 250.
    EXPECT_EQ(board[0]["value"], 1450);
    // The player sees himself at the foot of this week's board before he has any points, and does not move there.
    EXPECT_EQ(std::tuple(board[2]["user_id"], board[2]["value"], board[2]["diff"]),
              std::tuple(m_User["user_id"], Value(0), Value(0)));
    // A whole week turns the order round: Hugh ends on 3 * 100 + 4 * 700 = 3100, Mabel on 2 * 700
    // + 5 * 100 = 1900.
    const List& lastWeek = rating["previous"]["31"].AsList();
    EXPECT_EQ(lastWeek.size(), 2u) << "last week he had no points, and no place";
    EXPECT_EQ(std::pair(lastWeek.at(0)["nickname"], lastWeek.at(0)["value"]), std::pair(Value("Hugh"), Value(3100)));
    const List& rewards = rating["reward"]["31"].AsList();
    EXPECT_EQ(rewards.at(0)["reward_money_game"], 500);
    EXPECT_EQ(rewards.at(0)["items"]["99"], 2);
    EXPECT_EQ(rating["reward_previous"]["31"].AsList().at(1)["reward_money_real"], 4);

    // Hugh passes Mabel on Saturday, and says so for a while.
    bool passed = false;
    // Steps by the hour up to Sunday noon. Both rivals stand at 1700 when Friday ends, so Hugh
    // leads from Saturday on; diff is 1 for the place he gained and -1 for the one she lost.
    for (m_Now = kWednesday; m_Now < kWednesday + 4 * kSecondsPerDay && !passed; m_Now += 3600)
    {
        const Value later = Rating();
        const List& rows = later["data"]["31"].AsList();
        passed = rows.at(0)["nickname"] == "Hugh" && rows.at(0)["diff"] == 1 && rows.at(1)["diff"] == -1;
    }
    EXPECT_TRUE(passed);
}

TEST_F(ContestCommandsTest, SavedPointsAddUpByWeekAndTownAndEarnTheirPlaceOnce)
{
    SaveScore(31, 1000);
    SaveScore(31, 600);
    SaveScore(32, 5);
    Restart();
    const Value rating = Rating();
    const List& board = rating["data"]["31"].AsList();
    ASSERT_EQ(board.size(), 3u);
    EXPECT_EQ(board[0]["user_id"], m_User["user_id"]);
    EXPECT_EQ(board[0]["value"], 1600);
    EXPECT_TRUE(Pending().empty()) << "the week has not ended";

    // Monday: the points of the week before count no more, and its places pay.
    m_Now += 5 * kSecondsPerDay;
    EXPECT_EQ(Rating()["data"]["31"].AsList().back()["value"], 0) << "he starts the new week at the foot";
    EXPECT_EQ(Rating()["previous"]["31"].AsList().at(2)["user_id"], m_User["user_id"]);
    const List rewards = Pending();
    // In town 32 his 5 points lose to Edith's 7 for the full week.
    ASSERT_EQ(rewards.size(), 1u) << "town 32 pays no second place";
    const Value& reward = rewards[0];
    EXPECT_EQ(reward["reward_type"], 7);
    EXPECT_EQ(reward["meta"]["item_id"], 31);
    // He led with 1600 on Wednesday, but the final scores are 3100, 1900 and 1600, and the prize
    // goes by those.
    EXPECT_EQ(reward["meta"]["place"], 3);
    EXPECT_EQ(reward["money_real"], 4);
    EXPECT_EQ(Pending().size(), 1u) << "until it is taken";
    EXPECT_TRUE(Pending(List{reward["id"]}).empty());
    m_Now += kSecondsPerDay;
    EXPECT_TRUE(Pending().empty());
}

TEST_F(ContestCommandsTest, ASaveThatMakesNoSenseIsRefusedWhole)
{
    // The last list opens with a good entry, which must not be kept when a later one is bad.
    for (const char* bad : {R"([{"city_item_id": 31, "value": -4}])", R"([{"city_item_id": "x", "value": 4}])",
                            R"([{"city_item_id": 31, "value": 4}, 7])"})
        EXPECT_TRUE(Send(m_User, "city.save_reputation", Dictionary{{"city_reputations", Json::Parse(bad)}}).IsNull());
    EXPECT_EQ(Rating()["data"]["31"].AsList().back()["value"], 0) << "nothing was saved";
}
