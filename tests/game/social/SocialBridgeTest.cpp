/*
 * Drives the Facebook controller and proxy against a scripted Android side and checks both
 * directions of the bridge. A request goes out as a Java call whose last argument is a callback
 * id; its answer comes back later as a posted message, Base64 over JSON, that names the id. The id
 * is the only link between the two, so the tests count ids from 1025 and check that each answer
 * reaches its own callback once. Negative ids stand for events that nobody asked for, and the
 * access token alone is read directly from a call's return value.
 */
#include "base/Base64.h"
#include "base/Json.h"
#include "engine/platform/Java.h"
#include "engine/scene/SceneObject.h"
#include "game/social/FacebookController.h"
#include "support/EngineTest.h"

using testing::ElementsAre;

namespace
{
constexpr std::string_view kNetwork = "com.quillfarrow.dune717.facebook.FacebookProxyOstrelInterface";

/// The bridge over the scripted Android side, which records every call and answers only when a test posts.
class SocialBridge : public EngineTest
{
protected:
    SocialBridge()
    {
        // These methods are defined with an empty result, so a request made through them gets its
        // answer only from a posted message.
        for (const char* method :
             {"RefreshAccessToken", "LogInWithReadPermissions", "LogInWithPublishPermissions", "StartGraphRequest",
              "OpenGameRequestDialog", "ShareGraphStory", "SharePhoto", "LogEvent", "LogOut"})
            m_Platform.android.Define(kNetwork, method, JavaValue());
        m_Owner = Place("{}");
        m_Proxy = FacebookProxyBuilder::Build(*m_Owner);
        m_Controller = Make<FacebookController>(m_Proxy);
    }

    // Gives one list of arguments for each call, in the order of the calls. LastId reads the last
    // element of both lists, so it needs at least one recorded call.
    [[nodiscard]] std::vector<std::vector<JavaValue>> Calls(std::string_view method) const
    {
        return m_Platform.android.CallsOf(method);
    }
    /// The callback id, the last argument, of the last call of the method.
    [[nodiscard]] int LastId(std::string_view method) const { return std::get<int>(Calls(method).back().back()); }

    /// Sends a raw bridge message and lets it arrive.
    void Post(const std::string& message)
    {
        // The two names are the pair that the proxy registers for its receiver; the message waits
        // in a queue until the next frame delivers it.
        Java::PostMessage("FacebookCallbackReceiver", "FacebookNativeCallback", message);
        Frames(1);
    }
    // The id is a Value and not an int, so that a test can also send text or a number that is too
    // large.
    void Answer(Value callbackId, Value data = {})
    {
        Dictionary message{{"callback_id", std::move(callbackId)}};
        // Null data leaves the key out altogether, which is how an answer without data looks on
        // the wire.
        if (!data.IsNull())
            message["data"] = std::move(data);
        Post(Base64::Encode(Json::Write(message)));
    }

    Ref<SceneObject> m_Owner;
    Ptr<IFacebookProxy> m_Proxy;
    Ptr<FacebookController> m_Controller;
};

// Needs an argument that is a text and not null: std::get throws for another type, and the text is
// then dereferenced unchecked.
Value Unpacked(const JavaValue& packed)
{
    return FacebookProxyMobilePacker::UnpackValue(*std::get<JavaString>(packed));
}
} // namespace

TEST_F(SocialBridge, TheReceiverIsRegisteredAndIdsCountFromTheProcessStart)
{
    EXPECT_THAT(m_Platform.android.CallsOf("RegisterCallbackReceiver"),
                ElementsAre(ElementsAre(JavaString("FacebookCallbackReceiver"), JavaString("FacebookNativeCallback"))));

    int answers = 0;
    m_Controller->RefreshAccessToken([&](const FacebookRefreshAccessTokenResponse*) { ++answers; });
    // The other tests expect 1025 for their first request too, so the count has to begin anew for
    // each test.
    EXPECT_EQ(LastId("RefreshAccessToken"), 1025);
    m_Proxy->RefreshAccessToken(nullptr);
    EXPECT_EQ(LastId("RefreshAccessToken"), 1026) << "a call without a callback takes an id too";

    // A new level builds a new proxy, whose ids go on.
    const Ptr<IFacebookProxy> next = FacebookProxyBuilder::Build(*Place("{}"));
    next->RefreshAccessToken(nullptr);
    EXPECT_EQ(LastId("RefreshAccessToken"), 1027);

    // The answer still finds the callback that was given to the first proxy, although a second
    // proxy has been built since.
    Answer(1025, Dictionary{});
    Answer(1025, Dictionary{});
    EXPECT_EQ(answers, 1) << "a second answer for the same id is dropped";
}

