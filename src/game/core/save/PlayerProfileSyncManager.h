#pragma once

#include "game/core/BaseManager.h"

class GetSharedProfileMetaCommand;
class LoadSharedProfileCommand;

/// Brings over the profile that the player has saved on another device: asks the server, lets the player choose if
/// there is progress to lose, writes the replacement file and restarts the game on it.
class PlayerProfileSyncManager final : public Manager<PlayerProfileSyncManager>
{
public:
    /// Unsigned during loading, when the device may have no identity yet. Does nothing without a shared user id.
    void StartSyncing(bool useUnsignedCommands);
    /// While it is true no other sync starts.
    [[nodiscard]] bool Syncing() const { return m_Syncing; }

    // The outcomes of "UIProfileSyncWindow".
    void SyncServer(const std::string& userId, bool useUnsignedCommand);
    void SyncLocal();
    /// The window has closed without a choice, so the next sync asks again.
    void AbandonChoice() { m_Syncing = false; }

    void OnInstanceStart() override;
    void OnPause(bool paused) override;

private:
    void OnMetadata(const GetSharedProfileMetaCommand& command);
    void OnProfile(const LoadSharedProfileCommand& command);
    void ConfirmAfterLoading(const std::string& profile);
    void ConfirmDownload(const std::string& profile);
    void ShowReloadWindow();

    bool m_Syncing = false;
};
