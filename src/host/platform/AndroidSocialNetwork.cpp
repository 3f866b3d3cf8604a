/*
 * Answers the game's calls on one Java class by sending them to the game server and posting its
 * answers back as messages. DefineOn ties the methods to this object, Forward turns a call into a
 * request body, Start queues the request, and a frame step polls the queue until Finish can pass
 * on the answer. The receiver must be registered, and the user id and key set, before a call can
 * be served.
 */
#include "host/platform/AndroidSocialNetwork.h"

#include "base/Base64.h"
#include "base/Convert.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/Frame.h"
#include "engine/platform/Platform.h"
#include "host/platform/AndroidStandIn.h"

#include <filesystem>

namespace
{
/// The standing id by which the Android side tells that the access token has changed.
constexpr int kAccessTokenChanged = -1;
/// The network's answers take no longer than the game's commands.
constexpr WebLimits kAnswerLimits{.seconds = 30, .responseBytes = 4 << 20};

/// The calls that the Java class answers later, with the names under which the network takes their arguments (the
/// callback id, the last, aside), and whether the token may have changed once they are answered.
struct Operation
{
    std::string_view method;
    std::vector<std::string_view> arguments;
    bool touchesToken = false;
};

const std::vector<Operation>& Operations()
{
    // Built at the first call and not changed afterwards, so the pointers that FindOperation gives
    // stay good.
    static const std::vector<Operation> operations{
        {"RefreshAccessToken", {}, true},
        {"LogInWithReadPermissions", {"permissions"}, true},
        {"LogInWithPublishPermissions", {"permissions"}, true},
        {"StartGraphRequest", {"path", "parameters", "method"}},
        {"OpenGameRequestDialog", {"message", "title", "data", "to"}},
        {"ShareGraphStory", {"action_type", "object_name", "object_url"}},
        {"SharePhoto", {"photo_path", "caption"}},
    };
    return operations;
}

const Operation* FindOperation(std::string_view method)
{
    const auto found = std::ranges::find(Operations(), method, &Operation::method);
    return found == Operations().end() ? nullptr : &*found;
}

Dictionary Error(std::string_view message)
{
    return {{"error", Dictionary{{"code", 1}, {"message", message}}}};
}

std::string Pack(const Value& value)
{
    return Base64::Encode(Json::Write(value));
}

void PostAnswers()
{
    if (!Platform::Exists())
        return;
    if (auto* android = dynamic_cast<AndroidStandIn*>(&Platform::Current().Java()))
        android->SocialNetwork().Poll();
}
REGISTER_FRAME_STEP(FramePhase::Services, PostAnswers);
} // namespace

void AndroidSocialNetwork::DefineOn(AndroidStandIn& android)
{
    android.Define(kClass, "*", [](const JavaCall& call) { return call.blankResult; });
    // Post reads both names when it sends, so a new registration also gets the answers to requests
    // already under way.
    android.Define(kClass, "RegisterCallbackReceiver", [this](const JavaCall& call) {
        m_Receiver = call.Text(0);
        m_Method = call.Text(1);
        return JavaValue();
    });
    android.Define(kClass, "GetAccessToken", [this](const JavaCall&) { return JavaValue(JavaString(m_AccessToken)); });
    android.Define(kClass, "LogOut", [this](const JavaCall&) {
        LogOut();
        return JavaValue();
    });
    for (const Operation& operation : Operations())
        android.Define(kClass, operation.method, [this](const JavaCall& call) {
            Forward(call);
            return JavaValue();
        });
}

void AndroidSocialNetwork::Poll()
{
    // Taken out first: a receiver may call again while it hears an answer.
    for (auto exchange = m_Exchanges.begin(); exchange != m_Exchanges.end();)
        if (exchange->request.IsDone())
        {
            const Exchange done = std::move(*exchange);
            exchange = m_Exchanges.erase(exchange);
            Finish(done);
        }
        else
            ++exchange;
}

