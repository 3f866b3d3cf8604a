/*
 * Checks the social manager against a scripted network behind the fake Android platform. A test
 * first sets the answers, then announces a token change or calls the manager, runs frames so that
 * posted answers arrive, and last reads the manager's state, its events or the recorded platform
 * calls. Answers find their callbacks by a number passed as the last argument of the platform
 * call. The fixture starts a level before each test, so calls made by the start itself are already
 * in the record.
 */
#include "game/social/FacebookManager.h"
#include "base/Json.h"
#include "engine/Frame.h"
#include "game/common/ids/LocationIds.h"
#include "game/content/GameConfig.h"
#include "game/core/GameManager.h"
#include "game/services/statistics/ProgressReports.h"
#include "support/GameTest.h"
#include "support/ScriptedSocialNetwork.h"

using testing::ElementsAre;

namespace
{
class SocialNetwork : public GameTest
{
protected:
    SocialNetwork() : m_Network(m_Platform.android) {}

    void SetUp() override { StartLevel(); }
    // The flag is static and outlives the test, so it is put back here, also when an assertion
    // ended the test early; left true, it would let later tests share.
    void TearDown() override { FacebookManager::AVAILABLE_ON_CURRENT_PLATFORM = false; }

    static FacebookManager& Social() { return *FacebookManager::Instance(); }
    // Counts from the creation of the platform, the start of the level included, so a test that
    // measures a change takes a count beforehand.
    [[nodiscard]] std::size_t Calls(std::string_view method) const { return m_Platform.android.CallsOf(method).size(); }
    /// The token's change, then the answers that it asks for.
    void Sync()
    {
        ScriptedSocialNetwork::AnnounceTokenChange();
        Frames(2);
    }
    void SignInWithFriends()
    {
        // The answers have to be in place before Sync, since a request without one is never
        // answered. Ann and Bo come from one path and Cy from another, which makes three friends
        // in two steps.
        m_Network.SignIn();
        m_Network.Answer("me", ScriptedSocialNetwork::User("me-1", "Stationmaster"));
        m_Network.Answer("me/friends", Dictionary{{"data", List{ScriptedSocialNetwork::User("f1", "Ann"),
                                                                ScriptedSocialNetwork::User("f2", "Bo")}}});
        m_Network.Answer("me/invitable_friends",
                         Dictionary{{"data", List{ScriptedSocialNetwork::User("i1", "Cy", false)}}});
        Sync();
    }

    ScriptedSocialNetwork m_Network;
};

std::vector<std::string> Names(const std::vector<FacebookUser>& users)
{
    std::vector<std::string> names;
    for (const FacebookUser& user : users)
        names.push_back(user.Name);
    return names;
}
} // namespace

TEST_F(SocialNetwork, AnOfflineSyncTellsEverythingAtOnce)
{
    std::vector<std::string> told;
    FacebookManager& social = Social();
    // The four handlers write into one list, so the check below covers the order of the events as
    // well as their values.
    social.OnlineChangeEvent.Add(&social, [&](bool online) { told.push_back(online ? "online" : "offline"); });
    social.ProfileChangeEvent.Add(
        &social, [&](const std::optional<FacebookUser>& user) { told.push_back(user ? user->Name : "no profile"); });
    social.FriendsChangeEvent.Add(&social, [&](const std::vector<FacebookUser>& friends) {
        told.push_back(std::to_string(friends.size()) + " friends");
    });
    social.AppRequestsChangeEvent.Add(&social, [&](const std::vector<FacebookAppRequest>& requests) {
        told.push_back(std::to_string(requests.size()) + " requests");
    });
    ScriptedSocialNetwork::AnnounceTokenChange();
    // One frame is enough offline, because no request goes out whose answer would have to come
    // back.
    Frames(1);
    EXPECT_THAT(told, ElementsAre("offline", "no profile", "0 friends", "0 requests"));
    EXPECT_TRUE(m_Network.GraphRequests().empty());
}

