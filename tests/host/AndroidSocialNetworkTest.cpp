/*
 * Drives the Android social network through the same static Java calls as the game and listens to
 * what it sends back. A call goes out with a callback id; the network asks the test server, and a
 * later frame delivers the answer as a message to BridgeInbox, where Answers collects it. The
 * player's id and key have to be handed over before a request can succeed. The tests cover signing
 * in and out, requests, what may be logged, and failures.
 */
#include "host/platform/AndroidSocialNetwork.h"
#include "base/Base64.h"
#include "base/Json.h"
#include "engine/platform/Java.h"
#include "engine/scene/Fields.h"
#include "support/EngineTest.h"
#include "support/TestServer.h"

namespace
{
// Agnes has the game and Cecily has not, so only Agnes is in the friend list that the server
// returns. The single deed is the gift found among the requests.
constexpr const char* kTables = R"({
    "network_app_id": "7",
    "network_player_name": "Sam",
    "network_gift_item": 1395,
    "network_messages": {"gift": "{0} sends a gift"},
    "network_friends": [
        {"id": "101", "name": "Agnes", "portrait": "agnes", "os": "Android", "game": true, "user_id": "fe101"},
        {"id": "103", "name": "Cecily", "portrait": null, "os": "iOS", "game": false, "user_id": "fe103"}],
    "network_deeds": [{"friend": "101", "kind": "gift", "hour": 0, "every": 1}]})";
constexpr const char* kReceiver = "FacebookCallbackReceiver";
constexpr const char* kUserId = "u-717";
constexpr const char* kAuthKey = "secret-key-717";

/// Stands where the game's receiver of the bridge's messages stands.
class BridgeInbox final : public Component
{
public:
    // The message name given here must be the one passed to RegisterCallbackReceiver, or the
    // answers find no method to go to.
    static void Describe(Fields<BridgeInbox>& fields)
    {
        fields.Message("FacebookNativeCallback", &BridgeInbox::Receive);
    }
    void Receive(const std::string& text) { messages.push_back(Json::Parse(Base64::Decode(text))); }

    std::vector<Value> messages;
};
// Lets the JSON in the fixture's constructor name the component by its type.
REGISTER_CLASS(BridgeInbox);

// Lists and dictionaries cross the bridge as JSON inside Base64. Receive and AccessToken undo the
// same packing.
std::string Pack(const Value& value)
{
    return Base64::Encode(Json::Write(value));
}

class AndroidSocialNetworkTest : public EngineTest
{
protected:
    AndroidSocialNetworkTest()
    {
        m_Server.Change([](ServerState& state) { state.accounts.push_back({kUserId, kAuthKey}); });
        // The object's name has to equal kReceiver, because the network addresses its messages to
        // that name.
        m_Inbox = Place(R"({"name": "FacebookCallbackReceiver", "components": [{"type": "BridgeInbox"}]})")
                      ->GetComponent<BridgeInbox>();
        Network().CallStatic("RegisterCallbackReceiver", kReceiver, "FacebookNativeCallback");
    }

    static JavaObject Network() { return JavaObject::Class(AndroidSocialNetwork::kClass); }

    static void HandOverIdentity()
    {
        JavaObject::Class(Java::kTools).CallStatic("SetUserId", kUserId);
        JavaObject::Class(Java::kTools).CallStatic("SetAuthKey", kAuthKey);
    }

    /// The messages that have come since the last call.
    std::vector<Value> Answers()
    {
        // Answers are delivered by the frames and not by the call, so the frames must run before
        // the inbox is emptied.
        Frames(2);
        return std::exchange(m_Inbox->messages, {});
    }

    static Value AccessToken()
    {
        // Without a token the string is empty-handed, which is passed on as a null Value and not
        // parsed.
        const JavaString packed = Network().CallStatic<JavaString>("GetAccessToken");
        return packed ? Json::Parse(Base64::Decode(*packed)) : Value();
    }

    TestServer m_Server{m_Platform, Json::Parse(kTables)};
    Ref<BridgeInbox> m_Inbox;
};
} // namespace

