/*
 * Looks on the server for a profile of the player's shared identity and settles, alone or by
 * asking him, which copy the game goes on with. StartSyncing() fetches the metadata; OnMetadata()
 * ends the round, opens a window or starts the download, which OnProfile() writes to the
 * replacement file and ConfirmDownload() reports. m_Syncing spans the round, including the time a
 * window is open. StartSyncing() does nothing while it is set, SyncServer() and SyncLocal() do
 * nothing while it is not, so a path that ends the round has to clear it.
 */
#include "game/core/save/PlayerProfileSyncManager.h"

#include "engine/scene/Fields.h"
#include "game/content/LocMan.h"
#include "game/core/GameManager.h"
#include "game/core/commands/ProfileCommands.h"
#include "game/core/commands/ServerCommandTransport.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/core/save/JSONStorage.h"
#include "game/core/save/StorageController.h"
#include "game/gui/dialogs/UIInfoWindowContext.h"
#include "game/gui/dialogs/UIProfileSyncWindowContext.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/tutorial/engine/TutorialManager.h"

REGISTER_CLASS(PlayerProfileSyncManager);

namespace
{
constexpr int kLastBeginnerLevel = 2;

// Decides whether the player is asked before his profile gives way. With a stored profile, level 3
// is progress by itself; level 2 counts only once the first tutorial is completed.
bool HasRealProgress()
{
    return GameManager::Instance()->GetStorageController()->DoesProfileExist() &&
           (TutorialManager::Instance()->IsFirstTutorialCompleted() ||
            PlayerProfileManager::Instance()->PlayerLevel() > kLastBeginnerLevel);
}

void Interrupt(std::string windowName, Any context)
{
    // The tutorial goes first, so that it is no longer active when the window opens.
    TutorialManager::Instance()->DiscardActiveTutorial();
    WindowsManager::Instance()->OpenWindow(std::move(windowName), std::move(context), true, false);
}
} // namespace

void PlayerProfileSyncManager::OnInstanceStart()
{
    // Tried at once and again whenever either id changes, because on a new device the ids may
    // arrive only after the start.
    const auto start = [this] { StartSyncing(false); };
    start();
    PlayerProfileManager::Instance()->UserIdChange.Add(this, start);
    PlayerProfileManager::Instance()->SharedUserIdChange.Add(this, start);
}

void PlayerProfileSyncManager::OnPause(bool paused)
{
    if (!paused)
        StartSyncing(false);
}

void PlayerProfileSyncManager::StartSyncing(bool useUnsignedCommands)
{
    // Only the unsigned question hears of the player's own copy on the server, which a profile begun afresh after
    // damage waits for.
    const Ref<StorageController> storage = GameManager::Instance()->GetStorageController();
    useUnsignedCommands = useUnsignedCommands || (storage && storage->UploadsHeld());
    // Both questions need the shared id, but only the signed one needs the player's own. Returning
    // is enough, as a change of either id calls this again.
    if (m_Syncing || PlayerProfileManager::SharedUserId().empty() ||
        (!useUnsignedCommands && PlayerProfileManager::UserId().empty()))
        return;
    // Set before the command is queued, so that a resume or an id change in the meantime starts no
    // second round.
    m_Syncing = true;
    using Command = Ptr<GetSharedProfileMetaCommand>;
    // The explicit Command() gives both branches one type. The two answers share a handler, which
    // tells them apart by Signed().
    const Command command = useUnsignedCommands ? Command(Make<GetSharedProfileMetaUnsignedCommand>())
                                                : Make<GetSharedProfileMetaCommand>();
    ServerCommandTransport::Instance()->EnqueueCommand(command, this, &PlayerProfileSyncManager::OnMetadata);
}

void PlayerProfileSyncManager::OnMetadata(const GetSharedProfileMetaCommand& command)
{
    // Of several profiles only the first is used. When the window opens, the round stays open for
    // SyncServer() or SyncLocal() to carry on.
    if (command.ProfileMetadatas().empty())
    {
        m_Syncing = false;
        // The list is also empty when no answer came, so held uploads are released only after a
        // real answer, and only to the unsigned question.
        if (const Ref<StorageController> storage = GameManager::Instance()->GetStorageController();
            storage && command.Answered() && !command.Signed())
            storage->ReleaseUploads();
    }
    else if (HasRealProgress())
        Interrupt("UIProfileSyncWindow", UIProfileSyncWindowContext{command.ProfileMetadatas().front()});
    else
        SyncServer(command.ProfileMetadatas().front().UserId, !command.Signed());
}

