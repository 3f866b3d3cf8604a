/*
 * Covers what the game exchanges with friends over Facebook. AppRequestData packs a request as
 * Base64 over Json, the income records parse it back, and RefreshIncomeRequests goes through a
 * whole list, keeps what its callback collects and deletes stale or repeated entries on the
 * network. Accepted requests are checked on their two ways in, from storage and from the server's
 * answer. The last test checks the action, object and address of the stories that the game
 * publishes.
 */
#include "game/social/AppRequests.h"
#include "base/Base64.h"
#include "base/Json.h"
#include "engine/platform/WallClock.h"
#include "game/content/GameConfig.h"
#include "game/core/GameManager.h"
#include "game/core/commands/SocialCommands.h"
#include "game/economy/items/FleetItems.h"
#include "game/economy/items/MapItems.h"
#include "game/social/FacebookManager.h"
#include "support/OnlineGameTest.h"
#include "support/ScriptedSocialNetwork.h"

using testing::ElementsAre;

namespace
{
class AppRequestsTest : public GameTest
{
protected:
    void SetUp() override { StartLevel(); }

    // Makes a request that is the given number of seconds old. Its id is built from sender and
    // age, as in "r-f2-5", so a test can tell which one was deleted; two requests with the same
    // sender and age would share an id.
    static FacebookAppRequest Request(std::string data, std::string from = "f1", std::int64_t age = 0)
    {
        FacebookAppRequest request;
        request.Id = "r-" + from + "-" + std::to_string(age);
        request.FromUser = {.Id = from, .Name = "Ann"};
        request.Data = std::move(data);
        const std::time_t created = WallClock::UnixSeconds() - age;
        std::tm parts{};
        // The text below states an offset of +0000, so the time must be split as UTC; local time
        // would shift the age by the zone's offset.
        gmtime_r(&created, &parts);
        char text[32];
        request.CreatedTime = std::string(text, std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S+0000", &parts));
        return request;
    }
    static std::string Packed(std::string_view json) { return Base64::Encode(json); }
};
} // namespace

TEST_F(AppRequestsTest, TheDataStringsKeepTheirKeyOrder)
{
    EXPECT_EQ(Base64::Decode(AppRequestData::Gift(1395)),
              R"({"type":"gift","from_uid":null,"from_fb_uid":"","from_platform_id":4,"item_id":1395})");
    EXPECT_EQ(Base64::Decode(AppRequestData::Ask(1395)),
              R"({"type":"ask","from_uid":null,"from_fb_uid":"","from_platform_id":4,"item_id":1395})");
    // Here the type comes last, while gift and ask put it first. Comparing the decoded text, not
    // parsed values, is what holds the order in place.
    EXPECT_EQ(Base64::Decode(AppRequestData::MineHelp(7001)),
              R"({"from_uid":null,"from_fb_uid":"","from_platform_id":4,"mine_id":7001,"type":"mine"})");
    // What the writer packs must also be accepted by the matching reader.
    EXPECT_EQ(IncomeGiftRequest::Parse(Request(AppRequestData::Gift(1395))).ItemId, 1395);
    EXPECT_EQ(IncomeMineHelpRequest::Parse(Request(AppRequestData::MineHelp(7001))).MineId, 7001);
}

TEST_F(AppRequestsTest, ARequestOfAnotherKindOrShapeIsNoRecord)
{
    // Apart from the empty one, each row spoils one thing. The second is good Json that was not
    // packed, the third differs from a valid gift only in its capital G, and the last two lack one
    // key each. The second column is a piece of the log text to look for.
    const struct
    {
        std::string data;
        const char* why;
    } cases[] = {
        {"", "No data found"},
        {R"({"type":"gift","item_id":1395})", ""},
        {Packed(R"({"type":"Gift","item_id":1395})"), "Invalid type"},
        {Packed("[1395]"), "cast"},
        {Packed("gift"), "Data parse error"},
        {Packed(R"({"type":"gift","item_id":"abc"})"), ""},
        {Packed(R"({"type":"gift"})"), "item_id"},
        {Packed(R"({"item_id":1395})"), "type"},
    };
    for (const auto& [data, why] : cases)
    {
        EXPECT_FALSE(IncomeGiftRequest::TryParse(Request(data))) << data;
        EXPECT_TRUE(Logged(why)) << data;
    }
    // An item id sent as text is fine as long as it is a number, unlike "abc" above.
    const auto text = IncomeGiftRequest::TryParse(Request(Packed(R"({"type":"gift","item_id":"1395"})")));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->ItemId, 1395);
    EXPECT_EQ(text->FacebookUserName, "Ann");

