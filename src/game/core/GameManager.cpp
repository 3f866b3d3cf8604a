/*
 * Drives a level from its root: it looks up managers by type, saves the profile, switches between
 * locations and runs the periodic prompts. The per-frame, pause and quit handlers do nothing until
 * m_IsInitialized is set. Changing location is a full reload: a request is noted, carried out in
 * the late frame after the storage update, and passed to the next level through the static
 * Carried, which outlives this object. Saving must come before the reload, because the reload lets
 * go of the storage controller.
 */
#include "game/core/GameManager.h"

#include "base/Statics.h"
#include "base/Version.h"
#include "engine/assets/Assets.h"
#include "engine/platform/Application.h"
#include "engine/platform/WallClock.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "game/common/ToolsPlatform.h"
#include "game/content/ClientBundle.h"
#include "game/content/GameConfig.h"
#include "game/content/GlobalParameters.h"
#include "game/content/LocMan.h"
#include "game/core/commands/GameCommands.h"
#include "game/core/commands/ServerCommandTransport.h"
#include "game/core/commands/SocialCommands.h"
#include "game/core/save/StorageController.h"
#include "game/economy/drops/DropManager.h"
#include "game/fleet/workshop/CraftController.h"
#include "game/gui/dialogs/UIActionWindowContext.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/locations/Location.h"
#include "game/locations/LocationManager.h"
#include "game/presentation/camera/InputController.h"
#include "game/presentation/camera/MapCameraController.h"
#include "game/presentation/city/CityCameraController.h"
#include "game/presentation/map/containers/ForestContainer.h"
#include "game/presentation/map/containers/MapContainers.h"
#include "game/presentation/map/containers/MineContainer.h"
#include "game/services/FyberManager.h"
#include "game/social/FacebookMineAdminManager.h"
#include "game/social/GiftManager.h"
#include "game/tutorial/engine/TutorialManager.h"
#include "game/world/grid/GameGrid.h"
#include "toolkit/tweens/Tween.h"

REGISTER_CLASS(GameManager);

namespace
{
constexpr const char* kFirstScene = "PreloaderScene";

// False when either text does not parse, so a missing or malformed server version does not bring
// up the update window.
bool IsNewer(const std::string& version, const std::string& than)
{
    const auto newer = Version::Parse(version), older = Version::Parse(than);
    return newer && older && *older < *newer;
}
} // namespace

void GameManager::Describe(Fields<GameManager>& fields)
{
    fields.Optional("m_globalParameters", &GameManager::m_globalParameters);
    fields.Optional("m_gameGrid", &GameManager::m_gameGrid);
    fields.Optional("m_forestContainer", &GameManager::m_forestContainer);
    fields.Optional("m_mineContainer", &GameManager::m_mineContainer);
    fields.Optional("m_cityMapContainer", &GameManager::m_cityMapContainer);
    fields.Optional("m_routeContainer", &GameManager::m_routeContainer);
    fields.Optional("m_BridgeContainer", &GameManager::m_BridgeContainer);
    fields.Optional("m_MapBuildingContainer", &GameManager::m_MapBuildingContainer);
    fields.Optional("m_MapQuarterContainer", &GameManager::m_MapQuarterContainer);
    fields.Optional("m_inputController", &GameManager::m_inputController);
    fields.Optional("m_MapCamera", &GameManager::m_MapCamera);
    fields.Optional("m_CityCamera", &GameManager::m_CityCamera);
    fields.Message("ReceivedMemoryWarning", &GameManager::ReceivedMemoryWarning);
}

GameManager::GameManager()
    : m_Configuration(std::make_unique<GameConfig>(GameConfig::GetGoogleReleaseConfig())),
      m_CraftController(Make<CraftController>())
{}

GameManager::~GameManager() = default;

Ref<GameManager> GameManager::Instance()
{
    return Static<Carried>().Instance;
}

int GameManager::LocationItemId()
{
    return Static<Carried>().LocationItemId;
}

int GameManager::LoadingLocationItemId()
{
    return Static<Carried>().LoadingLocationItemId;
}

const LocationProfile* GameManager::Locationprofile()
{
    return Static<Carried>().Locationprofile;
}

bool GameManager::RestoreSuccessFlag()
{
    return Static<Carried>().RestoreSuccessFlag;
}

Ref<BaseManager> detail::FindRegisteredManager(const std::type_info& type)
{
    // Before the root is created there is nothing to search, and the caller gets null without an
    // error in the log.
    const auto root = GameManager::Instance();
    return root ? root->GetManager(type) : nullptr;
}

