// Gifts between friends as a player meets them: the friends of the game's own server send engineers and asks from
// the moment he joins, the HUD's badge counts them, and the notices window takes them, by taps.

#include "RunningContracts.h"
#include "base/Format.h"
#include "base/Text.h"
#include "game/city/CityLogic.h"
#include "game/city/CityScreenManager.h"
#include "game/content/LocMan.h"
#include "game/gui/GUIManager.h"
#include "game/hud/bottom/BottomHUDView.h"
#include "game/hud/bottom/BottomLeftPanel.h"
#include "game/hud/bottom/SettingsPanel.h"
#include "game/hud/shields/UIFriendRequestMarker.h"
#include "game/presentation/city/CityMapSprite.h"
#include "game/social/FacebookManager.h"
#include "game/social/FacebookMineAdminManager.h"
#include "game/social/GiftManager.h"
#include "game/windows/social/UIGameNoticeItem.h"
#include "game/windows/social/UIGameNoticeWindow.h"
#include "game/windows/social/UISelectFriendsWindow.h"
#include "game/world/mines/MineGroupLogic.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/mines/MineManager.h"
#include "game/world/zones/GlobalMapZone.h"
#include "support/GuideMark.h"
#include "support/MapObjects.h"
#include "support/PlayTest.h"
#include "support/TestServer.h"
#include "toolkit/widgets/controls/UICamera.h"
#include "toolkit/widgets/controls/UICheckbox.h"

#include <set>

using namespace std::chrono_literals;
using RunningContracts::FirstCity;

namespace
{
constexpr int kEngineer = GiftManager::DEFAULT_GIFT_ITEM_ID;
constexpr int kQuarryGroup = 3;
/// Its mine waits for staff once built.
constexpr int kIronMineGroup = 10;

GiftManager& Gifts()
{
    return *GiftManager::Instance();
}

std::string NameOf(const std::string& facebookUserId)
{
    const auto& friends = FacebookManager::Instance()->Friends();
    const auto found = std::ranges::find(friends, facebookUserId, &FacebookUser::Id);
    return found == friends.end() ? std::string() : found->Name;
}

std::string Row(int index, std::string_view part = {})
{
    return part.empty() ? Format("Rows/{0:D3}", index) : Format("Rows/{0:D3}/{1}", index, part);
}

class FriendsGiftsTest : public PlayTest
{
protected:
    void SetUp() override
    {
        m_Server = &UseGameServer();
        StartPlaying();
    }

    /// The player joins the network, and the first sync brings what his friends sent at once.
    void Join()
    {
        FacebookManager::Instance()->LogIn();
        WaitUntil([] { return !Gifts().IncomeGiftRequests().empty(); }, 5);
        Frames(2);
    }

    /// Closes what a start or a resume brings up, such as the day's bonus.
    void Settle()
    {
        RunFor(2);
        CloseWindows();
        Frames(5);
    }

    void OpenNotices()
    {
        TapButton("FriendRequests");
        Window<UIGameNoticeWindow>("UIGameNoticeWindow");
    }

    /// Whether a tap at the part reaches it, as it does not while the list has it scrolled away.
    static bool Reaches(std::string_view part)
    {
        const SceneObject& object = Part(part);
        try
        {
            const Ref<SceneObject> hit = UICamera::Raycast(Spot(object).point).object;
            return hit && hit->IsChildOf(object);
        }
        catch (const std::runtime_error&) // off the screen
        {
            return false;
        }
    }

    /// Scrolls the list down by its button until the notice's button is in view, and taps it.
    void TapOnNotice(int index, std::string_view button)
    {
        for (int push = 0; push < 20 && !Reaches(Row(index, button)); ++push)
        {
            TapButton("Down");
            RunFor(0.5f);
        }
        TapButton(Row(index, button));
        Frames(2);
    }

    /// The message that the adviser gives, which the player then closes.
    std::string TakeMessage()
    {
        Window("UIInfoWindow");
        const std::string text = TextOf("Message");
        PressEscape();
        Frames(5);
        return text;
    }

    TestServer* m_Server = nullptr;
};
} // namespace