    const FacebookAppRequest help = Request(AppRequestData::MineHelp(7001));
    // A valid request of another kind is turned away too, so each reader picks out its own from a
    // mixed list.
    EXPECT_FALSE(IncomeGiftRequest::TryParse(help) || IncomeAskRequest::TryParse(help));
    EXPECT_EQ(IncomeMineHelpRequest::TryParse(help)->MineId, 7001);
}

TEST_F(AppRequestsTest, StaleAndRepeatedRequestsAreDeletedOnTheNetwork)
{
    ScriptedSocialNetwork network(m_Platform.android);
    network.SignIn();
    // The sign-in is announced and given a frame to be handled before the refresh sends its
    // deletions.
    ScriptedSocialNetwork::AnnounceTokenChange();
    Frames(1);

    const std::string gift = AppRequestData::Gift(1395);
    std::vector<IncomeGiftRequest> gifts;
    // The lifetime is 259200 seconds. The gift of f1 is one second over it and is deleted; the
    // first of f2 is exactly at the limit and stays; the second of f2 repeats the item and sender,
    // so it is deleted although it is fresher. The ask of f3 is neither collected nor deleted, and
    // f4 is kept.
    AppRequests::RefreshIncomeRequests(
        {Request(gift, "f1", AppRequests::kRequestLifetime + 1), Request(gift, "f2", AppRequests::kRequestLifetime),
         Request(gift, "f2", 5), Request(AppRequestData::Ask(1395), "f3"), Request(gift, "f4")},
        AppRequests::kRequestLifetime, [&](const FacebookAppRequest& request) {
            // The verdict decides what happens on the network: NotOurs leaves the request there
            // for whoever reads that kind, while Collect reports whether the gift was new to the
            // list.
            const auto parsed = IncomeGiftRequest::TryParse(request);
            return parsed ? AppRequests::Collect(gifts, *parsed) : AppRequests::Verdict::NotOurs;
        });
    std::vector<std::string> deleted;
    for (const auto& [path, method] : network.GraphRequests())
        if (method == "DELETE")
            deleted.push_back(path);
    EXPECT_THAT(deleted, ElementsAre("r-f1-259201", "r-f2-5"));
    ASSERT_EQ(gifts.size(), 2u);
    EXPECT_EQ(gifts[0].FacebookRequestId, "r-f2-259200");
    EXPECT_EQ(gifts[1].FacebookUserId, "f4");
    // Item and sender are enough for a match, across record types and without regard to the
    // request id.
    EXPECT_TRUE(gifts[0].SimilarTo(AcceptedOutcomeAskRequest{.ItemId = 1395, .FacebookUserId = "f2"}));
}

TEST_F(AppRequestsTest, AnAcceptedRequestIsStoredAndRestoredWithItsFourKeys)
{
    const AcceptedOutcomeMineHelpRequest help{"s1", 7001, "f1", 1905076800};
    AcceptedOutcomeMineHelpRequest read;
    ASSERT_TRUE(read.Restore(help.Store()));
    EXPECT_EQ(std::tuple(read.Id, read.MineId, read.FacebookUserId, read.CreatedTime),
              std::tuple("s1", 7001, "f1", 1905076800));

    AcceptedOutcomeAskRequest ask{"s2", 1395, "f2", 5};
    EXPECT_FALSE(ask.Restore(Value()));
    // The id is readable and the item is not, so taking over field by field would leave a mix of
    // the old and the new record.
    EXPECT_FALSE(ask.Restore(Dictionary{{"id", "x"}, {"item_id", "many"}, {"fb_user_id", "f"}, {"created_time", 1}}));
    EXPECT_EQ(ask.ItemId, 1395) << "a failed restore changes nothing";
    ExpectError("AcceptedOutcomeAskRequest");
}

