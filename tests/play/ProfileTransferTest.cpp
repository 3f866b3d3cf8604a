/*
 * Queues a gzipped, Base64-encoded profile for user.transfer and a game.resume answer flagged
 * need_transfer, then pauses the game so that its return sets off the transfer.
 */
#include "base/Base64.h"
#include "base/Gzip.h"
#include "base/Json.h"
#include "support/PlayTest.h"
#include "support/TestServer.h"

using namespace std::chrono_literals;

TEST_F(PlayTest, AProfileThatTheServerHandsOverReplacesThePlayersOnlyOnceHeAgrees)
{
    TestServer server(m_Platform);
    StartPlaying();
    const std::string handedOver = R"({"PlayerProfileManager": {"player_data": {"money_game": 777}}})";
    server.AnswerNext("user.transfer", Json::Write(Dictionary{{"data", Base64::Encode(Gzip::Compress(handedOver))}}));
    server.AnswerNext("game.resume", R"({"status": 100})", {{"need_transfer", 1}});

    PauseFor(1s);
    Window("UIRestoreProfileWindow");
    // Read while the window is still open, so that a profile applied on arrival, before the tap on
    // Restore, fails here.
    EXPECT_NE(Silver(), 777) << "nothing changes before the player agrees";
    TapButton("Restore");
    WaitForLevel();

    EXPECT_EQ(Silver(), 777);
    EXPECT_EQ(server.Count("user.transfer"), 1);
    EXPECT_THAT(OpenWindows(), testing::Not(testing::Contains("UIRestoreProfileWindow")));
}
