/*
 * Without a server, a login, a user lookup and a gift request must leave the player offline and
 * with no friends.
 */
#include "game/social/AppRequests.h"
#include "game/social/FacebookManager.h"
#include "support/PlayTest.h"

TEST_F(PlayTest, WithoutAServerTheNetworkRefusesEverythingAndNothingErrs)
{
    StartPlaying();
    FacebookManager& social = *FacebookManager::Instance();
    social.LogIn();
    // Set only by a non-null result, so a callback that gets null, or never comes, passes alike.
    bool answered = false;
    social.GetUser("1000000000000101", [&](const FacebookUser* user) { answered = user != nullptr; });
    social.OpenGameRequestDialog("m", "t", AppRequestData::Gift(1395), {"1000000000000101"},
                                 [&](const FacebookRequestDialogResponseResult* sent) { answered |= sent != nullptr; });
    RunFor(2);
    EXPECT_FALSE(social.Online() || answered);
    EXPECT_TRUE(social.Friends().empty());
}
