#include "game/social/gameservices/GooglePlayServicesManager.h"

#include "engine/platform/Java.h"
#include "engine/platform/Preferences.h"
#include "game/common/ids/LocationIds.h"
#include "game/core/player/PlayerProfileManager.h"
#include "support/GameTest.h"

namespace
{
constexpr std::string_view kService = GooglePlayServicesManager::PROXY_CLASS_NAME;

/// The game service of a scripted Android side, which answers lookups only when the test says so.
class GooglePlayServicesManagerTest : public GameTest
{
protected:
    // The call itself returns nothing, so a lookup stays open until the test posts its answer.
    GooglePlayServicesManagerTest() { m_Platform.android.Define(kService, "getPlayer", JavaValue()); }

    static GooglePlayServicesManager& Service() { return *GooglePlayServicesManager::Instance(); }

    [[nodiscard]] int Calls(std::string_view method) const
    {
        return static_cast<int>(m_Platform.android.CallsOf(method).size());
    }
    // Takes the first argument of each call, with a null text read as empty; a call without
    // arguments would make at() throw.
    [[nodiscard]] std::vector<std::string> Texts(std::string_view method) const
    {
        std::vector<std::string> texts;
        for (const auto& arguments : m_Platform.android.CallsOf(method))
            texts.push_back(std::get<JavaString>(arguments.at(0)).value_or(""));
        return texts;
    }
    void Answer(std::string_view method, std::string text)
    {
        Java::PostMessage("GooglePlayServicesManager", std::string(method), std::move(text));
        Frames(1);
    }

