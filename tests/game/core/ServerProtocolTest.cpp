/*
 * Follows commands from the queue to the server and back: how an identity is obtained and kept,
 * how the queue waits and recovers, which answers are refused, and what the state that comes with
 * an answer changes in the game. Tests prepare or hold an answer under a command's name, send the
 * command, then examine it, the game, the log or the server's record of requests. An answer has to
 * be prepared before its request goes out. The metrics command stands in wherever the kind of
 * command doesn't matter.
 */
#include "base/Base64.h"
#include "base/Files.h"
#include "base/Gzip.h"
#include "base/Json.h"
#include "engine/platform/WallClock.h"
#include "game/content/GameConfig.h"
#include "game/core/GameManager.h"
#include "game/core/commands/GameCommands.h"
#include "game/core/commands/ProfileCommands.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/core/save/StorageController.h"
#include "game/core/time/LogicTimeManager.h"
#include "game/gui/windows/WindowsManager.h"
#include "support/OnlineGameTest.h"

namespace fs = std::filesystem;
using testing::ElementsAre;

class ServerProtocolTest : public OnlineGameTest
{
protected:
    // An empty list is enough, since the result depends on the answer alone.
    bool MetricsDelivered() { return Send<AddMetricsCommand>(List())->MetricsDelivered(); }

    // Attaches the state to an ordinary successful answer, so whatever changes afterwards comes
    // from the state and not from the command.
    void AnswerWithState(Dictionary state)
    {
        m_Server.AnswerNext("metric.add", R"({"status": 100})", std::move(state));
        EXPECT_TRUE(MetricsDelivered());
    }

    // Wraps a profile the way a transfer delivers it: compressed first, then Base64, then placed
    // under "data". The upload test at the end unpacks in the reverse order.
    static std::string Packed(std::string_view profile)
    {
        return Json::Write(Dictionary{{"data", Base64::Encode(Gzip::Compress(profile))}});
    }
};

TEST_F(ServerProtocolTest, AFirstStartAsksForAnIdentityUntilItHasOneAndKeepsIt)
{
    // This answer has an id but no auth_key, which is not enough for an identity. The game asks
    // again about five seconds later: one request is on record at 4.5 s, and the identity is there
    // after 5.5 s.
    m_Server.AnswerNext("user.get_id", R"({"user_id": 7})");
    StartLevel();
    RunFor(4.5f);
    EXPECT_THAT(m_Server.History(), ElementsAre("user.get_id"));
    RunFor(1);
    const std::string userId = PlayerProfileManager::UserId();
    ASSERT_NE(userId, "");

    KillAndRestartAfter();
    WaitForCommands();
    // Still two requests after the restart, so the identity was read from storage and not asked
    // for again.
    EXPECT_EQ(m_Server.Count("user.get_id"), 2);
    EXPECT_EQ(m_Server.Requests("game.resume").at(0).Query("user_id"), userId);
}

TEST_F(ServerProtocolTest, ADamagedPreferencesFileKeepsTheIdentity)
{
    StartOnline();
    const std::string userId = PlayerProfileManager::UserId();
    RestartAfter();
    WaitForCommands();
    const fs::path path = m_Platform.folder / "preferences.json";
    const std::string text = Files::Read(path);
    // Drops the last character and adds the beginning of another key, as if writing had stopped
    // midway, so the file no longer parses.
    Files::Write(path, text.substr(0, text.size() - 1) + R"(,"ShowMes)");

    KillAndRestartAfter();
    WaitForCommands();
    // One request over all three starts: the damage did not make the game ask for a new identity.
    EXPECT_EQ(m_Server.Count("user.get_id"), 1);
    EXPECT_EQ(m_Server.Requests("game.resume").back().Query("user_id"), userId);
    EXPECT_TRUE(Logged("are damaged and kept as preferences.json.bad"));
}

