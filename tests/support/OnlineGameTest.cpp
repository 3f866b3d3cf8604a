/*
 * Starts a level, waits for credentials, then runs frames until the command transport is idle.
 */
#include "support/OnlineGameTest.h"

#include "game/core/player/PlayerProfileManager.h"

void OnlineGameTest::StartOnline()
{
    StartLevel();
    WaitUntil(PlayerProfileManager::HasCredentials);
    WaitForCommands();
}

void OnlineGameTest::WaitForCommands()
{
    WaitUntil([] { return ServerCommandTransport::Instance()->IsIdle(); });
}
