/*
 * Checks how the gift rules count, limit and pair requests, with the day's lists as the state that
 * decides. A test either loads those lists through Restore or lets the scripted network deliver
 * requests through a sign-in, then reads the manager's answers. The network and the item are set
 * up in the fixture's constructor, because SetUp starts the level afterwards and the manager is
 * reached as a singleton of the running game.
 */
#include "game/social/GiftManager.h"
#include "base/Json.h"
#include "engine/platform/WallClock.h"
#include "game/core/time/LogicTimeManager.h"
#include "game/economy/items/SimpleItems.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/social/FacebookManager.h"
#include "support/GameTest.h"
#include "support/ScriptedSocialNetwork.h"

using testing::ElementsAre;

namespace
{
constexpr int kEngineer = GiftManager::DEFAULT_GIFT_ITEM_ID;

/// The rules of gifts on a small map of the test's own, with a network that sends what the test gives.
class GiftManagerTest : public GameTest
{
protected:
    GiftManagerTest() : m_Network(m_Platform.android)
    {
        // The limit of 20 is the number that a later test gives the player to fill the store
        // completely.
        AddItem<AdministratorItem>(kEngineer, R"("m_InventoryAmountLimit": 20)");
    }

    void SetUp() override { StartLevel(); }

    static GiftManager& Gifts() { return *GiftManager::Instance(); }

