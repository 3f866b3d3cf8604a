#pragma once

#include "base/Any.h"
#include "base/Event.h"
#include "base/Value.h"
#include "engine/scene/Routine.h"

enum class ServerCommandState
{
    WaitingForSend = 0,
    WaitingForResponse = 1,
    Completed = 2
};

/// One exchange with the game server: the wire form that all commands share. It is sent at most once and completes
/// exactly once, unless the level ends first. Its sender and the transport's queue share it.
///
/// A command's results start as their failure values and are set only once the whole payload has been read, so every
/// kind of failure leaves them alone.
class ServerCommand : public Object
{
public:
    static constexpr int SUCCESS_STATUS_CODE = 100;
    static constexpr const char* STATE_INFO_PARAM_KEY = "state";
    static constexpr const char* STATE_INFO_LEVEL_KEY = "level";
    static constexpr const char* STATE_INFO_EXP_KEY = "exp";

    /// Both are raised for a discarded command too. What a handler throws is logged.
    Event<Ref<ServerCommand>> Sended, Completed;

    [[nodiscard]] const std::string& CommandName() const { return m_CommandName; }
    /// A signed command carries the player's credentials and a state block.
    [[nodiscard]] bool Signed() const { return m_Signing == Signing::Signed; }
    [[nodiscard]] ServerCommandState State() const { return m_State; }
    /// The body of the request.
    [[nodiscard]] const Dictionary& Parameters() const { return m_Parameters; }

    /// Runs the request as a routine of `host`. For the transport.
    void Send(const std::string& serverUrl, Component& host);
    /// Completes an unsent command as failed, without a request or a line in the log.
    void Discard();
    /// Reads a finished request's error or else its text, and completes the command.
    void ProcessRequestResponse(const std::string& error, std::string_view text);

    /// Leaves the game clock alone, whatever time the answer brings.
    bool IgnoreServerTime = false;
    /// For the sender's own use; never sent.
    Any Data;

protected:
    enum class Signing
    {
        Signed,
        Unsigned
    };

    explicit ServerCommand(std::string commandName, const Dictionary& parameters = {},
                           Signing signing = Signing::Signed);

    /// Reads the object under the command word. What it throws is logged, and does not lead to OnRequestFailed().
    virtual void OnRequestSucceeded(const Dictionary& payload) {}
    virtual void OnRequestFailed() {}

    /// Throws the complaint, in which {0} is the status, unless the payload's status converts to success.
    static void RequireSuccess(const Dictionary& payload, std::string_view complaint);

    Dictionary m_Parameters;
    /// Parameters whose values the log leaves out, such as a secret key.
    std::vector<std::string> m_SecretParameters;

private:
    [[nodiscard]] static Dictionary GetStateInfo();

    [[nodiscard]] bool Begin();
    Routine Request(std::string address);
    [[nodiscard]] std::string LoggedBody() const;
    void ReadEnvelope(std::string_view text);
    void ProcessRequestResponseState(const Dictionary& state) const;
    void Fail(std::string_view message);
    void Complete();

    std::string m_CommandName;
    Signing m_Signing;
    ServerCommandState m_State = ServerCommandState::WaitingForSend;
    /// Ends where the auth key would begin.
    std::string m_LoggedAddress;
};

/// A command whose payload is only a status.
class AcknowledgedCommand : public ServerCommand
{
protected:
    /// How the status is read. A status that cannot be read is logged.
    enum class Status
    {
        /// A JSON integer only.
        Integer,
        /// Also a text that holds one.
        Converted,
        /// Converted, and anything but success is logged too.
        Demanded
    };

    AcknowledgedCommand(std::string commandName, Status status, const Dictionary& parameters = {})
        : ServerCommand(std::move(commandName), parameters), m_Status(status)
    {}

    [[nodiscard]] bool IsAcknowledged() const { return m_Acknowledged; }

private:
    void OnRequestSucceeded(const Dictionary& payload) override;

    Status m_Status;
    bool m_Acknowledged = false;
};
