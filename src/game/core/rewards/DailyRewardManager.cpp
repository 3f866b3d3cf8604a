/*
 * Asks for the daily bonus one second after the start and again on each resume, with
 * m_ActiveCommand marking the request under way.
 */
#include "game/core/rewards/DailyRewardManager.h"

#include "engine/scene/Fields.h"
#include "game/core/GameManager.h"
#include "game/core/commands/GameCommands.h"
#include "game/core/commands/ServerCommandTransport.h"

REGISTER_CLASS(DailyRewardManager);

void DailyRewardManager::OnInstanceStart()
{
    After(Seconds(1), [this] { SendDailyRewardCommand(); });
}

void DailyRewardManager::OnPause(bool paused)
{
    if (!paused)
        SendDailyRewardCommand();
}

void DailyRewardManager::SendDailyRewardCommand()
{
    // A request refused here is dropped, not postponed; the next resume tries again.
    if (!GameManager::IsOnMainMap() || m_ActiveCommand)
        return;
    m_ActiveCommand = Make<DailyRewardCommand>();
    ServerCommandTransport::Instance()->EnqueueCommand(m_ActiveCommand, this, [this] { m_ActiveCommand = nullptr; });
}
