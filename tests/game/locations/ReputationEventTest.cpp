/*
 * Runs a town against a local test server and checks how its reputation gains are counted, sent
 * and kept for a weekly contest. Gains made in the town reach ReputationEventManager, which sends
 * them in batches with the save command, while the fetch command brings the week and the boards.
 * Both commands share one queue, and tests steer its order by holding and releasing the server's
 * answers. An answer given to AnswerNext has to be set before the request that should get it. The
 * last part covers day keys, restarts and the contest's rewards.
 */
#include "base/Files.h"
#include "base/Format.h"
#include "base/Json.h"
#include "engine/platform/WallClock.h"
#include "game/city/TownTest.h"
#include "game/core/commands/ServerCommandTransport.h"
#include "game/core/rewards/ServerPendingReward.h"
#include "game/core/rewards/ServerPendingRewardManager.h"
#include "game/locations/ReputationEventManager.h"
#include "support/TestServer.h"

namespace
{
constexpr const char* kSaves = "city.save_reputation";
constexpr const char* kFetches = "city.get_rating";

// Serves as the owner of an event subscription, by which RemoveAll finds the handler again.
struct Watcher final : Object
{};

/// A town of the main map whose player is signed in to the game service, against the local server.
class ReputationEventTest : public TownTest
{
protected:
    ReputationEventTest() : m_Server(m_Platform)
    {
        m_Platform.android.SignInToGameService("g-7", "Ada");
        PlaceTown(kTown, {{kHall, 0}});
    }

    /// Until the first fetch has been answered: a fresh player's first try, before he has an identity, is retried.
    void StartOnline()
    {
        StartLevel();
        // The count tells that the server has had the fetch; the idle queue after it tells that
        // the game has taken in the answer.
        WaitUntil([this] { return m_Server.Count(kFetches) > 0; });
        WaitForCommands();
    }
    void WaitForCommands()
    {
        WaitUntil([] { return ServerCommandTransport::Instance()->IsIdle(); });
    }
    /// Runs until the next save has been answered, and gives what it sent for the town; -1 when it sent nothing
    /// for it.
    std::int64_t NextSave(int cityItemId = kTown)
    {
        // The count is read before the wait, so a save answered earlier is not taken for the next
        // one. The limit of 40 s has to cover the pause between two saves. With no gain waiting
        // nothing is sent, so callers add reputation first.
        const int before = m_Server.Count(kSaves);
        WaitUntil([&] { return m_Server.Count(kSaves) > before; }, 40);
        WaitForCommands();
        const Value body = m_Server.LastBody(kSaves);
        for (const Value& city : body["city_reputations"].AsList())
            if (city["city_item_id"].AsInteger() == cityItemId)
                return city["value"].AsInteger();
        return -1;
    }

    // The instance is looked up at each call, so this also reaches the manager that exists after a
    // restart.
    static ReputationEventManager& Contest() { return *ReputationEventManager::Instance(); }

    TestServer m_Server;
};
} // namespace

TEST_F(ReputationEventTest, EveryGainIsSentOnceAfterTheFirstGoodFetch)
{
    StartOnline();
    EXPECT_EQ(m_Server.Count(kFetches), 1);
    EXPECT_EQ(m_Server.LastBody(kFetches)["city_list"].AsList(), List{kTown});
    ASSERT_TRUE(Contest().IsInitialized());
    EXPECT_GT(Contest().CurrentWeekID(), 0);

    // Past the cap of the town's level, the whole gain counts.
    Town().AddReputation(150);
    Town().AddReputation(30);
    EXPECT_EQ(Town().Reputation(), 100);
    // The contest counts 150 + 30 while the town stops at its cap of 100. Sending does not take a
    // gain out of the sum, which is 180 before the save and after it.
    EXPECT_EQ(Contest().GetReputationByCityID(kTown), 180);
    EXPECT_EQ(NextSave(), 180);
    EXPECT_EQ(m_Server.LastBody(kSaves)["player_level"], 1);
    EXPECT_EQ(Contest().GetReputationByCityID(kTown), 180);

    // Nothing new, nothing sent.
    RunFor(35);
    EXPECT_EQ(m_Server.Count(kSaves), 1);
    Town().AddReputation(5);
    EXPECT_EQ(NextSave(), 5);
    EXPECT_EQ(Contest().GetReputationByCityID(kTown), 185);

    // A save that fails is sent again, and newer gains wait for the one after.
    m_Server.AnswerNext(kSaves, R"({"status": 101})");
    Town().AddReputation(2);
    EXPECT_EQ(NextSave(), 2);
    ExpectError("Invalid status=101");
    // The failed batch of 2 is kept as it was sent. The 3 does not join it: the next save brings 2
    // again, the one after brings 3, and the sum ends at 185 + 2 + 3 = 190.
    Town().AddReputation(3);
    EXPECT_EQ(NextSave(), 2);
    EXPECT_EQ(NextSave(), 3);
    EXPECT_EQ(Contest().GetReputationByCityID(kTown), 190);
}

