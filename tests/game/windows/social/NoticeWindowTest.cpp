/*
 * Plays the notice window against a scripted social network, first before signing in and then with
 * two requests waiting. The fixture starts the game in SetUp; signing in hands the network its
 * answers, which the game then fetches and the window shows. A gift lands on the first tab and a
 * request for help on the Help tab, and each tab has its own text for having no rows.
 */
#include "engine/platform/WallClock.h"
#include "game/social/AppRequests.h"
#include "game/social/FacebookManager.h"
#include "game/social/GiftManager.h"
#include "support/PlayTest.h"
#include "support/ScriptedSocialNetwork.h"

#include <ctime>

namespace
{
class NoticeWindow : public PlayTest
{
protected:
    // m_Platform belongs to the base class, so it is already built when the network takes its
    // android part.
    NoticeWindow() : m_Network(m_Platform.android) {}

    void SetUp() override { StartPlaying(); }

    /// The friends' requests to the player come with the first sync.
    void SignInWith(List appRequests)
    {
        // The answers must be in place before the token change is announced, and the frames then
        // give the sync time to finish.
        m_Network.SignIn();
        m_Network.Answer("me", ScriptedSocialNetwork::User("me-1", "Sam Whistler"));
        m_Network.Answer("me/apprequests", Dictionary{{"data", std::move(appRequests)}});
        ScriptedSocialNetwork::AnnounceTokenChange();
        Frames(3);
    }

    /// Of a friend whom the network does not name, made just now.
    static Value RequestOfANamelessFriend(std::string id, std::string data)
    {
        // The time is taken in UTC to match the fixed +0000. The text is 24 characters long, so it
        // fits the 32 bytes with its closing zero.
        const std::time_t now = WallClock::UnixSeconds();
        std::tm parts{};
        gmtime_r(&now, &parts);
        char created[32];
        return Dictionary{{"id", std::move(id)},
                          {"from", ScriptedSocialNetwork::User("f-1", "")},
                          {"to", ScriptedSocialNetwork::User("me-1", "Sam Whistler")},
                          {"data", std::move(data)},
                          {"created_time", std::string(created, std::strftime(created, sizeof created,
                                                                              "%Y-%m-%dT%H:%M:%S+0000", &parts))}};
    }

    ScriptedSocialNetwork m_Network;
};
} // namespace

TEST_F(NoticeWindow, AnEmptyTabSaysSoAndANamelessFriendReadsAsAFriend)
{
    OpenWindow("UIGameNoticeWindow");
    EXPECT_EQ(TextOf("Empty"), "Nothing from your friends just now. Their gifts and asks will wait for you here.");
    TapButton("Help");
    EXPECT_EQ(TextOf("Empty"), "No friend asks for help at a mine just now, and none is on the way to yours.");
    PressEscape();
    Frames(5);

    // A gift, and a request for help at a mine that this map does not have.
    SignInWith({RequestOfANamelessFriend("r1", AppRequestData::Gift(GiftManager::DEFAULT_GIFT_ITEM_ID)),
                RequestOfANamelessFriend("r2", AppRequestData::MineHelp(99999))});
    OpenWindow("UIGameNoticeWindow");
    EXPECT_FALSE(Shows("Empty"));
    EXPECT_EQ(TextOf("Rows/000/Message"), "A friend sent you an engineer as a gift.");
    TapButton("Rows/000/Reject");
    Frames(2);
    EXPECT_EQ(TextOf("Empty"), "Nothing from your friends just now. Their gifts and asks will wait for you here.")
        << "the last notice answered";
    TapButton("Help");
    EXPECT_FALSE(Shows("Empty"));
    EXPECT_EQ(TextOf("Rows/000/Message"), "A friend asks for your help. A mine needs someone to run it for them.");
}
