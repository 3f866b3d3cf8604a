#pragma once

#include "base/Value.h"
#include "support/TestPlatform.h"

#include <map>
#include <optional>

/// The social network's Android side for tests, in the bridge's own forms: it keeps a token, answers graph paths
/// with the records that a test gives, and answers log-ins as told, each in the next frame. A path without an answer
/// stays silent, as a network that never answers.
class ScriptedSocialNetwork
{
public:
    static constexpr std::string_view kClass = "com.quillfarrow.dune717.facebook.FacebookProxyOstrelInterface";

    explicit ScriptedSocialNetwork(ScriptedAndroid& android);

    /// The player signs in with these permissions; nothing signs him out.
    void SignIn(std::vector<std::string> permissions = {"public_profile", "user_friends"});
    void SignOut();
    /// The next log-in answers this "data"; by default a cancelled one.
    void AnswerLogIns(Value data) { m_LogInAnswer = std::move(data); }
    /// A graph path ("me", "me/friends", a user id...) answers {"result": result}.
    void Answer(const std::string& graphPath, Value result) { m_Graph[graphPath] = std::move(result); }
    /// The bridge message -1, as after a log-in or log-out.
    static void AnnounceTokenChange();
    /// Packs a bridge message for the receiver.
    static void Post(Value callbackId, Value data);

    /// Of every graph request so far: the path and the method.
    [[nodiscard]] std::vector<std::pair<std::string, std::string>> GraphRequests() const;

    static Value User(std::string id, std::string name, bool installed = true);

private:
    ScriptedAndroid& m_Android;
    std::optional<Dictionary> m_Token;
    Value m_LogInAnswer = Dictionary{{"is_cancelled", true}};
    std::map<std::string, Value, std::less<>> m_Graph;
};
