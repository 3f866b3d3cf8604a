// One start of the game level, from the empty scene root to the player's first tap.

#include "game/core/GameManager.h"

#include "base/Statics.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "game/automation/TestRun.h"
#include "game/content/DynamicContentProvider.h"
#include "game/content/GameConfig.h"
#include "game/content/ServerLocalizationUpdater.h"
#include "game/content/device/RunOptions.h"
#include "game/content/device/UIScaler.h"
#include "game/content/profiles/LocationProfileData.h"
#include "game/core/Managers.h"
#include "game/core/loading/Preloader.h"
#include "game/core/save/PlayerProfileSyncManager.h"
#include "game/core/save/StorageController.h"
#include "game/gui/GUIManager.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/presentation/camera/MapCameraController.h"
#include "game/presentation/city/CityViewPools.h"
#include "game/presentation/map/containers/ForestContainer.h"
#include "game/presentation/map/containers/MapContainers.h"
#include "game/presentation/map/containers/MineContainer.h"
#include "game/presentation/scenery/WaterCircle.h"
#include "game/services/RIDuzVideoAdsManager.h"
#include "game/social/FacebookManager.h"
#include "toolkit/sprites/SpriteCollection.h"

#include <functional>

namespace
{
constexpr int kFramesPerSecond = 30;
constexpr float kProfileSyncPatience = 10;

/// The manager of exactly that class: the one in the scene, else one from its template, else a bare one.
Ref<BaseManager> FindOrCreate(const ManagerKind& kind, const std::vector<Ref<BaseManager>>& inScene)
{
    const auto among = [&](const std::vector<Ref<BaseManager>>& managers) -> Ref<BaseManager> {
        const auto found = std::ranges::find(managers, ClassNameOf(kind.type), &BaseManager::ClassName);
        return found == managers.end() ? nullptr : *found;
    };
    if (const auto manager = among(inScene))
        return manager;

    const std::string& name = ClassNameOf(kind.type);
    const auto original = DynamicContentProvider::Load<SceneObject>("Prefabs/Managers/" + name);
    if (!original)
        return kind.addTo(*SceneObject::Create(name));
    const auto object = Instantiate(original);
    object->SetName(name);
    return among(object->GetComponents<BaseManager>());
}

/// A level without a container of some kind goes without those objects.
template <class Container>
void CreateWith(const Ref<Container>& container, void (Container::*create)(int), int instanceItemId)
{
    if (container)
        ((*container).*create)(instanceItemId);
}
} // namespace

Routine GameManager::Init()
{
    if (m_IsInitialized)
    {
        Log::Error("!!! Reinit GameManager !!!");
        co_return;
    }
    Log::Info("GameManager: initting");
    Carried& carried = Static<Carried>();
    if (carried.LoadingLocationItemId == 0)
        carried.LoadingLocationItemId = LocationIds::kMainMap;
    carried.LocationItemId = carried.LoadingLocationItemId;
    m_Preloader = Scenes::Find<Preloader>();
    SetInitializingProgress(0.05f);
    Log::Info("GameManager::Configuration initialized: {0}", Configuration().ToString());

    RegisterManagers();
    co_await InitManagers();
    SetCommonParameters();
    GUIManager::Instance()->LockAllInput();
    co_await SetupMapObjects();

    m_StorageController = Make<StorageController>(LocationItemId());
    m_StorageController->Init();
    SetInitializingProgress(0.8f);
    co_await EndOfFrame();

    ApplyLocationBackground();
    SetInitializingProgress(0.9f);
    co_await EndOfFrame();

    co_await FetchMissingProfile();
    if (!RestoreStoredProfile())
        co_return;
    StartManagers();
    m_IsInitialized = true;
    SetInitializingProgress(0.97f);
    co_await EndOfFrame();

    co_await OpenGame();
}

void GameManager::SetInitializingProgress(float progress)
{
    m_InitializingProgress = progress;
    if (m_Preloader)
        m_Preloader->UpdateProgress(progress);
}

void GameManager::RegisterManagers()
{
    const auto inScene = Scenes::FindAll<BaseManager>();
    for (const ManagerKind& kind : ManagerLists::RegistrationOrder())
    {
        if (const auto manager = FindOrCreate(kind, inScene))
            m_Managers.push_back(manager);
        else
            Log::Error("Cannot register manager type = " + ClassNameOf(kind.type));
    }
}

Routine GameManager::InitManagers()
{
    // Unguarded on purpose: a game with a manager that is half set up must not go on to write the profile.
    for (const auto& manager : m_Managers)
    {
        manager->Init();
        SetInitializingProgress(m_InitializingProgress + 0.25f / static_cast<float>(m_Managers.size()));
        co_await EndOfFrame();
    }
}

void GameManager::SetCommonParameters()
{
    SpriteCollection::SetCurrentPlatform(Quality::Current() == Quality::QualityType::HD ? "2x" : "1x");
    SceneObject::Create("Localization Updater")->AddComponent<ServerLocalizationUpdater>();
    m_BuildingZoneViewPool = Make<BuildingZoneViewPool>();
    m_QuarterViewPool = Make<QuarterViewPool>();
    m_NextCheckBundleVersionTime = Time::RealTime() + CHECK_BUNDLE_VERSION_START_DELAY;
    m_waterCirclesPool = Make<WaterCirclePool>();
}

