#pragma once

#include "base/Event.h"
#include "base/Value.h"
#include "engine/platform/Java.h"
#include "engine/scene/Component.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The game's side of the bridge to the social network, whose SDK lives on the Android side. Requests go out as static
// Java calls that carry a numbered callback id; answers come back as engine messages in a later frame, each to the one
// callback that waits for it.

/// Takes the decoded JSON of one answer, which may be null. Called at most once.
using FacebookProxyCallback = std::function<void(const Value& data)>;

/// Everything that the game asks of the social network. The controller owns it.
class IFacebookProxy
{
public:
    virtual ~IFacebookProxy() = default;

    /// The Android side announces a new or lost token.
    Event<> AccessTokenChangeEvent;
    /// The Android side announces a change of the user's profile.
    Event<> ProfileChangeEvent;

    /// The current token as decoded JSON, synchronously; null without one.
    [[nodiscard]] virtual Value GetAccessToken() = 0;
    virtual void RefreshAccessToken(FacebookProxyCallback callback) = 0;
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                          FacebookProxyCallback callback) = 0;
    virtual void LogInWithPublishPermissions(const std::vector<std::string>& permissions,
                                             FacebookProxyCallback callback) = 0;
    virtual void LogOut() = 0;
    virtual void StartGraphRequest(const std::string& graphPath, const Dictionary& parameters,
                                   const std::string& httpMethod, FacebookProxyCallback callback) = 0;
    virtual void OpenGameRequestDialog(const std::string& message, const std::string& title, const std::string& data,
                                       const std::vector<std::string>& recipients, FacebookProxyCallback callback) = 0;
    virtual void ShareGraphStory(const std::string& actionType, const std::string& objectName,
                                 const std::string& objectUrl, FacebookProxyCallback callback) = 0;
    virtual void SharePhoto(const std::string& photoPath, const std::string& caption,
                            FacebookProxyCallback callback) = 0;
    virtual void LogEvent(const std::string& eventName, float valueToSum, const Dictionary& parameters) = 0;
    virtual void EventLogIn() = 0;
};

/// Answers every request at once, before it returns, with null, and never announces a change.
class FacebookProxyStub final : public Object, public IFacebookProxy
{
public:
    [[nodiscard]] Value GetAccessToken() override { return {}; }
    void RefreshAccessToken(FacebookProxyCallback callback) override { Answer(callback); }
    void LogInWithReadPermissions(const std::vector<std::string>&, FacebookProxyCallback callback) override
    {
        Answer(callback);
    }
    void LogInWithPublishPermissions(const std::vector<std::string>&, FacebookProxyCallback callback) override
    {
        Answer(callback);
    }
    void LogOut() override {}
    void StartGraphRequest(const std::string&, const Dictionary&, const std::string&,
                           FacebookProxyCallback callback) override
    {
        Answer(callback);
    }
    void OpenGameRequestDialog(const std::string&, const std::string&, const std::string&,
                               const std::vector<std::string>&, FacebookProxyCallback callback) override
    {
        Answer(callback);
    }
    void ShareGraphStory(const std::string&, const std::string&, const std::string&,
                         FacebookProxyCallback callback) override
    {
        Answer(callback);
    }
    void SharePhoto(const std::string&, const std::string&, FacebookProxyCallback callback) override
    {
        Answer(callback);
    }
    void LogEvent(const std::string&, float, const Dictionary&) override {}
    void EventLogIn() override {}

private:
    static void Answer(const FacebookProxyCallback& callback)
    {
        if (callback)
            callback(Value());
    }
};

/// JSON text, as UTF-8, in standard Base64: how values cross the bridge in both directions.
namespace FacebookProxyMobilePacker
{
[[nodiscard]] std::string PackValue(const Value& value);
/// Throws for text that is not Base64 of JSON.
[[nodiscard]] Value UnpackValue(const std::string& text);
/// Log a failure as a warning and give nothing.
[[nodiscard]] std::optional<std::string> TryPackValue(const Value& value);
[[nodiscard]] std::optional<Value> TryUnpackValue(const std::string& text);
} // namespace FacebookProxyMobilePacker

/// One answer of the Android side: {"callback_id": the id that the call carried, "data": the answer}.
struct FacebookProxyMobileMessage
{
    int CallbackId = 0;
    Value Data;
};

namespace FacebookProxyMobileMessageParser
{
/// Fails for anything but an object with a "callback_id" that converts to a 32-bit integer.
[[nodiscard]] FacebookProxyMobileMessage ParseJsonValue(const Value& jsonValue);
/// Logs the failure as a warning.
[[nodiscard]] std::optional<FacebookProxyMobileMessage> TryParseJsonValue(const Value& jsonValue);
} // namespace FacebookProxyMobileMessageParser

/// The static Java calls of the Android side's class, one per operation, with lists and maps packed.
class INativeInterface
{
public:
    virtual ~INativeInterface() = default;

    virtual void RegisterCallbackReceiver(const std::string& objectName, const std::string& methodName) = 0;
    /// The packed token, or nothing.
    [[nodiscard]] virtual std::optional<std::string> GetAccessToken() = 0;
    virtual void RefreshAccessToken(int callbackId) = 0;
    virtual void LogInWithReadPermissions(const std::string& permissions, int callbackId) = 0;
    virtual void LogInWithPublishPermissions(const std::string& permissions, int callbackId) = 0;
    virtual void LogOut() = 0;
    virtual void StartGraphRequest(const std::string& graphPath, const std::string& parameters,
                                   const std::string& httpMethod, int callbackId) = 0;
    virtual void OpenGameRequestDialog(const std::string& message, const std::string& title, const std::string& data,
                                       const std::string& recipients, int callbackId) = 0;
    virtual void ShareGraphStory(const std::string& actionType, const std::string& objectName,
                                 const std::string& objectUrl, int callbackId) = 0;
    virtual void SharePhoto(const std::string& photoPath, const std::string& caption, int callbackId) = 0;
    virtual void LogEvent(const std::string& eventName, float valueToSum, const std::string& parameters) = 0;
    virtual void EventLogIn() = 0;
};

