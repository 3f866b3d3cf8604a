/*
 * Puts the offer for joining the social network through its life: a new profile, a save read back,
 * the time running out, joining on the main map and play on an event map. The tests set the
 * offer's state with Restore, move its time with Tick or whole frames, and sign in through a
 * scripted network whose token changes the offer learns of. Watch collects events in the fixture,
 * so it comes after StartLevel and before the step to be observed.
 */
#include "game/social/ConnectToSocialManager.h"

#include "base/Json.h"
#include "game/common/ids/LocationIds.h"
#include "game/quests/Quest.h"
#include "game/quests/QuestManager.h"
#include "support/GameTest.h"
#include "support/ScriptedSocialNetwork.h"

namespace
{
class ConnectToSocial : public GameTest
{
protected:
    ConnectToSocial() : m_Network(m_Platform.android)
    {
        AddItem<QuestItem>(ConnectToSocialManager::FACEBOOK_QUEST_ID,
                           R"("m_Category": "Social", "m_RewardRealMoney": 10)");
    }

    static ConnectToSocialManager& Offer() { return *ConnectToSocialManager::Instance(); }
    static Dictionary Section() { return RecordOf(Offer()); }
    /// Counts the events of the offer from now on.
    void Watch()
    {
        // Both handlers capture the fixture and write into its members, so they must not be called
        // once the test is over.
        Offer().OnRemainTimeChange.Add(&Offer(), [this](float left) { m_TimesLeft.push_back(left); });
        Offer().OnConnect.Add(&Offer(), [this] { ++m_Connects; });
    }

    ScriptedSocialNetwork m_Network;
    std::vector<float> m_TimesLeft;
    int m_Connects = 0;
};

TEST_F(ConnectToSocial, ANewProfileHasTwoDaysAndItsSectionReadsLoosely)
{
    StartLevel();
    EXPECT_EQ(Offer().RemainingTime(), ConnectToSocialManager::OFFER_DURATION);
    // The time is written in seconds: 2 days × 24 × 3600 = 172800.
    EXPECT_EQ(Json::Write(Section()), R"({"SocialQuests":{"Facebook":{"connected":0,"getreward":0},)"
                                      R"("Twitter":{"connected":0,"getreward":0},"RemainingTime":172800.0}})");

    // Any number but 0 is set; the Twitter flags are kept as they came; a missing time is the whole offer's.
    Offer().Restore(
        Json::Parse(R"({"SocialQuests": {"Facebook": {"connected": 2}, "Twitter": {"getreward": 1}}})").AsDictionary());
    EXPECT_TRUE(Offer().Connected());
    EXPECT_FALSE(Offer().RewardReceived());
    EXPECT_EQ(Offer().RemainingTime(), ConnectToSocialManager::OFFER_DURATION);
    EXPECT_EQ(Json::Write(Section()["SocialQuests"]["Twitter"]), R"({"connected":0,"getreward":1})");
}

TEST_F(ConnectToSocial, TheOfferEndsAsTakenWhenItsTimeRunsOut)
{
    StartLevel();
    Watch();
    // Half a second is left and 1.2 seconds pass: the time stops at 0 instead of going to -0.7,
    // and it is told once.
    Offer().Restore(Json::Parse(R"({"SocialQuests": {"RemainingTime": 0.5}})").AsDictionary());
    Offer().Tick(1.2f);
    EXPECT_EQ(m_TimesLeft, std::vector<float>{0});
    EXPECT_TRUE(Offer().Connected());
    EXPECT_TRUE(Offer().RewardReceived());
    EXPECT_EQ(m_Connects, 0) << "the player never joined";

    // An offer that has no time left does nothing, even when nothing says that it ended.
    Offer().Restore(Json::Parse(R"({"SocialQuests": {"RemainingTime": 0}})").AsDictionary());
    Offer().Tick(5);
    EXPECT_EQ(m_TimesLeft.size(), 1U);
    EXPECT_FALSE(Offer().Connected());
}

TEST_F(ConnectToSocial, JoiningOnTheMainMapConnectsOnceAndStandsTheTimeStill)
{
    m_Network.SignIn();
    StartLevel();
    Watch();
    ScriptedSocialNetwork::AnnounceTokenChange();
    Frames(2);
    ScriptedSocialNetwork::AnnounceTokenChange();
    Frames(2);
    EXPECT_EQ(m_Connects, 1);
    EXPECT_TRUE(Offer().Connected());
    EXPECT_FALSE(Offer().RewardReceived());
    const float left = Offer().RemainingTime();
    // The frames above may have told times before the connection, so only the tick of 100 seconds
    // counts here.
    m_TimesLeft.clear();
    Offer().Tick(100);
    EXPECT_EQ(Offer().RemainingTime(), left);
    EXPECT_TRUE(m_TimesLeft.empty());

    // Signed out, he stays connected; the next start tells it again, until the reward is taken.
    m_Network.SignOut();
    ScriptedSocialNetwork::AnnounceTokenChange();
    // The flag comes out of the save here, as the network is signed out, and the hour away costs
    // the offer nothing.
    RestartAfter(std::chrono::hours(1));
    EXPECT_TRUE(Offer().Connected());
    EXPECT_EQ(Offer().RemainingTime(), left);
}

TEST_F(ConnectToSocial, OnAnEventMapTheOfferCountsDownButTheConnectionIsNotWatched)
{
    StartLevel();
    // The map changes before the sign-in, so that the connection is made while the event map is
    // played.
    SwitchMap(LocationIds::kChristmas);
    Watch();
    m_Network.SignIn();
    ScriptedSocialNetwork::AnnounceTokenChange();
    RunFor(2);
    EXPECT_FALSE(Offer().Connected());
    EXPECT_EQ(m_Connects, 0);
    EXPECT_FALSE(m_TimesLeft.empty());
}

TEST_F(ConnectToSocial, TheQuestOfTheOfferIsNoneOfTheQuestManagers)
{
    StartLevel();
    ASSERT_TRUE(Offer().FacebookQuest());
    EXPECT_EQ(Offer().FacebookQuest()->State(), QuestState::Inactive);
    EXPECT_FALSE(QuestManager::Instance()->GetQuest(ConnectToSocialManager::FACEBOOK_QUEST_ID));
}
} // namespace
