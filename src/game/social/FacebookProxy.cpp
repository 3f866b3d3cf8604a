/*
 * Carries requests from the game to a Java class on Android and brings each answer back to the
 * callback that waits for it. A request takes a number from a counter shared by the whole process,
 * stores its callback under it, packs lists and maps as Base64 of JSON, and goes out as a static
 * Java call. The answer arrives as a message on the receiver component, passes through its event
 * to the proxy, is unpacked and parsed, and then either raises a change event or runs the stored
 * callback. The receiver must exist before the proxy, whose constructor tells Java the receiver's
 * object and method names.
 */
#include "game/social/FacebookProxy.h"

#include "base/Base64.h"
#include "base/Convert.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/Statics.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"
#include "game/content/AndroidBridges.h"
#include "game/social/JsonRecords.h"

namespace
{
/// The last callback id of the process. It survives the levels, so that an answer for a request of an earlier
/// level, whose proxy has gone, can never reach a new request.
struct LastCallbackId
{
    // RegisterCallback increments before it reads, so the first id handed out is 1025. Starting
    // above zero keeps the counted ids apart from -1 and -2, which announce changes.
    int value = 1024;
};

// Despite the name nothing is encoded here: the strings become a list Value, the form that
// TryPackValue takes and then encodes.
Value PackedList(const std::vector<std::string>& values)
{
    return ToList(values);
}
} // namespace

// The JSON is written first and the Base64 laid over it, so the other side must undo them in the
// opposite order. A null value, for example, becomes the text "null" and then "bnVsbA==".
std::string FacebookProxyMobilePacker::PackValue(const Value& value)
{
    return Base64::Encode(Json::Write(value));
}

// Reverses PackValue. "bnVsbA==" decodes to "null" and gives a null value, while text that decodes
// to a lone "{" also parses to null but throws, which keeps an empty answer apart from a broken
// one.
Value FacebookProxyMobilePacker::UnpackValue(const std::string& text)
{
    const std::string json = Base64::Decode(text);
    Value value = Json::Parse(json);
    // The reader answers malformed text with null, which is also what "null" reads as.
    if (value.IsNull() && json != "null")
        throw std::runtime_error("The packed text is no JSON");
    return value;
}

// The request methods make their Java call only when this gives text, so a value that cannot be
// packed ends in a warning and not in an exception thrown at the game.
std::optional<std::string> FacebookProxyMobilePacker::TryPackValue(const Value& value)
{
    try
    {
        return PackValue(value);
    }
    catch (const std::exception& error)
    {
        Log::Warning("A value could not be packed for the social network: {0}", error.what());
        return std::nullopt;
    }
}

// An empty optional means failure, whereas an optional that holds a null Value means that the
// message really said null. Callers have to test the optional before they look at the value.
std::optional<Value> FacebookProxyMobilePacker::TryUnpackValue(const std::string& text)
{
    try
    {
        return UnpackValue(text);
    }
    catch (const std::exception& error)
    {
        Log::Warning("A message of {0} bytes from the social network could not be unpacked: {1}", text.size(),
                     error.what());
        return std::nullopt;
    }
}

// For {"callback_id": 1025, "data": [1]} this gives the id 1025 and the list untouched. What
// "data" should look like depends on the request, so its reader hands the value on as it is and
// leaves the checking to the callback.
FacebookProxyMobileMessage FacebookProxyMobileMessageParser::ParseJsonValue(const Value& jsonValue)
{
    // IfDictionary gives a null pointer for a list, a number or null, and the lookups below
    // dereference it, so this test has to come first.
    const Dictionary* object = jsonValue.IfDictionary();
    if (!object)
        throw JsonFormatError("Invalid json object");
    const auto readId = [](const Value& id) {
        int read = 0;
        JsonScalars::Read(id, read);
        return read;
    };
    const int id = JsonObjectParser::ParseJsonObjectValue<int>(*object, "callback_id", false, readId);
    return {id, JsonObjectParser::ParseJsonObjectValue<Value>(*object, "data", true,
                                                              [](const Value& data) { return data; })};
}