void PlayerProfileSyncManager::SyncServer(const std::string& userId, bool useUnsignedCommand)
{
    // A choice that arrives after the round has ended is ignored.
    if (!m_Syncing)
        return;
    using Command = Ptr<LoadSharedProfileCommand>;
    const Command command = useUnsignedCommand ? Command(Make<LoadSharedProfileUnsignedCommand>(userId))
                                               : Make<LoadSharedProfileCommand>(userId);
    ServerCommandTransport::Instance()->EnqueueCommand(command, this, &PlayerProfileSyncManager::OnProfile);
}

void PlayerProfileSyncManager::SyncLocal()
{
    if (!m_Syncing)
        return;
    // The player has chosen this profile over the server's copy.
    GameManager::Instance()->GetStorageController()->ReleaseUploads();
    // The round ends with this command whatever its result, since the callback does not look at
    // it.
    ServerCommandTransport::Instance()->EnqueueCommand(Make<SyncProfileCommand>(), this, [this] { m_Syncing = false; });
}

void PlayerProfileSyncManager::OnProfile(const LoadSharedProfileCommand& command)
{
    // This refers to a string inside the command, so the callbacks that run later capture a copy
    // of it.
    const std::string& profile = command.ProfileJsonString();
    const auto write = [&] {
        IOUtils::WriteAllTextViaTmpFile(StorageController::ProfileReplacementFilename(), profile);
    };
    // An empty profile or a failed write ends the round, and a later StartSyncing() can try again.
    // During loading the confirmation waits for Started.
    if (profile.empty() || !Guarded(*this, write))
        m_Syncing = false;
    else if (GameManager::Instance()->IsInitialized())
        ConfirmDownload(profile);
    else
        GameManager::Instance()->Started.Add(this, [this, profile] { ConfirmAfterLoading(profile); });
}

// Confirms at once if signed commands can be sent or if the replacement file still waits for a
// restart. Otherwise the confirmation is held until the user id arrives.
void PlayerProfileSyncManager::ConfirmAfterLoading(const std::string& profile)
{
    // A new device may still be waiting for its identity. Unconfirmed, the same profile would be offered to it again.
    if (PlayerProfileManager::HasCredentials() ||
        GameManager::Instance()->GetStorageController()->DoesProfileReplacementExist())
        ConfirmDownload(profile);
    else
        PlayerProfileManager::Instance()->UserIdChange.Add(this, [this, profile] { ConfirmDownload(profile); });
}

void PlayerProfileSyncManager::ConfirmDownload(const std::string& profile)
{
    const auto onAnswer = [this, profile](const SyncProfileCommand& command) {
        StorageController& storage = *GameManager::Instance()->GetStorageController();
        // A download that came early in the loading is the running profile already. One that still waits would
        // silently replace whatever is played from now on, so it takes a restart whatever the server has answered.
        m_Syncing = storage.DoesProfileReplacementExist();
        // With no replacement file waiting there is nothing to restart for, and the round is
        // already over.
        if (!m_Syncing)
            return;
        // Passes the downloaded text, because the running profile is the one about to be replaced.
        if (command.Succeded())
            storage.SendProfileToServer(true, profile);
        // Comes after the send above. From here to the restart, the progress of the outgoing
        // profile must not go up over the downloaded one.
        storage.SetAllowSendProfileFlag(false);
        ShowReloadWindow();
    };
    ServerCommandTransport::Instance()->EnqueueCommand(Make<SyncProfileCommand>(), this, onAnswer);
}

void PlayerProfileSyncManager::ShowReloadWindow()
{
    // The round ends only when this runs, so no new one begins while the window is open. It is the
    // window's close action; the button's own action does nothing.
    const Action restart = Bind(this, [this] {
        m_Syncing = false;
        GameManager::Instance()->ClearProfile();
    });
    Interrupt("UIInfoServiceWindow", UIInfoWindowContext{.m_Message = LocMan::GetStr("reload_warning"),
                                                         .m_ButtonAction = [] {},
                                                         .m_CloseAction = restart,
                                                         .m_ButtonText = LocMan::GetStr("Notification_Btn_Ok")});
}