Ref<BaseManager> GameManager::GetManager(const std::type_info& type) const
{
    // Matches the exact type, not a base of it, which is what lets Manager::Instance() cast the
    // result without a check. Managers that are already gone are skipped.
    for (const auto& manager : m_Managers)
        if (const BaseManager* candidate = manager.Get(); candidate && typeid(*candidate) == type)
            return manager;
    Log::Error("Cannot find manager type = " + ClassNameOf(type));
    return nullptr;
}

void GameManager::WhenCreated()
{
    Static<Carried>().Instance = this;
}

void GameManager::WhenFirstRun()
{
    // Not at creation: the rest of the level must have been created before the first manager is initialised.
    StartRoutine(Init());
}

void GameManager::EachFrame()
{
    // An active tutorial holds up both the version check and the countdown of the rate prompt,
    // which goes on from where it stood.
    if (!m_IsInitialized || TutorialManager::Instance()->ActiveTutorial())
        return;
    CheckBundleVersion();
    CountDownRatePrompt();
}

void GameManager::EachLateFrame()
{
    if (!m_IsInitialized)
        return;
    // Comes before the switch below, which clears the controller.
    if (m_StorageController)
        m_StorageController->LateUpdate();
    // The request is cleared before it is acted on, so a refused location is reported once and not
    // again in every frame.
    if (const auto requested = std::exchange(m_NeedLoadLocationItemId, std::nullopt))
        SwitchLocation(*requested);
}

void GameManager::WhenPaused(bool paused)
{
    if (!m_IsInitialized)
        return;
    // One manager's failure must not cost the player the store below.
    for (const auto& manager : m_Managers)
        Guarded(*manager, [&] { manager->OnPause(paused); });

    if (paused)
    {
        // Drops are collected before the store so that they are part of what is saved. A failure
        // here is contained, since the store must still happen.
        if (DropManager::Instance()->AutocollectEnabled())
            Guarded(*this, [] { DropManager::Instance()->CollectRegisteredDrop(); });
        StoreImmediate();
        return;
    }
    SendResumeCommands();
    // Resuming can put the check off but not bring it nearer. If the delay were 10 seconds, a
    // check due in 5 would move to 10, and one due in 60 would stay.
    m_NextCheckBundleVersionTime =
        std::max(m_NextCheckBundleVersionTime, Time::RealTime() + CHECK_BUNDLE_VERSION_START_DELAY);
    if (m_StorageController)
        m_StorageController->SendProfileToServer(true);
}

void GameManager::WhenQuitting()
{
    if (!m_IsInitialized)
        return;
    // Unlike on pause, drops are collected whatever the autocollect setting, as there is no later
    // chance to pick them up in this run.
    Guarded(*this, [] { DropManager::Instance()->CollectRegisteredDrop(); });
    StoreImmediate();
}

void GameManager::ReceivedMemoryWarning()
{
    // Warnings can come in quick succession, and unloading again so soon would cost time for
    // little gain.
    if (WallClock::Now() - m_LastMemoryWarningHandleTime <= MEMORY_WARNING_HANDLER_COOLDOWN)
        return;
    Log::Warning("GameManager RECEIVED LOW MEMORY WARNING!");
    Assets::UnloadUnused();
    m_LastMemoryWarningHandleTime = WallClock::Now();
}

void GameManager::Store()
{
    // There is no controller once a reload has begun, and a store asked for then is silently
    // skipped.
    if (m_StorageController)
        m_StorageController->Store();
}

void GameManager::StoreImmediate()
{
    if (m_StorageController)
        m_StorageController->StoreImmediate();
}

Ref<StorageController> GameManager::GetStorageController() const
{
    // The error is only logged; callers still get the null and have to deal with it.
    if (!m_StorageController)
        Log::Error("GameManager::StorageController::getter: value is null");
    return m_StorageController;
}

void GameManager::LoadLocation(int locationItemId)
{
    // Only noted here, so that the level is not torn down while its objects are still being
    // updated. If several requests come before the late frame, the last one counts.
    m_NeedLoadLocationItemId = locationItemId;
}

void GameManager::SwitchLocation(int locationItemId)
{
    // The main map is open at any time. Any other location must be known to the LocationManager
    // and be in the Working state, or the player stays where he is.
    if (locationItemId != LocationIds::kMainMap)
    {
        const auto location = LocationManager::Instance()->FindLocation(locationItemId);
        if (!location || location->State() != LocationState::Working)
        {
            Log::Error(location ? "Invalid location state" : "Unable to find location");
            return;
        }
    }
    // The order matters: drops go into the profile, the profile is stored, and only then does
    // ReloadLevel drop the controller that does the storing.
    DropManager::Instance()->CollectRegisteredDrop();
    StoreImmediate();
    Tweens::KillAll();
    ReloadLevel(locationItemId);
}