TEST_F(SocialNetwork, AnOnlineSyncFillsEachPartAsItsAnswerComes)
{
    std::vector<std::size_t> friendCounts;
    Social().FriendsChangeEvent.Add(
        &Social(), [&](const std::vector<FacebookUser>& friends) { friendCounts.push_back(friends.size()); });
    m_Network.Answer("me/apprequests",
                     Dictionary{{"data", List{Dictionary{{"id", "r1"},
                                                         {"from", ScriptedSocialNetwork::User("f1", "Ann")},
                                                         {"to", ScriptedSocialNetwork::User("me-1", "Me")},
                                                         {"data", "x"},
                                                         {"created_time", "2030-05-15T11:00:00+0000"}}}}});
    SignInWithFriends();

    EXPECT_TRUE(Social().Online());
    EXPECT_EQ(Social().Profile()->Name, "Stationmaster");
    EXPECT_THAT(Names(Social().Friends()), ElementsAre("Ann", "Bo", "Cy"));
    EXPECT_THAT(Names(Social().InvitableFriends()), ElementsAre("Cy"));
    // The first event comes with Ann and Bo, the second with Cy added: Friends holds the invitable
    // ones too.
    EXPECT_THAT(friendCounts, ElementsAre(2, 3)) << "once for each half";
    ASSERT_EQ(Social().AppRequests().size(), 1u);
    EXPECT_EQ(Social().AppRequests()[0].FromUser.Name, "Ann");

    // Signed out, the next sync empties it all at once.
    m_Network.SignOut();
    ScriptedSocialNetwork::AnnounceTokenChange();
    Frames(1);
    EXPECT_FALSE(Social().Online() || Social().Profile());
    EXPECT_TRUE(Social().Friends().empty() && Social().AppRequests().empty());
}

TEST_F(SocialNetwork, ItSyncsAfterFiveMinutesOfRealTimeAndOnEachTokenChange)
{
    Sync();
    Sync();
    const std::size_t afterTwo = Calls("GetAccessToken");
    // 2 + 290 + 2 seconds make 294, short of the 300 of five minutes, so no sync is due. Another
    // 10 + 1.5 make 305.5, and exactly one more follows. The short runs after each skip give the
    // manager frames in which to notice the time.
    RunFor(2);
    Time::SkipRealTime(290);
    RunFor(2);
    EXPECT_EQ(Calls("GetAccessToken"), afterTwo);
    Time::SkipRealTime(10);
    RunFor(1.5f);
    EXPECT_EQ(Calls("GetAccessToken"), afterTwo + 1);
}

TEST_F(SocialNetwork, TheTokenIsRefreshedAtTheStartAndOnEachResume)
{
    const std::size_t atStart = Calls("RefreshAccessToken");
    EXPECT_GE(atStart, 1u);
    PauseFor(std::chrono::minutes(1));
    EXPECT_EQ(Calls("RefreshAccessToken"), atStart + 1);
}

TEST_F(SocialNetwork, TheRequestDialogGoesToFiftyAndLogsInFirstWhenOffline)
{
    std::vector<std::string> receivers;
    // Ten more than the dialog takes: f0 to f49 are sent, f50 to f59 are left out.
    for (int index = 0; index < 60; ++index)
        receivers.push_back("f" + std::to_string(index));
    std::vector<std::string> results;
    const auto note = [&](const FacebookRequestDialogResponseResult* result) {
        results.push_back(result ? result->RequestId : "none");
    };

    Social().OpenGameRequestDialog("m", "t", "d", receivers, note);
    Frames(1);
    EXPECT_EQ(Calls("OpenGameRequestDialog"), 0u) << "the cancelled log-in ends it";
    EXPECT_THAT(results, ElementsAre("none"));

    m_Network.AnswerLogIns(Json::Parse(R"({"is_cancelled": false, "result": {"token": {"token": "t",
        "app_id": "a", "user_id": "u"}}})"));
    // The last argument is the number under which the manager waits for the answer; posting under
    // it is what brings the result to the callback.
    m_Platform.android.Define(ScriptedSocialNetwork::kClass, "OpenGameRequestDialog", [](const JavaCall& call) {
        ScriptedSocialNetwork::Post(std::get<int>(call.arguments.back()),
                                    Json::Parse(R"({"result_code": 0, "result": {"request": "r7", "to": ["f0"]}})"));
        return JavaValue();
    });
    Social().OpenGameRequestDialog("m", "t", "d", receivers, note);
    Frames(2);
    EXPECT_THAT(results, ElementsAre("none", "r7"));
    // Index 0 is right although this was the second attempt, as the first never opened a dialog.
    // Argument 3 holds the receivers, packed into a string.
    const auto dialog = m_Platform.android.CallsOf("OpenGameRequestDialog").at(0);
    const Value sentTo = FacebookProxyMobilePacker::UnpackValue(*std::get<JavaString>(dialog[3]));
    ASSERT_EQ(sentTo.AsList().size(), 50u);
    EXPECT_EQ(sentTo.AsList()[49], Value("f49"));

    m_Platform.reachability = NetworkReachability::NotReachable;
    Social().OpenGameRequestDialog("m", "t", "d", receivers, note);
    Frames(1);
    EXPECT_EQ(results.size(), 2u) << "without a connection the callback is not called";
}

