#pragma once

#include "base/Value.h"
#include "engine/platform/WebRequest.h"

#include <list>
#include <optional>
#include <string>

class AndroidStandIn;
struct JavaCall;

/// The Android side's class of the social network on a desktop, which has none: the game server's friends' network
/// takes its place. Each call that the Java class answers later becomes one request to that network, signed with the
/// user id and key that the game has handed to the Android side, and its answer goes to the receiver that the game
/// registered, as a bridge message, once it has come. `AndroidStandIn` owns it.
class AndroidSocialNetwork
{
public:
    static constexpr std::string_view kClass = "com.quillfarrow.dune717.facebook.FacebookProxyOstrelInterface";

    /// Has the stand-in answer the class's methods with this object.
    void DefineOn(AndroidStandIn& android);

    void SetUserId(std::string value) { m_UserId = std::move(value); }
    void SetAuthKey(std::string value) { m_AuthKey = std::move(value); }

    /// Passes on the answers that have come. Called each frame.
    void Poll();

private:
    struct Exchange
    {
        std::string operation;
        /// None for a call that the game waits for with no id, such as a log-out.
        std::optional<int> callbackId;
        WebRequest request;
    };

    void Forward(const JavaCall& call);
    void LogOut();
    /// Without a server or the game's credentials, the network cannot be reached.
    [[nodiscard]] bool IsReachable() const;
    void Refuse(int callbackId, std::string_view reason) const;
    void Start(std::string operation, std::optional<int> callbackId, Dictionary body);
    void Finish(const Exchange& exchange);
    void Post(int callbackId, const Value& data) const;

    std::string m_Receiver;
    std::string m_Method;
    std::string m_UserId;
    std::string m_AuthKey;
    /// Packed, as the Java class hands it out.
    std::optional<std::string> m_AccessToken;
    std::list<Exchange> m_Exchanges;
};
