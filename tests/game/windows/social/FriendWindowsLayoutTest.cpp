/*
 * Takes the layouts of the two windows that pick friends, on their first and last pages. Both use
 * the same seventeen names. The selection window gets its friends inside its context, while the
 * calling window reads them from FacebookManager, so that test must first sign in to a scripted
 * network and let the answers arrive.
 */
#include "game/social/FacebookManager.h"
#include "game/social/FacebookMineAdminManager.h"
#include "game/social/UICallFriendsWindowContext.h"
#include "game/social/UISelectFriendsWindowContext.h"
#include "support/LayoutTest.h"
#include "support/ScriptedSocialNetwork.h"

namespace
{
/// Names short and long, as friends have them.
constexpr std::array kNames{
    "Al",          "Beatrice Fairweather-Smythe",    "Cy Oakes",        "Dorothea Montgomery-Whitcombe",
    "Ed",          "Florence Nightingale Pemberton", "Gus Hale",        "Harriet Quill",
    "Ivo",         "Josephine Abernathy-Crowe",      "Kit Marsh",       "Lavinia Thistlewood",
    "Mo",          "Nathaniel Brightwater",          "Olive Penhallow", "Percival Ashdown-Greaves",
    "Quentin Rook"};

// Ids follow the position in kNames, from 1000 to 1016, because the size is read before the friend
// is added. The ids in the tests below depend on that order: 1001 is the second name, 1003 the
// fourth.
std::vector<FacebookUser> Friends()
{
    std::vector<FacebookUser> friends;
    for (const char* name : kNames)
        friends.push_back({.Id = std::to_string(1000 + friends.size()), .Name = name});
    return friends;
}
} // namespace

TEST_P(LayoutTest, UISelectFriendsWindow)
{
    OpenWindow("UISelectFriendsWindow",
               UISelectFriendsWindowContext{.m_WindowCaptionText = "Send gifts",
                                            .m_WindowMessageText = "Choose the friends who get an engineer "
                                                                   "from you today. Each can get one a day.",
                                            .m_ActionButtonText = "Send",
                                            .m_FacebookUsers = Friends(),
                                            .m_UnavailableFacebookUserIds = {"1001", "1006"}});
    CheckLayout("first page, all ticked");
    // Pressed on the first page and looked at on the last, so the picture also shows that it
    // reaches friends on other pages.
    TapButton("UntickAll");
    TapButton("Next");
    TapButton("Next");
    CheckLayout("last page, none ticked");
}

TEST_P(LayoutTest, UICallFriendsWindow)
{
    ScriptedSocialNetwork network(m_Platform.android);
    List friends;
    // The last argument says whether the friend has the game. Positions 2, 5, 8, 11 and 14 do not,
    // so the list holds twelve with it and five without.
    for (const FacebookUser& user : Friends())
        friends.emplace_back(ScriptedSocialNetwork::User(user.Id, user.Name, friends.size() % 3 != 2));
    network.SignIn();
    network.Answer("me", ScriptedSocialNetwork::User("me-1", "Sam Whistler"));
    network.Answer("me/friends", Dictionary{{"data", friends}});
    ScriptedSocialNetwork::AnnounceTokenChange();
    Frames(3);
    // Stops here if the friends have not arrived, rather than comparing the picture of an empty
    // list.
    ASSERT_EQ(FacebookManager::Instance()->Friends().size(), kNames.size());
    FacebookMineAdminManager::Instance()->Restore(
        {{"format", 1}, {"occupations", List{Dictionary{{"mine_id", 7001}, {"fb_user_id", "1003"}}}}});

    OpenWindow("UICallFriendsWindow", UICallFriendsWindowContext{7001});
    CheckLayout("first page");
    TapButton("Next");
    CheckLayout("second page, the friend at a mine last");
}
