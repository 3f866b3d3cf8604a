/*
 * Checks how a profile kept by the server under a shared id meets the one on the device: who wins,
 * who is asked, and what happens when profiles are damaged or missing. An account is put on the
 * test server first, then the game starts and the shared id is set or already stored. A chosen
 * server profile is saved as a replacement file and takes over only at the next restart; until
 * then, uploads of the running profile are held back. The tests follow this through the commands
 * the server counted and the flags of PlayerProfileSyncManager and StorageController.
 */
#include "base/Base64.h"
#include "base/Files.h"
#include "base/Gzip.h"
#include "engine/platform/Preferences.h"
#include "game/core/GameManager.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/core/player/PlayerStartupData.h"
#include "game/core/save/PlayerProfileSyncManager.h"
#include "game/core/save/StorageController.h"
#include "game/gui/windows/WindowsManager.h"
#include "support/OnlineGameTest.h"
#include "support/PlayTest.h"
#include "support/TestServer.h"

/// The player has reached level 8 on a tablet, under the shared id "ada".
class ProfileSyncTest : public OnlineGameTest
{
protected:
    ProfileSyncTest()
    {
        // The stored level counts from zero: 7 here is the level 8 that PlayerLevel() and the
        // server's "level" show.
        const char* profile = R"({"PlayerProfileManager": {"player_data": {"player_level": 7, "expirience": 750}}})";
        m_Server.Change([&](ServerState& state) {
            // The server keeps a profile as Base64 over gzip. Raising the revision makes this copy
            // count as a new save.
            state.accounts.push_back({.userId = "tablet",
                                      .authKey = "key",
                                      .sharedUserId = "ada",
                                      .profile = Base64::Encode(Gzip::Compress(profile)),
                                      .savedRevision = ++state.revision});
        });
    }

    void SignIn()
    {
        // Setting the id is enough to start a sync; no test has to call StartSyncing after it.
        Player().SetSharedUserId("ada");
        WaitForCommands();
    }

    static PlayerProfileSyncManager& Sync() { return *PlayerProfileSyncManager::Instance(); }
    static StorageController& Storage() { return *Game().GetStorageController(); }
};

TEST_F(ProfileSyncTest, ABeginnerTakesTheOtherProfileWithoutBeingAsked)
{
    StartOnline();
    // Without a shared id there is nothing to compare, so the server is not asked.
    EXPECT_EQ(m_Server.Count("user.get_shared_meta"), 0);
    SignIn();
    // The save already reports level 8, although the game still runs the beginner's profile.
    // Further uploads are then locked, or that old profile could overwrite the better one before
    // the restart.
    EXPECT_EQ(m_Server.LastBody("user.save")["state"]["level"], 8);
    EXPECT_FALSE(Storage().AllowSendProfileFlag());

    RestartAfter();
    WaitForCommands();
    EXPECT_EQ(Player().PlayerLevel(), 8);
    // Still one download after the restart: the profile taken over must not set off another round.
    EXPECT_EQ(m_Server.Count("user.load_shared"), 1);
    EXPECT_FALSE(Sync().Syncing());
}

TEST_F(ProfileSyncTest, APlayerWithProgressIsAskedUntilHeChooses)
{
    StartOnline();
    // Enough progress that the player no longer counts as a beginner, whose profile would be
    // replaced without a question.
    Player().AddExperience(200);
    Game().StoreImmediate();
    SignIn();
    // A sync is already under way, so this call must not send a second request, as the count of 1
    // shows.
    Sync().StartSyncing(false);
    WaitForCommands();
    EXPECT_EQ(m_Server.Count("user.get_shared_meta"), 1);

    // Dropping the question is no answer, so coming back from a pause starts the sync again. After
    // SyncLocal the same pause starts nothing, and the server's profile is never downloaded.
    Sync().AbandonChoice();
    PauseFor(std::chrono::seconds(1));
    WaitForCommands();
    ASSERT_TRUE(Sync().Syncing());
    Sync().SyncLocal();
    WaitForCommands();
    PauseFor(std::chrono::seconds(1));
    WaitForCommands();
    EXPECT_FALSE(Sync().Syncing());
    EXPECT_EQ(m_Server.Count("user.load_shared"), 0);
}

