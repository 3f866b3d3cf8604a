#include "game/core/commands/ServerCommandTransport.h"

#include "base/Format.h"
#include "engine/scene/Fields.h"
#include "game/content/GameConfig.h"
#include "game/core/GameManager.h"
#include "game/core/commands/ProfileCommands.h"
#include "game/core/player/PlayerProfileManager.h"

#include <algorithm>

REGISTER_CLASS(ServerCommandTransport);

namespace
{
const std::string& ServerPath()
{
    return GameManager::Instance()->Configuration().ServerPath;
}

bool LacksCredentials(const Ptr<ServerCommand>& command)
{
    return command->Signed() && !command.Is<GetUserIdCommand>() && !PlayerProfileManager::HasCredentials();
}
} // namespace

void ServerCommandTransport::EnqueueCommand(Ptr<ServerCommand> command)
{
    if (!command || command->State() != ServerCommandState::WaitingForSend ||
        std::ranges::count(m_CommandQueue, command) > 0)
        return;
    if (ServerPath().empty() || LacksCredentials(command))
        return command->Discard();
    m_CommandQueue.push_back(std::move(command));
    ProcessQueue();
}

std::string ServerCommandTransport::GetServerUrl()
{
    return Format("{0}/logic", ServerPath());
}

void ServerCommandTransport::ProcessQueue()
{
    if (m_CommandQueue.empty() || m_CommandQueue.front()->State() != ServerCommandState::WaitingForSend)
        return;
    ServerCommand& head = *m_CommandQueue.front();
    head.Completed.Add(this, &ServerCommandTransport::OnCommandCompleted);
    head.Send(GetServerUrl(), *this);
}

void ServerCommandTransport::OnCommandCompleted(Ref<ServerCommand> sender)
{
    sender->Completed.RemoveAll(this);
    m_CommandQueue.pop_front();
    ProcessQueue();
}