TEST_F(ReputationEventTest, WithoutASharedIdTheGainsWait)
{
    m_Platform.android.Define("com.quillfarrow.dune717.googleServices.GooglePlayGamesManager", "getCurrentPlayer",
                              JavaString());
    StartOnline();
    Town().AddReputation(12);
    // 65 s are longer than the 40 s within which a save goes out in the other tests, so a count of
    // 0 means that the gains are held back, not that they are late.
    RunFor(65);
    EXPECT_EQ(m_Server.Count(kSaves), 0);
    EXPECT_EQ(Contest().GetReputationByCityID(kTown), 12);
}

TEST_F(ReputationEventTest, AWrongAnswerChangesNothingAndIsAskedAgainSoon)
{
    // The answers are used up in this order: a bad status, a week of 0, and a town key that is no
    // number. The third one names week 9, yet the week stays 0, so a bad part spoils the whole
    // answer. The fourth fetch gets the server's ordinary answer.
    m_Server.AnswerNext(kFetches, R"({"status": 200, "current_week": 9})");
    m_Server.AnswerNext(kFetches, R"({"status": 100, "current_week": 0, "data": {"31": []}})");
    m_Server.AnswerNext(kFetches, R"({"status": 100, "current_week": 9, "data": {"town": []}})");
    StartOnline();
    EXPECT_EQ(m_Server.Count(kFetches), 1);
    // Each pass shows that no fetch comes within 3.5 s and that one has come by 6 s, the short
    // retry that holds until the first success.
    for (int fetches = 2; fetches <= 4; ++fetches)
    {
        EXPECT_FALSE(Contest().IsInitialized());
        EXPECT_EQ(Contest().CurrentWeekID(), 0);
        RunFor(3.5f);
        EXPECT_EQ(m_Server.Count(kFetches), fetches - 1);
        WaitUntil([&] { return m_Server.Count(kFetches) == fetches; }, 2.5f);
        WaitForCommands();
    }
    ExpectError("Invalid status=200");
    ExpectError("does not convert");
    ASSERT_TRUE(Contest().IsInitialized());
    EXPECT_NE(Contest().GetPlayerDataByCityID(kTown), nullptr);

    // Once a fetch has succeeded, a failure waits 30 s.
    m_Server.AnswerNext(kFetches, R"({"status": 200})");
    Contest().ExpireAllData();
    // Asking for an expired town starts the fetch and still hands out the old board. Keeping that
    // board also keeps its address taken, so the comparison at the end proves that a new one was
    // made.
    const Ptr<ReputationEventCityData> stale = Contest().GetPlayerDataByCityID(kTown);
    WaitForCommands();
    ExpectError("Invalid status=200");
    EXPECT_EQ(m_Server.Count(kFetches), 5);
    EXPECT_EQ(Contest().GetPlayerDataByCityID(kTown), nullptr) << "the town waits for its answer";
    RunFor(25);
    EXPECT_EQ(m_Server.Count(kFetches), 5);
    RunFor(6);
    WaitForCommands();
    EXPECT_EQ(m_Server.Count(kFetches), 6);
    EXPECT_NE(Contest().GetPlayerDataByCityID(kTown), stale);
}

