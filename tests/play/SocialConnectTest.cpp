// The social-connect offer's card at the side of the main map, and the game without a server, which has no network
// and says so.

#include "game/common/ToolsFormat.h"
#include "game/common/ids/ResourceIds.h"
#include "game/content/LocMan.h"
#include "game/hud/shields/ShieldViews.h"
#include "game/hud/shields/UIHUDShieldPanel.h"
#include "game/quests/windows/UIQuestWindow.h"
#include "game/social/ConnectToSocialManager.h"
#include "game/social/FacebookManager.h"
#include "game/world/mines/MineLogic.h"
#include "support/LayoutTest.h"
#include "support/MapObjects.h"
#include "support/PlayTest.h"
#include "toolkit/text/TextBlock.h"

namespace
{
constexpr int kEngineer = 1395;
constexpr int kQuarryGroup = 3;

ConnectToSocialManager& Offer()
{
    return *ConnectToSocialManager::Instance();
}

/// The offer's card; null while it has none.
Ref<UIHUDShieldView> Card()
{
    const Ref<UIHUDShieldPanel> panel = UIHUDShieldPanel::Current();
    return panel ? panel->GetView(ConnectToSocialManager::Instance()) : nullptr;
}

/// Empty while the card shows no time.
std::string TimeOnTheCard()
{
    const Ref<SceneObject> timer = Card()->GetSceneObject().FindChild("Timer");
    return timer->IsActiveInHierarchy() ? timer->FindChild("Label")->GetComponent<TextBlock>()->Text() : "";
}

bool ShowsTheRewardReady()
{
    return Card()->GetSceneObject().FindChild("Done")->IsActiveInHierarchy();
}

/// A player past the first lesson, after which the card comes.
class SocialConnectTest : public PlayTest
{
protected:
    void StartPastTheFirstLesson()
    {
        StartPlaying();
        EXPECT_FALSE(Card()) << "not before the first lesson";
        RestartPastTheFirstTutorial();
    }
};
} // namespace

TEST_F(SocialConnectTest, ANewPlayersCardCountsDownTwoDaysAndJoiningPaysItsRewardOnce)
{
    UseGameServer();
    StartPastTheFirstLesson();
    RunFor(3);
    CloseWindows();
    ASSERT_TRUE(Card());
    EXPECT_EQ(TimeOnTheCard(), Tools::GetTimeFormat2(Offer().RemainingTime()));
    EXPECT_LT(Offer().RemainingTime(), ConnectToSocialManager::OFFER_DURATION);
    EXPECT_FALSE(ShowsTheRewardReady());
    // The card of a profile that has just begun, as the first one of a new player.
    UIHUDShieldPanel& panel = *UIHUDShieldPanel::Current();
    panel.RemoveShield(ConnectToSocialManager::Instance());
    Offer().Restore({});
    panel.CreateShield(ConnectToSocialManager::Instance());
    EXPECT_EQ(TimeOnTheCard(), "02d 00h");
    RunFor(1);
    EXPECT_EQ(TimeOnTheCard(), "01d 23h");

    // Before he has joined, the card tells the offer.
    Tap(Card());
    const UIQuestWindow& window = Window<UIQuestWindow>();
    EXPECT_EQ(window.GetQuest(), Offer().FacebookQuest());
    EXPECT_NE(TextOf().find("Friends along the line"), std::string::npos) << TextOf();
    CloseWindows();

    FacebookManager::Instance()->LogIn();
    WaitUntil([] { return Offer().Connected(); }, 5);
    EXPECT_EQ(TimeOnTheCard(), "");
    EXPECT_TRUE(ShowsTheRewardReady());

    const int gold = Gold(), engineers = Stock(kEngineer);
    const Ref<UIHUDShieldView> card = Card();
    Tap(card);
    if (card)
        card->OnShieldClicked(); // a second tap, quickly
    WaitUntil([&] { return Gold() > gold; }, 30);
    RunFor(5);
    EXPECT_EQ(Gold(), gold + 10);
    EXPECT_EQ(Stock(kEngineer), engineers + 2);
    EXPECT_FALSE(Card());
    EXPECT_TRUE(OpenWindows().empty()) << testing::PrintToString(OpenWindows());

    RestartAfter(std::chrono::hours(1));
    EXPECT_FALSE(Card());
    EXPECT_EQ(Gold(), gold + 10);
}