/// Where the Android side's messages arrive: a named scene object and its message.
class INativeCallbackReceiver
{
public:
    virtual ~INativeCallbackReceiver() = default;

    /// With the raw message.
    Event<std::string> MessageReceiveEvent;

    [[nodiscard]] virtual std::string GetReceiverObjectName() const = 0;
    [[nodiscard]] virtual std::string GetReceiverMethodName() const = 0;
};

/// The Java class of the app, reached through SafeRunner: off Android, or when a call throws, nothing happens.
class FacebookProxyAndroidInterface final : public Object, public INativeInterface
{
public:
    static constexpr std::string_view kClassName = "com.quillfarrow.dune717.facebook.FacebookProxyOstrelInterface";

    void RegisterCallbackReceiver(const std::string& objectName, const std::string& methodName) override;
    [[nodiscard]] std::optional<std::string> GetAccessToken() override;
    void RefreshAccessToken(int callbackId) override;
    void LogInWithReadPermissions(const std::string& permissions, int callbackId) override;
    void LogInWithPublishPermissions(const std::string& permissions, int callbackId) override;
    void LogOut() override;
    void StartGraphRequest(const std::string& graphPath, const std::string& parameters, const std::string& httpMethod,
                           int callbackId) override;
    void OpenGameRequestDialog(const std::string& message, const std::string& title, const std::string& data,
                               const std::string& recipients, int callbackId) override;
    void ShareGraphStory(const std::string& actionType, const std::string& objectName, const std::string& objectUrl,
                         int callbackId) override;
    void SharePhoto(const std::string& photoPath, const std::string& caption, int callbackId) override;
    void LogEvent(const std::string& eventName, float valueToSum, const std::string& parameters) override;
    void EventLogIn() override;

private:
    template <class... Args>
    void Call(std::string_view method, const Args&... arguments);

    /// Made on first use.
    JavaObject m_InterfaceClass;
};

/// Sits on the scene object "FacebookCallbackReceiver", to which the Android side sends "FacebookNativeCallback".
class FacebookProxyCallbackReceiver final : public Component, public INativeCallbackReceiver
{
public:
    static void Describe(Fields<FacebookProxyCallbackReceiver>& fields);

    [[nodiscard]] std::string GetReceiverObjectName() const override { return GetSceneObject().Name(); }
    [[nodiscard]] std::string GetReceiverMethodName() const override { return "FacebookNativeCallback"; }

    void FacebookNativeCallback(const std::string& message) { MessageReceiveEvent(message); }
};

/// Turns each request into a Java call with a fresh callback id, and each answer into a call of its callback.
class FacebookProxyMobile final : public Object, public IFacebookProxy
{
public:
    static constexpr std::string_view CALLBACK_RECEIVER_NAME = "FacebookCallbackReceiver";
    static constexpr std::string_view CALLBACK_RECEIVER_METHOD = "FacebookNativeCallback";
    /// The ids by which the Android side announces a change without being asked.
    static constexpr int ACCESS_TOKEN_CHANGE_CALLBACK_ID = -1;
    static constexpr int PROFILE_CHANGE_CALLBACK_ID = -2;

    /// Tells the Android side where to answer.
    FacebookProxyMobile(Ptr<INativeInterface> nativeInterface, Ref<INativeCallbackReceiver> nativeCallbackReceiver);

    /// A new id, counted for the whole process from 1025 on, so that an answer meant for an earlier level finds
    /// nothing. A call without a callback takes one too.
    int RegisterCallback(FacebookProxyCallback callback);
    void ProcessCallback(int callbackId, const Value& data);

    [[nodiscard]] Value GetAccessToken() override;
    void RefreshAccessToken(FacebookProxyCallback callback) override;
    void LogInWithReadPermissions(const std::vector<std::string>& permissions, FacebookProxyCallback callback) override;
    void LogInWithPublishPermissions(const std::vector<std::string>& permissions,
                                     FacebookProxyCallback callback) override;
    void LogOut() override;
    void StartGraphRequest(const std::string& graphPath, const Dictionary& parameters, const std::string& httpMethod,
                           FacebookProxyCallback callback) override;
    void OpenGameRequestDialog(const std::string& message, const std::string& title, const std::string& data,
                               const std::vector<std::string>& recipients, FacebookProxyCallback callback) override;
    void ShareGraphStory(const std::string& actionType, const std::string& objectName, const std::string& objectUrl,
                         FacebookProxyCallback callback) override;
    void SharePhoto(const std::string& photoPath, const std::string& caption, FacebookProxyCallback callback) override;
    void LogEvent(const std::string& eventName, float valueToSum, const Dictionary& parameters) override;
    void EventLogIn() override;

private:
    void OnMessageReceived(const std::string& message);

    Ptr<INativeInterface> m_NativeInterface;
    Ref<INativeCallbackReceiver> m_NativeCallbackReceiver;
    std::map<int, FacebookProxyCallback> m_Callbacks;
};

namespace FacebookProxyBuilder
{
/// The receiver's scene object under `owner`, which it dies with, and the mobile proxy over it.
[[nodiscard]] Ptr<IFacebookProxy> Build(SceneObject& owner);
} // namespace FacebookProxyBuilder
