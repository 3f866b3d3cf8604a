#pragma once

#include "game/core/commands/ServerCommandTransport.h"
#include "support/GameTest.h"
#include "support/TestServer.h"

/// A GameTest whose game talks to a local server.
class OnlineGameTest : public GameTest
{
protected:
    /// `tables` has the shape of assets/data/server/.
    explicit OnlineGameTest(Value tables = {}) : m_Server(m_Platform, std::move(tables)) {}

    /// Starts the level and waits until the player has an identity and the start's commands are through.
    void StartOnline();
    /// Runs frames until no command is queued.
    void WaitForCommands();

    /// Sends a command and waits for its completion.
    template <class Command, class... Args>
    Ptr<Command> Send(Args&&... arguments)
    {
        const Ptr<Command> command = Make<Command>(std::forward<Args>(arguments)...);
        ServerCommandTransport::Instance()->EnqueueCommand(command);
        WaitForCommands();
        return command;
    }

    /// The same, with the given JSON as the payload of the answer.
    template <class Command, class... Args>
    Ptr<Command> Answered(std::string_view payload, Args&&... arguments)
    {
        m_Server.AnswerNext(Make<Command>(arguments...)->CommandName(), payload);
        return Send<Command>(arguments...);
    }

    TestServer m_Server;
};
