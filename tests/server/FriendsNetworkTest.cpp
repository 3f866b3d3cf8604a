/*
 * Plays the game's side of a social network that the server imitates: sign-in, graph queries, app
 * requests, portraits and public profiles. Calls go to /graph as signed JSON whose nested values
 * are packed as Base64 text, while the game's own fb_user_request commands work on the same
 * requests from the other end. What friends do is set by the tables and falls due as m_Now moves,
 * so a test signs in, moves the clock and asks again. Sign-in has to come before graph queries and
 * dialogs, but portraits and profiles are served without it.
 */
#include "server/FriendsNetwork.h"
#include "base/Base64.h"
#include "base/Convert.h"
#include "base/Gzip.h"
#include "base/Json.h"
#include "server/GameServer.h"
#include "support/ServerTest.h"

#include <gtest/gtest.h>

namespace
{
// Agnes and Bertram have the game and act by themselves; Cecily lacks it, so she can be invited
// but sends nothing. A deed falls due at its hour counted from the moment of joining and comes
// again after the given number of days, taking the next of its mines in turn. The rival Mabel has
// a network id and a portrait too, though she is no friend.
constexpr const char* kTables = R"({
    "network_app_id": "7",
    "network_player_name": "Sam",
    "network_gift_item": 1395,
    "network_messages": {"gift": "{0} sends a gift", "ask": "{0} asks", "mine": "{0} needs help"},
    "network_friends": [
        {"id": "101", "name": "Agnes", "portrait": "agnes", "os": "Android", "game": true, "user_id": "fe101",
         "level": 7, "cities": [[31, 4, 6], [38, 0, 0]], "transport": [[14, 2, 1]], "resources": [[99, 70, 1, 2]]},
        {"id": "102", "name": "Bertram", "portrait": null, "os": "iOS", "game": true, "user_id": "fe102",
         "level": 3, "cities": [], "transport": [], "resources": []},
        {"id": "103", "name": "Cecily", "portrait": "cecily", "os": "Android", "game": false, "user_id": "fe103",
         "level": 2, "cities": [], "transport": [], "resources": []}],
    "network_deeds": [
        {"friend": "101", "kind": "gift", "hour": 0, "every": 1},
        {"friend": "102", "kind": "ask", "hour": 4, "every": 1},
        {"friend": "102", "kind": "mine", "hour": 0, "every": 2, "mines": [7141, 7221]}],
    "contest_rivals": [{"city": 31, "user_id": "r-1", "network_id": "201", "portrait": "mabel", "nickname": "Mabel",
                        "days": [1, 1, 1, 1, 1, 1, 1], "level": 12, "cities": [[31, 6, 10]], "transport": [],
                        "resources": []}]})";

constexpr std::int64_t kHour = 60 * 60;
constexpr int kNotSignedIn = 190;

// Nested arguments travel as JSON inside Base64 text; Requests() undoes the same packing for the
// data of a request.
std::string Pack(const Value& value)
{
    return Base64::Encode(Json::Write(value));
}