TEST_F(SocialNetwork, AFriendIsFoundAtOnceAndAnyoneElseAsked)
{
    SignInWithFriends();
    std::vector<std::string> found;
    const auto note = [&](const FacebookUser* user) { found.push_back(user ? user->Name : "none"); };
    // No frame runs before the check, so a friend already in the list is passed to the callback
    // inside the call; the same check further down shows that u9 has to wait for a frame.
    Social().GetUser("f2", note);
    EXPECT_THAT(found, ElementsAre("Bo"));

    m_Network.Answer("u9", ScriptedSocialNetwork::User("u9", "Dee"));
    Social().GetUser("u9", note);
    Social().GetUser("u10", note);
    EXPECT_EQ(found.size(), 1u);
    Frames(1);
    EXPECT_THAT(found, ElementsAre("Bo", "Dee")) << "a user whom the network does not answer is never called back";
    EXPECT_EQ(m_Network.GraphRequests().back(), std::pair(std::string("u10"), std::string("GET")));
}

TEST_F(SocialNetwork, PermissionsAreAskedForOnlyWhenTheTokenLacksThem)
{
    SignInWithFriends();
    std::vector<bool> granted;
    const auto note = [&](bool yes) { granted.push_back(yes); };
    Social().EnsureFriendsPermissionGranted(note);
    EXPECT_THAT(granted, ElementsAre(true));
    EXPECT_EQ(Calls("LogInWithReadPermissions"), 0u);

    m_Network.AnswerLogIns(Json::Parse(R"({"is_cancelled": false, "result": {"granted_permissions":
        ["public_profile", "user_friends", "email"]}})"));
    Social().EnsureReadPermissionGranted("email", note);
    Frames(1);
    EXPECT_THAT(granted, ElementsAre(true, true));
    // The log-in asks for the full list of three and not for email alone.
    const auto asked = m_Platform.android.CallsOf("LogInWithReadPermissions").at(0);
    EXPECT_EQ(FacebookProxyMobilePacker::UnpackValue(*std::get<JavaString>(asked[0])),
              Value(List{"public_profile", "user_friends", "email"}));

    // The scripted answer does not name publish_actions, so the callback gets false: a finished
    // log-in is not taken for a grant.
    Social().EnsurePublishPermissionGranted("publish_actions", note);
    Frames(1);
    EXPECT_THAT(granted, ElementsAre(true, true, false));
    EXPECT_EQ(Calls("LogInWithPublishPermissions"), 1u);
}

TEST_F(SocialNetwork, NothingIsSharedWhereThePlatformOffersNoNetwork)
{
    // Online and with the publishing permission, so that the platform flag alone is what holds
    // sharing back.
    m_Network.SignIn({"public_profile", "publish_actions"});
    Sync();
    Social().ShareGraphStory(FacebookGraphStoryBuilder::BuildLocationStart(2588), false);
    Social().SharePhoto("shot.png");
    EXPECT_EQ(Calls("ShareGraphStory") + Calls("SharePhoto"), 0u);

    FacebookManager::AVAILABLE_ON_CURRENT_PLATFORM = true;
    Social().ShareGraphStory(FacebookGraphStoryBuilder::BuildLocationStart(2588), false);
    const auto shared = m_Platform.android.CallsOf("ShareGraphStory");
    ASSERT_EQ(shared.size(), 1u);
    EXPECT_EQ(std::get<JavaString>(shared[0][0]), Game().Configuration().FacebookAppNamespace + ":start");
    EXPECT_EQ(std::get<JavaString>(shared[0][1]), "event");
}

