// The friends' network of the desktop: the game signs in to the local server's network through the Android side, as a
// player's game does, and syncs the player's user, his friends and the requests that they send him.

#include "base/Base64.h"
#include "base/Json.h"
#include "engine/Frame.h"
#include "game/social/FacebookManager.h"
#include "support/PlayTest.h"

namespace
{
std::map<std::string, int> Kinds(const std::vector<FacebookAppRequest>& requests)
{
    std::map<std::string, int> kinds;
    for (const FacebookAppRequest& request : requests)
        ++kinds[Json::Parse(Base64::Decode(request.Data))["type"].AsText()];
    return kinds;
}
} // namespace

TEST_F(PlayTest, TheGameSignsInToTheServersNetworkAndSyncsTheFriendsAndTheirRequests)
{
    UseGameServer();
    StartPlaying();
    EXPECT_FALSE(FacebookManager::Instance()->Online()) << "nobody has signed in yet";

    const float before = Time::GameTime();
    FacebookManager::Instance()->LogIn();
    WaitUntil([] { return !FacebookManager::Instance()->AppRequests().empty(); }, 5);
    std::printf("[ FIGURE   ] From the log-in to the first requests: %.2f s\n", Time::GameTime() - before);

    FacebookManager& social = *FacebookManager::Instance();
    WaitUntil([&] { return social.Friends().size() == 20; }, 5);
    ASSERT_TRUE(social.Profile());
    EXPECT_EQ(social.Profile()->Name, "Sam Whistler");
    EXPECT_EQ(social.RegularFriends().size(), 12u);
    EXPECT_EQ(social.InvitableFriends().size(), 8u);
    EXPECT_TRUE(std::ranges::all_of(social.RegularFriends(), &FacebookUser::Installed));
    // What comes at the moment of joining: six gifts, an ask and a help request.
    EXPECT_EQ(Kinds(social.AppRequests()), (std::map<std::string, int>{{"ask", 1}, {"gift", 6}, {"mine", 1}}));

    // The device keeps him signed in, and the next start finds the gift that came meanwhile.
    RestartAfter(std::chrono::hours(1));
    WaitUntil([] { return FacebookManager::Instance()->AppRequests().size() == 9; }, 5);
    EXPECT_TRUE(FacebookManager::Instance()->Online());

    FacebookManager::Instance()->LogOut();
    Frames(2);
    RestartAfter();
    RunFor(2);
    EXPECT_FALSE(FacebookManager::Instance()->Online());
    EXPECT_TRUE(FacebookManager::Instance()->Friends().empty());
}