// Wraps the network's operations so that a test reads like the calls of the game. Get() and
// Requests() act for m_User; Call(), SignIn() and Dialog() take the user, for tests with two
// players or a wrong key.
class FriendsNetworkTest : public ServerTest
{
protected:
    // The files hold plain marker text in place of images, so a portrait's body tells whose file
    // was served. Cecily's portrait is named in the tables but given no file.
    FriendsNetworkTest() : ServerTest(kTables, 1'900'000'000, {{"agnes", "PNG"}, {"mabel", "GIF"}}) {}

    /// The whole answer of a call of the network's Android side.
    Value Call(const Value& user, const std::string& operation, Dictionary arguments = {})
    {
        // The arguments are taken by value, so adding the operation leaves the caller's dictionary
        // as it was.
        arguments["operation"] = operation;
        // The last member is the host the request was made to; it comes back in the picture
        // addresses that the server builds.
        HttpRequest request{"/graph", {}, Json::Write(arguments), "127.0.0.1:4000"};
        SignAs(user, request);
        return Json::Parse(m_Server->Answer(request, m_Now).body);
    }

    Value SignIn(const Value& user)
    {
        return Call(user, "LogInWithReadPermissions", {{"permissions", Pack(List{"public_profile", "user_friends"})}});
    }

    // Returns the "data" part alone, which holds either "result" or "error"; the token and status
    // beside it need Call().
    Value Get(const std::string& path, const Value& parameters = Dictionary())
    {
        return Call(m_User, "StartGraphRequest",
                    {{"path", path}, {"parameters", Pack(parameters)}, {"method", "GET"}})["data"];
    }

    /// The decoded payloads of the player's app requests, oldest first.
    List Requests()
    {
        List data;
        // Kept in a local, since a range-for over a list read from a temporary answer could
        // outlive that answer.
        const Value answer = Get("me/apprequests");
        for (const Value& request : answer["result"]["data"].AsList())
            data.push_back(Json::Parse(Base64::Decode(request["data"].AsText())));
        return data;
    }

    // Returns a result_code, which is 0 when at least one recipient was a friend, together with
    // the recipients that were accepted.
    Value Dialog(const Value& user, const Dictionary& data, const List& recipients)
    {
        return Call(user, "OpenGameRequestDialog",
                    {{"message", "m"}, {"title", "t"}, {"data", Pack(data)}, {"to", Pack(recipients)}})["data"];
    }

    // Portraits are asked for by path alone, with no user and no signature.
    HttpAnswer Picture(const std::string& path) { return m_Server->Answer({path}, m_Now); }
};
} // namespace

TEST_F(FriendsNetworkTest, SignsThePlayerInAndOutAndTellsARefreshWhichHeIs)
{
    const Value signedOut = Call(m_User, "RefreshAccessToken");
    EXPECT_EQ(signedOut["data"]["error"]["code"], kNotSignedIn);
    // The token must be present and null: a missing key would not tell the game that it is signed
    // out.
    EXPECT_TRUE(signedOut.AsDictionary().Contains("token") && signedOut["token"].IsNull());
    EXPECT_EQ(Get("me/friends")["error"]["code"], kNotSignedIn);

    const Value login = SignIn(m_User);
    const Value& token = login["token"];
    EXPECT_EQ(login["data"]["is_cancelled"], false);
    // The same token stands both inside the login's result and at the top of the answer.
    EXPECT_EQ(login["data"]["result"]["token"], token);
    EXPECT_EQ(token["permissions"], Value(List{"public_profile", "user_friends"}));
    EXPECT_EQ(token["app_id"], "7");
    EXPECT_FALSE(token["token"].AsText().empty());
    const Value publish = Call(m_User, "LogInWithPublishPermissions", {{"permissions", Pack(List{"publish_actions"})}});
    // Publish permissions are added to the read ones and the token's text stays the same, so a
    // second login widens the session instead of replacing it.
    EXPECT_EQ(publish["token"]["permissions"], Value(List{"public_profile", "user_friends", "publish_actions"}));
    EXPECT_EQ(publish["token"]["token"], token["token"]);

    // The sign-in outlives the server's run, as it would on the device.
    Restart();
    const Value refreshed = Call(m_User, "RefreshAccessToken");
    // An empty dictionary is the success form here: no error, with the token beside it.
    EXPECT_EQ(refreshed["data"], Value(Dictionary()));
    EXPECT_EQ(refreshed["token"]["user_id"], token["user_id"]);

    EXPECT_TRUE(Call(m_User, "LogOut")["token"].IsNull());
    EXPECT_EQ(Call(m_User, "RefreshAccessToken")["data"]["error"]["code"], kNotSignedIn);
    EXPECT_EQ(SignIn(m_User)["token"]["user_id"], token["user_id"]) << "the same user again";
}

