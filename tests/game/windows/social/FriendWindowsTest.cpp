/*
 * Plays through the two friend windows: the picker, which hands the ticked ids to a callback, and
 * the calling window, which opens a request dialog of the social network. Tests read the names on
 * the visible rows to check paging, order and filter, then look at which ids were passed on. For
 * the calling window the friends come from a scripted network, and the dialogs are read back from
 * the calls recorded on the Android platform.
 */
#include "base/Base64.h"
#include "base/Format.h"
#include "base/Json.h"
#include "game/social/FacebookManager.h"
#include "game/social/FacebookMineAdminManager.h"
#include "game/social/FacebookProxy.h"
#include "game/social/UICallFriendsWindowContext.h"
#include "game/social/UISelectFriendsWindowContext.h"
#include "game/windows/social/UICallFriendsWindow.h"
#include "game/windows/social/UISelectFriendsWindow.h"
#include "support/PlayTest.h"
#include "support/ScriptedSocialNetwork.h"
#include "toolkit/widgets/UILabel.h"

using testing::ElementsAre;

namespace
{
class FriendWindows : public PlayTest
{
protected:
    // The network works on the platform of the base class, which is built before this member and
    // outlives it.
    FriendWindows() : m_Network(m_Platform.android) {}

    void SetUp() override { StartPlaying(); }

    /// The names on the rows that show, in the order of the grid.
    template <class Item>
    static std::vector<std::string> Names()
    {
        std::vector<std::string> names;
        // Reads the first label below each row, so the name has to stay the first label in it. The
        // word template is needed because the type of the item depends on the template parameter.
        for (const Ref<Item>& item : Part("Rows").GetComponentsInChildren<Item>())
            names.push_back(item->GetSceneObject().template GetComponentInChildren<UILabel>()->Text());
        return names;
    }
    /// The recipients of each dialog of the network so far.
    [[nodiscard]] std::vector<std::string> Asked() const
    {
        std::vector<std::string> asked;
        // The recipients are the fourth argument of the recorded call, in packed form. Written
        // back as JSON they can be compared as one text, order included.
        for (const auto& call : m_Platform.android.CallsOf("OpenGameRequestDialog"))
            asked.push_back(Json::Write(FacebookProxyMobilePacker::UnpackValue(*std::get<JavaString>(call[3]))));
        return asked;
    }
    // The answers have to be in place before the token change is announced, since that is what
    // makes the game ask for them. The frames after it let them arrive.
    void SignInWith(List friends)
    {
        m_Network.SignIn();
        m_Network.Answer("me", ScriptedSocialNetwork::User("me-1", "Sam Whistler"));
        m_Network.Answer("me/friends", Dictionary{{"data", std::move(friends)}});
        ScriptedSocialNetwork::AnnounceTokenChange();
        Frames(3);
    }
    void SwipeOver(std::string_view row, float dx)
    {
        // The drag starts on a row and keeps its height, so the row must be on the current page. A
        // negative dx moves to the left.
        const Spot from(Part(row));
        Drag(from, Vec2(from.point.x + dx, from.point.y));
    }

    ScriptedSocialNetwork m_Network;
};

// Ids follow the position, so the first name is u0 and the ninth u8.
std::vector<FacebookUser> Users(std::initializer_list<const char*> names)
{
    std::vector<FacebookUser> users;
    for (const char* name : names)
        users.push_back({.Id = "u" + std::to_string(users.size()), .Name = name});
    return users;
}
} // namespace

