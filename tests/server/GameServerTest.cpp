/*
 * Checks the server's core: who may send commands, how state survives restarts and bad files, and
 * the features that follow the clock, such as daily bonuses, wanted resources, event maps and
 * offers. Commands pass through Send() to a server whose state lies in server/state.json under the
 * test's folder; Restart() brings it up again from that file. The start time of 1,000,000,000 is
 * also the start of the map rota, so most expected times are small offsets from it.
 */
#include "server/GameServer.h"

#include "base/Files.h"
#include "base/Json.h"
#include "server/Commands.h"
#include "support/ServerTest.h"

#include <gtest/gtest.h>

namespace
{
// The offers cover the cases: 7 has its own day and goes once bought, 8 has a limited count, 9 has
// a price for each turn, and 10 needs a level. An offer without days is sold on every turn.
constexpr const char* kTables = R"({
    "daily_bonus": [{"silver": 10}, {"items": [{"item_id": 99, "count": 4}], "major": true}, {"gold": 3}],
    "promo_codes": [{"code": "Hello", "gold": 5}],
    "wanted_seconds": 100,
    "wanted_resources": [{"city": 31, "resources": [99, 702], "coefficient": 3}],
    "rota": {"first_start": 1000000000, "gap": 100},
    "rota_maps": [{"item_id": 7, "duration": 300}, {"item_id": 8, "duration": 200}],
    "offer_days": 2,
    "offers": [{"id": 7, "days": [0], "money_game": 0, "money_real": 40, "close_on_execute": 1, "items": {"99": 3}},
               {"id": 8, "days": [1], "money_game": 300, "money_real": 0, "count": 11},
               {"id": 9, "money_game": 0, "money_real": [5, 6]},
               {"id": 10, "level": 6, "money_game": 0, "money_real": 3}]})";