TEST_F(FriendsNetworkTest, RefusesCallsThatAreNotSignedByThePlayer)
{
    SignIn(m_User);
    const Value wrongKey = Dictionary{{"user_id", m_User["user_id"]}, {"auth_key", "guessed"}};
    // One user has a wrong key and the other has none. The player is signed in beforehand, so a
    // refusal can come from the key alone and not from a missing session.
    for (const Value& user : {wrongKey, Value(Dictionary{{"user_id", m_User["user_id"]}})})
    {
        const Value answer = Call(user, "StartGraphRequest", {{"path", "me"}, {"method", "GET"}});
        EXPECT_EQ(answer["status"], 101);
        EXPECT_FALSE(answer.AsDictionary().Contains("data"));
    }
}

TEST_F(FriendsNetworkTest, AnswersTheGraphInTheNetworksForms)
{
    SignIn(m_User);
    const Value me = Get("me")["result"];
    EXPECT_EQ(me["name"], "Sam");
    // The player can be reached by his own id as well as by "me", with the same answer.
    EXPECT_EQ(Get(me["id"].AsText())["result"], me);

    // Only friends who have the game are listed here, which leaves out Cecily.
    const List friends =
        Get("me/friends", Dictionary{{"fields", "id,name"}, {"limit", 500}})["result"]["data"].AsList();
    ASSERT_EQ(friends.size(), 2u);
    // Compared as text, so the names, the order and the nesting of the members are all pinned.
    EXPECT_EQ(Json::Write(friends[0]),
              R"({"id":"101","name":"Agnes","picture":{"data":{"url":"http://127.0.0.1:4000/graph/101/picture",)"
              R"("is_silhouette":false}},"devices":[{"os":"Android"}],"installed":true})");
    // Bertram's portrait is null in the tables, which makes his picture a silhouette.
    EXPECT_EQ(friends[1]["picture"]["data"]["is_silhouette"], true);
    EXPECT_EQ(friends[1]["devices"].AsList()[0]["os"], "iOS") << "a list of one";
    EXPECT_EQ(Get("me/friends", Dictionary{{"limit", 1}})["result"]["data"].AsList().size(), 1u);

    const List invitable = Get("me/invitable_friends")["result"]["data"].AsList();
    ASSERT_EQ(invitable.size(), 1u);
    EXPECT_EQ(invitable[0]["installed"], false);
    // A friend asked for by id comes in the same form as in a list.
    EXPECT_EQ(Get("103")["result"], invitable[0]);

    // An id nobody has and a list that does not exist are told apart by their codes.
    EXPECT_EQ(Get("999")["error"]["code"], 803);
    EXPECT_EQ(Get("me/albums")["error"]["code"], 2500);
    const Value post = Call(m_User, "ShareGraphStory", {{"action_type", "tw:build"}})["data"];
    EXPECT_EQ(post["result_code"], 0);
    EXPECT_TRUE(post["result"]["postId"].AsText().starts_with(me["id"].AsText() + "_"));
}

