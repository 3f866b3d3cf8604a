#pragma once

#include "base/Dates.h"
#include "base/Value.h"
#include "game/common/ids/LocationIds.h"
#include "game/core/BaseManager.h"

#include <memory>
#include <optional>
#include <vector>

class BridgeContainer;
class BuildingZoneViewPool;
class Camera;
class CityCameraController;
class CityMapContainer;
class CityMapSprite;
class CityScreen;
class CraftController;
class ForestContainer;
class GameGrid;
class GlobalParameters;
class InputController;
class MapBuildingContainer;
class MapCameraController;
class MapQuarterContainer;
class MineContainer;
class Preloader;
class QuarterViewPool;
class RouteContainer;
class StorageController;
class WaterCirclePool;
struct GameConfig;
struct LocationProfile;

enum class MainCameraMode
{
    Map = 0,
    City = 1
};

/// The root of the game level. It starts the level, keeps the registry of managers and what the whole level shares,
/// and passes on pause, resume and quit. Every way out of a level loads the first scene again.
class GameManager final : public Component
{
public:
    static void Describe(Fields<GameManager>& fields);
    GameManager();
    ~GameManager() override;

    [[nodiscard]] static Ref<GameManager> Instance();

    /// The map being played.
    [[nodiscard]] static int LocationItemId();
    [[nodiscard]] static bool IsOnMainMap() { return LocationItemId() == LocationIds::kMainMap; }
    /// The map that the next start loads; 0 before the first.
    [[nodiscard]] static int LoadingLocationItemId();
    [[nodiscard]] static const LocationProfile* Locationprofile();
    [[nodiscard]] static bool RestoreSuccessFlag();

    /// Once, when the loading screen has gone and the player may act.
    Event<> Started;
    Event<MainCameraMode> OnMainCameraModeChange;
    Event<> ServerFlagsObjectChangeEvent;

    /// By exact class. Most callers want T::Instance().
    template <class T>
    [[nodiscard]] Ref<T> GetManager() const
    {
        return static_cast<T*>(GetManager(typeid(T)).Get());
    }
    [[nodiscard]] Ref<BaseManager> GetManager(const std::type_info& type) const;
    [[nodiscard]] const std::vector<Ref<BaseManager>>& Managers() const { return m_Managers; }

    /// True once every manager has started.
    [[nodiscard]] bool IsInitialized() const { return m_IsInitialized; }
    [[nodiscard]] float InitializingProgress() const { return m_InitializingProgress; }
    [[nodiscard]] const GameConfig& Configuration() const { return *m_Configuration; }

    /// Asks for the profile to be written within a few seconds.
    void Store();
    void StoreImmediate();
    /// Null, and logged, before the profile is read and once a restart is under way.
    [[nodiscard]] Ref<StorageController> GetStorageController() const;
    [[nodiscard]] bool HasStorageController() const { return static_cast<bool>(m_StorageController); }

    /// Switches to another map late in this frame.
    void LoadLocation(int locationItemId);
    /// Deletes the profile and starts the level again.
    void ClearProfile();

    /// The flags of the server's last answer.
    [[nodiscard]] const std::optional<Dictionary>& ServerFlagsObject() const { return m_ServerFlagsObject; }
    void SetServerFlagsObject(std::optional<Dictionary> flagsObject);
    [[nodiscard]] const std::string& ClientBundleVersion();
    /// The newest version that the server has announced.
    [[nodiscard]] const std::string& ServerBundleVersion() const { return m_ServerBundleVersion; }
    void SetServerBundleVersion(std::string version) { m_ServerBundleVersion = std::move(version); }

    [[nodiscard]] MainCameraMode GetMainCameraMode() const { return m_MainCameraMode; }
    [[nodiscard]] Ref<Camera> MainCamera() const;
    /// Null when the city is locked or a city screen is open already.
    Ref<CityScreen> ShowCityScreen(Ref<CityMapSprite> city);
    void HideCityScreen();
    void RefreshMapObjects();