void AndroidSocialNetwork::Forward(const JavaCall& call)
{
    // The id must be an int in the last place: another type makes std::get throw, and an empty
    // argument list makes the index wrap round, so that at() throws.
    const int callbackId = std::get<int>(call.arguments.at(call.arguments.size() - 1));
    if (!IsReachable())
        return Refuse(callbackId, "The social network is not available");

    // Only methods from the table are bound to Forward, so the search cannot give null.
    const Operation& operation = *FindOperation(call.member);
    Dictionary body{{"operation", call.member}};
    // StartGraphRequest("me", "{}", "GET", 7) gives path "me", parameters "{}" and method "GET";
    // the 7 stays out, as the table names three arguments.
    for (std::size_t i = 0; i < operation.arguments.size(); ++i)
        body[std::string(operation.arguments[i])] = call.Text(i);
    // The picture itself stays on the device.
    if (body.Contains("photo_path"))
        body["photo_path"] = std::filesystem::path(body["photo_path"].AsText()).filename().string();
    Start(call.member, callbackId, std::move(body));
}

void AndroidSocialNetwork::LogOut()
{
    // Dropped before the request goes out, so GetAccessToken stops giving the token at once,
    // whatever the server answers.
    m_AccessToken.reset();
    if (IsReachable())
        Start("LogOut", std::nullopt, {{"operation", "LogOut"}});
}

bool AndroidSocialNetwork::IsReachable() const
{
    return !Application::Device().serverPath.empty() && !m_UserId.empty() && !m_AuthKey.empty();
}

void AndroidSocialNetwork::Refuse(int callbackId, std::string_view reason) const
{
    Post(callbackId, Error(reason));
}

void AndroidSocialNetwork::Start(std::string operation, std::optional<int> callbackId, Dictionary body)
{
    // Ends before the key, so that the log line below does not hold it. User 42 gives
    // "/graph?user_id=42&auth_key=" after the server path.
    const std::string address =
        Application::Device().serverPath + "/graph?user_id=" + Text::PercentEncode(m_UserId) + "&auth_key=";
    Log::Info("Social network {0} request\nUrl:{1}", operation, address);
    m_Exchanges.push_back(
        {std::move(operation), callbackId,
         WebRequest::Post(address + Text::PercentEncode(m_AuthKey), Json::Write(body), kAnswerLimits)});
}

void AndroidSocialNetwork::Finish(const Exchange& exchange)
{
    // A failed request leaves a null value, and so a null reply, which the steps below take as no
    // answer.
    const Value answer = exchange.request.Error().empty() ? Json::Parse(exchange.request.Response()) : Value();
    const Dictionary* reply = answer.IfDictionary();
    // The answer may hold the token, so only its size is logged.
    Log::Info("Social network {0} response: {1}", exchange.operation,
              reply && reply->Contains("data") ? std::to_string(exchange.request.Response().size()) + " bytes"
                                               : "failed " + exchange.request.Error());

    const Operation* operation = FindOperation(exchange.operation);
    // A log-out has no entry in the table, so FindOperation gives null for it, yet it changes the
    // token.
    const bool touchesToken = !operation || operation->touchesToken;
    if (reply && touchesToken && reply->Contains("token"))
    {
        // A dictionary becomes the new token and any other value clears it; a reply without
        // "token" leaves the old one. Stored before the posts below, so a receiver that then asks
        // for the token gets the new one.
        const Value& token = reply->Get("token");
        m_AccessToken = token.IfDictionary() ? std::optional(Pack(token)) : std::nullopt;
    }
    if (exchange.callbackId)
        Post(*exchange.callbackId,
             reply && reply->Contains("data") ? reply->Get("data") : Value(Error("The social network did not answer")));
    // Follows the call's own answer, and comes after a failed request too.
    if (touchesToken)
        Post(kAccessTokenChanged, Value());
}

void AndroidSocialNetwork::Post(int callbackId, const Value& data) const
{
    // Null data leaves its key out: the token message is just {"callback_id": -1}.
    Dictionary message{{"callback_id", callbackId}};
    if (!data.IsNull())
        message["data"] = data;
    Java::PostMessage(m_Receiver, m_Method, Pack(message));
}