TEST_F(FriendWindows, ThePickerPagesTicksFiltersAndPassesTheTickedInTheirOrder)
{
    // Holds one list for each call of the action, so the final check also proves that it was
    // called exactly once.
    std::vector<std::vector<std::string>> chosen;
    auto& picker = OpenWindow<UISelectFriendsWindow>(
        "UISelectFriendsWindow",
        UISelectFriendsWindowContext{.m_ActionButtonText = "Send",
                                     .m_FacebookUsers =
                                         Users({"Ann", "Bo", "Cy", "Dan", "Eve", "Flo", "Gus", "Hal", "Ida", "Jo",
                                                "Kit", "Lou", "Max", "Ned", "Olga", "Mara", "Omar"}),
                                     .m_UnavailableFacebookUserIds = {"u1"},
                                     .m_Action = [&](const std::vector<std::string>& ids) { chosen.push_back(ids); }});
    // Pages count from 0. Eight rows to a page put 17 friends on pages 0, 1 and 2, the last with a
    // single row.
    EXPECT_EQ(picker.MaxPageNumber(), 2) << "17 friends on three pages";
    EXPECT_THAT(Names<UISelectFriendsWindowItem>(), ElementsAre("Ann", "Bo", "Cy", "Dan", "Eve", "Flo", "Gus", "Hal"));
    EXPECT_FALSE(Shows("000001/Tick")) << "who cannot be chosen has no box";
    EXPECT_TRUE(picker.Items()[0]->Selected() && !picker.Items()[1]->Selected());
    EXPECT_TRUE(Shows("Send") && Shows("UntickAll") && !Shows("TickAll") && !Shows("NoSend"));

    TapButton("Next");
    SwipeOver("000002", -300);
    EXPECT_EQ(picker.PageNumber(), 2) << "a swipe to the left brings the next page";
    EXPECT_THAT(Names<UISelectFriendsWindowItem>(), ElementsAre("Omar"));
    // Already on the last page, so this tap must neither go further nor start again at the first.
    TapButton("Next");
    EXPECT_EQ(picker.PageNumber(), 2);
    SwipeOver("000000", 300);
    EXPECT_EQ(picker.PageNumber(), 1);

    TapButton("UntickAll");
    EXPECT_TRUE(Shows("TickAll") && Shows("NoSend") && !Shows("Send"));
    TapButton("NoSend");
    EXPECT_TRUE(IsOnTop("UISelectFriendsWindow")) << "the grey button does nothing";
    // Rows are numbered anew on each page. On page 1, row 6 is Olga with u14 and row 0 is Ida with
    // u8. Olga is ticked first, and the result must keep that order.
    Tap(Part("000006/Tick"));
    Tap(Part("000000/Tick"));

    // Two letters and a third within a second filter once, a second after the third.
    Tap(Part("Filter"));
    Type("ma");
    // The pauses add up to 1.4 seconds after "ma" but only 0.8 after the "R". Had the third letter
    // not restarted the wait, the list would already be filtered by "ma" and begin with Max
    // instead of Ida. The further 0.4 seconds bring it to 1.2.
    RunFor(0.6f);
    Type("R");
    RunFor(0.8f);
    EXPECT_EQ(Names<UISelectFriendsWindowItem>().front(), "Ida") << "not yet";
    RunFor(0.4f);
    EXPECT_THAT(Names<UISelectFriendsWindowItem>(), ElementsAre("Mara", "Omar"));
    EXPECT_EQ(picker.PageNumber(), 0);
    Tap(Part("000001/Tick"));

    TapButton("Send");
    EXPECT_THAT(chosen, ElementsAre(ElementsAre("u14", "u8", "u16"))) << "Olga and Ida, hidden by the filter, and Omar";
    EXPECT_FALSE(IsOnTop("UISelectFriendsWindow"));
}

// A default context has no friends. Nothing is ticked then, so the buttons are those of an
// unticked list, and the last page is 0 rather than -1.
TEST_F(FriendWindows, ThePickerWithoutFriendsOffersOnlyToTickAll)
{
    auto& picker = OpenWindow<UISelectFriendsWindow>("UISelectFriendsWindow", UISelectFriendsWindowContext{});
    EXPECT_TRUE(Names<UISelectFriendsWindowItem>().empty());
    EXPECT_EQ(picker.MaxPageNumber(), 0);
    EXPECT_TRUE(Shows("TickAll") && Shows("NoSend") && !Shows("Send"));
    TapButton("Close");
    EXPECT_FALSE(IsOnTop("UISelectFriendsWindow"));
}

