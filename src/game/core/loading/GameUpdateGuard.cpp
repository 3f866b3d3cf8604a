/*
 * Compares the running version with versions kept in the preferences and holds the answers for the
 * rest of the run. The first instance registers itself, survives scene changes and does the
 * comparison once, while a later one removes itself. One key is rewritten at once, another only
 * after the game has initialized.
 */
#include "game/core/loading/GameUpdateGuard.h"

#include "base/Statics.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Fields.h"
#include "game/content/ClientBundle.h"
#include "game/core/GameManager.h"

REGISTER_CLASS(GameUpdateGuard);

namespace
{
constexpr const char* PlayerPrefsLastOpenedVersionKey = "guc_LastOpenedVersion";
constexpr const char* PlayerPrefsLastGameStartVersionKey = "guc_LastGameInitializationVersion";
constexpr const char* PlayerPrefsPreviousVersionKey = "guc_PreviousVersion";

// The version is taken by value because the routine goes on after WhenCreated has returned.
Routine NoteFirstCompleteStart(std::string version)
{
    co_await WaitUntil([] { return GameManager::Instance() && GameManager::Instance()->IsInitialized(); });
    Preferences::SetString(PlayerPrefsLastGameStartVersionKey, version);
    Preferences::Save();
}
} // namespace

Ref<GameUpdateGuard> GameUpdateGuard::Instance()
{
    return Static<Ref<GameUpdateGuard>>();
}

void GameUpdateGuard::WhenCreated()
{
    if (Instance())
    {
        DestroyComponent();
        return;
    }
    Static<Ref<GameUpdateGuard>>() = this;
    GetSceneObject().KeepAcrossScenes();

    const std::string current = ClientBundle::GetVersion();
    const std::string lastOpened = Preferences::GetString(PlayerPrefsLastOpenedVersionKey);
    m_FirstRunAfterUpdateOrInstall = lastOpened != current;
    m_FirstInitializationAfterUpdateOrInstall = Preferences::GetString(PlayerPrefsLastGameStartVersionKey) != current;
    // Runs of the same version leave this key alone: after going from 1.0 to 1.1, every further
    // run of 1.1 still reads 1.0. It must come before the last opened version is overwritten.
    if (m_FirstRunAfterUpdateOrInstall)
        Preferences::SetString(PlayerPrefsPreviousVersionKey, lastOpened);
    m_PreviousKnownVersion = Preferences::GetString(PlayerPrefsPreviousVersionKey);
    Preferences::SetString(PlayerPrefsLastOpenedVersionKey, current);
    Preferences::Save();
    StartRoutine(NoteFirstCompleteStart(current));
}