// OnMessageReceived does not come through here: it calls ParseJsonValue itself and logs the
// failure as an exception, not as a warning.
std::optional<FacebookProxyMobileMessage> FacebookProxyMobileMessageParser::TryParseJsonValue(const Value& jsonValue)
{
    try
    {
        return ParseJsonValue(jsonValue);
    }
    catch (const std::exception& error)
    {
        Log::Warning("A message of the social network could not be read: {0}", DescribeNested(error));
        return std::nullopt;
    }
}

// The class handle is fetched inside the runner, so a failed lookup is handled like a failed call,
// and the handle stays empty for the next call to try again. The lambda captures by reference, so
// it must have finished by the time Run returns.
template <class... Args>
void FacebookProxyAndroidInterface::Call(std::string_view method, const Args&... arguments)
{
    SafeRunner::Run([&] {
        if (!m_InterfaceClass)
            m_InterfaceClass = JavaObject::Class(kClassName);
        m_InterfaceClass.CallStatic(method, arguments...);
    });
}

// Java methods are found by name at run time, here and in the calls below. A name or argument list
// that differs from the Java side still compiles and fails only when the call is made.
void FacebookProxyAndroidInterface::RegisterCallbackReceiver(const std::string& objectName,
                                                             const std::string& methodName)
{
    Call("RegisterCallbackReceiver", objectName, methodName);
}

// Call gives nothing back, so this method repeats the lazy lookup and lets the runner hand out the
// string. The optional is empty when the runner could not complete the call.
std::optional<std::string> FacebookProxyAndroidInterface::GetAccessToken()
{
    return SafeRunner::Run([&] {
        if (!m_InterfaceClass)
            m_InterfaceClass = JavaObject::Class(kClassName);
        return m_InterfaceClass.CallStatic<JavaString>("GetAccessToken");
    });
}

void FacebookProxyAndroidInterface::RefreshAccessToken(int callbackId)
{
    Call("RefreshAccessToken", callbackId);
}

void FacebookProxyAndroidInterface::LogInWithReadPermissions(const std::string& permissions, int callbackId)
{
    Call("LogInWithReadPermissions", permissions, callbackId);
}

void FacebookProxyAndroidInterface::LogInWithPublishPermissions(const std::string& permissions, int callbackId)
{
    Call("LogInWithPublishPermissions", permissions, callbackId);
}

void FacebookProxyAndroidInterface::LogOut()
{
    Call("LogOut");
}

// Of the texts, only the parameters arrive here packed; the path and the HTTP method cross the
// bridge as plain strings.
void FacebookProxyAndroidInterface::StartGraphRequest(const std::string& graphPath, const std::string& parameters,
                                                      const std::string& httpMethod, int callbackId)
{
    Call("StartGraphRequest", graphPath, parameters, httpMethod, callbackId);
}

void FacebookProxyAndroidInterface::OpenGameRequestDialog(const std::string& message, const std::string& title,
                                                          const std::string& data, const std::string& recipients,
                                                          int callbackId)
{
    Call("OpenGameRequestDialog", message, title, data, recipients, callbackId);
}

void FacebookProxyAndroidInterface::ShareGraphStory(const std::string& actionType, const std::string& objectName,
                                                    const std::string& objectUrl, int callbackId)
{
    Call("ShareGraphStory", actionType, objectName, objectUrl, callbackId);
}

void FacebookProxyAndroidInterface::SharePhoto(const std::string& photoPath, const std::string& caption, int callbackId)
{
    Call("SharePhoto", photoPath, caption, callbackId);
}

void FacebookProxyAndroidInterface::LogEvent(const std::string& eventName, float valueToSum,
                                             const std::string& parameters)
{
    Call("LogEvent", eventName, valueToSum, parameters);
}

void FacebookProxyAndroidInterface::EventLogIn()
{
    Call("EventLogIn");
}