    /// Asks for a player and notes what comes back, "none" for no player.
    void Lookup(std::string id, std::vector<std::string>& answers)
    {
        // The list is held by reference until the answer comes, so it has to outlive the lookup.
        Service().GetPlayer(std::move(id), [&answers](const GooglePlayServicePlayer* player) {
            answers.push_back(player ? player->m_Name : "none");
        });
    }
};

TEST_F(GooglePlayServicesManagerTest, ASignedOutPlayerIsAskedToSignInOnceARun)
{
    StartLevel();
    EXPECT_EQ(Calls("signInUserInitiated"), 1);
    // The stand-in's answer, "false", only refreshes the profile.
    EXPECT_EQ(Preferences::GetInt(GooglePlayServicesManager::SIGN_IN_PREFERENCE_KEY, 0), 0);
    EXPECT_EQ(PlayerProfileManager::SharedUserId(), "");

    // Not after a switch of maps either, which starts the level again.
    SwitchMap(LocationIds::kMainMap);
    EXPECT_EQ(Calls("signInUserInitiated"), 1);
    // Asked by the player, it signs in again.
    Service().OpenGameCenter();
    EXPECT_EQ(Calls("signInUserInitiated"), 2);
    // A signed-out player who opens the game centre gets the sign-in in place of the achievements.
    EXPECT_EQ(Calls("showAchievements"), 0);
}

TEST_F(GooglePlayServicesManagerTest, ASignedInPlayerLendsTheProfileHisIdAndSeesTheAchievements)
{
    // The player is signed in before the level starts, because the start is when the manager
    // decides whether to ask for a sign-in.
    m_Platform.android.SignInToGameService("g-1", "Ada");
    StartLevel();
    EXPECT_EQ(Calls("signInUserInitiated"), 0);
    EXPECT_EQ(PlayerProfileManager::SharedUserId(), "g-1");
    EXPECT_EQ(PlayerProfileManager::SharedUserName(), "Ada");

    Service().OpenGameCenter();
    EXPECT_EQ(Calls("showAchievements"), 1);
    EXPECT_EQ(Calls("signInUserInitiated"), 0);
}

TEST_F(GooglePlayServicesManagerTest, ASignInUnlocksEveryLevelReachedAndEachLevelUpRepeatsThemAll)
{
    StartLevel();
    Answer("OnGooglePlaySignInResult", "True");
    // The first achievement belongs to level 2, so there is nothing to unlock yet, but the success
    // is already noted in the preferences.
    EXPECT_EQ(Calls("unlockAchievement"), 0) << "level 1 has none";
    EXPECT_EQ(Preferences::GetInt(GooglePlayServicesManager::SIGN_IN_PREFERENCE_KEY, 0), 1);

    // 300 points lift the player from level 1 to 4 in one go, yet every level on the way is
    // announced: 1 + 2 + 3 = 6 unlocks.
    Player().AddExperience(300);
    ASSERT_EQ(Player().PlayerLevel(), 4);
    // One run for each level gained: 2, then 2 and 3, then 2 to 4.
    EXPECT_EQ(Texts("unlockAchievement"),
              (std::vector<std::string>{"achievement_2_level", "achievement_2_level", "achievement_3_level",
                                        "achievement_2_level", "achievement_3_level", "achievement_4_level"}));

    // Forgets the earlier calls, so the counts below start from zero.
    m_Platform.android.calls.clear();
    Answer("OnGooglePlaySignInResult", "yes");
    EXPECT_EQ(Calls("unlockAchievement"), 0) << "what is not a boolean is a failure";
    // Both "True" and "true" are read as success, and the unlocks start again from level 2.
    Answer("OnGooglePlaySignInResult", "true");
    EXPECT_EQ(Texts("unlockAchievement"),
              (std::vector<std::string>{"achievement_2_level", "achievement_3_level", "achievement_4_level"}));
}

TEST_F(GooglePlayServicesManagerTest, LookupsGoOneAtATimeAndAKnownPlayerAnswersAtOnce)
{
    StartLevel();
    std::vector<std::string> answers;
    // An empty id is answered with no player inside the call, without a frame or a Java call.
    Lookup("", answers);
    EXPECT_EQ(answers, std::vector<std::string>{"none"});

    Lookup("p-1", answers);
    Lookup("p-1", answers);
    // Three frames pass, but the second request has to wait, because the first has no answer yet.
    Frames(3);
    EXPECT_EQ(Texts("getPlayer"), std::vector<std::string>{"p-1"}) << "one lookup at a time, asked once";

    Answer("GetPlayerCallback", R"({"id": "p-1", "name": "Bob", "image_url": "https://pictures.invalid/bob"})");
    // Only the first of the two callbacks is called; an answer ends one lookup, even if another
    // for the same id is waiting.
    EXPECT_EQ(answers, (std::vector<std::string>{"none", "Bob"}));
    // The second request was queued before the first answer: the Android side is asked again.
    Frames(1);
    EXPECT_EQ(Texts("getPlayer"), (std::vector<std::string>{"p-1", "p-1"}));
    Answer("GetPlayerCallback", R"({"id": "p-1", "name": "Bob"})");
    EXPECT_EQ(answers, (std::vector<std::string>{"none", "Bob", "Bob"}));

    Lookup("p-1", answers);
    // No frame has run since the request, so the answer came from the store of known players.
    EXPECT_EQ(answers.back(), "Bob");
    EXPECT_EQ(answers.size(), 4U);
    Frames(2);
    EXPECT_EQ(Calls("getPlayer"), 2) << "a known player needs no lookup";
}

TEST_F(GooglePlayServicesManagerTest, AnAnswerThatDoesNotReadOrFitEndsTheLookupAndTheNextGoesOn)
{
    StartLevel();
    std::vector<std::string> answers;
    Lookup("p-1", answers);
    Lookup("p-2", answers);
    Lookup("p-3", answers);
    Frames(1);

    // An empty text holds no record: the lookup of p-1 ends with no player, and the queue moves on
    // to p-2.
    Answer("GetPlayerCallback", "");
    EXPECT_EQ(answers, std::vector<std::string>{"none"});
    EXPECT_TRUE(Logged("Exception GooglePlayServicePlayer::TryParse value="));
    Frames(1);
    // Someone else's answer ends p-2's lookup, and the player it tells of is known from then on.
    Answer("GetPlayerCallback", R"({"id": "p-3", "name": "Cleo"})");
    EXPECT_EQ(answers, (std::vector<std::string>{"none", "none"}));
    Frames(1);
    // p-3 is asked for although it is known by now, since its lookup was already in the queue when
    // the record came.
    EXPECT_EQ(Texts("getPlayer"), (std::vector<std::string>{"p-1", "p-2", "p-3"}));
    // A record without an id cannot be matched, so it counts as no player.
    Answer("GetPlayerCallback", R"({"name": "Nobody"})");
    EXPECT_EQ(answers, (std::vector<std::string>{"none", "none", "none"}));

    Lookup("p-3", answers);
    // The failed lookup just before did not remove the record that came with p-2's answer.
    EXPECT_EQ(answers.back(), "Cleo");

    // An answer that nobody asked for ends no lookup that is still to be asked.
    Lookup("p-4", answers);
    // p-4 is still in the queue when this answer arrives. If the answer ended it, a fifth entry
    // would appear and the Java side would not be asked.
    Answer("GetPlayerCallback", "");
    Frames(1);
    EXPECT_EQ(answers.size(), 4U);
    EXPECT_EQ(Texts("getPlayer").back(), "p-4");
}

TEST_F(GooglePlayServicesManagerTest, ALookupThatAsksAgainFromItsAnswerWaitsItsTurn)
{
    StartLevel();
    std::vector<std::string> answers;
    // The callback starts two lookups while its own is being finished. p-1 is known by then and
    // answers at once from inside, while p-2 joins the queue, so the Java side sees p-1 only once.
    Service().GetPlayer("p-1", [&](const GooglePlayServicePlayer* player) {
        answers.push_back(player ? player->m_Name : "none");
        Lookup("p-1", answers);
        Lookup("p-2", answers);
    });
    Frames(1);
    Answer("GetPlayerCallback", R"({"id": "p-1", "name": "Bob"})");
    EXPECT_EQ(answers, (std::vector<std::string>{"Bob", "Bob"}));
    Frames(1);
    EXPECT_EQ(Texts("getPlayer"), (std::vector<std::string>{"p-1", "p-2"}));
}
} // namespace

namespace
{
class DesktopGameService : public GameTest
{};
} // namespace

// The stand-in's own service, as the desktop game meets it.
TEST_F(DesktopGameService, StaysSignedOutAndKnowsNobody)
{
    StartLevel();
    GooglePlayServicesManager& service = *GooglePlayServicesManager::Instance();
    // Without a sign-in there is no current player, and opening the game centre changes neither
    // the profile nor the preference.
    EXPECT_FALSE(service.GetCurrentPlayer());
    service.OpenGameCenter();
    Frames(2);
    EXPECT_EQ(PlayerProfileManager::SharedUserId(), "");
    EXPECT_EQ(Preferences::GetInt(GooglePlayServicesManager::SIGN_IN_PREFERENCE_KEY, 0), 0);

    std::vector<std::string> answers;
    for (const char* id : {"g-1", "g-2"})
        service.GetPlayer(id, [&answers](const GooglePlayServicePlayer* player) {
            answers.push_back(player ? player->m_Name : "none");
        });
    // Two lookups, one after the other, need several frames, since the second waits for the first
    // one's answer.
    Frames(4);
    EXPECT_EQ(answers, (std::vector<std::string>{"none", "none"}));
}