TEST_F(ServerProtocolTest, ASignedRequestCarriesTheStateAndEscapedCredentials)
{
    StartOnline();
    // Unescaped, the "&" would end the id and "cmd=x" would become a parameter of its own. The
    // space, "#" and "+" in the key have meanings in a URL too.
    PlayerProfileManager::SetUserId("a&cmd=x");
    PlayerProfileManager::SetAuthKey("k #+");
    (void)Answered<SaveFeedbackCommand>(R"({"status": 100})", 4, "Fine");

    const HttpRequest request = m_Server.Requests("game.save_feedback").at(0);
    EXPECT_EQ(request.Query("user_id"), "a&cmd=x");
    EXPECT_EQ(request.Query("auth_key"), "k #+");
    const Value body = Json::Parse(request.body);
    // The message travels as Base64, while the state beside it is plain JSON.
    EXPECT_EQ(body["message"], "RmluZQ==");
    // A field added to or removed from the state changes this count.
    EXPECT_EQ(body["state"].AsDictionary().size(), 20u);
    EXPECT_EQ(body["state"]["money_game"], 1000);
    EXPECT_EQ(body["state"]["app_version"], "1.0.0");
}

TEST_F(ServerProtocolTest, WithoutCredentialsOrAServerACommandFailsInsideTheCall)
{
    // The first round has a server but an empty key, the second a key but no server path. Either
    // lack alone has to fail the command.
    for (const bool hasServer : {true, false})
    {
        if (hasServer)
            StartOnline();
        else
        {
            m_Platform.facts.serverPath = "";
            RestartAfter();
        }
        PlayerProfileManager::SetAuthKey(hasServer ? "" : "key");
        std::string events;
        const auto command = Make<AddMetricsCommand>(List());
        command->Sended.Add(&Game(), [&] { events += "sent "; });
        ServerCommandTransport::Instance()->EnqueueCommand(command, &Game(), [&] { events += "completed"; });
        // No frame has run since the command was queued, so both callbacks fired inside
        // EnqueueCommand, "sent" before "completed". Callers must be ready for that.
        EXPECT_EQ(events, "sent completed");
    }
    // A few frames give a wrongly queued request time to reach the server before the count is
    // taken.
    Frames(3);
    EXPECT_EQ(m_Server.Count("metric.add"), 0);
}

TEST_F(ServerProtocolTest, TheQueueWaitsForItsHeadAndSurvivesAThrowingHandler)
{
    StartOnline();
    m_Server.Hold("metric.add");
    const auto transport = ServerCommandTransport::Instance();
    const auto first = Make<AddMetricsCommand>(List());
    const auto second = Make<SyncProfileCommand>();
    // The handler throws once the answer is in. The error must end up in the log and must not keep
    // the next command from being sent.
    transport->EnqueueCommand(first, &Game(), [] { throw std::runtime_error("careless handler"); });
    transport->EnqueueCommand(second);
    // Queued twice on purpose: the server must see it once, as the count at the end shows.
    transport->EnqueueCommand(second);
    Frames(5);
    // Only one command is under way at a time, so the second is not even sent while the first has
    // no answer.
    EXPECT_EQ(second->State(), ServerCommandState::WaitingForSend);

    m_Server.Release();
    WaitForCommands();
    ExpectError("careless handler");
    EXPECT_TRUE(first->MetricsDelivered() && second->Succeded());
    EXPECT_EQ(m_Server.Count("user.save_sync_ts"), 1);
}

TEST_F(ServerProtocolTest, AnAnswerThatNeverEndsFailsAtItsDeadlineAndTheQueueGoesOn)
{
    StartOnline();
    // As a server that trickles a byte now and then: it is never silent for long, so only the deadline ends the wait.
    m_Platform.web.curl.limits.stall = std::chrono::hours(1);
    m_Server.Hold("user.get_id");
    const auto stalled = Make<GetUserIdCommand>();
    const auto behind = Make<SyncProfileCommand>();
    ServerCommandTransport::Instance()->EnqueueCommand(stalled);
    ServerCommandTransport::Instance()->EnqueueCommand(behind);
    // At 29 s the 30 s deadline has not passed and the queue is still blocked. The next step
    // reaches 31 s.
    RunFor(29);
    EXPECT_EQ(behind->State(), ServerCommandState::WaitingForSend);

    RunFor(2);
    ExpectError("Command user.get_id request failed with error: The answer takes longer than 30 s. URL: ");
    // A failed command also ends as Completed, so that state alone does not mean success; the
    // empty key shows that no answer was read.
    EXPECT_EQ(stalled->State(), ServerCommandState::Completed);
    EXPECT_EQ(stalled->AuthKey(), "");
    EXPECT_TRUE(behind->Succeded());
}

