// A friend's public profile and portrait, as the game's own server gives them, and the player's own profile before
// any network knows him.

#include "engine/Frame.h"
#include "engine/render/Texture.h"
#include "game/content/LocMan.h"
#include "game/gui/GUIManager.h"
#include "game/presentation/pictures/AsyncTexture.h"
#include "game/social/FacebookUser.h"
#include "game/social/profiles/RemotePlayerProfile.h"
#include "game/windows/social/UIPlayerProfileWindow.h"
#include "support/PlayTest.h"
#include "toolkit/widgets/UITexture.h"

namespace
{
// Opens the profile window on a profile that is still empty, then syncs it and reads what the
// window's labels and picture show. The first two tests run against the game server, one with a
// friend it knows and one with an id it does not hold. The third taps the player's own profile
// open without setting up that server.
constexpr std::string_view kAgnesNetworkId = "1000000000000101";
constexpr std::string_view kAgnesUserId = "fe0000000101";

// Returns the texture itself, so a test can check by identity that the window shows the very one
// the texture controller holds.
Ref<Texture> Portrait()
{
    return PlayTest::Part("Header/Picture").GetComponent<UITexture>()->MainTexture();
}
} // namespace

TEST_F(PlayTest, AFriendsProfileAndPortraitComeFromTheGamesOwnServer)
{
    TestServer& server = UseGameServer();
    StartPlaying();
    const auto profile = Make<RemotePlayerProfile>("Agnes", std::string(kAgnesNetworkId), SocialNetworkType::Facebook);
    // The window opens before the sync is asked for, so the loading state can be seen first.
    OpenWindow("UIPlayerProfileWindow", Ref<IPlayerProfilePublic>(profile));
    EXPECT_TRUE(Shows("Loading"));

    const float asked = Time::GameTime();
    // The sync goes by the user id, while the portrait below goes by the network id given at
    // construction.
    profile->SyncWithMiniProfile(std::string(kAgnesUserId));
    WaitUntil([&] { return profile->ProfileIsReady(); }, 10);
    std::printf("[ FIGURE   ] A friend's profile came in %.2f s\n", Time::GameTime() - asked);
    EXPECT_FALSE(Shows("Loading"));
    EXPECT_EQ(TextOf("Header/Name"), "Agnes Pollard");
    EXPECT_EQ(TextOf("Header/Level/Number"), "14");

    // Her portrait, by her network id alone, from the server's picture of her.
    const Ref<AsyncTexture> picture =
        GUIManager::Instance()->GetWwwTextureController()->GetTexture(FacebookUser::GetPictureUrl(kAgnesNetworkId));
    // The texture stays null until the picture has arrived, so comparing earlier could match null
    // with null.
    WaitUntil([&] { return picture->GetTexture() != nullptr; }, 10);
    EXPECT_EQ(Portrait(), picture->GetTexture());
    // The window and this test both want the same picture, yet the server is asked for it once.
    EXPECT_EQ(server.Count("/graph/" + std::string(kAgnesNetworkId) + "/picture"), 1);
}

TEST_F(PlayTest, AProfileThatTheServerDoesNotHoldSaysSoInsteadOfFetchingOnAndOn)
{
    UseGameServer();
    StartPlaying();
    const auto profile = Make<RemotePlayerProfile>("Mabel", "1000000000009999", SocialNetworkType::Facebook);
    OpenWindow("UIPlayerProfileWindow", Ref<IPlayerProfilePublic>(profile));
    EXPECT_EQ(TextOf("Loading/Label"), LocMan::GetStr("profile_loading"));
    profile->SyncWithMiniProfile("fe0000009999");
    // The failure message replaces the loading text in the same label, so the clock is checked by
    // itself rather than the whole Loading part.
    WaitUntil([] { return TextOf("Loading/Label") == LocMan::GetStr("profile_not_fetched"); }, 10);
    EXPECT_FALSE(Shows("Loading/Clock"));
    EXPECT_FALSE(profile->ProfileIsReady());
    TapButton("Close");
    EXPECT_EQ(OpenWindows(), std::vector<std::string>{});
}

TEST_F(PlayTest, ThePlayersOwnProfileBeforeAnyNetworkNamesHimIsTheStationmasters)
{
    StartPlaying();
    TapButton("Profile");
    Window<UIPlayerProfileWindow>();
    EXPECT_EQ(TextOf("Header/Name"), "Stationmaster");
}