TEST_F(FriendsGiftsTest, TheFirstSyncAfterJoiningLightsTheBadgeWhichOpensTheNotices)
{
    EXPECT_FALSE(Shows("FriendRequests")) << "no friends yet";
    Join();
    ASSERT_TRUE(Shows("FriendRequests"));
    // Six gifts and an ask, besides whatever the help tab counts.
    EXPECT_EQ(Gifts().PendingRequestCount(), 7);
    const int count = UIFriendRequestMarker::PendingRequestCount();
    EXPECT_GE(count, 7);
    EXPECT_EQ(TextOf("FriendRequests/Count"), count > 9 ? "9+" : std::to_string(count));

    OpenNotices();
    EXPECT_TRUE(Part("Tabs/Presents").GetComponent<UICheckbox>()->IsChecked());
    EXPECT_EQ(TextOf("Tabs/GiftCount"), "You can take 10 more gifts today");
    for (int index = 0; index < 6; ++index)
        EXPECT_TRUE(Part(Row(index)).GetComponent<UIIncomeGiftRequestNotice>()) << index;
    EXPECT_TRUE(Part(Row(6)).GetComponent<UIIncomeAskRequestNotice>());
    EXPECT_EQ(TextOf(Row(0, "Message")), "Agnes Pollard sent you an engineer as a gift.");
    EXPECT_EQ(TextOf(Row(6, "Message")), "Dorian Fletcher asks you for an engineer.");
}

TEST_F(FriendsGiftsTest, AGiftIsTakenOnceAndDeclinedGiftsAndAnsweredAsksLeave)
{
    Join();
    OpenNotices();
    const int engineers = Stock(kEngineer);

    // Two quick taps on one gift take it once.
    const Spot accept(Part(Row(0, "Accept")));
    Tap(accept);
    Tap(accept);
    RunFor(1);
    EXPECT_EQ(Stock(kEngineer), engineers + 1);
    EXPECT_EQ(m_Server->Count("fb_user_request.accept"), 1);
    EXPECT_EQ(TextOf("Tabs/GiftCount"), "You can take 9 more gifts today");
    EXPECT_FALSE(Shows(Row(0, "Accept")));
    EXPECT_FALSE(Shows(Row(0, "Reject")));
    EXPECT_EQ(TextOf(Row(0, "Answer")), "Send one back");

    // Declined, a gift leaves the list and the network.
    const std::string declined = Gifts().IncomeGiftRequests().front().FacebookRequestId;
    TapOnNotice(1, "Reject");
    EXPECT_FALSE(Shows(Row(1)));
    EXPECT_EQ(Gifts().IncomeGiftRequests().size(), 4u);

    // Answered, an ask sends the friend an engineer from the server, and the player gives nothing of his own.
    const IncomeAskRequest ask = Gifts().IncomeAskRequests().front();
    TapOnNotice(6, "Accept");
    EXPECT_FALSE(Shows(Row(6)));
    RunFor(1);
    EXPECT_EQ(m_Server->Count("fb_user_request.accept"), 2);
    EXPECT_EQ(m_Server->LastBody("fb_user_request.accept")["request_id"].AsText(), ask.FacebookRequestId);
    EXPECT_THAT(Gifts().TodayOutcomeGiftReceivers(), testing::ElementsAre(ask.FacebookUserId));
    EXPECT_EQ(Stock(kEngineer), engineers + 1);
    EXPECT_EQ(TextOf("Tabs/GiftCount"), "You can take 9 more gifts today");

    // The other notices stayed as they were. The network has forgotten the gift declined and the requests accepted,
    // and the next opening shows what is left, and the giver to thank.
    EXPECT_TRUE(Shows(Row(0, "Answer")));
    PressEscape();
    PauseFor(1min);
    Settle();
    EXPECT_EQ(FacebookManager::Instance()->AppRequests().size(), 5u) << "four gifts and the help request";
    OpenNotices();
    EXPECT_EQ(Gifts().PendingRequestCount(), 5);
    EXPECT_TRUE(Part(Row(4)).GetComponent<UIGiftReminderNotice>());
}