// The name must equal what GetReceiverMethodName returns, because that is the name the Java side
// is told to send its messages to.
void FacebookProxyCallbackReceiver::Describe(Fields<FacebookProxyCallbackReceiver>& fields)
{
    fields.Message("FacebookNativeCallback", &FacebookProxyCallbackReceiver::FacebookNativeCallback);
}
REGISTER_CLASS(FacebookProxyCallbackReceiver);

// The body works on the members, since the nativeInterface parameter has already been moved from.
// Listening only after the registration loses no answer, as answers come as engine messages in a
// later frame.
FacebookProxyMobile::FacebookProxyMobile(Ptr<INativeInterface> nativeInterface,
                                         Ref<INativeCallbackReceiver> nativeCallbackReceiver)
    : m_NativeInterface(std::move(nativeInterface)), m_NativeCallbackReceiver(nativeCallbackReceiver)
{
    m_NativeInterface->RegisterCallbackReceiver(m_NativeCallbackReceiver->GetReceiverObjectName(),
                                                m_NativeCallbackReceiver->GetReceiverMethodName());
    m_NativeCallbackReceiver->MessageReceiveEvent.Add(this, &FacebookProxyMobile::OnMessageReceived);
}

// The counter belongs to the process and the map to this proxy, so two proxies never hand out the
// same id, yet each knows just its own callbacks.
int FacebookProxyMobile::RegisterCallback(FacebookProxyCallback callback)
{
    const int id = ++Static<LastCallbackId>().value;
    // Calling an empty std::function would throw, so no entry is made for one. The answer to such
    // a request then finds nothing in ProcessCallback and is dropped.
    if (callback)
        m_Callbacks[id] = std::move(callback);
    return id;
}

// The two change ids are tested before the map, and their data is ignored: listeners learn that
// something changed and must fetch the new state themselves.
void FacebookProxyMobile::ProcessCallback(int callbackId, const Value& data)
{
    if (callbackId == PROFILE_CHANGE_CALLBACK_ID)
        return ProfileChangeEvent();
    if (callbackId == ACCESS_TOKEN_CHANGE_CALLBACK_ID)
        return AccessTokenChangeEvent();
    const auto found = m_Callbacks.find(callbackId);
    // Reached for a request without a callback, for a repeated answer, and for an answer to a
    // request made through an earlier proxy.
    if (found == m_Callbacks.end())
        return;
    // Out of the map first: the callback may start a request of its own.
    const FacebookProxyCallback callback = std::move(found->second);
    // With the entry gone before the call, a second message with the same id finds nothing, which
    // keeps the promise that a callback runs at most once.
    m_Callbacks.erase(found);
    callback(data);
}

void FacebookProxyMobile::OnMessageReceived(const std::string& message)
{
    // The text may hold the player's token, so only its length goes to the log.
    Log::Info("FacebookProxyMobile: a message of {0} bytes", message.size());
    // A failure has already been logged by TryUnpackValue. A message of plain null passes this
    // test and is turned down by ParseJsonValue, as it is no object.
    const std::optional<Value> unpacked = FacebookProxyMobilePacker::TryUnpackValue(message);
    if (!unpacked)
        return;
    std::optional<FacebookProxyMobileMessage> read;
    try
    {
        read = FacebookProxyMobileMessageParser::ParseJsonValue(*unpacked);
    }
    catch (const std::exception& error)
    {
        Log::Write(LogType::Exception, DescribeNested(error), "FacebookProxyMobile");
        return;
    }
    Log::Info("FacebookProxyMobile: the message answers {0}", read->CallbackId);
    // Stands outside the try block, so an exception from a callback or listener goes on to the
    // caller and is not logged as an unreadable message.
    ProcessCallback(read->CallbackId, read->Data);
}

// Null comes back when the native side gives nothing, when its text cannot be unpacked, and when
// the text itself says null; just the log tells the first two apart.
Value FacebookProxyMobile::GetAccessToken()
{
    const std::optional<std::string> packed = m_NativeInterface->GetAccessToken();
    if (!packed)
    {
        Log::Warning("FacebookProxyMobile: there is no access token");
        return {};
    }
    return FacebookProxyMobilePacker::TryUnpackValue(*packed).value_or(Value());
}