TEST_F(ServerProtocolTest, AnAnswerAboveFourMegabytesFails)
{
    StartOnline();
    // Fills the padding with spaces until the body has exactly the given size. The JSON is valid
    // at either size, so length alone decides.
    const auto answerOf = [](std::size_t size) {
        constexpr std::string_view kHead = R"({"status":100,"metric.add":{"status":100,"padding":")";
        constexpr std::string_view kTail = R"("}})";
        return HttpAnswer{.body = std::string(kHead) + std::string(size - kHead.size() - kTail.size(), ' ') +
                                  std::string(kTail)};
    };
    // The limit is inclusive: 4,194,304 bytes pass and one more is refused.
    m_Server.AnswerNext("metric.add", answerOf(4 << 20));
    EXPECT_TRUE(MetricsDelivered());
    m_Server.AnswerNext("metric.add", answerOf((4 << 20) + 1));
    EXPECT_FALSE(MetricsDelivered());
    ExpectError("Command metric.add request failed with error: The answer is too large");
}

TEST_F(ServerProtocolTest, AnUnloadedLevelDropsItsCommands)
{
    StartOnline();
    m_Server.Hold("metric.add");
    const auto command = Make<AddMetricsCommand>(List());
    ServerCommandTransport::Instance()->EnqueueCommand(command);
    // Lets the command go out, so that the map switch hits it while it waits for its answer.
    Frames(2);
    SwitchMap(LocationIds::kChristmas);
    m_Server.Release();
    // The new level's queue works although the old answer was released just before. The old
    // command stays in WaitingForResponse for good: a dropped command is never completed.
    EXPECT_TRUE(Send<SyncProfileCommand>()->Succeded());
    EXPECT_EQ(command->State(), ServerCommandState::WaitingForResponse);
}