// The gift button in the settings drawer logs the player in and offers him every friend, by name and ticked; the
// friends given today come last, without a box, and once all have had theirs the button says so.
TEST_F(FriendsGiftsTest, TheGiftButtonOffersEachFriendByNameOnceADay)
{
    const auto openPicker = [this] {
        if (!GUIManager::Instance()->BottomHudPanel()->LeftPanel()->m_SettingsPanel->IsOpened())
            TapButton("Menu");
        RunFor(1);
        TapButton("Gifts");
        RunFor(1);
    };
    const auto rowNames = [] {
        std::vector<std::string> names;
        for (int index = 0; index < UISelectFriendsWindow::ITEMS_PER_PAGE; ++index)
            if (Shows(Format("Rows/{0:D6}", index)))
                names.push_back(TextOf(Format("Rows/{0:D6}/Name", index)));
        return names;
    };
    const auto ticked = [](int index) {
        const Ref<UICheckbox> tick = Part(Format("Rows/{0:D6}/Tick", index)).GetComponent<UICheckbox>();
        return tick->GetSceneObject().IsActiveInHierarchy() && tick->IsChecked();
    };

    Settle();
    openPicker();
    auto* picker = &Window<UISelectFriendsWindow>("UISelectFriendsWindow");
    ASSERT_TRUE(FacebookManager::Instance()->Online()) << "the button logs the player in";
    std::vector<FacebookUser> friends = FacebookManager::Instance()->Friends();
    ASSERT_EQ(friends.size(), 20u);
    std::ranges::stable_sort(friends, [](const FacebookUser& a, const FacebookUser& b) { return a.CompareTo(&b) < 0; });
    const auto namesFrom = [&](std::size_t first, std::size_t count) {
        std::vector<std::string> names;
        for (std::size_t index = first; index < std::min(first + count, friends.size()); ++index)
            names.push_back(friends[index].Name);
        return names;
    };
    EXPECT_EQ(rowNames(), namesFrom(0, 8));
    for (int index = 0; index < 8; ++index)
        EXPECT_TRUE(ticked(index)) << index;

    // A swipe to the left brings the next page, the buttons go back and forth.
    const Spot row(Part("Rows/000002"));
    Drag(row, Vec2(row.point.x - 300, row.point.y));
    EXPECT_EQ(picker->PageNumber(), 1);
    EXPECT_EQ(rowNames(), namesFrom(8, 8));
    TapButton("Next");
    EXPECT_EQ(rowNames(), namesFrom(16, 8));
    TapButton("Previous");
    TapButton("Previous");
    EXPECT_EQ(picker->PageNumber(), 0);

    // The first two are left out today. Three letters then filter once, a second after the last, and the ticks
    // stay as they were.
    Tap(Part("Rows/000000/Tick"));
    Tap(Part("Rows/000001/Tick"));
    EXPECT_FALSE(ticked(0) || ticked(1));
    const std::string part = friends[2].Name.substr(0, 3);
    Tap(Part("Filter"));
    Type(part.substr(0, 2));
    RunFor(0.5f);
    Type(part.substr(2));
    RunFor(0.8f);
    EXPECT_EQ(rowNames(), namesFrom(0, 8)) << "not yet";
    RunFor(0.4f);
    std::vector<std::string> matching;
    for (const FacebookUser& user : friends)
        if (Text::Contains(Text::ToUpper(user.Name), Text::ToUpper(part)))
            matching.push_back(user.Name);
    EXPECT_EQ(rowNames(), matching);

    // The others get one request each, those that the filter hides too.
    TapButton("Send");
    RunFor(2);
    EXPECT_FALSE(IsOnTop("UISelectFriendsWindow"));
    const auto given = [] {
        return std::multiset<std::string>(Gifts().TodayOutcomeGiftReceivers().begin(),
                                          Gifts().TodayOutcomeGiftReceivers().end());
    };
    EXPECT_EQ(given().size(), 18u) << "one request for each friend";
    for (std::size_t index = 0; index < friends.size(); ++index)
        EXPECT_EQ(given().count(friends[index].Id), index < 2 ? 0u : 1u) << friends[index].Name;

    // Opened again, the picker offers the two first, ticked, and shows the others after them without a box.
    openPicker();
    picker = &Window<UISelectFriendsWindow>("UISelectFriendsWindow");
    std::vector<std::string> expected = namesFrom(0, 2);
    for (const std::string& name : namesFrom(2, 6))
        expected.push_back(name);
    EXPECT_EQ(rowNames(), expected);
    EXPECT_TRUE(ticked(0) && ticked(1));
    EXPECT_FALSE(Shows("Rows/000002/Tick"));
    TapButton("Send");
    RunFor(2);
    EXPECT_EQ(given().size(), 20u);

    // All have had their gift today.
    openPicker();
    EXPECT_EQ(TakeMessage(), "You have sent all your friends a gift today. Send more tomorrow!");
    EXPECT_FALSE(IsOnTop("UISelectFriendsWindow"));
}