    static Value Request(const std::string& id, const std::string& from, std::string data)
    {
        // The moment is broken down as universal time because the pattern below writes a literal
        // +0000; local time would shift it by the zone's offset.
        const std::time_t created = WallClock::UnixSeconds();
        std::tm parts{};
        gmtime_r(&created, &parts);
        char text[32];
        return Dictionary{
            {"id", id},
            {"from", ScriptedSocialNetwork::User(from, "Friend " + from)},
            {"to", ScriptedSocialNetwork::User("me-1", "Me")},
            {"data", std::move(data)},
            {"created_time", std::string(text, std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S+0000", &parts))}};
    }

    /// The player signs in, and the sync brings the network's requests to him.
    void Receive(List requests)
    {
        // The answer has to be in place before the token change sets off the sync; the frames then
        // let the messages arrive.
        m_Network.Answer("me/apprequests", Dictionary{{"data", std::move(requests)}});
        m_Network.SignIn();
        ScriptedSocialNetwork::AnnounceTokenChange();
        Frames(2);
    }

    // Keeps the order of the calls, so a test can pin which requests were deleted and in what
    // sequence.
    [[nodiscard]] std::vector<std::string> Deleted() const
    {
        std::vector<std::string> deleted;
        for (const auto& [path, method] : m_Network.GraphRequests())
            if (method == "DELETE")
                deleted.push_back(path);
        return deleted;
    }

    // ASSERT_TRUE in a helper returns from the helper only, so a failed restore is reported but
    // the test runs on.
    static void Restore(Dictionary section) { ASSERT_TRUE(Gifts().Restore(section)); }

    ScriptedSocialNetwork m_Network;
};

List Ids(std::initializer_list<const char*> ids)
{
    List list;
    for (const char* id : ids)
        list.emplace_back(id);
    return list;
}
} // namespace

TEST_F(GiftManagerTest, TodaysListsAreSavedAndClearedWhenTheServersDayChanges)
{
    // The number 17 becomes text, the repeated "a" is kept, and the day given as text is written
    // back below as the integer 1.
    Restore({{"income_gift_senders", List{"a", Value(), 17, "a"}},
             {"outcome_gift_receivers", Ids({"b"})},
             {"outcome_ask_receivers", Ids({"c"})},
             {"last_reset_day", "1"}});
    EXPECT_THAT(Gifts().TodayIncomeGiftSenders(), ElementsAre("a", "17", "a"))
        << "a null has no text, and is passed over";
    Dictionary stored;
    Gifts().Store(stored);
    EXPECT_EQ(Json::Write(stored), R"({"income_gift_senders":["a","17","a"],"outcome_gift_receivers":["b"],)"
                                   R"("outcome_ask_receivers":["c"],"last_reset_day":1})");

    // No server time yet, then times of the first and of the second day.
    LogicTimeManager& clock = *LogicTimeManager::Instance();
    clock.ServerTimeChange(0);
    // This is the last second of day 1, since a whole division by the day's length still gives 1;
    // one second more gives 2 and empties all three lists.
    clock.SetServerTime(2 * GiftManager::SECONDS_PER_DAY - 1);
    EXPECT_EQ(Gifts().TodayOutcomeGiftReceivers().size(), 1u) << "day 1 is the stored day";
    clock.SetServerTime(2 * GiftManager::SECONDS_PER_DAY);
    EXPECT_TRUE(Gifts().TodayIncomeGiftSenders().empty());
    EXPECT_TRUE(Gifts().TodayOutcomeGiftReceivers().empty());
    EXPECT_TRUE(Gifts().TodayOutcomeAskReceivers().empty());
    // The assignment empties the dictionary before the call, so no key of the earlier store can
    // linger in it.
    Gifts().Store(stored = {});
    EXPECT_EQ(stored["last_reset_day"], Value(std::int64_t{2}));

    Restore({});
    EXPECT_TRUE(Gifts().TodayIncomeGiftSenders().empty());
}

TEST_F(GiftManagerTest, TheLimitsAskTheSameFriendFirstThenTheDaysCountThenTheStore)
{
    Restore({{"income_gift_senders", Ids({"a", "b", "c", "d", "e", "f", "g", "h", "a"})},
             {"outcome_gift_receivers", Ids({"b"})}});
    EXPECT_FALSE(Gifts().CanAcceptGiftFrom("a", false));
    EXPECT_TRUE(Gifts().CanAcceptGiftFrom("z", false));
    // Nine entries are counted, the second "a" included, so 10 - 9 leaves 1.
    EXPECT_EQ(Gifts().GetTodayRemainingAcceptableGiftsCount(), 1);
    // These are the senders without repeats and without b, who has already had a gift today.
    EXPECT_THAT(Gifts().GetAnswerGiftReceivers(), ElementsAre("a", "c", "d", "e", "f", "g", "h"));
    EXPECT_FALSE(Gifts().CanSendGiftTo("b", false));
    EXPECT_TRUE(Gifts().CanSendGiftTo("a", false));

    // A grant collected without a second look may take the count past ten.
    Restore({{"income_gift_senders", Ids({"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"})}});
    // Twelve senders would leave 10 - 12 = -2, which is reported as 0.
    EXPECT_EQ(Gifts().GetTodayRemainingAcceptableGiftsCount(), 0);
    EXPECT_FALSE(Gifts().CanAcceptGiftFrom("z", true));
    EXPECT_TRUE(WindowsManager::Instance()->IsWindowExistsOrEqueued("UIInfoWindow"));

    // The lists are emptied first, so that neither an earlier gift nor the day's count can be the
    // cause of the refusal.
    Restore({});
    Give(kEngineer, 20);
    EXPECT_FALSE(Gifts().CanAcceptGiftFrom("z", false)) << "the store has no room";
}

TEST_F(GiftManagerTest, RequestsBecomeGiftsAndAsksAndGrantsOnceEach)
{
    const std::string gift = AppRequestData::Gift(kEngineer), ask = AppRequestData::Ask(kEngineer);
    Gifts().RefreshAcceptedRequests({{"s1", kEngineer, "granter"}, {"s2", kEngineer, "granter"}});
    Receive({Request("g1", "a", gift), Request("g2", "a", gift), Request("g3", "granter", gift),
             Request("k1", "b", ask), Request("k2", "b", ask), Request("m1", "c", AppRequestData::MineHelp(7001)),
             Request("g4", "other", AppRequestData::Gift(77))});

    EXPECT_THAT(Deleted(), ElementsAre("g2", "g3", "k2")) << "a gift that a grant stands for is deleted as well";
    // What stays is g1 and g4: the same sender may give the same item once, while another item
    // from another friend is a gift of its own.
    ASSERT_EQ(Gifts().IncomeGiftRequests().size(), 2u);
    EXPECT_EQ(Gifts().IncomeGiftRequests()[1].ItemId, 77);
    EXPECT_EQ(Gifts().IncomeAskRequests().size(), 1u);
    // s1 and s2 name the same friend and the same item, so they make one grant.
    ASSERT_EQ(Gifts().AcceptedOutcomeAskRequests().size(), 1u);
    // Two gifts, one ask and one grant make 4; the mine help request m1 is not among them.
    EXPECT_EQ(Gifts().PendingRequestCount(), 4);

    // A grant whose gift the network lists already stands for that gift.
    Gifts().RefreshAcceptedRequests({{"s3", kEngineer, "a"}, {"s4", kEngineer, "d"}});
    ASSERT_EQ(Gifts().AcceptedOutcomeAskRequests().size(), 1u);
    // The new list replaces the former one, so the first granter's entry is gone; s3 gives way to
    // g1 from the same friend, and s4 remains.
    EXPECT_EQ(Gifts().AcceptedOutcomeAskRequests()[0].Id, "s4");

    // A dismissed grant is gone until the server lists it again.
    Gifts().RejectOutcomeAskRequest("s4");
    EXPECT_TRUE(Gifts().AcceptedOutcomeAskRequests().empty());
    Gifts().RefreshAcceptedRequests({{"s4", kEngineer, "d"}});
    EXPECT_EQ(Gifts().AcceptedOutcomeAskRequests().size(), 1u);
}
