#include "game/core/commands/ServerCommand.h"

#include "base/Convert.h"
#include "base/Format.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/platform/WallClock.h"
#include "engine/platform/WebRequest.h"
#include "game/common/WwwException.h"
#include "game/content/GameConfig.h"
#include "game/core/GameManager.h"
#include "game/core/commands/RestoreProfile.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/core/time/LogicTimeManager.h"

namespace
{
constexpr double kMaxClockDifferenceSeconds = 30;
/// A command that waits longer, or whose answer is larger, fails as one that the server refused: the queue behind it
/// must go on.
constexpr WebLimits kAnswerLimits{.seconds = 30, .responseBytes = 4 << 20};

bool LogsExtraInfo()
{
    return GameManager::Instance()->Configuration().LogExtraInfo;
}

/// Works on the text rather than on the JSON, because an answer that was cut off is logged as well.
std::string WithoutAuthKey(std::string_view text)
{
    constexpr std::string_view kMember = "\"auth_key\"";
    std::string shown;
    while (Text::Contains(text, kMember))
    {
        const auto [before, after] = Text::Cut(text, kMember);
        shown.append(before).append(kMember).append(":");
        std::size_t end = 0;
        for (bool quoted = false; end < after.size() && (quoted || (after[end] != ',' && after[end] != '}')); ++end)
            if (after[end] == '\\')
                ++end;
            else if (after[end] == '"')
                quoted = !quoted;
        text = after.substr(std::min(end, after.size()));
    }
    return Text::Replace(shown.append(text), PlayerProfileManager::AuthKey(), "");
}

/// The server's time counts only if the answer is fresh, which the echo of the device's own time shows.
void AdoptServerTime(const Dictionary& state)
{
    const auto serverTime = Extensions::TryGetLong(state, "server_time");
    const auto echoed = Extensions::TryGetLong(state, "client_local_ts");
    if (!serverTime || !echoed)
        return;
    const std::int64_t now = WallClock::UnixSeconds();
    if (std::abs(static_cast<double>(now) - static_cast<double>(*echoed)) < kMaxClockDifferenceSeconds)
        LogicTimeManager::Instance()->SetServerTime(*serverTime);
    else
        Log::Warning("Client Time and Client time from server are different localTime={0}, clientTime={1}", now,
                     *echoed);
}
} // namespace

ServerCommand::ServerCommand(std::string commandName, const Dictionary& parameters, Signing signing)
    : m_CommandName(std::move(commandName)), m_Signing(signing)
{
    m_Parameters["cmd"] = m_CommandName;
    if (Signed())
        m_Parameters[STATE_INFO_PARAM_KEY] = GetStateInfo();
    for (const auto& [key, value] : parameters)
        m_Parameters[key] = value;
}

void ServerCommand::Send(const std::string& serverUrl, Component& host)
{
    if (!Begin())
        return;
    m_LoggedAddress = serverUrl + Format("?cmd={0}", m_CommandName);
    if (Signed())
        m_LoggedAddress += "&user_id=" + Text::PercentEncode(PlayerProfileManager::UserId()) + "&auth_key=";
    host.StartRoutine(
        Request(m_LoggedAddress + (Signed() ? Text::PercentEncode(PlayerProfileManager::AuthKey()) : "")));
}

void ServerCommand::Discard()
{
    if (!Begin())
        return;
    Guarded(*this, [this] { OnRequestFailed(); });
    Complete();
}

bool ServerCommand::Begin()
{
    if (m_State != ServerCommandState::WaitingForSend)
        return false;
    m_State = ServerCommandState::WaitingForResponse;
    Sended.RaiseGuarded(this);
    return true;
}