// Eleven of the twelve friends have sent their gift by the evening of the day on which the player joined.
TEST_F(FriendsGiftsTest, TenGiftsADayAreTakenAndAGiftOnItsWayCountsAmongThem)
{
    Join();
    PauseFor(8h + 5min);
    WaitUntil([] { return Gifts().IncomeGiftRequests().size() == 11; }, 5);
    Settle();
    OpenNotices();
    const int engineers = Stock(kEngineer);
    for (int index = 0; index < 9; ++index)
        TapOnNotice(index, "Accept");
    RunFor(1);
    ASSERT_EQ(Stock(kEngineer), engineers + 9);

    // While the tenth is on its way, the eleventh is refused, and stays.
    m_Server->Hold("fb_user_request.accept");
    TapOnNotice(9, "Accept");
    TapOnNotice(10, "Accept");
    EXPECT_EQ(TakeMessage(), "You have taken ten gifts today, as many as a day allows. Take more tomorrow!");
    EXPECT_TRUE(Shows(Row(10, "Accept")));
    EXPECT_EQ(Gifts().IncomeGiftRequests().size(), 1u);

    // Closed while the answer is on its way, the window leaves the gift to be paid once, and the input free.
    PressEscape();
    Frames(5);
    EXPECT_FALSE(IsOnTop("UIGameNoticeWindow"));
    m_Server->Release();
    RunFor(1);
    EXPECT_EQ(Stock(kEngineer), engineers + 10);
    EXPECT_EQ(Gifts().GetTodayRemainingAcceptableGiftsCount(), 0);

    // The count survives a restart on the same day; the next day brings ten more.
    RestartAfter(1h);
    WaitUntil([] { return Gifts().IncomeGiftRequests().size() == 1; }, 5);
    Settle();
    OpenNotices();
    EXPECT_EQ(TextOf("Tabs/GiftCount"), "You can take 0 more gifts today");
    TapOnNotice(0, "Accept");
    EXPECT_EQ(TakeMessage(), "You have taken ten gifts today, as many as a day allows. Take more tomorrow!");
    PressEscape();
    RestartAfter(4h);
    WaitUntil([] { return Gifts().GetTodayRemainingAcceptableGiftsCount() == 10; }, 5);
    Settle();
    OpenNotices();
    TapOnNotice(0, "Accept");
    RunFor(1);
    EXPECT_EQ(Stock(kEngineer), engineers + 11);
    EXPECT_EQ(Gifts().GetTodayRemainingAcceptableGiftsCount(), 9);
}