TEST_F(ProfileSyncTest, AFreshInstallStartsOnTheServersProfile)
{
    // Only the id is known and no profile lies on the disk, as after a new installation.
    Preferences::SetString("shared_user_id", "ada");
    StartLevel();
    EXPECT_EQ(Player().PlayerLevel(), 8);
    EXPECT_EQ(m_Server.History().at(1), "user.load_shared_unsigned");
    // The fresh profile is not sent along with the request, so it cannot count as progress to be
    // kept.
    EXPECT_TRUE(m_Server.LastBody("user.load_shared_unsigned")["state"].IsNull());

    // Getting an identity must not fetch the same profile again and restart the game for it.
    RunFor(3);
    EXPECT_FALSE(Sync().Syncing());
    EXPECT_FALSE(Storage().DoesProfileReplacementExist());
}

TEST_F(ProfileSyncTest, AWaitingReplacementDemandsARestartEvenIfTheConfirmationFails)
{
    StartOnline();
    // The download works but its confirmation is refused. The replacement is already on the disk
    // by then, so the game may neither go on uploading nor end the sync; the window asks for the
    // restart.
    m_Server.AnswerNext("user.save_sync_ts", R"({"status": 101})");
    SignIn();
    EXPECT_TRUE(Storage().DoesProfileReplacementExist());
    EXPECT_TRUE(Sync().Syncing());
    EXPECT_FALSE(Storage().AllowSendProfileFlag());
    EXPECT_TRUE(WindowsManager::Instance()->IsWindowExistsOrEqueued("UIInfoServiceWindow"));
}

TEST_F(ProfileSyncTest, ADamagedDownloadChangesNothing)
{
    StartOnline();
    // Unpacks without fault and is valid JSON, but an array. The damage therefore shows only when
    // the content is checked, and this must happen before a replacement file is written.
    m_Server.Change([](ServerState& state) { state.accounts[0].profile = Base64::Encode(Gzip::Compress("[]")); });
    SignIn();
    ExpectError("not a JSON object");
    EXPECT_FALSE(Storage().DoesProfileReplacementExist() || Sync().Syncing());
}

namespace
{
/// The shipped game at level 3, on a device whose player has also played on a tablet under the shared id "ada".
class ProfileSyncChoice : public PlayTest
{
protected:
    void SetUp() override
    {
        // The account has to exist before the game starts, since its first commands may already
        // reach the server.
        m_Server.Change([](ServerState& state) {
            const char* profile =
                R"({"PlayerProfileManager": {"player_data": {"player_level": 7, "expirience": 750}}})";
            state.accounts.push_back({.userId = "tablet",
                                      .authKey = "key",
                                      .sharedUserId = "ada",
                                      .profile = Base64::Encode(Gzip::Compress(profile)),
                                      .savedRevision = ++state.revision});
        });
        StartPlaying();
        // Taken from the level table, so the player stays at level 3, above a beginner, if the
        // table changes.
        Player().AddExperience(Player().FindPlayerLevelDataForLevel(3)->m_experience);
        Game().StoreImmediate();
        CloseWindows();
    }

    void Ask()
    {
        // Begins a sync by hand, because the shared id is already set and would not start one
        // again.
        PlayerProfileSyncManager::Instance()->StartSyncing(false);
        Window("UIProfileSyncWindow");
    }

    static bool Syncing() { return PlayerProfileSyncManager::Instance()->Syncing(); }

    TestServer m_Server{m_Platform};
};
} // namespace

TEST_F(ProfileSyncChoice, ClosingTheChoiceEndsTheSyncButAChoiceCarriesItThrough)
{
    Player().SetSharedUserId("ada");
    Window("UIProfileSyncWindow");
    // Closing the window counts as abandoning the choice.
    PressEscape();
    EXPECT_FALSE(Syncing()) << "a closed window must not block every later sync";

    Ask();
    // A tap is not yet the end: the sync stays open until the server has confirmed it with the one
    // user.save_sync_ts.
    TapButton("Local/Keep");
    EXPECT_TRUE(Syncing());
    WaitUntil([] { return !Syncing(); });
    EXPECT_EQ(m_Server.Count("user.save_sync_ts"), 1);

    // After the choice above both sides are settled. A newer save on the tablet gives the next
    // sync something to ask about again.
    m_Server.Change([](ServerState& state) { state.accounts.at(0).savedRevision = ++state.revision; });
    Ask();
    TapButton("Server/Keep");
    Window("UIInfoServiceWindow");
    EXPECT_EQ(m_Server.Count("user.load_shared"), 1);
    // Closing this window restarts the game, and only then is the downloaded profile in use.
    PressEscape();
    WaitForLevel();
    EXPECT_EQ(Player().PlayerLevel(), 8);
}