TEST_F(SocialBridge, ACallbackThatAsksAgainGetsItsOwnAnswer)
{
    std::vector<bool> cancelled;
    // The callback makes a new request while its own answer is still being delivered, so the table
    // of waiting callbacks must bear a new entry at that moment.
    m_Controller->LogInWithReadPermissions({"a"}, [&](const FacebookLoginResponse* login) {
        cancelled.push_back(login->IsCancelled);
        m_Controller->LogInWithReadPermissions(
            {"b"}, [&](const FacebookLoginResponse* again) { cancelled.push_back(again->IsCancelled); });
    });
    Answer(1025, Dictionary{{"is_cancelled", true}});
    EXPECT_EQ(LastId("LogInWithReadPermissions"), 1026);
    // The permissions travel as the first argument, packed into one text.
    EXPECT_EQ(Unpacked(Calls("LogInWithReadPermissions").back()[0]), Value(List{"b"}));
    Answer(1026, Dictionary{{"is_cancelled", false}});
    // The true came with 1025 and the false with 1026; a mix-up of the two callbacks would turn
    // the order round or lose a value.
    EXPECT_THAT(cancelled, ElementsAre(true, false));
}

TEST_F(SocialBridge, TheStandingIdsRaiseTheChangeEvents)
{
    int tokenChanges = 0;
    int profileChanges = 0;
    // One handler hangs on the controller and the other on the proxy, so the token event is also
    // shown to be passed on by the controller.
    m_Controller->AccessTokenChangeEvent.Add(m_Controller.Get(), [&] { ++tokenChanges; });
    m_Proxy->ProfileChangeEvent.Add(m_Controller.Get(), [&] { ++profileChanges; });
    // An error in the data does not hold the event back: this message and the bare one after it
    // each raise the token change, which makes 2.
    Answer(-1, Dictionary{{"error", Dictionary{{"code", 1}, {"message", "x"}}}});
    Answer(-1);
    Answer(-2);
    EXPECT_EQ(tokenChanges, 2);
    EXPECT_EQ(profileChanges, 1);
}

TEST_F(SocialBridge, BadMessagesAreDroppedAndNoLineHoldsAMessage)
{
    int answers = 0;
    m_Controller->RefreshAccessToken([&](const FacebookRefreshAccessTokenResponse* answer) {
        EXPECT_TRUE(answer);
        ++answers;
    });

    // The id is the right one, but the text is plain JSON without Base64, so unpacking fails
    // before the id is looked at.
    Post(R"({"callback_id": 1025, "data": {}})");
    EXPECT_TRUE(Logged("could not be unpacked"));
    Answer(7, Dictionary{{"token", "SECRET-7"}});
    // This is 2 to the power of 32, one more than 32 bits can hold; it has to be refused, since
    // cutting it down would give the id 0.
    Answer(std::int64_t{4294967296});
    ExpectError("Json value parse error: name=callback_id");
    Post(Base64::Encode(R"({"data": {}})"));
    ExpectError("Json value not found: name=callback_id");
    Post(Base64::Encode("[1025]"));
    ExpectError("Invalid json object");
    // No bad message used up the waiting callback, so 1025 can still be answered below.
    EXPECT_EQ(answers, 0);

    Answer("1025", Dictionary{{"token", "SECRET-1025"}});
    EXPECT_EQ(answers, 1) << "an id written in decimal text converts";
    EXPECT_TRUE(Logged("the message answers 1025"));
    EXPECT_FALSE(Logged("SECRET")) << "a message may carry the token";
}

TEST_F(SocialBridge, AnAnswerWithoutDataReadsAsNone)
{
    bool called = false;
    m_Controller->RefreshAccessToken([&](const FacebookRefreshAccessTokenResponse* answer) {
        // The flag tells a callback that was called with a null answer from one that was not
        // called at all.
        called = true;
        EXPECT_FALSE(answer);
    });
    Answer(1025);
    EXPECT_TRUE(called);
}