TEST_F(ReputationEventTest, ANewWeekForgetsTheSumsOfTheOldOneAlsoInFlight)
{
    StartOnline();
    const std::int64_t week = Contest().CurrentWeekID();
    Town().AddReputation(40);
    // The failed save leaves a batch of 40 to be sent again. The new week drops it: the next save
    // brings 7, not 40 or 47.
    m_Server.AnswerNext(kSaves, R"({"status": 101})");
    EXPECT_EQ(NextSave(), 40);
    ExpectError("Invalid status=101");

    const std::int64_t now = WallClock::UnixSeconds();
    m_Server.AnswerNext(kFetches, Format(R"({{"status": 100, "current_week": {0}, "previous_week": {1},
        "start_time": {2}, "end_time": {3}, "left_time": 604800, "data": {{"31": []}}}})",
                                         week + 1, week, now + 1, now + 604801));
    Contest().ExpireAllData();
    (void)Contest().GetPlayerDataByCityID(kTown);
    WaitForCommands();
    ExpectError("RESET_WEEK");
    EXPECT_EQ(Contest().CurrentWeekID(), week + 1);
    EXPECT_EQ(Contest().GetReputationByCityID(kTown), 0);

    Town().AddReputation(7);
    EXPECT_EQ(NextSave(), 7);
    EXPECT_EQ(Contest().GetReputationByCityID(kTown), 7);

    // A save that waits behind the fetch which brings the next week is last week's, even when it succeeds.
    RunFor(28);
    // A save falls due during the 4 s below, while the held fetch blocks the queue, so the save
    // with 11 lines up behind it. By the time it is sent the fetch has changed the week, and its
    // success must not add 11 to the new sum.
    m_Server.Hold(kFetches);
    m_Server.AnswerNext(kFetches, Format(R"({{"status": 100, "current_week": {0}, "previous_week": {1},
        "start_time": {2}, "end_time": {3}, "left_time": 604800, "data": {{"31": []}}}})",
                                         week + 2, week + 1, now + 40, now + 604840));
    Contest().ExpireAllData();
    (void)Contest().GetPlayerDataByCityID(kTown);
    Town().AddReputation(11);
    const int saves = m_Server.Count(kSaves);
    RunFor(4);
    m_Server.Release();
    WaitUntil([&] { return m_Server.Count(kSaves) > saves; });
    WaitForCommands();
    ExpectError("RESET_WEEK");
    EXPECT_EQ(Contest().CurrentWeekID(), week + 2);
    EXPECT_EQ(m_Server.LastBody(kSaves)["city_reputations"].AsList().at(0)["value"], 11);
    EXPECT_EQ(Contest().GetReputationByCityID(kTown), 0);
}

TEST_F(ReputationEventTest, ATownAnsweredWithoutItsBoardIsNotAskedForAgainByItsOwnEvent)
{
    StartOnline();
    const Ptr<Watcher> listener = Make<Watcher>();
    int shown = 0;
    // The handler asks for the very town it is told about. If a town answered without a board
    // still counted as missing, each answer would start another fetch; two fetches in all, the
    // first from StartOnline, show that this does not happen.
    Contest().OnEventDataUpdatedChange.Add(
        listener.Get(), [&](int cityItemId) { shown += Contest().GetPlayerDataByCityID(cityItemId) != nullptr; });
    m_Server.AnswerNext(kFetches, Format(R"({{"status": 100, "current_week": {0},
        "previous": {{"31": [{{"user_id": "x", "value": 4}}]}}}})",
                                         Contest().CurrentWeekID()));
    Contest().ExpireAllData();
    EXPECT_EQ(Contest().GetPlayerDataByCityID(kTown)->m_TopDataList.size(), 1u) << "the player's own row, expired";
    WaitForCommands();
    RunFor(3);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(m_Server.Count(kFetches), 2);
    EXPECT_EQ(Contest().GetPlayerDataByCityID(kTown)->m_TopDataListPastWeek.at(0).m_Score, 4);
}

TEST_F(ReputationEventTest, BoardsAreSortedStablyWithThePlayersOwnCount)
{
    // The player is not in this list. His row is made from the local count of 7, before any save,
    // and sorted between 9 and 5. The equal rows a and c keep the order of the answer.
    m_Server.AnswerNext(kFetches, R"({"status": 100, "current_week": 9, "data": {"31": [
        {"user_id": "a", "value": 5}, {"user_id": "b", "value": 9}, {"user_id": "c", "value": 5}]}})");
    StartOnline();
    Town().AddReputation(7);
    const auto board = Contest().GetPlayerDataByCityID(kTown);
    ASSERT_NE(board, nullptr);
    std::vector<std::string> order;
    for (const ReputationEventPlayerData& row : board->m_TopDataList)
        order.push_back(row.m_UserID + ":" + std::to_string(row.m_Score));
    EXPECT_THAT(order, testing::ElementsAre("b:9", PlayerProfileManager::UserId() + ":7", "a:5", "c:5"));
    EXPECT_EQ(board->m_TopDataList[1].m_Nickname, "Ada");
}