TEST_F(ServerProtocolTest, EveryBadAnswerFailsOnlyItsOwnCommand)
{
    StartOnline();
    // Lowered so that a body of 200,000 bytes is already too large.
    m_Platform.web.curl.limits.responseBytes = 100'000;
    // Each answer is paired with a part of the error it must log. The status has to be the number
    // 100 both outside and inside the command's entry, so "100" as text fails in either place. An
    // absent entry and a null one are told apart by their messages.
    const std::pair<HttpAnswer, const char*> cases[] = {
        {{500}, "HTTP 500"},
        {{503}, "HTTP 503"},
        {{200, std::string(200'000, ' ')}, "too large"},
        {{200, "<html>"}, "Expected a value"},
        {{200, R"({"status": 100, "metric.add": {"sta)"}, "Expected a value"},
        {{200, R"({"status": "100", "metric.add": {"status": 100}})"}, "Expected a value"},
        {{200, R"({"status": 7})"}, "Request failed:: command:metric.add status:7"},
        {{200, R"({"status": 100})"}, "is missing"},
        {{200, R"({"status": 100, "metric.add": null})"}, "Command response not found:: command:metric.add"},
        {{200, R"({"status": 100, "metric.add": {"status": "100"}})"}, "Expected a value"},
    };
    for (const auto& [answer, error] : cases)
    {
        m_Server.AnswerNext("metric.add", answer);
        EXPECT_FALSE(MetricsDelivered()) << error;
        ExpectError(error);
    }
    // HTTP 503 is also logged as an exception of the command, whereas HTTP 500 fails without that
    // line.
    EXPECT_TRUE(Logged("Exception command:metric.add message:HTTP 503"));
    EXPECT_FALSE(Logged("Exception command:metric.add message:HTTP 500"));
    // After all the failures an ordinary exchange still succeeds, so none of them blocked the
    // queue.
    EXPECT_TRUE(MetricsDelivered());
}

TEST_F(ServerProtocolTest, NoLogLineShowsTheAuthKey)
{
    StartOnline();
    // Extra logging is off limits through the const configuration, hence the cast. It is set
    // before the requests so that their answers are logged.
    const_cast<GameConfig&>(Game().Configuration()).LogExtraInfo = true;
    const std::string newKey = Send<GetUserIdCommand>()->AuthKey();
    // A hard case for masking: a space before the colon, an escaped quote inside the value, and no
    // closing quote. Stopping at the first quote would leave CUT-OFF in the log.
    m_Server.AnswerNext("user.get_id", HttpAnswer{.body = R"({"user.get_id": {"auth_key" : "a,\"}CUT-OFF)"});
    (void)Send<GetUserIdCommand>();

    ExpectError("Expected a value");
    // Proves that the answer and the key parameter were logged at all; with an empty log the loop
    // below would pass without meaning.
    EXPECT_TRUE(Logged("Command user.get_id response") && Logged("&auth_key="));
    for (const std::string& secret : {PlayerProfileManager::AuthKey(), newKey, std::string("CUT-OFF")})
        EXPECT_FALSE(Logged(secret)) << secret;
}

TEST_F(ServerProtocolTest, TheResponseStateSetsClockVersionAndFlags)
{
    StartOnline();
    const auto clock = LogicTimeManager::Instance();
    const std::int64_t later = WallClock::UnixSeconds() + 5000;
    // The client time sent back is 31 s old, too old for the server time to be taken over, but
    // version and flags still apply. Further down, 28 s is recent enough.
    AnswerWithState({{"server_time", later},
                     {"client_local_ts", WallClock::UnixSeconds() - 31},
                     {"app_version", "1.0.0"},
                     {"flags", Dictionary{{"fast", 1}}}});
    EXPECT_LT(clock->ServerTime(), later);
    EXPECT_EQ(Game().ServerBundleVersion(), "1.0.0");

    // An empty state changes nothing, so the flags stay. The next state has content but no flags,
    // and that clears them.
    AnswerWithState({});
    EXPECT_EQ(Game().ServerFlagsObject().value().Get("fast"), 1);

    AnswerWithState({{"server_time", std::to_string(later)}, {"client_local_ts", WallClock::UnixSeconds() - 28}});
    EXPECT_EQ(clock->ServerTime(), later);
    EXPECT_FALSE(Game().ServerFlagsObject());
}

TEST_F(ServerProtocolTest, OnlyAVersionThatReadsAsNewerAsksForAnUpdate)
{
    StartOnline();
    const auto asks = [] { return WindowsManager::Instance()->IsWindowExistsOrEqueued("UIActionWindow"); };
    // None of these may count as newer than 1.0.0. "9.x" would, if reading stopped at its first
    // number.
    for (const char* version : {"1.0.0", "1.0", "1.0.0-beta", "one.two", "9.x", ""})
    {
        AnswerWithState({{"app_version", version}});
        // Longer than the 180 s between checks, so each version is met by at least one.
        RunFor(181);
        EXPECT_FALSE(asks()) << version;
    }
    AnswerWithState({{"app_version", "1.0.1"}});
    RunFor(181);
    EXPECT_TRUE(asks());
}

TEST_F(ServerProtocolTest, ATransferRunsOnceAndTakesOnlyAWholeProfile)
{
    StartOnline();
    const Dictionary order{{"need_transfer", 1}};
    // The transfer's own answer carries the order again, so a game that obeyed it blindly would
    // transfer without end.
    m_Server.AnswerNext("user.transfer", Packed("not a profile"), order);
    AnswerWithState(order);
    RunFor(0.5f);
    ExpectError("not a JSON object");
    EXPECT_FALSE(Files::Exists(StorageController::ProfileReplacementFilename()));

    m_Server.AnswerNext("user.transfer", Packed(R"({"a": 1})"), order);
    for (int repeat = 0; repeat < 2; ++repeat)
    {
        AnswerWithState(order);
        RunFor(0.5f);
    }
    // One failed and one successful transfer. The failure left the way open for another try, while
    // the repeated order after the success sent nothing.
    EXPECT_EQ(m_Server.Count("user.transfer"), 2);
    EXPECT_EQ(Files::Read(StorageController::ProfileReplacementFilename()), R"({"a": 1})");
}

TEST_F(ServerProtocolTest, TheStoredProfileIsUploadedEveryMinute)
{
    StartOnline();
    Player().AddMoney(234, 0);
    // Just past a minute, so that an upload with the new money has gone out.
    RunFor(61);
    const Value body = m_Server.LastBody("user.save");
    const Value profile = Json::Parse(Gzip::Decompress(Base64::Decode(body["data"].AsText())));
    EXPECT_EQ(profile["PlayerProfileManager"], StoredProfile().Get("PlayerProfileManager"));
    EXPECT_EQ(body["save_device_info_only"], 0);
    EXPECT_TRUE(body["public_profile"].IfText());

    SwitchMap(LocationIds::kChristmas);
    // With storing forbidden the upload still goes out, but is marked as device information only
    // and has no public profile.
    Game().GetStorageController()->SetAllowStoreProfileFlag(false);
    RunFor(61);
    EXPECT_EQ(m_Server.LastBody("user.save")["save_device_info_only"], 1);
    EXPECT_TRUE(m_Server.LastBody("user.save")["public_profile"].IsNull());
}