void GameManager::ClearProfile()
{
    // Must come before the reload, which lets go of the controller.
    if (m_StorageController)
        m_StorageController->Clear();
    // The profile that comes next knows nothing of the event map that this one may be on.
    ReloadLevel(LocationIds::kMainMap);
}

void GameManager::ReloadLevel(int locationItemId)
{
    // Kept in static storage because this object goes away with the scene, while the next level
    // has to know which location to load.
    Static<Carried>().LoadingLocationItemId = locationItemId;
    m_StorageController = nullptr; // Nothing that happens in the rest of this frame is stored.
    Tweens::KillAll();
    Scenes::Load(kFirstScene);
}

void GameManager::SetServerFlagsObject(std::optional<Dictionary> flagsObject)
{
    // Set before the event is raised, so that listeners who read the flags see the new ones.
    m_ServerFlagsObject = std::move(flagsObject);
    ServerFlagsObjectChangeEvent();
}

const std::string& GameManager::ClientBundleVersion()
{
    // Read on first use and then kept; an empty result is not kept, so the next call asks again.
    if (m_ClientBundleVersion.empty())
        m_ClientBundleVersion = ClientBundle::GetVersion();
    return m_ClientBundleVersion;
}

// Queues two commands whose answers bring the managers up to date after a pause: locations, video
// offers and the social requests that were accepted meanwhile.
void GameManager::SendResumeCommands()
{
    static constexpr float kRatePromptDelay = 30;
    ServerCommandTransport& transport = *ServerCommandTransport::Instance();
    transport.EnqueueCommand(Make<GameResumeCommand>(), this, [this](const GameResumeCommand& command) {
        LocationManager::Instance()->RefreshLocationsWithServerProfiles(command.LocationServerProfiles());
        FyberManager::Instance()->RefreshOffers(command.VideoOffers());
        // A countdown that is already running is left alone, so pausing and resuming often does
        // not keep pushing the prompt back.
        if (command.ShowFeedbackWindowToUser() && !m_FeedbackWindowTimer)
            m_FeedbackWindowTimer = kRatePromptDelay;
    });
    transport.EnqueueCommand(
        Make<GetAcceptedOutcomeRequestsCommand>(), this, [](const GetAcceptedOutcomeRequestsCommand& command) {
            FacebookMineAdminManager::Instance()->RefreshAcceptedOutcomeRequests(command.MineHelpRequests());
            GiftManager::Instance()->RefreshAcceptedRequests(command.AskRequests());
        });
}

void GameManager::CheckBundleVersion()
{
    if (Time::RealTime() < m_NextCheckBundleVersionTime)
        return;
    // Set before the checks below, so that a round which finds nothing to show also waits the full
    // interval.
    m_NextCheckBundleVersionTime = Time::RealTime() + CHECK_BUNDLE_VERSION_INTERVAL;

    const auto windows = WindowsManager::Instance();
    // One update window at a time: while one is open or queued, no other is added.
    if (!IsNewer(m_ServerBundleVersion, ClientBundleVersion()) || windows->IsWindowExistsOrEqueued("UIActionWindow"))
        return;
    windows->EnqueueWindow(
        "UIActionWindow",
        UIActionWindowContext{.m_WindowTitle = LocMan::GetStr("update_window_title"),
                              .m_ButtonTitle = LocMan::GetStr("update_window_update_button"),
                              .m_Message = LocMan::GetStr("update_window_message"),
                              .m_Action = [link = Configuration().AppStoreLink] { Application::OpenUrl(link); }});
}

// Started by SendResumeCommands with 30 seconds. At zero or above it only counts; below zero it
// waits for a moment with no window open and the camera off the city. If a window closes when the
// timer stands at -5, the prompt comes in that frame.
void GameManager::CountDownRatePrompt()
{
    if (!m_FeedbackWindowTimer)
        return;
    *m_FeedbackWindowTimer -= Time::DeltaTime();
    if (*m_FeedbackWindowTimer >= 0 || WindowsManager::Instance()->ActiveWindow() ||
        m_MainCameraMode == MainCameraMode::City)
        return;
    // Reset first, so the prompt is shown once for each countdown.
    m_FeedbackWindowTimer.reset();
    // The game's own window is the fallback for when the system's cannot be shown.
    if (!Tools::TryShowSystemRateWindow())
        WindowsManager::Instance()->EnqueueWindow("UIRateGameWindow");
}

// Either container may be absent, since the level's data need not name it.
void GameManager::RefreshMapObjects()
{
    if (m_MapBuildingContainer)
        m_MapBuildingContainer->RefreshAllBuildings();
    if (m_mineContainer)
        m_mineContainer->RefreshAllMines();
}