// Keeps one player, m_User, and one clock, m_Now, for all tests; the helpers read rewards the way
// the game does, by asking for what is pending.
class GameServerTest : public ServerTest
{
protected:
    GameServerTest() : ServerTest(kTables, 1'000'000'000) {}

    List Pending(const Value& accepted = List())
    {
        return Send(m_User, "game.pending_reward", Dictionary{{"accepted_reward_ids", accepted}})["list"].AsList();
    }

    // Moves the clock by whole days, which may be none or negative, asks for the bonus and returns
    // the pending one, or null. Nothing is accepted here, so a bonus left from before is returned
    // again if no new one came.
    Value BonusAfterDays(int days)
    {
        m_Now += days * kSecondsPerDay;
        Send(m_User, "user.daily_bonus");
        const List pending = Pending();
        EXPECT_LE(pending.size(), 1u);
        return pending.empty() ? Value() : pending[0];
    }
};

TEST_F(GameServerTest, ChecksKeysAcrossRestartsAndKeepsThemPrivate)
{
    const Value other = NewUser();
    Restart();
    EXPECT_EQ(Send(m_User, "metric.add")["status"], kStatusSuccess);
    // Another player's key, no key at all, and an unknown user. Each is answered with nothing, not
    // with a status.
    for (const Value& user :
         List{Dictionary{{"user_id", m_User["user_id"]}, {"auth_key", other["auth_key"]}},
              Dictionary{{"user_id", m_User["user_id"]}}, Dictionary{{"user_id", "stranger"}, {"auth_key", "key"}}})
        EXPECT_TRUE(Send(user, "metric.add").IsNull());
    // The file can be read and written by its owner alone.
    EXPECT_EQ(std::filesystem::status(m_Folder / "server/state.json").permissions(), std::filesystem::perms(0600));
}

TEST_F(GameServerTest, TakesThePlayerBackAfterLosingItsFile)
{
    // Valid JSON whose members have the wrong types, so no account can be read from it. The server
    // must still start and accept the player's old id and key.
    Files::Write(m_Folder / "server/state.json", R"({"accounts": [7, {"user_id": 1}], "revision": "x"})");
    Restart();
    EXPECT_EQ(Send(m_User, "metric.add")["status"], kStatusSuccess);
}

TEST_F(GameServerTest, AStateFileThatIsDamagedOrTooLargeIsKeptAside)
{
    const std::filesystem::path path = m_Folder / "server/state.json";
    const std::string truncated = Files::Read(path).substr(0, 40);
    std::string outOfRange = Files::Read(path);
    // The digits go in right after the colon, in front of the old number. Twenty nines are beyond
    // any 64-bit integer, so the text stays well-formed JSON while the value cannot be held.
    outOfRange.insert(outOfRange.find(R"("silver":)") + 9, "99999999999999999999");
    // Sound JSON, but its padding alone is 16 MiB, so it is set aside for its size.
    const std::string large = R"({"accounts": [], "padding": ")" + std::string(16 << 20, ' ') + R"("})";
    for (const std::string& stored : {truncated, outOfRange, large})
    {
        Files::Write(path, stored);
        Restart();
        // Compared inside EXPECT_TRUE because EXPECT_EQ would print both texts on failure, and one
        // of them is over 16 MiB.
        EXPECT_TRUE(Files::Read(m_Folder / "server/state.json.bad") == stored);
        // The bad file is moved, not copied; the next command then writes a new one, which the
        // last check parses.
        EXPECT_FALSE(Files::Exists(path));
        EXPECT_EQ(Send(m_User, "metric.add")["status"], kStatusSuccess) << "the player is taken back";
        EXPECT_TRUE(Json::Parse(Files::Read(path)).IfDictionary());
    }
}

TEST_F(GameServerTest, AStateThatWouldOutgrowItsFileIsRefused)
{
    const std::string state = R"({"state": {"exp": 12}, "data": ")";
    EXPECT_EQ(Send(m_User, "user.save", state + std::string(8 << 20, 'A') + R"("})")["status"], kStatusSuccess);
    // Different letters show which save is on disk: after the refusal it must still be the 8 MiB
    // of A.
    EXPECT_TRUE(Send(m_User, "user.save", state + std::string(17 << 20, 'B') + R"("})").IsNull());
    const Value stored = Json::Parse(Files::Read(m_Folder / "server/state.json"));
    EXPECT_TRUE(stored["accounts"].AsList().at(0)["profile"] == std::string(8 << 20, 'A'));
}

TEST_F(GameServerTest, WhatCannotBeStoredIsNotGranted)
{
    // A directory with the name of the temporary file makes writing the state fail.
    std::filesystem::create_directory(m_Folder / "server/state.json_tmp");
    EXPECT_TRUE(Send(m_User, "promo.redeem", R"({"promo_code": "HELLO"})").IsNull());
    std::filesystem::remove(m_Folder / "server/state.json_tmp");

    // The code still works, so the failed attempt did not mark it as used. Letter case is ignored:
    // "HELLO" redeems "Hello", and "hello" then counts as the same code again.
    EXPECT_EQ(Send(m_User, "promo.redeem", R"({"promo_code": "HELLO"})")["money_real"], 5);
    EXPECT_EQ(Send(m_User, "promo.redeem", R"({"promo_code": "hello"})")["status"], kStatusRefused);
}

TEST_F(GameServerTest, OffersAnotherDevicesProfileUntilItIsSynced)
{
    // Left without its closing brace so that each command can add its own members.
    const std::string state = R"({"state": {"shared_user_id": "ada", "exp": 12})";
    const auto news = [&](const Value& user) {
        return Send(user, "user.get_shared_meta", state + "}")["meta_list"].AsList();
    };
    const Value tablet = NewUser();
    Send(tablet, "user.save", state + R"(, "data": "PROFILE"})");
    // A save of device info only must not replace the profile; the load below still returns
    // PROFILE.
    Send(tablet, "user.save", state + R"(, "data": "TUTORIAL", "save_device_info_only": 1})");

    // A device is not offered its own profile.
    EXPECT_TRUE(news(tablet).empty());
    EXPECT_EQ(news(m_User).at(0)["exp"], 12);
    const std::string wanted = R"("profile_user_id": )" + Json::Write(tablet["user_id"]) + "}";
    EXPECT_EQ(Send(m_User, "user.load_shared", state + ", " + wanted)["data"], "PROFILE");
    // Without the shared id in the state, knowing the other account's id is not enough to load its
    // profile.
    EXPECT_EQ(Send(m_User, "user.load_shared", "{" + wanted)["status"], kStatusRefused);

    // Syncing silences the news until the other device saves again.
    Send(m_User, "user.save_sync_ts");
    EXPECT_TRUE(news(m_User).empty());
    Send(tablet, "user.save", state + R"(, "data": "NEWER"})");
    EXPECT_EQ(news(m_User).size(), 1u);
}