// The player asks his friends from the window of a worked-out mine, logging in on the way; those with the game grant
// the ask a little later, and the grants come with the server's list on the next resume.
TEST_F(FriendsGiftsTest, AsksFromAWorkedOutMineComeBackAsGrantsThatPayAnEngineer)
{
    MineLogic& quarry = BuildMineWithItsLine(kQuarryGroup);
    quarry.ConsumeResource(quarry.ResourceCapacity());
    quarry.StartDecaying();
    Settle();
    OpenWindow("UIMineRecoverWindow", &quarry);
    TapButton("Ask");
    Window("UISelectFriendsWindow");
    TapButton("Send");
    RunFor(1);
    EXPECT_EQ(Gifts().TodayOutcomeAskReceivers().size(), 20u) << "every friend, asked once";

    PauseFor(3min);
    Settle();
    // Six of the twelve who grant it have sent a gift already, which stands for their grant.
    ASSERT_EQ(Gifts().AcceptedOutcomeAskRequests().size(), 6u);
    const AcceptedOutcomeAskRequest taken = Gifts().AcceptedOutcomeAskRequests()[0];
    const AcceptedOutcomeAskRequest dismissed = Gifts().AcceptedOutcomeAskRequests()[1];
    OpenNotices();
    const int engineers = Stock(kEngineer);
    ASSERT_TRUE(Part(Row(7)).GetComponent<UIOutcomeAskRequestNotice>()) << "after the gifts and the ask";
    EXPECT_EQ(TextOf(Row(7, "Message")), NameOf(taken.FacebookUserId) + " sent you an engineer as a gift.");

    // Taken while its answer is held, and the window closed meanwhile, a grant pays one engineer.
    m_Server->Hold("fb_user_request.apply_wish");
    TapOnNotice(7, "Accept");
    EXPECT_EQ(TextOf(Row(7, "Answer")), "Send one back");
    PressEscape();
    Frames(5);
    m_Server->Release();
    RunFor(1);
    EXPECT_EQ(Stock(kEngineer), engineers + 1);
    EXPECT_EQ(m_Server->Count("fb_user_request.apply_wish"), 1);

    // A dismissed grant comes back with the next list.
    OpenNotices();
    TapOnNotice(7, "Reject");
    EXPECT_FALSE(Shows(Row(7)));
    EXPECT_EQ(Gifts().AcceptedOutcomeAskRequests().size(), 4u);
    PressEscape();
    PauseFor(1min);
    Settle();
    EXPECT_EQ(Gifts().AcceptedOutcomeAskRequests().size(), 5u);
    EXPECT_TRUE(std::ranges::any_of(Gifts().AcceptedOutcomeAskRequests(),
                                    [&](const AcceptedOutcomeAskRequest& grant) { return grant.Id == dismissed.Id; }));
}

// A friend's request for help names the mine, and a friend who agrees to run one of the player's mines leads there:
// from a town, by the button back to the map first.
TEST_F(FriendsGiftsTest, HelpRequestsNameTheirMineAndAHelperLeadsToHisMine)
{
    Join();
    OpenNotices();
    TapButton("Help");
    ASSERT_TRUE(Part(Row(0)).GetComponent<UIIncomeMineRequestNotice>());
    const IncomeMineHelpRequest request = FacebookMineAdminManager::Instance()->IncomeRequests().front();
    const std::string mineName =
        LocMan::GetStr(MineManager::Instance()->GetMine(request.MineId)->NameLocalizationKey());
    // The mine's name stands as it does on its window, at the head of a sentence.
    EXPECT_EQ(TextOf(Row(0, "Message")),
              request.FacebookUserName + " asks for your help. " + mineName + " needs someone to run it for them.");
    TapOnNotice(0, "Accept");
    EXPECT_FALSE(Shows(Row(0)));
    RunFor(1);
    EXPECT_EQ(m_Server->LastBody("fb_user_request.accept")["request_id"].AsText(), request.FacebookRequestId);
    PressEscape();

    // A mine that waits for its staff, whose call a friend answers.
    MineLogic& waiting = BuildMineWithItsLine(kIronMineGroup);
    ASSERT_EQ(waiting.State(), MineState::WaitAdministrator);
    FacebookMineAdminManager::Instance()->SendHelpRequest(waiting.Id(), {"1000000000000102"});
    RunFor(1);
    PauseFor(3min);
    WaitUntil([] { return !FacebookMineAdminManager::Instance()->AcceptedOutcomeRequests().empty(); }, 5);
    Settle();

    FirstCity().GetCityLogic()->MapZone()->OpenInstant();
    Settle();
    Tap(FirstCity().GetCityLogic()->GetComponent<CityMapSprite>());
    RunFor(0.6f);
    ASSERT_EQ(CityScreenManager::Instance()->ShownCity(), &FirstCity());
    OpenNotices();
    TapButton("Help");
    EXPECT_EQ(TextOf(Row(0, "Message")), "Bertram Cole will run your mine. Go and set them to work!");
    TapOnNotice(0, "Answer");
    RunFor(1);
    EXPECT_TRUE(OpenWindows().empty());
    const std::optional<Spot> toTheMap = GuideMark();
    ASSERT_TRUE(toTheMap);
    Tap(*toTheMap);
    RunFor(1);
    EXPECT_FALSE(CityScreenManager::Instance()->ShownCity());
    const std::optional<Spot> toTheMine = GuideMark();
    ASSERT_TRUE(toTheMine);
    Tap(*toTheMine);
    Window("UIMineAdminWindow");  // the mine's staff, which the helper is to join
    ExpectError("refresshing. "); // the staff window's line for each post that it fills
}