TEST_F(SocialNetwork, ThePlayersSwitchIsWrittenAtEachStartAndAnnouncedAtEachWrite)
{
    EXPECT_FALSE(Social().PlayerSharingEnabled()) << "the start writes it from PlayerSharingEnabled, 0 by default";
    int told = 0;
    Social().PlayerSharingEnabledChangeEvent.Add(&Social(), [&] { ++told; });
    // The value is false already and the event is raised all the same, which is why two are
    // counted and not one.
    Social().SetPlayerSharingEnabled(false);
    Social().SetPlayerSharingEnabled(true);
    EXPECT_TRUE(Social().PlayerSharingEnabled());
    EXPECT_EQ(told, 2);
}

TEST_F(SocialNetwork, DeletionNeedsTheNetwork)
{
    // Offline no request leaves, so the deletion is asked for again after the sign-in. The last
    // entry is read because the sync's own requests come before it.
    Social().DeleteGraphObject("r1");
    EXPECT_TRUE(m_Network.GraphRequests().empty());
    SignInWithFriends();
    Social().DeleteGraphObject("r1");
    EXPECT_EQ(m_Network.GraphRequests().back(), std::pair(std::string("r1"), std::string("DELETE")));
}

TEST_F(SocialNetwork, TheFirstTutorialAndEachLevelBecomeAppEvents)
{
    const auto level = [](int reached) {
        auto report = std::make_shared<LevelStatisticsReport>();
        report->Level = reached;
        return report;
    };
    const auto tutorial = [](int id, int step) {
        auto report = std::make_shared<TutorialStatisticsReport>();
        report->TutorialId = id;
        report->TutorialStep = step;
        return report;
    };
    std::vector<bool> results;
    // Seven reports give four events, in the order of the reports. The start step of tutorial 1,
    // the finished tutorial 2 and the completed location give none, yet they do not fail the
    // batch: the callback comes once, with true, before any frame runs.
    FacebookManager::StatisticsService()->Report({level(2), tutorial(1, TutorialStatisticsReport::COMPLETE_STEP),
                                                  level(3), level(4), tutorial(1, TutorialStatisticsReport::START_STEP),
                                                  tutorial(2, TutorialStatisticsReport::COMPLETE_STEP),
                                                  std::make_shared<LocationCompleteStatisticsReport>()},
                                                 [&](bool success) { results.push_back(success); });
    std::vector<std::string> events;
    for (const auto& call : m_Platform.android.CallsOf("LogEvent"))
        events.push_back(*std::get<JavaString>(call[0]) + " " +
                         Json::Write(FacebookProxyMobilePacker::UnpackValue(*std::get<JavaString>(call[2]))));
    EXPECT_THAT(events, ElementsAre(R"(fb_mobile_level_achieved {"fb_level":2})",
                                    R"(fb_mobile_tutorial_completion {"fb_success":1})",
                                    R"(fb_mobile_level_achieved {"fb_level":3})",
                                    R"(fb_mobile_level_achieved {"fb_level":4})"));
    EXPECT_THAT(results, ElementsAre(true));
}

TEST_F(SocialNetwork, AnAnswerForAnEarlierLevelFindsNothing)
{
    bool called = false;
    Social().GetUser("u9", [&](const FacebookUser*) { called = true; });
    // The number of the open request is kept so that its answer can be posted by hand after the
    // map change, when the level that asked is gone.
    const int asked = std::get<int>(m_Platform.android.CallsOf("StartGraphRequest").back().back());
    SwitchMap(LocationIds::kAirEvent);
    ScriptedSocialNetwork::Post(asked, Dictionary{{"result", ScriptedSocialNetwork::User("u9", "Dee")}});
    Frames(1);
    EXPECT_FALSE(called);
    // If the numbers began anew, a late answer for the old level could reach a callback of the new
    // one with the same number.
    EXPECT_GT(std::get<int>(m_Platform.android.CallsOf("RefreshAccessToken").back().back()), asked)
        << "the new level's ids go on from the old one's";
}