TEST_F(GameServerTest, TheDailyBonusComesOnceADayAndFollowsTheStreak)
{
    const Value first = BonusAfterDays(0);
    EXPECT_EQ(first["money_game"], 10);
    EXPECT_EQ(first["meta"]["marathonList"]["2"]["is_major_day"], 1);
    EXPECT_TRUE(Pending(List{first["id"]}).empty());
    EXPECT_TRUE(BonusAfterDays(0).IsNull());

    const Value second = BonusAfterDays(1);
    EXPECT_EQ(second["items"]["99"], 4);
    EXPECT_NE(second["id"], first["id"]);
    // Goes on, starts over at the end, goes on, ignores a clock set back, and starts over after a missed day.
    for (const auto& [days, expected] : {std::pair{1, 3}, {1, 1}, {1, 2}, {-1, 2}, {3, 1}})
        EXPECT_EQ(BonusAfterDays(days)["meta"]["dayNumber"], expected);
}

TEST_F(GameServerTest, WantedResourcesComeRound)
{
    // Each resource is wanted for 100 s: second 30 falls in the first turn, 130 in the second, and
    // 430 in the fifth, which is the first resource's again. All three are 30 s into a turn, hence
    // 70 left.
    for (const auto& [seconds, resource] : {std::tuple{30, 99}, {130, 702}, {430, 99}})
    {
        m_Now = 1'000'000'000 + seconds;
        const Value wanted = Send(m_User, "server.city_reputation");
        EXPECT_EQ(wanted["data"].AsList().at(0)["resource_item_id"], resource);
        EXPECT_EQ(wanted["left_time"], 70);
    }
}