Routine GameManager::SetupMapObjects()
{
    if (!m_MapQuarterContainer)
        m_MapQuarterContainer = Scenes::Find<MapQuarterContainer>();
    // One kind a frame. Cities come before routes, and find only the routes that exist already.
    const int location = LocationItemId();
    const std::array<std::function<void()>, 7> steps{
        [&] { CreateWith(m_forestContainer, &ForestContainer::CreateAllForest, location); },
        [&] { CreateWith(m_mineContainer, &MineContainer::CreateMines, location); },
        [&] { CreateWith(m_cityMapContainer, &CityMapContainer::CreateCities, location); },
        [&] { CreateWith(m_routeContainer, &RouteContainer::CreateRoutes, location); },
        [&] { CreateWith(m_BridgeContainer, &BridgeContainer::CreateBridges, location); },
        [&] { CreateWith(m_MapBuildingContainer, &MapBuildingContainer::CreateBuildings, location); },
        [&] { CreateWith(m_MapQuarterContainer, &MapQuarterContainer::CreateMapQuarters, location); },
    };
    for (const auto& step : steps)
    {
        step();
        SetInitializingProgress(m_InitializingProgress + 0.5f / steps.size());
        co_await EndOfFrame();
    }
}

void GameManager::ApplyLocationBackground()
{
    const auto table = DynamicContentProvider::Load<LocationProfileData>(LocationProfileData::kPath);
    if (!table)
    {
        Log::Error("LocationProfileData is null");
        return;
    }
    const LocationProfile* profile = table->FindOrDefault(LocationItemId());
    if (!profile)
    {
        Log::Error("LocationProfile is null for locationItemId = {}", LocationItemId());
        return;
    }

    Static<Carried>().Locationprofile = profile;
    if (m_MapCamera)
    {
        m_MapCamera->SetHardRestrictionBounds(profile->m_CameraBounds);
        if (profile->m_CameraStartPosition != Vec2(0))
            m_MapCamera->HardUpdateCameraPosition(profile->m_CameraStartPosition);
        m_MapCamera->ShowAtStart(profile->m_CameraStartView);
    }
    for (const std::string& name : profile->m_AdditionalLoadableObjects)
        if (const auto original = DynamicContentProvider::Load<SceneObject>("Prefabs/" + name))
            m_LoadableObjects.push_back(Instantiate(original));
}

Routine GameManager::FetchMissingProfile()
{
    if (m_StorageController->DoesProfileExist() || m_StorageController->DoesProfileReplacementExist())
        co_return;
    Log::Info("Running profile syncing during loading since there is no profile on the device");
    const auto sync = PlayerProfileSyncManager::Instance();
    sync->StartSyncing(true);
    for (float waited = 0; sync->Syncing() && waited < kProfileSyncPatience; waited += Time::DeltaTime())
        co_await NextFrame();
}

bool GameManager::RestoreStoredProfile()
{
    Log::Info("GameManager: initting storageControllers.");
    Carried& carried = Static<Carried>();
    bool fromBackup = false;
    bool fromServer = false;
    carried.RestoreSuccessFlag = Guarded(*this, [&] {
        if (std::exchange(carried.BackupUseFlag, false))
        {
            fromBackup = true;
            ++carried.BackupUseCount;
            m_StorageController->ReplaceProfileWithBackup();
        }
        fromServer = m_StorageController->ReplaceProfileWithReplacement();
        m_StorageController->Restore();
    });
    if (carried.RestoreSuccessFlag)
    {
        // A new profile in place of a lost one must not replace the player's copy on the server.
        if (std::exchange(carried.HoldUploadsOfFreshProfile, false) && !fromServer)
            m_StorageController->HoldUploads();
        // A backup that cannot be written, as on a full disk, is no reason to give up a good profile for an older one.
        Guarded(*this, [&] { m_StorageController->CreateBackup(); });
        return true;
    }

    if (IsOnMainMap() && carried.BackupUseCount >= BACKUP_USE_LIMIT)
    {
        // Nothing is left to restore from. The player starts afresh, as a new one does, with the damaged files kept for
        // a report; once in a run, so that a profile from the server that fails as well cannot reload the level
        // forever.
        if (std::exchange(carried.FreshStartAfterDamage, true) ||
            !m_StorageController->SetDamagedProfileAside(fromBackup))
            return true;
        Log::Error("Starting afresh: the profile and its backup cannot be read");
        carried.HoldUploadsOfFreshProfile = true;
        ReloadLevel(LocationIds::kMainMap);
        return false;
    }
    m_StorageController->CreateBadProfileCopy(fromBackup);
    if (IsOnMainMap())
    {
        Log::Error("Loading from backup");
        carried.BackupUseFlag = true;
    }
    ReloadLevel(LocationIds::kMainMap);
    return false;
}

void GameManager::StartManagers()
{
    Log::Info("GameManager: initting managers.");
    for (const auto& manager : m_Managers)
        if (!Guarded(*manager, [&] { manager->OnInstanceStart(); }))
            Log::Error("GameManager: failed to initialize: " + manager->ClassName());
}

Routine GameManager::OpenGame()
{
    if (const Ref<UIScaler> scaler = UIScaler::Instance())
        scaler->ApplyScaling();
    // Only now, so that loading is not slowed to one manager per paced frame.
    Application::SetTargetFrameRate(kFramesPerSecond);
    if (m_Preloader)
    {
        co_await Seconds(1);
        m_Preloader->HidePreloader();
    }
    GUIManager::Instance()->UnlockAllInput();
    WindowsManager::Instance()->StartProcessingWindows();
    SendResumeCommands();
    Started.RaiseGuarded();
    TestRun::OnGameStarted();
    // The switch of the share panel decides, at every start, whether the player shares.
    FacebookManager::Instance()->SetPlayerSharingEnabled(Preferences::GetInt("PlayerSharingEnabled", 0) == 1);
    RIDuzVideoAdsManager::GetInstance()->OnGameStarted();
    Log::Info("GameManager: done initting. isInitted:{0}", m_IsInitialized ? "True" : "False");
}
