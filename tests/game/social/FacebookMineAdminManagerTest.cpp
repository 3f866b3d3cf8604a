/*
 * Checks how friends come to run mines as administrators. Requests from friends arrive through the
 * scripted network and are accepted or rejected; requests that friends accepted are handed in
 * directly, filtered, and confirmed at a test server before a mine is staffed; the resulting
 * occupations are saved, restored and dropped with their mines. The fixture leaves mine 7002
 * waiting for its staff. Commands to the server are queued, so a test waits for the transport to
 * be idle before it reads the bodies sent.
 */
#include "game/social/FacebookMineAdminManager.h"
#include "base/Json.h"
#include "engine/platform/WallClock.h"
#include "game/core/commands/ServerCommandTransport.h"
#include "game/economy/items/SimpleItems.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/social/FacebookManager.h"
#include "game/world/SmallMapTest.h"
#include "support/ScriptedSocialNetwork.h"
#include "support/TestServer.h"

using testing::ElementsAre;

namespace
{
/// Mine 7001 works; 7002, of the same resource, waits for three administrators; 7003 waits to be built; 9999 lies on
/// another map.
class MineStaff : public SmallMapTest
{
protected:
    MineStaff() : m_Server(m_Platform)
    {
        AddItem<AdministratorItem>(kForeman);
        PlaceWorkingMine(7001, 4);
        PlaceMine(7002, 7002, kMineItem);
        PlaceRailway(8002, kDepot, 7002, TilesAlong(6, 1, 6), kPrebuiltRoute);
        PlaceMine(7003, 7003, kMineItem);
    }

    void SetUp() override
    {
        StartLevel();
        WaitUntil(PlayerProfileManager::HasCredentials);
        WaitForCommands();
        Mine(7002).StartBuilding();
        Mine(7002).Rapid();
        ASSERT_EQ(Mine(7002).State(), MineState::WaitAdministrator);
    }

    void WaitForCommands()
    {
        WaitUntil([] { return ServerCommandTransport::Instance()->IsIdle(); });
    }
    static FacebookMineAdminManager& Staff() { return *FacebookMineAdminManager::Instance(); }
    static std::vector<std::pair<int, std::string>> Occupations()
    {
        std::vector<std::pair<int, std::string>> occupations;
        for (const MineAdministratorOccupation& occupation : Staff().Occupations())
            occupations.emplace_back(occupation.m_MineId, occupation.m_FacebookUserId);
        return occupations;
    }
    static std::vector<std::string> AcceptedIds()
    {
        std::vector<std::string> ids;
        for (const AcceptedOutcomeMineHelpRequest& request : Staff().AcceptedOutcomeRequests())
            ids.push_back(request.Id);
        return ids;
    }
    // Goes through Restore, which replaces the whole list, so the given pairs are all the
    // occupations there are afterwards.
    static void Occupy(std::initializer_list<std::pair<int, std::string>> occupations)
    {
        List records;
        for (const auto& [mineId, friendId] : occupations)
            records.emplace_back(Dictionary{{"mine_id", mineId}, {"fb_user_id", friendId}});
        Staff().Restore({{"format", 1}, {"occupations", std::move(records)}});
    }
    [[nodiscard]] std::string LastIds(std::string_view command) const
    {
        return Json::Write(m_Server.LastBody(command)["request_id_list"]);
    }

