// Friends as the staff of a new mine, against the server's network of friends: the player asks a page of them from
// the mine's staff window, those with the game agree a minute or two later, and the next resume brings them into the
// posts.

#include "base/Ranges.h"
#include "game/presentation/camera/MapCameraController.h"
#include "game/social/FacebookManager.h"
#include "game/social/FacebookMineAdminManager.h"
#include "game/social/UICallFriendsWindowContext.h"
#include "game/windows/contracts/mine/UIMineAdminWindow.h"
#include "game/windows/social/UICallFriendsWindow.h"
#include "game/world/mines/MineLogic.h"
#include "support/MapObjects.h"
#include "support/PlayTest.h"

using namespace std::chrono_literals;

namespace
{
/// Its group's mine waits for staff once built.
constexpr int kIronMine = 10;

class MineStaffFromFriends : public PlayTest
{
protected:
    void SetUp() override
    {
        FacebookManager::AVAILABLE_ON_CURRENT_PLATFORM = true;
        m_Server = &UseGameServer();
        StartPlaying();
        // The server's daily bonus comes a moment after the start, and again until it is taken.
        Window("UIDailyRewardWindow");
        TapButton("Close");
        m_Mine = &BuildMineWithItsLine(kIronMine);
        Frames(2);
        CloseWindows();
    }
    void TearDown() override { FacebookManager::AVAILABLE_ON_CURRENT_PLATFORM = false; }

    void TapOnMap(MineLogic& mine)
    {
        MapCameraController::Current()->HardUpdateCameraPosition(mine.GetSceneObject().Position());
        Frames(2);
        Tap(mine);
    }
    /// From the staff window: the first tap signs in, the second, once the friends have come, asks them.
    UICallFriendsWindow& OpenCallFriends()
    {
        TapOnMap(*m_Mine);
        Window<UIMineAdminWindow>();
        TapButton("Friends");
        WaitUntil([] { return FacebookManager::Instance()->Friends().size() == 20; }, 5);
        EXPECT_TRUE(IsOnTop("UIMineAdminWindow")) << "the friends came after the answer to the sign-in";
        TapButton("Friends");
        return Window<UICallFriendsWindow>();
    }
    [[nodiscard]] std::vector<std::string> FriendPosts()
    {
        std::vector<std::string> friends;
        for (const Ref<UIMineAdminItem>& post : Window<UIMineAdminWindow>().MineAdminItems())
            if (post->GetState() == UIMineAdminItem::State::FriendAdmin)
                friends.push_back(post->FriendAdmin());
        return friends;
    }

    TestServer* m_Server = nullptr;
    MineLogic* m_Mine = nullptr;
};
} // namespace

TEST_F(MineStaffFromFriends, FriendsAskedFromTheMineFillItsPostsAndApplyingStartsIt)
{
    ASSERT_EQ(m_Mine->State(), MineState::WaitAdministrator);
    const int posts = m_Mine->GetRequiredAdministratorsCount();
    ASSERT_GT(posts, 0);
    OpenCallFriends();
    TapButton("CallAll");
    EXPECT_TRUE(IsOnTop("UIMineAdminWindow"));
    CloseWindows();

    // Those with the game agree within two minutes; the game hears of it as it comes back.
    PauseFor(3min);
    WaitUntil([] { return !FacebookMineAdminManager::Instance()->AcceptedOutcomeRequests().empty(); }, 5);
    TapOnMap(*m_Mine);
    const std::vector<std::string> friends = FriendPosts();
    ASSERT_EQ(CountOf(friends), posts) << "more agreed than the mine has posts";
    std::vector<std::string> names;
    for (const std::string& friendId : friends)
        names.push_back(FindBy(FacebookManager::Instance()->Friends(), &FacebookUser::Id, friendId)->Name);
    for (const std::string& name : names)
        EXPECT_THAT(TextOf("Posts"), testing::HasSubstr(name));
    ScreenshotIfAsked("UIMineAdminWindow-friends", [this] { RunFor(2); });
    TapButton("Apply");
    WaitUntil([&] { return m_Mine->State() == MineState::Working; }, 5);
    std::vector<std::string> running;
    for (const MineAdministratorOccupation& occupation : FacebookMineAdminManager::Instance()->Occupations())
        if (occupation.m_MineId == m_Mine->Id())
            running.push_back(occupation.m_FacebookUserId);
    EXPECT_EQ(running, friends);
    EXPECT_TRUE(FacebookMineAdminManager::Instance()->AcceptedOutcomeRequests().empty());

    // Asked again, they come last, marked; and so they stay after a restart, which makes the mine anew.
    const auto mineId = m_Mine->Id();
    m_Mine = nullptr;
    RestartAfter(1min);
    OpenWindow("UICallFriendsWindow", UICallFriendsWindowContext{mineId});
    TapButton("Next");
    ScreenshotIfAsked("UICallFriendsWindow-at-mines", [this] { RunFor(2); });
    const std::string lastPage = TextOf("Rows");
    for (const std::string& name : names)
        EXPECT_THAT(lastPage, testing::EndsWith(name + " (runs a mine)"));
    PressEscape();
    EXPECT_FALSE(IsOnTop("UICallFriendsWindow"));
    ExpectError("refresshing. ");
}

TEST_F(MineStaffFromFriends, ATapOnApplyAgainWhileTheServerConfirmsTakesTheOwnStaffOnce)
{
    const int posts = m_Mine->GetRequiredAdministratorsCount();
    const int administrator = m_Mine->GetAcceptableAdministratorItemId();
    // All posts but one, so that the window offers to ask friends.
    Give(administrator, posts - 1);
    OpenCallFriends();
    Tap(Part("000000_UICallFriendItem/Friend"));
    TapButton("Call");
    CloseWindows();
    PauseFor(3min);
    WaitUntil([] { return FacebookMineAdminManager::Instance()->AcceptedOutcomeRequests().size() == 1; }, 5);

    // And one more, which the player keeps.
    Give(administrator, 1);
    m_Server->Hold("fb_user_request.apply_manager");
    TapOnMap(*m_Mine);
    ASSERT_EQ(CountOf(FriendPosts()), 1) << posts;
    ASSERT_TRUE(Shows("Apply")) << posts << " " << Stock(administrator);
    TapButton("Apply");
    // Back in the window while the server has not answered, out by Escape, and in again to apply once more.
    TapOnMap(*m_Mine);
    Window<UIMineAdminWindow>();
    PressEscape();
    TapOnMap(*m_Mine);
    Window<UIMineAdminWindow>();
    TapButton("Apply");
    EXPECT_EQ(m_Mine->State(), MineState::WaitAdministrator) << "the friend is not confirmed yet";
    m_Server->Release();
    WaitUntil([&] { return m_Mine->State() == MineState::Working; }, 5);
    RunFor(25);
    EXPECT_EQ(Stock(administrator), 1);
    EXPECT_TRUE(OpenWindows().empty()) << "no refusal to tell";
    TapOnMap(*m_Mine);
    EXPECT_FALSE(OpenWindows().empty()) << "the input is free";
    ExpectError("refresshing. ");
}