TEST_F(GameServerTest, EventMapsTakeTurnsAndEachIsListedWithItsRunOrItsNext)
{
    // A round of 700 s: map 7 from 0 to 300, map 8 from 400 to 600.
    for (const auto& [seconds, first, second] :
         {std::tuple{-50, 0, 400}, {30, 0, 400}, {299, 0, 400}, {300, 700, 400}, {650, 700, 1100}, {1450, 1400, 1800}})
    {
        m_Now = 1'000'000'000 + seconds;
        const Value list = Send(m_User, "game.resume")["map_instance_list"];
        ASSERT_EQ(list.AsDictionary().size(), 2u) << "every map, always";
        EXPECT_EQ(list["7"]["start_sell_time"], 1'000'000'000 + first) << seconds;
        EXPECT_EQ(list["7"]["end_sell_time"], 1'000'000'000 + first + 300) << seconds;
        EXPECT_EQ(list["8"]["item_id"], 8);
        EXPECT_EQ(list["8"]["start_sell_time"], 1'000'000'000 + second) << seconds;
    }
}

TEST_F(GameServerTest, OffersComeInTurnByDayAndGoOnceBought)
{
    // 6400 s into a day whose turn is 0.
    const auto offers = [&] {
        // Id, gold price, seconds left and count left; a member an offer lacks reads as 0.
        std::vector<std::tuple<std::int64_t, std::int64_t, std::int64_t, std::int64_t>> sold;
        const Value payload = Send(m_User, "game.store_events");
        for (const Value& offer : payload["store_event"].AsList())
            sold.emplace_back(offer["id"].AsInteger(), offer["money_real"].AsInteger(), offer["left_time"].AsInteger(),
                              offer["left_count"].AsInteger());
        return sold;
    };
    const auto buy = [&](int id) {
        return Send(m_User, "game.store_event_complete", R"({"id": )" + std::to_string(id) + "}")["status"];
    };
    using Sold = std::vector<std::tuple<std::int64_t, std::int64_t, std::int64_t, std::int64_t>>;
    // The day has 86400 - 6400 = 80000 s left. Offer 8 waits for the other turn, and 10 is held
    // back because no level is reported.
    EXPECT_EQ(offers(), (Sold{{7, 40, 80000, 0}, {9, 5, 80000, 0}}));
    EXPECT_EQ(Send(m_User, "game.store_events")["store_event"].AsList().at(0)["items"]["99"], 3);
    EXPECT_EQ(buy(7), kStatusSuccess);
    EXPECT_EQ(buy(7), kStatusRefused);
    // What is not on sale at the moment cannot be bought either.
    EXPECT_EQ(buy(8), kStatusRefused);
    EXPECT_EQ(buy(9), kStatusSuccess);
    Restart();
    // Offer 9 may be bought again and again, while the purchase of 7 was stored and outlives the
    // restart.
    EXPECT_EQ(offers(), (Sold{{9, 5, 80000, 0}}));

    // A minute before the day ends the next one's are sold, at its prices, each for a day and a minute.
    m_Now += 80000 - 60;
    EXPECT_EQ(offers(), (Sold{{8, 0, 0, 11}, {9, 6, 86460, 0}}));
    // 11 left become 10, still enough to be sold; the second purchase leaves 9 and takes the offer
    // off.
    EXPECT_EQ(buy(8), kStatusSuccess);
    EXPECT_EQ(std::get<3>(offers().at(0)), 10);
    EXPECT_EQ(buy(8), kStatusSuccess);
    EXPECT_EQ(offers(), (Sold{{9, 6, 86460, 0}})) << "fewer than ten left are not sold";

    // Two days on, the one-off offer is back.
    m_Now += kSecondsPerDay;
    // Again a minute before midnight, so the following day's offers show, and its turn is 0.
    EXPECT_EQ(std::get<0>(offers().at(0)), 7);
}

TEST_F(GameServerTest, AnOfferIsSoldFromItsLevelAsTheGameReportsIt)
{
    const auto ids = [&](const Value& level) {
        std::vector<std::int64_t> sold;
        const Value payload = Send(m_User, "game.store_events", Dictionary{{"state", Dictionary{{"level", level}}}});
        for (const Value& offer : payload["store_event"].AsList())
        {
            // The level is a condition for the server to test and is not passed on to the game.
            EXPECT_FALSE(offer.AsDictionary().Contains("level"));
            sold.push_back(offer["id"].AsInteger());
        }
        return sold;
    };
    // A level of null counts as none reported, and level 6 is the first at which offer 10 appears.
    EXPECT_EQ(ids(Value()), (std::vector<std::int64_t>{7, 9}));
    EXPECT_EQ(ids(5), (std::vector<std::int64_t>{7, 9}));
    EXPECT_EQ(ids(6), (std::vector<std::int64_t>{7, 9, 10}));
    EXPECT_EQ(Send(m_User, "game.store_event_complete", R"({"id": 10})")["status"], kStatusRefused)
        << "not to a player who reports no level";
    // Buying tests the level sent with that very command; the 6 reported earlier was not
    // remembered.
    EXPECT_EQ(Send(m_User, "game.store_event_complete", R"({"id": 10, "state": {"level": 7}})")["status"],
              kStatusSuccess);
}

TEST_F(GameServerTest, MalformedRequestsAreRefused)
{
    // A save with nothing in it, a body that is not JSON, and a command that does not exist.
    for (const auto& [command, body] : {std::pair{"user.save", "{}"}, {"user.save", "[1"}, {"no.such", "{}"}})
        EXPECT_TRUE(Send(m_User, command, body).IsNull()) << command << body;
}
} // namespace