namespace
{
/// A phone whose profile and backup are both damaged, while the server keeps its copy at level 8.
class LostProfileTest : public OnlineGameTest
{
protected:
    // The device always knows its own account "phone". What varies is the shared id it remembers
    // and whether the server holds a profile; without one, the account has an empty profile text.
    void StartAfterDamage(std::string_view sharedUserId, bool serverHasACopy = true)
    {
        const char* profile = R"({"PlayerProfileManager": {"player_data": {"player_level": 7, "expirience": 750}}})";
        m_Server.Change([&](ServerState& state) {
            state.accounts.push_back({.userId = "phone",
                                      .authKey = "key",
                                      .sharedUserId = "ada",
                                      .profile = serverHasACopy ? Base64::Encode(Gzip::Compress(profile)) : "",
                                      .savedRevision = ++state.revision});
        });
        Preferences::SetString("user_id", "phone");
        Preferences::SetString("auth_key", "key");
        Preferences::SetString("shared_user_id", std::string(sharedUserId));
        // Profile and backup are both unreadable, so the start goes through all three stages, with
        // one error for each: the profile, the backup, the fresh start.
        WriteProfile("damaged");
        Files::Write(m_Platform.folder / "gameData.json.bak", "damaged too");
        StartLevel();
        ExpectError("The profile cannot be read");
        ExpectError("Loading from backup");
        ExpectError("Starting afresh");
        WaitForCommands();
    }

    /// Past the periodic upload.
    void PlayAMinute()
    {
        // One second more than the interval, so that an upload would have been due.
        RunFor(StorageController::SEND_PROFILE_TIME_INTERVAL + 1);
        WaitForCommands();
    }
};
} // namespace

TEST_F(LostProfileTest, WithASharedIdTheServersCopyComesFirst)
{
    StartAfterDamage("ada");
    // The server's copy is in use before the first periodic upload, so the upload below sends
    // level 8 and not the fresh level 1.
    EXPECT_EQ(Player().PlayerLevel(), 8);
    PlayAMinute();
    EXPECT_EQ(m_Server.LastBody("user.save")["state"]["level"], 8);
}

TEST_F(LostProfileTest, WithoutOneTheFreshProfileWaitsUntilThePlayerSignsIn)
{
    StartAfterDamage("");
    EXPECT_EQ(Player().PlayerLevel(), 1);
    // Gives the fresh profile a change worth uploading. That it is still not sent, even after the
    // restart, shows that the hold outlasts the run in which the damage was found.
    Player().AddMoney(5, 0);
    PlayAMinute();
    RestartAfter();
    PlayAMinute();
    EXPECT_EQ(m_Server.Count("user.save"), 0) << "the server's copy at level 8 stays";

    Player().SetSharedUserId("ada");
    WaitForCommands();
    EXPECT_EQ(m_Server.Count("user.load_shared_unsigned"), 1);
    EXPECT_TRUE(WindowsManager::Instance()->IsWindowExistsOrEqueued("UIInfoServiceWindow"));
    // The copy fetched at sign-in waits as a replacement. Clearing the profile restarts the game
    // and lets it take over.
    Game().ClearProfile();
    WaitForLevel();
    EXPECT_EQ(Player().PlayerLevel(), 8);
}

TEST_F(LostProfileTest, TheFreshProfileIsUploadedOnceTheServerHasSaidThatItHoldsNone)
{
    // The server answers that it has no profile. Nothing can be overwritten then, so the hold ends
    // and the fresh profile at level 1 goes up.
    StartAfterDamage("ada", false);
    EXPECT_EQ(Player().PlayerLevel(), 1);
    Player().AddMoney(5, 0);
    PlayAMinute();
    EXPECT_EQ(m_Server.LastBody("user.save")["state"]["level"], 1);
}