    [[nodiscard]] Ref<CraftController> GetCraftController() const { return m_CraftController; }
    [[nodiscard]] Ref<WaterCirclePool> GetWaterCirclesPool() const { return m_waterCirclesPool; }
    [[nodiscard]] Ref<BuildingZoneViewPool> GetBuildingZoneViewPool() const { return m_BuildingZoneViewPool; }
    [[nodiscard]] Ref<QuarterViewPool> GetQuarterViewPool() const { return m_QuarterViewPool; }

    // The level's fixtures, set by its scene. A level for tests may leave any of them out.
    Ptr<GlobalParameters> m_globalParameters;
    Ref<GameGrid> m_gameGrid;
    Ref<InputController> m_inputController;
    Ref<ForestContainer> m_forestContainer;
    Ref<MineContainer> m_mineContainer;
    Ref<CityMapContainer> m_cityMapContainer;
    Ref<RouteContainer> m_routeContainer;
    Ref<BridgeContainer> m_BridgeContainer;
    Ref<MapBuildingContainer> m_MapBuildingContainer;
    Ref<MapQuarterContainer> m_MapQuarterContainer;
    Ref<MapCameraController> m_MapCamera;
    Ref<CityCameraController> m_CityCamera;

private:
    /// What one start of the level hands to the next.
    struct Carried
    {
        Ref<GameManager> Instance;
        int LoadingLocationItemId = 0;
        int LocationItemId = 0;
        const LocationProfile* Locationprofile = nullptr;
        bool BackupUseFlag = false;
        int BackupUseCount = 0;
        bool FreshStartAfterDamage = false;
        /// The next start begins without a profile after the player's own was lost.
        bool HoldUploadsOfFreshProfile = false;
        bool RestoreSuccessFlag = false;
    };

    void WhenCreated() override;
    void WhenFirstRun() override;
    void EachFrame() override;
    void EachLateFrame() override;
    void WhenPaused(bool paused) override;
    void WhenQuitting() override;
    void WhenLowOnMemory() override { ReceivedMemoryWarning(); }

    // GameManagerStartUp.cpp
    Routine Init();
    void RegisterManagers();
    Routine InitManagers();
    void SetCommonParameters();
    Routine SetupMapObjects();
    void ApplyLocationBackground();
    Routine FetchMissingProfile();
    /// False when the level has to start again.
    [[nodiscard]] bool RestoreStoredProfile();
    void StartManagers();
    Routine OpenGame();
    void SetInitializingProgress(float progress);

    void ReloadLevel(int locationItemId);
    void SwitchLocation(int locationItemId);
    void SendResumeCommands();
    void CheckBundleVersion();
    void CountDownRatePrompt();
    void ReceivedMemoryWarning();
    void SetMainCameraMode(MainCameraMode mode);

    static constexpr int BACKUP_USE_LIMIT = 1;
    static constexpr std::chrono::seconds MEMORY_WARNING_HANDLER_COOLDOWN{10};
    static constexpr float CHECK_BUNDLE_VERSION_START_DELAY = 3;
    static constexpr float CHECK_BUNDLE_VERSION_INTERVAL = 180;

    std::vector<Ref<BaseManager>> m_Managers;
    std::unique_ptr<GameConfig> m_Configuration;
    Ptr<StorageController> m_StorageController;
    Ptr<CraftController> m_CraftController;
    Ptr<WaterCirclePool> m_waterCirclesPool;
    Ptr<BuildingZoneViewPool> m_BuildingZoneViewPool;
    Ptr<QuarterViewPool> m_QuarterViewPool;
    Ref<Preloader> m_Preloader;
    std::vector<Ref<SceneObject>> m_LoadableObjects;

    std::optional<Dictionary> m_ServerFlagsObject;
    std::string m_ClientBundleVersion;
    std::string m_ServerBundleVersion;
    MainCameraMode m_MainCameraMode = MainCameraMode::Map;
    bool m_IsInitialized = false;
    float m_InitializingProgress = 0;
    std::optional<int> m_NeedLoadLocationItemId;
    /// Seconds until the player is asked to rate the game; none while the prompt is not armed.
    std::optional<float> m_FeedbackWindowTimer;
    DateTime m_LastMemoryWarningHandleTime = Dates::kMin;
    float m_NextCheckBundleVersionTime = 0;
};