TEST_F(SocialBridge, GraphRequestsAndStoriesGoToTheAndroidSide)
{
    // All the requests go without a callback, yet each takes an id, so the ids run on from 1025 to
    // 1029.
    m_Controller->GetMe(nullptr);
    m_Controller->GetFriends(nullptr);
    m_Controller->GetInvitableFriends(nullptr);
    m_Controller->GetAppRequests(nullptr);
    m_Controller->DeleteGraphObject("77", nullptr);
    const auto graph = Calls("StartGraphRequest");
    ASSERT_EQ(graph.size(), 5u);
    // Turns a recorded call into path, parameters, method and id, so that one comparison checks
    // all four. The parameters are compared as JSON text, which pins the order of their keys as
    // well.
    const auto request = [&](std::size_t index) {
        return std::tuple(*std::get<JavaString>(graph[index][0]), Json::Write(Unpacked(graph[index][1])),
                          *std::get<JavaString>(graph[index][2]), std::get<int>(graph[index][3]));
    };
    EXPECT_EQ(request(0), std::tuple("me", R"({"fields":"id,name,picture,devices,installed"})", "GET", 1025));
    EXPECT_EQ(request(1),
              std::tuple("me/friends", R"({"fields":"id,name,picture,devices,installed","limit":500})", "GET", 1026));
    EXPECT_EQ(request(2), std::tuple("me/invitable_friends",
                                     R"({"fields":"id,name,picture,devices,installed","limit":500})", "GET", 1027));
    EXPECT_EQ(request(3), std::tuple("me/apprequests",
                                     R"({"fields":"id,from,to,message,data,created_time","limit":100})", "GET", 1028));
    EXPECT_EQ(request(4), std::tuple("77", "{}", "DELETE", 1029));

    m_Controller->ShareGraphStory("tarnwick:start", "event", "https://x/y", nullptr);
    EXPECT_THAT(Calls("ShareGraphStory"), ElementsAre(ElementsAre(JavaString("tarnwick:start"), JavaString("event"),
                                                                  JavaString("https://x/y"), 1030)));
    // No caption is given, and the Android side gets an empty text in its place; the call still
    // has three arguments.
    m_Controller->SharePhoto("shot.png", nullptr);
    EXPECT_THAT(Calls("SharePhoto"), ElementsAre(ElementsAre(JavaString("shot.png"), JavaString(""), 1031)));
    m_Controller->OpenGameRequestDialog("m", "t", "d", {"1", "2"}, nullptr);
    // The receivers are the fourth argument, after the three texts.
    EXPECT_EQ(Unpacked(Calls("OpenGameRequestDialog").at(0)[3]), Value(List{"1", "2"}));
    m_Controller->LogEvent("fb_mobile_level_achieved", 0, {{"fb_level", 3}});
    EXPECT_EQ(Json::Write(Unpacked(Calls("LogEvent").at(0)[2])), R"({"fb_level":3})");
}

TEST_F(SocialBridge, TheGraphAnswerReachesItsCallerAsARecord)
{
    std::vector<std::string> names;
    m_Controller->GetFriends([&](const FacebookGetUsersResponse* answer) {
        for (const FacebookUser& user : answer->Result->Users)
            names.push_back(user.Name);
    });
    // The second id is a number; it is read as text, and the user is not lost.
    Answer(1025, Json::Parse(R"({"result": {"data": [{"id": "1", "name": "Ann"}, {"id": 2, "name": "Bo"}]}})"));
    EXPECT_THAT(names, ElementsAre("Ann", "Bo"));
}

TEST_F(SocialBridge, TheTokenIsAskedForAtOnce)
{
    // The answer is the return value of the call, so no id and no frame are involved. A null text
    // means no token, a Base64 text holds the token's record, and a Java exception is logged as an
    // error and also gives no token.
    m_Platform.android.Define(kNetwork, "GetAccessToken", JavaString());
    EXPECT_FALSE(m_Controller->GetAccessToken());
    EXPECT_TRUE(Logged("there is no access token"));

    const std::string token = R"({"token": "T", "app_id": "A", "user_id": "U", "permissions": ["user_friends"]})";
    m_Platform.android.Define(kNetwork, "GetAccessToken", JavaString(Base64::Encode(token)));
    const std::optional<FacebookAccessToken> read = m_Controller->GetAccessToken();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Token, "T");
    EXPECT_TRUE(read->Grants("user_friends"));

    m_Platform.android.Throw(kNetwork, "GetAccessToken");
    EXPECT_FALSE(m_Controller->GetAccessToken());
    ExpectError("GetAccessToken failed");
}

TEST_F(SocialBridge, TheStubAnswersEveryRequestAtOnceWithNone)
{
    const auto stub = Make<FacebookController>(Make<FacebookProxyStub>());
    int answers = 0;
    // A null answer adds 1 and any other adds 100, so a sum of 8 can come only from eight null
    // answers. The parameter is auto because the requests answer with different types.
    const auto count = [&](const auto* answer) { answers += answer ? 100 : 1; };
    stub->RefreshAccessToken(count);
    stub->LogInWithReadPermissions({}, count);
    stub->LogInWithPublishPermissions({}, count);
    stub->GetMe(count);
    stub->GetAppRequests(count);
    stub->OpenGameRequestDialog("", "", "", {}, count);
    stub->ShareGraphStory("", "", "", count);
    stub->SharePhoto("", count);
    // No frame has run since the requests, so the stub must have called back from inside each one.
    EXPECT_EQ(answers, 8);
    EXPECT_FALSE(stub->GetAccessToken());
}