Routine ServerCommand::Request(std::string address)
{
    const Ptr<ServerCommand> keepAlive = this;
    std::string body = Json::Write(m_Parameters);
    if (LogsExtraInfo())
        Log::Info("Command {0} request\nUrl:{1}\nData:{2}\n", m_CommandName, m_LoggedAddress, LoggedBody());

    const WebRequest request = WebRequest::Post(std::move(address), std::move(body), kAnswerLimits);
    do
        co_await NextFrame();
    while (!request.IsDone());
    ProcessRequestResponse(request.Error(), request.Response());
}

std::string ServerCommand::LoggedBody() const
{
    Dictionary shown = m_Parameters;
    for (const std::string& secret : m_SecretParameters)
        if (shown.Contains(secret))
            shown[secret] = "(withheld)";
    return Json::Write(shown);
}

void ServerCommand::ProcessRequestResponse(const std::string& error, std::string_view text)
{
    if (LogsExtraInfo())
        Log::Info("Command {0} response\n{1}", m_CommandName, error.empty() ? WithoutAuthKey(text) : error);
    try
    {
        if (!error.empty())
            throw WwwException(error);
        ReadEnvelope(text);
    }
    catch (const std::exception& exception)
    {
        // Being off line is ordinary; a server that refuses or breaks is not.
        if (!error.empty() && !Text::Contains(error, "500") && !Text::Contains(error, "400"))
            Log::Warning("Exception command:{0} message:{1} stack:{2}\nURL:{3}", m_CommandName, error, ClassName(),
                         m_LoggedAddress);
        else
            Log::CurrentException(ClassName());
        Fail(exception.what());
    }
    Complete();
}

void ServerCommand::ReadEnvelope(std::string_view text)
{
    const Value parsed = Json::Parse(text);
    const Dictionary& response = parsed.AsDictionary();
    if (const std::int64_t status = Required(response, "status").AsInteger(); status != SUCCESS_STATUS_CODE)
        throw std::runtime_error(Format("Request failed:: command:{0} status:{1}", m_CommandName, status));
    if (const Dictionary* state = Extensions::TryGetDictionary(response, "state"))
        ProcessRequestResponseState(*state);

    const Value& member = Required(response, m_CommandName);
    if (member.IsNull())
        throw std::runtime_error(Format("Command response not found:: command:{0}", m_CommandName));
    const Dictionary& payload = member.AsDictionary();
    Guarded(*this, [&] { OnRequestSucceeded(payload); });
    if (LogsExtraInfo())
        Log::Info("Command {0} request succeeded", m_CommandName);
}

void ServerCommand::ProcessRequestResponseState(const Dictionary& state) const
{
    if (!IgnoreServerTime)
        AdoptServerTime(state);
    if (Extensions::TryGetInt(state, "need_transfer") == 1)
        RestoreProfile::Begin();
    if (auto version = Extensions::TryGetString(state, "app_version"))
        GameManager::Instance()->SetServerBundleVersion(std::move(*version));
    const Dictionary* flags = Extensions::TryGetDictionary(state, "flags");
    GameManager::Instance()->SetServerFlagsObject(flags ? std::optional(*flags) : std::nullopt);
}

void ServerCommand::Fail(std::string_view message)
{
    Guarded(*this, [this] { OnRequestFailed(); });
    Log::Error("Command {0} request failed with error: {1}. URL: {2}", m_CommandName, message, m_LoggedAddress);
}

void ServerCommand::Complete()
{
    m_State = ServerCommandState::Completed;
    Completed.RaiseGuarded(this);
}

void ServerCommand::RequireSuccess(const Dictionary& payload, std::string_view complaint)
{
    if (const int status = Convert::ToInt(Required(payload, "status")); status != SUCCESS_STATUS_CODE)
        throw std::runtime_error(Format(complaint, status));
}

void AcknowledgedCommand::OnRequestSucceeded(const Dictionary& payload)
{
    if (m_Status == Status::Demanded)
        RequireSuccess(payload, "Invalid status={0}");
    const Value& status = Required(payload, "status");
    m_Acknowledged = (m_Status == Status::Integer ? status.AsInteger() : Convert::ToInt(status)) == SUCCESS_STATUS_CODE;
}