    TestServer m_Server;
};

/// An app request of the network to the player, from a friend, made that long ago.
Value AppRequest(std::string id, std::string from, std::string data, std::int64_t age = 0)
{
    const std::time_t created = WallClock::UnixSeconds() - age;
    std::tm parts{};
    // gmtime_r gives UTC, which the fixed +0000 in the format demands; local time would shift the
    // age by the zone's offset.
    gmtime_r(&created, &parts);
    // Room for the 24 characters and the terminator. strftime returns the length, and both
    // constructor arguments are evaluated before the string copies the buffer, so it is filled by
    // then.
    char text[32];
    return Dictionary{
        {"id", std::move(id)},
        {"from", ScriptedSocialNetwork::User(from, "Friend " + from)},
        {"to", ScriptedSocialNetwork::User("me-1", "Sam Whistler")},
        {"data", std::move(data)},
        {"created_time", std::string(text, std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S+0000", &parts))}};
}
} // namespace

TEST_F(MineStaff, FriendsAskingForHelpAreHelpedOrDeclinedOnce)
{
    ScriptedSocialNetwork network(m_Platform.android);
    network.SignIn();
    // Two requests count as the same when friend and mine agree: r2 repeats r1, while r3 asks for
    // the same mine but comes from another friend. r5 is past its lifetime by 60 seconds.
    network.Answer("me/apprequests",
                   Dictionary{{"data", List{AppRequest("r1", "a", AppRequestData::MineHelp(7101)),
                                            AppRequest("r2", "a", AppRequestData::MineHelp(7101)),
                                            AppRequest("r3", "b", AppRequestData::MineHelp(7101)),
                                            AppRequest("r4", "c", AppRequestData::Gift(1395)),
                                            AppRequest("r5", "d", AppRequestData::MineHelp(7102),
                                                       FacebookMineAdminManager::REQUEST_LIFETIME + 60)}}});
    // The network fails to delete the stale one, and never answers for the repeated one.
    network.Answer("r5", Dictionary{{"success", false}});
    int changes = 0;
    Staff().Change.Add(&Staff(), [&] { ++changes; });
    ScriptedSocialNetwork::AnnounceTokenChange();
    Frames(3);
    std::vector<std::string> kept;
    for (const IncomeMineHelpRequest& request : Staff().IncomeRequests())
        kept.push_back(request.FacebookRequestId);
    EXPECT_THAT(kept, ElementsAre("r1", "r3")) << "the repeated and the stale ones go, the gift is another's";
    EXPECT_GE(changes, 1);
    std::vector<std::string> deleted;
    for (const auto& [path, method] : network.GraphRequests())
        if (method == "DELETE")
            deleted.push_back(path);
    // The gifts' refresh follows the same rule over the same requests, and the network is asked once.
    EXPECT_THAT(deleted, ElementsAre("r2", "r5"));
    deleted.clear();
    ScriptedSocialNetwork::AnnounceTokenChange();
    Frames(3);
    for (const auto& [path, method] : network.GraphRequests())
        if (method == "DELETE")
            deleted.push_back(path);
    EXPECT_THAT(deleted, ElementsAre("r2", "r5", "r5")) << "the failed one again, the other still under way";

    // Four calls, two changes: r1 is gone by the second accept and r9 was never there, and both
    // are passed over.
    changes = 0;
    Staff().AcceptIncomeRequest("r1");
    Staff().AcceptIncomeRequest("r1");
    Staff().RejectIncomeRequest("r3");
    Staff().RejectIncomeRequest("r9");
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(Staff().IncomeRequests().empty());
    WaitForCommands();
    EXPECT_EQ(m_Server.Count("fb_user_request.accept"), 1);
    EXPECT_EQ(m_Server.LastBody("fb_user_request.accept")["request_id"], Value("r1"));
    // Of these two, only the rejected r3 is deleted at the network by the game; the accepted r1
    // goes to the server as a command instead.
    deleted.clear();
    for (const auto& [path, method] : network.GraphRequests())
        if (method == "DELETE")
            deleted.push_back(path);
    EXPECT_THAT(deleted, ElementsAre("r2", "r5", "r5", "r3"));
}

TEST_F(MineStaff, OnlyHelpersForAMineThatWaitsWhoRunNoMineAlreadyAreKept)
{
    Occupy({{7001, "busy"}});
    int changes = 0;
    Staff().Change.Add(&Staff(), [&] { ++changes; });
    // s2 repeats friend a, s4 is for a mine that works already, and the friend of s5 runs 7001. s3
    // stays, since mine 9999 is not on this map and its state cannot be judged here. The three
    // dropped ids go to the server in one command.
    Staff().RefreshAcceptedOutcomeRequests({{"s1", 7002, "a"},
                                            {"s2", 7002, "a"},
                                            {"s3", 9999, "b"},
                                            {"s4", 7001, "c"},
                                            {"s5", 7002, "busy"},
                                            {"s6", 7002, "b"}});
    EXPECT_THAT(AcceptedIds(), ElementsAre("s1", "s3", "s6"));
    EXPECT_EQ(changes, 1);
    WaitForCommands();
    EXPECT_EQ(LastIds("fb_user_request.remove_manager_requests"), R"(["s2","s4","s5"])");

    Staff().RefreshAcceptedOutcomeRequests({});
    WaitForCommands();
    EXPECT_TRUE(AcceptedIds().empty());
    EXPECT_EQ(m_Server.Count("fb_user_request.remove_manager_requests"), 1) << "nothing to drop, nothing sent";
}

TEST_F(MineStaff, FriendsAreConfirmedAtTheServerBeforeTheyRunTheMine)
{
    Give(kForeman, 1);
    Occupy({{7001, "a"}, {9999, "c"}});
    Staff().RefreshAcceptedOutcomeRequests({{"s1", 7002, "b"}, {"s2", 7002, "d"}});
    WaitForCommands();
    // One foreman of the player and two friends make the three administrators. Only b has an
    // accepted request; a has none and still runs 7001.
    const RetainMineAdminProfile staff{7002, kForeman, 1, {"b", "a"}};

    // Status 101 is a refusal: the player gets a window, and foreman, mine and requests stay as
    // they were, so he can try again.
    m_Server.AnswerNext("fb_user_request.apply_manager", R"({"status": 101})");
    Staff().StartRetainingMine(staff);
    WaitForCommands();
    EXPECT_EQ(LastIds("fb_user_request.apply_manager"), R"(["s1"])") << "a friend without a request adds no id";
    EXPECT_TRUE(WindowsManager::Instance()->IsWindowExistsOrEqueued("UIInfoWindow"));
    EXPECT_EQ(Mine(7002).State(), MineState::WaitAdministrator);
    EXPECT_EQ(Stock(kForeman), 1);
    EXPECT_THAT(AcceptedIds(), ElementsAre("s1", "s2"));

    m_Server.AnswerNext("fb_user_request.apply_manager", R"({"status": 100})");
    Staff().StartRetainingMine(staff);
    // A second tap while the server answers: the mine is staffed once, and the player's foreman is taken once.
    m_Server.AnswerNext("fb_user_request.apply_manager", R"({"status": 100})");
    Staff().StartRetainingMine(staff);
    WaitForCommands();
    EXPECT_EQ(Mine(7002).State(), MineState::Working);
    EXPECT_EQ(Stock(kForeman), 0);
    // The entry of a for 7001 is removed, and the new ones are added at the end in the order of
    // the profile, b before a.
    EXPECT_THAT(Occupations(), ElementsAre(std::pair(9999, "c"), std::pair(7002, "b"), std::pair(7002, "a")))
        << "the friend moves from his first mine, and the one without a request gets his post all the same";
    // Not only the used s1 goes: s2 asked for the same mine, which no longer waits.
    EXPECT_TRUE(AcceptedIds().empty());
}

TEST_F(MineStaff, OwnAdministratorsAloneStaffTheMineAtOnce)
{
    Give(kForeman, 3);
    Staff().StartRetainingMine({7002, kForeman, 2, {}});
    EXPECT_EQ(Mine(7002).State(), MineState::Working);
    EXPECT_EQ(Stock(kForeman), 1);
    EXPECT_EQ(m_Server.Count("fb_user_request.apply_manager"), 0);
}

TEST_F(MineStaff, AnOccupationEndsWhenItsMineIsBackBeforeItsWorkingLife)
{
    // Of the four mines only 7003 gets into building. 7001 works, 7002 waits for staff and 9999 is
    // not on this map, and none of these ends an occupation.
    Occupy({{7001, "a"}, {7003, "b"}, {9999, "c"}, {7002, "d"}});
    Mine(7003).StartBuilding();
    ASSERT_EQ(Mine(7003).State(), MineState::Building);
    PauseFor(1min);
    EXPECT_THAT(Occupations(), ElementsAre(std::pair(7001, "a"), std::pair(9999, "c"), std::pair(7002, "d")));

    Staff().ReleaseMine(7001);
    RestartAfter();
    EXPECT_THAT(Occupations(), ElementsAre(std::pair(9999, "c"), std::pair(7002, "d")));
}

TEST_F(MineStaff, TheSectionIsWrittenInItsFormatAndTheOlderOneIsRead)
{
    Occupy({{7002, "b"}});
    Dictionary stored;
    Staff().Store(stored);
    EXPECT_EQ(Json::Write(stored), R"({"format":1,"occupations":[{"mine_id":7002,"fb_user_id":"b"}]})");

    // Values are converted where they can be: the text "7001" becomes a number and 12 a text.
    // Null, 5, the record without a mine and the one with "many" are left out, and the good record
    // survives them.
    Staff().Restore(Json::Parse(R"({"format": 1, "occupations": [null, 5, {"mine_id": "7001", "fb_user_id": 12},
        {"fb_user_id": "x"}, {"mine_id": "many", "fb_user_id": "y"}]})")
                        .AsDictionary());
    EXPECT_THAT(Occupations(), ElementsAre(std::pair(7001, "12")));
    ExpectError("MineAdministratorOccupation");

    // In the older layout only entries with state 2 count, so b is left out. A friend keeps his
    // first mine, so a does not get 7002 as well, and c is dropped for the lack of a mine.
    Staff().Restore(Json::Parse(R"({"FriendsMineAdmins": [{"fb_user_id": "a", "mine_id": 7001, "state": 2},
        {"fb_user_id": "a", "mine_id": 7002, "state": 2}, {"fb_user_id": "b", "mine_id": 7003, "state": 1},
        {"fb_user_id": "c", "state": 2}, {"fb_user_id": "d", "mine_id": 7004, "state": 2}]})")
                        .AsDictionary());
    EXPECT_THAT(Occupations(), ElementsAre(std::pair(7001, "a"), std::pair(7004, "d")));
    ExpectError("mine_id");

    // Each text replaces the list of the pass before, which starts with a and d: an unknown
    // format, a wrong type or an empty section loads as no occupations and still returns true.
    for (const char* neither : {R"({"format": 2, "occupations": [{"mine_id": 1, "fb_user_id": "a"}]})",
                                R"({"FriendsMineAdmins": {"fb_user_id": "a"}})", "{}"})
    {
        EXPECT_TRUE(Staff().Restore(Json::Parse(neither).AsDictionary()));
        EXPECT_TRUE(Occupations().empty()) << neither;
    }
}