void FacebookProxyMobile::RefreshAccessToken(FacebookProxyCallback callback)
{
    // The argument is evaluated before the call is made, so the callback is already in the map
    // when Java learns its id.
    m_NativeInterface->RefreshAccessToken(RegisterCallback(std::move(callback)));
}

void FacebookProxyMobile::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                                   FacebookProxyCallback callback)
{
    // The id is used up even when the packing fails and no call goes out. Ids need to be unique,
    // not without gaps.
    const int id = RegisterCallback(std::move(callback));
    if (const auto packed = FacebookProxyMobilePacker::TryPackValue(PackedList(permissions)))
        m_NativeInterface->LogInWithReadPermissions(*packed, id);
}

void FacebookProxyMobile::LogInWithPublishPermissions(const std::vector<std::string>& permissions,
                                                      FacebookProxyCallback callback)
{
    const int id = RegisterCallback(std::move(callback));
    if (const auto packed = FacebookProxyMobilePacker::TryPackValue(PackedList(permissions)))
        m_NativeInterface->LogInWithPublishPermissions(*packed, id);
}

void FacebookProxyMobile::LogOut()
{
    m_NativeInterface->LogOut();
}

void FacebookProxyMobile::StartGraphRequest(const std::string& graphPath, const Dictionary& parameters,
                                            const std::string& httpMethod, FacebookProxyCallback callback)
{
    const int id = RegisterCallback(std::move(callback));
    if (const auto packed = FacebookProxyMobilePacker::TryPackValue(parameters))
        m_NativeInterface->StartGraphRequest(graphPath, *packed, httpMethod, id);
}

void FacebookProxyMobile::OpenGameRequestDialog(const std::string& message, const std::string& title,
                                                const std::string& data, const std::vector<std::string>& recipients,
                                                FacebookProxyCallback callback)
{
    const int id = RegisterCallback(std::move(callback));
    if (const auto packed = FacebookProxyMobilePacker::TryPackValue(PackedList(recipients)))
        m_NativeInterface->OpenGameRequestDialog(message, title, data, *packed, id);
}

void FacebookProxyMobile::ShareGraphStory(const std::string& actionType, const std::string& objectName,
                                          const std::string& objectUrl, FacebookProxyCallback callback)
{
    m_NativeInterface->ShareGraphStory(actionType, objectName, objectUrl, RegisterCallback(std::move(callback)));
}

void FacebookProxyMobile::SharePhoto(const std::string& photoPath, const std::string& caption,
                                     FacebookProxyCallback callback)
{
    m_NativeInterface->SharePhoto(photoPath, caption, RegisterCallback(std::move(callback)));
}

// Takes no callback and therefore no id. When the parameters cannot be packed, the whole event is
// left out after the warning.
void FacebookProxyMobile::LogEvent(const std::string& eventName, float valueToSum, const Dictionary& parameters)
{
    if (const auto packed = FacebookProxyMobilePacker::TryPackValue(parameters))
        m_NativeInterface->LogEvent(eventName, valueToSum, *packed);
}

void FacebookProxyMobile::EventLogIn()
{
    m_NativeInterface->EventLogIn();
}

// The order matters: the component must sit on its named object before the proxy is made, because
// the proxy's constructor asks it for that name at once.
Ptr<IFacebookProxy> FacebookProxyBuilder::Build(SceneObject& owner)
{
    const Ref<SceneObject> object =
        SceneObject::Create(std::string(FacebookProxyMobile::CALLBACK_RECEIVER_NAME), Ref<SceneObject>(&owner));
    const Ref<FacebookProxyCallbackReceiver> receiver = object->AddComponent<FacebookProxyCallbackReceiver>();
    return Make<FacebookProxyMobile>(Make<FacebookProxyAndroidInterface>(), receiver);
}