namespace
{
class AcceptedRequestsAnswer : public OnlineGameTest
{
protected:
    void SetUp() override { StartOnline(); }
};
} // namespace

TEST_F(AcceptedRequestsAnswer, TheStatusMustBeAnIntegerAndABadEntryCostsOnlyItself)
{
    // The status is read strictly: the text "100" fails the whole answer, although a number as
    // text is accepted for item_id further down.
    const auto text = Answered<GetAcceptedOutcomeRequestsCommand>(
        R"({"status": "100", "data_list": [{"id": "1", "item_id": 1395, "from_fb_id": "a"}]})");
    EXPECT_FALSE(text->Succeeded());
    EXPECT_TRUE(text->AskRequests().empty());
    ExpectError("Expected a value of kind Integer, got Text");

    const auto answer = Answered<GetAcceptedOutcomeRequestsCommand>(R"({"status": 100, "data_list": [
        {"id": "1", "item_id": 1395, "from_fb_id": "a"}, {"id": "2", "item_id": 1395},
        {"id": "3", "item_id": "1395", "from_fb_id": "b"}]})");
    EXPECT_TRUE(answer->Succeeded());
    // The second entry has no sender and drops out alone; the ones before and after it remain.
    ASSERT_EQ(answer->AskRequests().size(), 2u);
    // The entries bring no time of their own, and both records end up with the same one.
    EXPECT_EQ(answer->AskRequests()[0].CreatedTime, answer->AskRequests()[1].CreatedTime);
    EXPECT_EQ(answer->AskRequests()[1].FacebookUserId, "b");
    ExpectError("from_fb_id");
}

TEST_F(AppRequestsTest, StoriesNameTheirObjectOnTheServer)
{
    const std::string server = Game().Configuration().ServerPath + "/contest/timeline_actions_mobile.php?";
    // Cuts a story down to the three parts that matter, so one comparison covers them together.
    const auto story = [](const FacebookGraphStory& built) {
        return std::tuple(built.ActionType, built.ObjectName, built.ObjectUrl);
    };
    EXPECT_EQ(story(FacebookGraphStoryBuilder::BuildReputationReward(1, 2001)),
              std::tuple("head_the_list", "town", server + "type=town&value=2001&rating_place=1"));
    // Only first place heads the list; second place gets an action of its own.
    EXPECT_EQ(std::get<0>(story(FacebookGraphStoryBuilder::BuildReputationReward(2, 2001))), "gain_the_lead");
    EXPECT_EQ(story(FacebookGraphStoryBuilder::BuildLocationVictory(3103)),
              std::tuple("accomplish", "event", server + "type=event&value=3103&action=complete"));
    EXPECT_EQ(story(FacebookGraphStoryBuilder::BuildLocationStart(3103)),
              std::tuple("start", "event", server + "type=event&value=3103&action=start"));
    EXPECT_EQ(story(FacebookGraphStoryBuilder::BuildLevelUp(12)),
              std::tuple("reach", "level", server + "type=level&value=12"));

    TransportItem airship;
    airship.m_itemId = 1201;
    airship.m_transportType = TransportType::Air;
    EXPECT_EQ(story(FacebookGraphStoryBuilder::BuildTransportPurchase(airship)),
              std::tuple("buy", "airship", server + "type=transport&value=1201"));
    // The object and its address are those of the purchase, with action=upgrade added to set the
    // two apart.
    EXPECT_EQ(story(FacebookGraphStoryBuilder::BuildInstallEngineModification(airship)),
              std::tuple("set_top_upgrade_on", "airship", server + "type=transport&value=1201&action=upgrade"));
    // 2 is a ship and 3 an airship; the rest, including 0 and 4 at the edges, come out as "train".
    for (const auto& [type, name] : {std::pair(0, "train"), {1, "train"}, {2, "ship"}, {3, "airship"}, {4, "train"}})
        EXPECT_EQ(FacebookGraphStoryBuilder::GetTransportGraphObjectName(type), name) << type;
    // The address of a territory carries no value, so a default AreaItem is enough here.
    EXPECT_EQ(story(FacebookGraphStoryBuilder::BuildZoneUnlock(AreaItem())),
              std::tuple("reach", "territory", server + "type=territory"));
}
