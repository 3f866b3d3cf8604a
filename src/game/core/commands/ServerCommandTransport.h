#pragma once

#include "game/core/BaseManager.h"
#include "game/core/commands/ServerCommand.h"

#include <deque>

/// The one queue of server commands: first in, first out, one at a time, no retries. When the level ends, what is in
/// it is dropped without completing.
class ServerCommandTransport final : public Manager<ServerCommandTransport>
{
public:
    /// A command that cannot be sent, for want of credentials or of a server, completes as failed inside this call.
    void EnqueueCommand(Ptr<ServerCommand> command);

    /// Subscribes and then enqueues. `completed` is a method of the receiver or a lambda, and takes the command as its
    /// own class or nothing: `EnqueueCommand(Make<GameResumeCommand>(), this, &GameManager::OnResumed)`.
    template <class Command, class Receiver, class Handler>
    void EnqueueCommand(const Ptr<Command>& command, Receiver* receiver, Handler completed)
    {
        command->Completed.Add(
            receiver, [sender = Ref<Command>(command), call = Bind(receiver, std::move(completed))] { call(*sender); });
        EnqueueCommand(command);
    }

    [[nodiscard]] bool IsIdle() const { return m_CommandQueue.empty(); }

private:
    [[nodiscard]] static std::string GetServerUrl();

    void ProcessQueue();
    void OnCommandCompleted(Ref<ServerCommand> sender);

    /// Its head is the command in flight.
    std::deque<Ptr<ServerCommand>> m_CommandQueue;
};