TEST_F(FriendsNetworkTest, FriendsWithTheGameSendTheirRequestsEachDayOnTheServersClock)
{
    SignIn(m_User);
    // The gift and the first help request come at the moment of joining; the ask at its hour.
    List requests = Requests();
    ASSERT_EQ(requests.size(), 2u);
    // The two payloads differ in the place of "type" and in their fields, and the text comparison
    // holds both to that. The platform follows the friend's device: 4 for Agnes on Android, 2 for
    // Bertram on iOS.
    EXPECT_EQ(Json::Write(requests[0]),
              R"({"type":"gift","from_uid":"fe101","from_fb_uid":"101","from_platform_id":4,"item_id":1395})");
    EXPECT_EQ(Json::Write(requests[1]),
              R"({"from_uid":"fe102","from_fb_uid":"102","from_platform_id":2,"mine_id":7141,"type":"mine"})");
    const Value first = Get("me/apprequests")["result"]["data"].AsList()[0];
    EXPECT_EQ(first["from"], Value(Dictionary{{"id", "101"}, {"name", "Agnes"}}));
    EXPECT_EQ(first["to"]["name"], "Sam");
    EXPECT_EQ(first["message"], "Agnes sends a gift");
    EXPECT_EQ(first["created_time"], "2030-03-17T17:46:40+0000");

    // One second short of the ask's hour; the next second brings it.
    m_Now += 4 * kHour - 1;
    EXPECT_EQ(Requests().size(), 2u);
    m_Now += 1;
    EXPECT_EQ(Requests().back()["type"], "ask");

    // The next day brings a gift and an ask, the day after a help request for the next mine as well; asking twice
    // brings nothing twice.
    m_Now += 24 * kHour;
    requests = Requests();
    // At hour 28 the list holds the first three, the gift of hour 24 and the ask of hour 28.
    EXPECT_EQ(requests.size(), 5u);
    m_Now += 24 * kHour;
    // The first call makes what is due and the second must find the same eight, not make them
    // again.
    Requests();
    requests = Requests();
    ASSERT_EQ(requests.size(), 8u);
    // Hour 48 brings the sixth and seventh entries, a gift and then a help request for the second
    // mine; the ask of hour 52 is last.
    EXPECT_EQ(requests[5]["type"], "gift");
    EXPECT_EQ(requests[6]["mine_id"], 7221);
    for (const Value& request : requests)
        EXPECT_NE(request["from_fb_uid"], "103") << "a friend without the game sends nothing";

    // A player away for weeks finds the requests of the last four days only.
    m_Now += 30 * 24 * kHour;
    // Four gifts, four asks and, as mines come every second day, two help requests. The older ones
    // are gone from the list.
    EXPECT_EQ(Requests().size(), 4u + 4u + 2u);
}

TEST_F(FriendsNetworkTest, FriendsWithTheGameGrantAsksAndHelpAMinuteOrTwoLater)
{
    SignIn(m_User);
    const Dictionary ask{
        {"type", "ask"}, {"from_uid", nullptr}, {"from_fb_uid", "1"}, {"from_platform_id", 4}, {"item_id", 1395}};
    // The repeated 101 counts once and the stranger is dropped, while Cecily is accepted although
    // she will never answer.
    const Value sent = Dialog(m_User, ask, List{"101", "103", "101", "stranger"});
    EXPECT_EQ(sent["result_code"], 0);
    EXPECT_FALSE(sent["result"]["request"].AsText().empty());
    EXPECT_EQ(sent["result"]["to"], Value(List{"101", "103"})) << "one request for each friend";
    const Dictionary help{
        {"from_uid", nullptr}, {"from_fb_uid", "1"}, {"from_platform_id", 4}, {"mine_id", 7141}, {"type", "mine"}};
    Dialog(m_User, help, List{"102", "103"});

    // An answer needs at least a minute: nothing has come after 59 seconds, and both have come
    // after 121.
    m_Now += 59;
    const Value early = Send(m_User, "fb_user_request.get");
    EXPECT_EQ(early["status"], 100);
    EXPECT_TRUE(early["data_list"].AsList().empty() && early["manager_list"].AsList().empty());

    m_Now += 62;
    const Value answered = Send(m_User, "fb_user_request.get");
    // Granted items arrive in data_list and helpers for mines in manager_list, one each, because
    // Cecily was asked for both and has no game to answer with.
    ASSERT_EQ(answered["data_list"].AsList().size(), 1u);
    ASSERT_EQ(answered["manager_list"].AsList().size(), 1u);
    const Value grant = answered["data_list"].AsList()[0];
    EXPECT_EQ(Json::Write(grant),
              Json::Write(Dictionary{{"id", grant["id"]}, {"item_id", 1395}, {"from_fb_id", "101"}}));
    const Value helper = answered["manager_list"].AsList()[0];
    EXPECT_EQ(Json::Write(helper),
              Json::Write(Dictionary{{"id", helper["id"]}, {"object_id", 7141}, {"from_fb_id", "102"}}));

    // A day later the one grant is still there, since nobody has taken it, and no second has
    // joined it.
    m_Now += 24 * kHour;
    EXPECT_EQ(Send(m_User, "fb_user_request.get")["data_list"].AsList().size(), 1u) << "never from Cecily";
    EXPECT_EQ(Dialog(m_User, ask, List{"stranger"})["result_code"], 1) << "nobody to send to";
}

