/*
 * Plays the Java side of the Facebook bridge by defining the methods of kClass on the
 * ScriptedAndroid. A method that answers later takes the callback id from the call's last argument
 * and posts it back in a message, while GetAccessToken returns its result directly. Most of the
 * definitions read this object's token, log-in answer and graph records at the moment of the call,
 * so a test may change them at any time, but the object must live as long as the game can call.
 */
#include "support/ScriptedSocialNetwork.h"

#include "base/Base64.h"
#include "base/Json.h"
#include "engine/platform/Java.h"

ScriptedSocialNetwork::ScriptedSocialNetwork(ScriptedAndroid& android) : m_Android(android)
{
    m_Android.Define(kClass, "GetAccessToken", [this](const JavaCall&) -> JavaValue {
        return m_Token ? JavaString(Base64::Encode(Json::Write(*m_Token))) : JavaString();
    });
    // Copies its data when the method is defined, so this answer is fixed, unlike the log-in
    // answer, which is read anew on each call.
    const auto answerLast = [](const Value& data) {
        return [data](const JavaCall& call) -> JavaValue {
            Post(std::get<int>(call.arguments.back()), data);
            return {};
        };
    };
    m_Android.Define(kClass, "LogInWithReadPermissions", [this](const JavaCall& call) -> JavaValue {
        Post(std::get<int>(call.arguments.back()), m_LogInAnswer);
        return {};
    });
    m_Android.Define(kClass, "LogInWithPublishPermissions", [this](const JavaCall& call) -> JavaValue {
        Post(std::get<int>(call.arguments.back()), m_LogInAnswer);
        return {};
    });
    m_Android.Define(kClass, "RefreshAccessToken", answerLast(Dictionary{}));
    m_Android.Define(kClass, "StartGraphRequest", [this](const JavaCall& call) -> JavaValue {
        if (const auto found = m_Graph.find(call.Text(0)); found != m_Graph.end())
            Post(std::get<int>(call.arguments.back()), Dictionary{{"result", found->second}});
        return {};
    });
    // These return a default value and post nothing; a test can still find the calls through
    // CallsOf.
    for (const char* method : {"OpenGameRequestDialog", "ShareGraphStory", "SharePhoto", "LogEvent", "LogOut"})
        m_Android.Define(kClass, method, JavaValue());
}

void ScriptedSocialNetwork::SignIn(std::vector<std::string> permissions)
{
    // A log-in answer does not touch the token. A test of a successful log-in has to set both,
    // this one and AnswerLogIns.
    m_Token =
        Dictionary{{"token", "T0KEN"}, {"app_id", "717"}, {"user_id", "me-1"}, {"permissions", ToList(permissions)}};
}

void ScriptedSocialNetwork::SignOut()
{
    m_Token.reset();
}

void ScriptedSocialNetwork::AnnounceTokenChange()
{
    Post(-1, Value());
}

void ScriptedSocialNetwork::Post(Value callbackId, Value data)
{
    // A null data leaves the key out altogether: AnnounceTokenChange sends {"callback_id": -1} and
    // nothing more.
    Dictionary message{{"callback_id", std::move(callbackId)}};
    if (!data.IsNull())
        message["data"] = std::move(data);
    Java::PostMessage("FacebookCallbackReceiver", "FacebookNativeCallback", Base64::Encode(Json::Write(message)));
}

std::vector<std::pair<std::string, std::string>> ScriptedSocialNetwork::GraphRequests() const
{
    std::vector<std::pair<std::string, std::string>> requests;
    // Argument 0 is the graph path and argument 2 the method; the pairs come in the order of the
    // calls.
    for (const auto& arguments : m_Android.CallsOf("StartGraphRequest"))
        requests.emplace_back(*std::get<JavaString>(arguments[0]), *std::get<JavaString>(arguments[2]));
    return requests;
}

Value ScriptedSocialNetwork::User(std::string id, std::string name, bool installed)
{
    return Dictionary{{"id", std::move(id)}, {"name", std::move(name)}, {"installed", installed}};
}