TEST_F(FriendWindows, CallFriendsListsThoseWithTheGameFirstAndThoseAtAMineLast)
{
    // Ten with the game, of whom the last two by id go on to the "iOS" test, and seven without; "f03" runs a mine.
    List friends;
    // Friends are added from f16 down to f00, so the expected order cannot come from the order of
    // arrival. The first ten, f16 to f07, have the game, and the even ids have an iOS device.
    for (int i = 0; i < 17; ++i)
    {
        Value user = ScriptedSocialNetwork::User(Format("f{0:D2}", 16 - i), Format("Friend {0}", 16 - i), i < 10);
        if (i % 2 == 0)
            user.AsDictionary()["devices"] = List{Dictionary{{"os", "iOS"}}};
        friends.push_back(std::move(user));
    }
    SignInWith(std::move(friends));
    FacebookMineAdminManager::Instance()->Restore(
        {{"format", 1}, {"occupations", List{Dictionary{{"mine_id", 7051}, {"fb_user_id", "f03"}}}}});
    auto& window = OpenWindow<UICallFriendsWindow>("UICallFriendsWindow", UICallFriendsWindowContext{7052});

    EXPECT_EQ(window.LastPageIndex(), 1);
    const std::vector<std::string> first = Names<UICallFriendItem>();
    ASSERT_EQ(first.size(), 15u);
    EXPECT_THAT(std::vector(first.begin(), first.begin() + 8),
                ElementsAre("Friend 7", "Friend 8", "Friend 9", "Friend 10", "Friend 11", "Friend 12", "Friend 13",
                            "Friend 14"));
    // After the eight come those with an iOS device by id, 0, 2, 4, 6 and 16, and then the others,
    // 1, 5 and 15. The page is full at fifteen, which pushes Friend 15 to the next one, before
    // Friend 3 at his mine.
    EXPECT_THAT(std::vector(first.begin() + 8, first.end()),
                ElementsAre("Friend 0", "Friend 2", "Friend 4", "Friend 6", "Friend 16", "Friend 1", "Friend 5"));
    TapButton("Next");
    EXPECT_THAT(Names<UICallFriendItem>(), ElementsAre("Friend 15", "Friend 3 (runs a mine)"));

    // Ticked on the second page, then hidden by the filter: the call button still asks him.
    Tap(Part("000016_UICallFriendItem/Friend"));
    Tap(Part("Filter"));
    Type("END 1");
    // One frame is enough here, while the picker waits a second before it filters.
    Frames(1);
    EXPECT_THAT(Names<UICallFriendItem>(), ElementsAre("Friend 10", "Friend 11", "Friend 12", "Friend 13", "Friend 14",
                                                       "Friend 16", "Friend 1", "Friend 15"));
    // Rows are numbered through the whole filtered list and not by page, which is why the last of
    // seventeen was row 16 on the second page. Here row 1 is Friend 11.
    Tap(Part("000001_UICallFriendItem/Tick"));
    TapButton("Call");
    // Friend 3 was ticked first but is asked last: the recipients follow the order of the list,
    // not of the ticks as in the picker.
    EXPECT_THAT(Asked(), ElementsAre(R"(["f11","f03"])"));
    EXPECT_FALSE(IsOnTop("UICallFriendsWindow"));
}

TEST_F(FriendWindows, CallFriendsAsksAWholePageOrNobody)
{
    List friends;
    // The first by id has the text further into his name, and so comes after the others that it finds.
    friends.push_back(ScriptedSocialNetwork::User("f00", "Glen Friend 1", false));
    for (int i = 1; i < 15; ++i)
        friends.push_back(ScriptedSocialNetwork::User(Format("f{0:D2}", i), Format("Friend {0}", i), false));
    SignInWith(std::move(friends));
    // Fifteen friends fill one page exactly and must not open an empty second one.
    EXPECT_EQ(OpenWindow<UICallFriendsWindow>("UICallFriendsWindow", UICallFriendsWindowContext{7052}).LastPageIndex(),
              0)
        << "exactly one page";
    Tap(Part("Filter"));
    Type("Friend 1");
    Frames(1);
    EXPECT_THAT(Names<UICallFriendItem>(), ElementsAre("Friend 1", "Friend 10", "Friend 11", "Friend 12", "Friend 13",
                                                       "Friend 14", "Glen Friend 1"));
    // Nobody is ticked. The seven whom the filter shows are asked, in the order shown, and the
    // eight hidden ones are not.
    TapButton("CallAll");
    EXPECT_THAT(Asked(), ElementsAre(R"(["f01","f10","f11","f12","f13","f14","f00"])"));
    // The third argument of the recorded call is Base64 over JSON and names the mine for which the
    // window was opened.
    const std::string data = *std::get<JavaString>(m_Platform.android.CallsOf("OpenGameRequestDialog")[0][2]);
    EXPECT_EQ(Json::Parse(Base64::Decode(data))["mine_id"], Value(7052));

    OpenWindow("UICallFriendsWindow", UICallFriendsWindowContext{7052});
    TapButton("Call");
    EXPECT_FALSE(IsOnTop("UICallFriendsWindow"));
    // The one call is that of the first window, so the second added none.
    EXPECT_EQ(Asked().size(), 1u) << "nobody ticked, nobody asked";
}