TEST_F(FriendsNetworkTest, CommandsTakeOffOnlyTheCallersOwnRequests)
{
    const Value other = NewUser();
    // Both players send the same requests, so each ends up with one grant and two helpers, and ids
    // alone tell whose they are.
    for (const Value& user : {m_User, other})
    {
        SignIn(user);
        Dialog(user, {{"type", "ask"}, {"item_id", 1395}}, List{"101"});
        Dialog(user, {{"type", "mine"}, {"mine_id", 7141}}, List{"101", "102"});
    }
    m_Now += 2 * 60;
    const Value mine = Send(m_User, "fb_user_request.get");
    const Value theirs = Send(other, "fb_user_request.get");
    // The first request on the other player's own list, one that m_User must not be able to
    // accept.
    const Value theirRequest =
        Call(other, "StartGraphRequest", {{"path", "me/apprequests"}, {"method", "GET"}})["data"]["result"]["data"]
            .AsList()[0]["id"];

    EXPECT_EQ(Send(m_User, "fb_user_request.accept", Dictionary{{"request_id", theirRequest}})["status"], 101);
    EXPECT_EQ(Send(m_User, "fb_user_request.apply_wish",
                   Dictionary{{"request_id", theirs["data_list"].AsList()[0]["id"]}})["status"],
              101);
    // One id is the caller's and the other is not. The whole list is refused, so his own helper
    // must still be there afterwards.
    const List mixed{mine["manager_list"].AsList()[0]["id"], theirs["manager_list"].AsList()[0]["id"]};
    EXPECT_EQ(Send(m_User, "fb_user_request.apply_manager", Dictionary{{"request_id_list", mixed}})["status"], 101);
    // No status is checked here; what counts is that the other player's helper is found untouched
    // below.
    Send(m_User, "fb_user_request.remove_manager_requests", Dictionary{{"request_id_list", List{mixed[1]}}});
    // Whole answers are compared with the ones taken before the attempts. This relies on the clock
    // standing still, as a later time could bring new entries.
    EXPECT_EQ(Send(other, "fb_user_request.get"), theirs) << "nothing of the other player's has gone";
    EXPECT_EQ(Send(m_User, "fb_user_request.get"), mine) << "and a refusal takes nothing of the caller's";

    EXPECT_EQ(Send(m_User, "fb_user_request.apply_wish",
                   Dictionary{{"request_id", mine["data_list"].AsList()[0]["id"]}})["status"],
              100);
    EXPECT_EQ(Send(m_User, "fb_user_request.apply_manager",
                   Dictionary{{"request_id_list", List{mine["manager_list"].AsList()[0]["id"]}}})["status"],
              100);
    // The second helper is turned away, not applied, and that too takes it off the list.
    Send(m_User, "fb_user_request.remove_manager_requests",
         Dictionary{{"request_id_list", List{mine["manager_list"].AsList()[1]["id"]}}});
    const Value left = Send(m_User, "fb_user_request.get");
    EXPECT_TRUE(left["data_list"].AsList().empty() && left["manager_list"].AsList().empty());
    EXPECT_EQ(Send(m_User, "fb_user_request.apply_wish",
                   Dictionary{{"request_id", mine["data_list"].AsList()[0]["id"]}})["status"],
              101)
        << "once only";
}

