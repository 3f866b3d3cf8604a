#pragma once

#include "game/core/BaseManager.h"

/// Fetches the player's profile from another device. TODO(profile-sync)
class PlayerProfileSyncManager final : public Manager<PlayerProfileSyncManager>
{
public:
    void StartSyncing(bool useUnsignedCommands) {}
    [[nodiscard]] bool IsSyncing() const { return false; }
};