TEST_F(AndroidSocialNetworkTest, EachCallIsOneRequestToTheNetworkAnsweredInALaterFrame)
{
    HandOverIdentity();
    Network().CallStatic("LogInWithReadPermissions", Pack(List{"public_profile", "user_friends"}), 1025);
    EXPECT_TRUE(m_Inbox->messages.empty()) << "never inside the call";
    EXPECT_TRUE(AccessToken().IsNull());

    // Signing in brings two messages: its own answer, then one with the callback id -1 and no data
    // that tells of the token.
    std::vector<Value> answers = Answers();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0]["callback_id"], 1025);
    EXPECT_EQ(answers[0]["data"]["result"]["granted_permissions"], Value(List{"public_profile", "user_friends"}));
    EXPECT_EQ(answers[1], Value(Dictionary{{"callback_id", -1}})) << "the token has changed";
    const Value token = AccessToken();
    EXPECT_EQ(token, answers[0]["data"]["result"]["token"]);
    EXPECT_EQ(token["user_id"].AsText().size(), 16u);

    Network().CallStatic("StartGraphRequest", "me/friends", Pack(Dictionary{{"fields", "id,name"}, {"limit", 500}}),
                         "GET", 1026);
    Network().CallStatic("OpenGameRequestDialog", "Hello", "Gift", Pack(Dictionary{{"type", "gift"}}),
                         Pack(List{"101", "103"}), 1027);
    Network().CallStatic("StartGraphRequest", "me/apprequests", Pack(Dictionary{{"limit", 100}}), "GET", 1028);
    answers = Answers();
    ASSERT_EQ(answers.size(), 3u);
    // The three requests are under way together and may be answered in any order. Sorted by id,
    // they are the friends (1026), the dialog (1027) and the gifts (1028).
    std::ranges::sort(answers, {}, [](const Value& answer) { return answer["callback_id"].AsInteger(); });
    const Value& friends = answers[0]["data"]["result"]["data"];
    ASSERT_EQ(friends.AsList().size(), 1u);
    EXPECT_EQ(friends.AsList()[0]["picture"]["data"]["url"], m_Server.Url() + "/graph/101/picture");
    EXPECT_EQ(answers[1]["data"]["result"]["to"], Value(List{"101", "103"}));
    EXPECT_EQ(answers[2]["data"]["result"]["data"].AsList().size(), 1u) << "Agnes's gift of the day";
    // One request for signing in and three since.
    EXPECT_EQ(m_Server.Count("/graph"), 4);

    // A refresh is followed by the -1 message too, although the token stays the same.
    Network().CallStatic("RefreshAccessToken", 1029);
    answers = Answers();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0], Value(Dictionary{{"callback_id", 1029}, {"data", Dictionary()}}));
    EXPECT_EQ(AccessToken(), token);

    // Signing out clears the token within the call, while its message still waits for a frame. A
    // refresh after that gets an error and brings no token back.
    Network().CallStatic("LogOut");
    EXPECT_TRUE(AccessToken().IsNull()) << "signed out at once";
    EXPECT_EQ(Answers(), std::vector<Value>{Value(Dictionary{{"callback_id", -1}})});
    Network().CallStatic("RefreshAccessToken", 1030);
    answers = Answers();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0]["data"]["error"]["code"], 190);
    EXPECT_TRUE(AccessToken().IsNull());
}

TEST_F(AndroidSocialNetworkTest, SignsAsCommandsDoAndLogsNeitherTheKeyNorTheToken)
{
    HandOverIdentity();
    Network().CallStatic("LogInWithReadPermissions", Pack(List{"public_profile"}), 1025);
    Network().CallStatic("SharePhoto", "/home/player/Pictures/station.png", "", 1026);
    const std::vector<Value> answers = Answers();
    // The answer to signing in, the message about the token and the answer for the photo.
    ASSERT_EQ(answers.size(), 3u);

    const std::vector<HttpRequest> requests = m_Server.Requests("/graph");
    ASSERT_EQ(requests.size(), 2u);
    for (const HttpRequest& request : requests)
    {
        EXPECT_EQ(request.Query("user_id"), kUserId);
        EXPECT_EQ(request.Query("auth_key"), kAuthKey);
        // The two go at once, and may come in either order.
        if (const Value body = Json::Parse(request.body); body["operation"] == Value("SharePhoto"))
            EXPECT_EQ(body["photo_path"], "station.png") << "the picture's place stays on the device";
    }
    // Shows that requests do get logged. Without this the two checks below would also pass on an
    // empty log.
    EXPECT_TRUE(Logged("Social network LogInWithReadPermissions request"));
    EXPECT_FALSE(Logged(kAuthKey));
    EXPECT_FALSE(Logged(AccessToken()["token"].AsText()));
}

TEST_F(AndroidSocialNetworkTest, WithoutAServerOrTheGamesIdentityEveryCallIsRefused)
{
    // Refused for want of an identity. The two calls further down have the identity but no server.
    Network().CallStatic("RefreshAccessToken", 1025);
    HandOverIdentity();
    m_Platform.facts.serverPath.clear();
    Network().CallStatic("LogInWithReadPermissions", Pack(List{"public_profile"}), 1026);
    Network().CallStatic("StartGraphRequest", "me", Pack(Dictionary()), "GET", 1027);
    EXPECT_TRUE(m_Inbox->messages.empty()) << "never inside the call";

    const std::vector<Value> answers = Answers();
    ASSERT_EQ(answers.size(), 3u);
    // The refusals arrive in the order of the calls, so the ids can be counted up without sorting.
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(answers[i]["callback_id"], 1025 + i);
        EXPECT_FALSE(answers[i]["data"]["error"]["message"].AsText().empty());
    }
    EXPECT_EQ(m_Server.Count("/graph"), 0);
    EXPECT_TRUE(AccessToken().IsNull());
}

TEST_F(AndroidSocialNetworkTest, AServerThatBreaksDownIsHeardAsAnError)
{
    HandOverIdentity();
    // The status 500 is for the next request to this path. A failed graph request brings just its
    // own answer, with no message about the token.
    m_Server.AnswerNext("/graph", HttpAnswer{500});
    Network().CallStatic("StartGraphRequest", "me", Pack(Dictionary()), "GET", 1025);
    const std::vector<Value> answers = Answers();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0]["callback_id"], 1025);
    EXPECT_FALSE(answers[0]["data"]["error"].IsNull());
}