TEST_F(SocialConnectTest, TheTimeLeftSurvivesARestartAndCountsTheTimeAwayUntilTheCardIsGone)
{
    StartPastTheFirstLesson();
    RestartAfter(std::chrono::hours(1));
    const float left = Offer().RemainingTime();
    EXPECT_LE(left, ConnectToSocialManager::OFFER_DURATION - 3600);
    EXPECT_GT(left, ConnectToSocialManager::OFFER_DURATION - 3700);
    ASSERT_TRUE(Card());
    EXPECT_EQ(TimeOnTheCard(), "01d 22h");

    RestartAfter(std::chrono::hours(47));
    EXPECT_FALSE(Card());
    EXPECT_TRUE(Offer().RewardReceived());
    RestartAfter();
    EXPECT_FALSE(Card());
}

TEST_F(SocialConnectTest, TheCardStandsAsideWhileTheListOfGoodsIsUnfoldedOverIt)
{
    StartPastTheFirstLesson();
    RunFor(3);
    CloseWindows();
    ASSERT_TRUE(Card());
    EXPECT_TRUE(Card()->GetSceneObject().IsActiveInHierarchy());
    TapButton("ResourceToggle");
    RunFor(1);
    EXPECT_FALSE(Card()->GetSceneObject().IsActiveInHierarchy());
    TapButton("ResourceToggle");
    RunFor(1);
    EXPECT_TRUE(Card()->GetSceneObject().IsActiveInHierarchy());
    Tap(Card());
    EXPECT_TRUE(IsOnTop("UIQuestWindow")) << "the card takes taps again";
}

TEST_F(SocialConnectTest, WithoutAServerTheGiftAndTheAskSayWhyNoFriendComesAndNothingErrs)
{
    StartPlaying();
    EXPECT_FALSE(Shows("FriendRequests"));
    const auto saysWhy = [this] {
        Window("UIInfoWindow");
        EXPECT_EQ(TextOf("Message"), LocMan::GetStr("friends_need_the_server"));
        EXPECT_EQ(OpenWindows(), std::vector<std::string>{"UIInfoWindow"});
        PressEscape();
        RunFor(1);
        EXPECT_TRUE(OpenWindows().empty()) << testing::PrintToString(OpenWindows());
    };

    TapButton("Menu");
    RunFor(1);
    TapButton("Gifts");
    saysWhy();

    MineLogic& quarry = BuildMineWithItsLine(kQuarryGroup);
    quarry.ConsumeResource(quarry.ResourceCapacity());
    quarry.StartDecaying();
    Frames(2);
    CloseWindows();
    OpenWindow("UIMineRecoverWindow", &quarry);
    TapButton("Ask");
    Window("UIInfoWindow");
    EXPECT_EQ(TextOf("Message"), LocMan::GetStr("friends_need_the_server"));
    CloseWindows();
    EXPECT_FALSE(Shows("FriendRequests"));
    EXPECT_FALSE(FacebookManager::Instance()->Online());
}

// The offer's quest has no tasks: its window tells the offer and shows the reward. Its words are few enough to stand
// whole in the bubble, which scrolled at 1280x720.
TEST_P(LayoutTest, UIQuestWindowOfTheSocialConnectOffer)
{
    OpenWindow("UIQuestWindow", Ref<Quest>(Offer().FacebookQuest()), true);
    EXPECT_FALSE(Shows("Progress")) << "no tasks, so no progress to show";
    EXPECT_FALSE(Shows("MoreStory")) << "the offer's words scroll";
    EXPECT_TRUE(Shows("Ok"));
    CheckLayout();
}