TEST_F(FriendsNetworkTest, AcceptingOrDeletingARequestTakesItOffTheNetwork)
{
    SignIn(m_User);
    const List requests = Get("me/apprequests")["result"]["data"].AsList();
    ASSERT_EQ(requests.size(), 2u);
    // Accepting goes by a game command and deleting by a graph call, yet both act on the one list
    // that me/apprequests shows.
    EXPECT_EQ(Send(m_User, "fb_user_request.accept", Dictionary{{"request_id", requests[0]["id"]}})["status"], 100);
    const Value deleted = Call(m_User, "StartGraphRequest",
                               {{"path", requests[1]["id"]}, {"parameters", Pack(Dictionary())}, {"method", "DELETE"}});
    EXPECT_EQ(deleted["data"], Value(Dictionary{{"result", Dictionary{{"success", true}}}}));
    EXPECT_TRUE(Get("me/apprequests")["result"]["data"].AsList().empty());
    // Each id works once: a second accept is refused and a second delete finds no such object.
    EXPECT_EQ(Send(m_User, "fb_user_request.accept", Dictionary{{"request_id", requests[0]["id"]}})["status"], 101);
    EXPECT_EQ(
        Call(m_User, "StartGraphRequest", {{"path", requests[1]["id"]}, {"method", "DELETE"}})["data"]["error"]["code"],
        803);
}

TEST_F(FriendsNetworkTest, ServesPortraitsByFriendOrContestRivalAndNothingElse)
{
    EXPECT_EQ(Picture("/graph/101/picture").body, "PNG");
    EXPECT_EQ(Picture("/graph/201/picture").body, "GIF");
    // The paths are well formed, but Bertram has no portrait, 999 is nobody, and "me" is not
    // looked up as the player here.
    for (const char* missing : {"/graph/102/picture", "/graph/999/picture", "/graph/me/picture"})
        EXPECT_EQ(Picture(missing).status, 404) << missing;
    // These are refused for their shape, before it matters whether a portrait exists. The third
    // would lead back to Agnes if its dots were resolved.
    for (const char* refused : {"/graph/../picture", "/graph/a/../101/picture", "/graph/101/../101/picture",
                                "/graph/picture", "/graph//picture", "/graph/..%2F/picture"})
        EXPECT_EQ(Picture(refused).status, 400) << refused;
}

TEST_F(FriendsNetworkTest, ServesThePublicProfilesOfFriendsAndContestRivalsAsTheGameUploadsItsOwn)
{
    // Asks for one account and returns its profile as compact JSON, or "none" when the server
    // leaves the account out. The profile is gzip inside Base64; parsing and writing it again
    // removes any difference in spacing. The checks inside are EXPECT because gtest's ASSERT
    // cannot be used in a function that returns a value.
    const auto profileOf = [&](const char* userId) -> std::string {
        const Value answer = Send(m_User, "user.load_public_profile", Dictionary{{"user_list", List{userId}}});
        const List& entries = answer["user_list"].AsList();
        if (entries.empty())
            return "none";
        EXPECT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0]["user_id"], userId);
        return Json::Write(Json::Parse(Gzip::Decompress(Base64::Decode(entries[0]["public_profile"].AsText()))));
    };
    // The short rows of the tables are spelt out: city [31, 4, 6] becomes level 4 with 6 quarters,
    // transport [14, 2, 1] an amount of 2 at level 1. A city counts as built when its level is
    // above 0, so 38 does not.
    EXPECT_EQ(profileOf("fe101"),
              R"({"player_name":"Agnes","facebook_id":"101","player_level":7,"social_network_type":1,)"
              R"("resource_productivity":[{"resource_id":99,"productivity":70,"trend":1,"production_amount":2}],)"
              R"("transport":[{"transport_id":14,"amount":2,"level":1}],)"
              R"("cities":[{"city_item_id":31,"city_level":4,"is_builded":1,"quarter_amount":6},)"
              R"({"city_item_id":38,"city_level":0,"is_builded":0,"quarter_amount":0}]})");
    // A rival's profile has the same form, with his network id as facebook_id and empty lists
    // where the tables have none.
    EXPECT_EQ(profileOf("r-1"), R"({"player_name":"Mabel","facebook_id":"201","player_level":12,)"
                                R"("social_network_type":1,"resource_productivity":[],"transport":[],)"
                                R"("cities":[{"city_item_id":31,"city_level":6,"is_builded":1,"quarter_amount":10}]})");
    EXPECT_EQ(profileOf("nobody"), "none");
    EXPECT_EQ(profileOf("201"), "none") << "a network id is no account";
}