TEST_F(ReputationEventTest, TheRecordSurvivesARestartAndADamagedOneStartsEmpty)
{
    StartOnline();
    m_Server.Hold(kSaves);
    Town().AddReputation(9);
    // The restart has to fall between the sending of the save and its answer, so that the batch is
    // in flight when the game goes down.
    WaitUntil([&] { return m_Server.IsHolding(m_Server.Url() + "/logic?cmd=" + kSaves) || m_Server.Count(kSaves); });
    const std::int64_t week = Contest().CurrentWeekID();
    RestartAfter();
    m_Server.Release();
    // This waits for the credentials only, not for a fetch, so the week and the sum checked next
    // come from the stored record.
    WaitUntil(PlayerProfileManager::HasCredentials);
    EXPECT_EQ(Contest().CurrentWeekID(), week);
    EXPECT_EQ(Contest().GetReputationByCityID(kTown), 9);
    EXPECT_EQ(NextSave(), 9) << "the batch in flight goes again";

    // The text is valid JSON but a list, not a record. The error names the file, and the week and
    // the sum begin at 0.
    Files::Write(m_Platform.folder / "reData.json", "[1, 2]");
    KillAndRestartAfter();
    WaitUntil(PlayerProfileManager::HasCredentials);
    ExpectError("reData.json");
    EXPECT_EQ(Contest().CurrentWeekID(), 0);
    EXPECT_EQ(Contest().GetReputationByCityID(kTown), 0);
}

TEST_F(ReputationEventTest, DaysEndAt235959UtcAndAWeekOfThemIsKept)
{
    StartOnline();
    ReputationEventData batch;
    // Noon of 15 May 2030; its day ends at 23:59:59.
    EXPECT_EQ(ReputationEventData::TodayKey(), 1905119999);
    for (int day = 0; day < 9; ++day)
    {
        batch.AddReputation(kTown, day, 10);
        // A second gain on the same day adds to the sum but keeps the level of the first: day 1
        // ends with 11 points at level 1, not 99.
        batch.AddReputation(kTown, 99, 1);
        m_Platform.AdvanceClock(86400);
    }
    // Nine days were filled and the oldest has gone. The latest day and the seven before it stay,
    // which makes 8 * 11 = 88.
    ASSERT_EQ(batch.m_DaysData.size(), 8u);
    EXPECT_EQ(batch.m_DaysData.begin()->first, 1905119999 + 86400);
    EXPECT_EQ(batch.m_DaysData.begin()->second.m_CityDict.Find(kTown)->m_Level, 1);
    EXPECT_EQ(batch.GetReputationByCityID(kTown), 88);

    // The day whose key is given is kept: days 7 and 8 remain, and 2 * 11 = 22 survives the store
    // and restore below.
    batch.RemoveOutdatedData(1905119999 + 7 * 86400);
    EXPECT_EQ(batch.m_DaysData.size(), 2u);
    ReputationEventData copy;
    copy.Restore(batch.Store());
    EXPECT_EQ(copy.GetReputationByCityID(kTown), 22);
}

TEST_F(ReputationEventTest, AContestRewardPaysOnceWhenTaken)
{
    StartOnline();
    m_Server.Grant(R"({"reward_type": 7, "money_game": 300, "money_real": 0, "exp": 0, "items": {},
        "meta": {"item_id": 31, "place": 2}})");
    WaitUntil([] { return !Contest().PendingServerRewards().empty(); });
    const auto reward = Contest().PendingServerRewards().front();
    EXPECT_EQ(reward->Meta().LeaderboardPlace, 2);
    const int silver = Player().MoneyGame();
    // The next poll brings it again until the server hears of its acceptance.
    Contest().RegisterPendingReward(reward);
    EXPECT_EQ(Contest().PendingServerRewards().size(), 1u);

    EXPECT_TRUE(Contest().AcceptPendingReward(reward->Id()));
    EXPECT_FALSE(Contest().AcceptPendingReward(reward->Id()));
    // Once accepted, a reward that is registered again is ignored. The restart further down checks
    // that this is remembered across sessions.
    Contest().RegisterPendingReward(reward);
    EXPECT_TRUE(Contest().PendingServerRewards().empty());
    EXPECT_EQ(Player().MoneyGame(), silver + 300);
    RestartAfter(std::chrono::seconds(90));
    WaitForCommands();
    RunFor(10);
    EXPECT_TRUE(Contest().PendingServerRewards().empty());
}

TEST_F(ReputationEventTest, AContestRewardWhosePaymentFailsIsGrantedAgain)
{
    StartOnline();
    m_Server.Grant(R"({"reward_type": 7, "money_game": 300, "money_real": 0, "exp": 0, "items": {},
        "meta": {"item_id": 31, "place": 2}})");
    WaitUntil([] { return !Contest().PendingServerRewards().empty(); });
    const auto reward = Contest().PendingServerRewards().front();

    // The payment breaks off: the reward is not taken, and the server's next poll brings it back.
    const Ptr<Watcher> breaker = Make<Watcher>();
    // The handler runs inside the payment, and its exception leaves through AcceptPendingReward.
    // It has to be removed before the second try, which would break off in the same way.
    Player().OnSilverChange.Add(breaker.Get(), [](int) { throw std::runtime_error("the purse is stuck"); });
    EXPECT_THROW((void)Contest().AcceptPendingReward(reward->Id()), std::runtime_error);
    Player().OnSilverChange.RemoveAll(breaker.Get());
    EXPECT_TRUE(ServerPendingRewardManager::Instance()->IsRewardAccepable(reward->Id()));
    WaitUntil([] { return !Contest().PendingServerRewards().empty(); }, 70);

    // The silver is read after the broken payment, so the 300 measures the second acceptance
    // alone.
    const int silver = Player().MoneyGame();
    EXPECT_TRUE(Contest().AcceptPendingReward(reward->Id()));
    EXPECT_EQ(Player().MoneyGame(), silver + 300);
    EXPECT_FALSE(ServerPendingRewardManager::Instance()->IsRewardAccepable(reward->Id()));
}

TEST_F(ReputationEventTest, ATownWantedWhileAFetchWaitsInTheQueueGoesWithItAndIsAskedForAgain)
{
    constexpr int kOtherTown = 32;
    StartOnline();
    // A save under way holds the queue.
    m_Server.Hold(kSaves);
    Town().AddReputation(5);
    WaitUntil([&] { return m_Server.IsHolding(m_Server.Url() + "/logic?cmd=" + kSaves); }, 40);
    const int fetches = m_Server.Count(kFetches);
    // The fetch for the first town now waits behind the held save. The other town, wanted
    // meanwhile, joins its list and is also asked for once more alone, which makes two fetches
    // after the release and no third.
    Contest().ExpireAllData();
    (void)Contest().GetPlayerDataByCityID(kTown);
    EXPECT_EQ(Contest().GetPlayerDataByCityID(kOtherTown), nullptr);
    m_Server.Release();

    WaitUntil([&] { return m_Server.Count(kFetches) == fetches + 2; }, 5);
    WaitForCommands();
    // Requests are indexed from 0, so the index equal to the old count is the first fetch after
    // it.
    const Value first = Json::Parse(m_Server.Requests(kFetches).at(fetches).body);
    EXPECT_EQ(first["city_list"].AsList(), (List{kTown, kOtherTown}));
    EXPECT_EQ(m_Server.LastBody(kFetches)["city_list"].AsList(), List{kOtherTown});
    RunFor(3);
    EXPECT_EQ(m_Server.Count(kFetches), fetches + 2);
}

TEST_F(ReputationEventTest, ATownWhoseBoardIsNoListHasNoRowsNotEvenThePlayers)
{
    // A number in place of the list still makes a board for the town, but the player's own row,
    // added to the boards in the tests above, is left out as well.
    m_Server.AnswerNext(kFetches, R"({"status": 100, "current_week": 9, "data": {"31": 5}})");
    StartOnline();
    const auto board = Contest().GetPlayerDataByCityID(kTown);
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(board->m_TopDataList.empty());
}
