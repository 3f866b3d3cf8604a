#pragma once

#include "base/OrderedMap.h"
#include "game/common/CounterLock.h"
#include "game/core/BaseManager.h"

#include <array>

class BaseItem;
class Blur;
class BottomHUDView;
class BoxCollider;
class Camera;
class GameCenterTextureController;
class GooglePlayTextureController;
class MapShield;
class Quest;
class ScreenshotHandler;
class SkipTutorialButton;
class Texture;
class TutorialArrowController;
class TutorialButtonController;
class TutorialFocus;
class TutorialMessage;
class UIBaseWindow;
class UIFlyItemView;
class UIHighlightPointer;
class UILeftHud;
class UIRightHud;
class UITooltipCamera;
class UITopHud;
class WinStoreTextureController;
class WwwTextureController;

/// Each is the scene object of the same name.
enum class InterfaceLayer
{
    BottomHudLayer = 0,
    TopHudLayer = 1,
    LeftHudLayer = 2,
    RightHudLayer = 3,
    LowWindowLayer = 4,
    HighWindowLayer = 5,
    TooltipWindowLayer = 6,
    /// Popups and panels that follow a place on the map.
    InfoLayer = 7
};

/// Owns the interface's side of the level: its layers and cameras, the HUD panels, the input locks, the back key and
/// the effects round windows. In a level without an interface whatever the scene would give is null.
class GUIManager final : public Manager<GUIManager>
{
public:
    static constexpr std::string_view PLAYER_PREFS_PURCHASE_CONFIRM_ENABLED = "PURCHASE_CONFIRM_ENABLED";

    static void Describe(Fields<GUIManager>& fields);

    [[nodiscard]] Ref<SceneObject> GetLayer(InterfaceLayer layer) const;
    /// The map's or the city's.
    [[nodiscard]] static Ref<Camera> GameCamera();
    [[nodiscard]] Ref<UITooltipCamera> TooltipCamera() const { return m_TooltipCamera; }

    // The HUD

    [[nodiscard]] Ref<UITopHud> TopHud() const { return m_TopHudPanel; }
    [[nodiscard]] Ref<BottomHUDView> BottomHudPanel() const { return m_BottomHudPanel; }
    [[nodiscard]] Ref<UILeftHud> LeftHud() const { return m_LeftHudPanel; }
    [[nodiscard]] Ref<UIRightHud> RightHud() const { return m_RightHudPanel; }
    void CreateHud();
    void DestroyHud();
    // Each sends "ForceShowHud" or "ForceHideHud" to the panel's root.
    void SetTopHudVisibility(bool visible);
    void SetBottomHudVisibility(bool visible);
    void SetLeftHudVisibility(bool visible);
    void SetRightHudVisibility(bool visible);
    /// Folds the list of resources under the top bar and the settings drawer; whether one of them was open.
    bool FoldHudPanels();
    void ShowHud() { SetHudVisibility(true); }
    void HideHud() { SetHudVisibility(false); }

    void RegisterDropCollectionPoint(std::string key, Ref<SceneObject> point);
    /// Where on the HUD a collected thing flies; the top HUD itself when it has no point of its own.
    [[nodiscard]] Ref<SceneObject> GetDropCollectionPoint(const std::string& key) const;
    [[nodiscard]] Ref<SceneObject> GetDropCollectionPoint(const BaseItem* item) const;

    // The tutorial's overlay

    [[nodiscard]] Ref<SkipTutorialButton> SkipButton() const { return m_SkipButton; }
    [[nodiscard]] Ref<TutorialButtonController> TutorialButton() const { return m_TutorialButton; }
    [[nodiscard]] Ref<TutorialArrowController> TutorialArrow() const { return m_TutorialArrow; }
    [[nodiscard]] Ref<TutorialMessage> GetTutorialMessage() const { return m_TutorialMessage; }
    [[nodiscard]] Ref<TutorialFocus> GetTutorialFocus() const { return m_TutorialFocus; }

    // Loaders of pictures from the web

    [[nodiscard]] Ref<WwwTextureController> GetWwwTextureController() const { return m_WwwTextureController; }
    [[nodiscard]] auto GetGameCenterTextureController() const { return m_GameCenterTextureController; }
    [[nodiscard]] auto GetGooglePlayTextureController() const { return m_GooglePlayTextureController; }
    [[nodiscard]] auto GetWinStoreTextureController() const { return m_WinStoreTextureController; }

    // Input

    CounterLock BackKeyHandleLock, InterfaceInputLock, TopHudInputLock, MapInputLock, WindowsInputLock;
    /// All but the back key.
    void LockAllInput();
    void UnlockAllInput();
    void HandleBackKey();
    /// Once: while the question waits for its answer, another does not come.
    void ShowAndroidQuitAlertDialog();

    /// The player's choice to be asked before gold is spent.
    [[nodiscard]] static bool PurchaseConfirmEnabled();
    static void SetPurchaseConfirmEnabled(bool enabled);

    // Set by a tutorial while it runs.
    bool PurchaseConfirmLocked = false;
    bool m_ContractAutoScrollLock = false;
    bool m_QuestBubblesLock = false;

    /// Opens the story dialog of a dialog quest, with all input locked until then.
    void ShowQuestDialog(Quest& quest, float delay);

    void RegisterMapShield(Ref<MapShield> shield);
    void UnregisterMapShield(Ref<MapShield> shield);
    /// Every shield made, shown or not; one that has gone reads as null.
    [[nodiscard]] const std::vector<Ref<MapShield>>& MapShields() const { return m_MapShiels; }
    /// Counts: the shields show again when every caller has let go.
    void ForceHideMapShield(bool hide);

    // Effects (GUIManagerEffects.cpp)

    /// Darkens what lies behind the windows. A change of `showHud` alone happens without a fade.
    void ShowBlur(bool showHud);
    void HideBlur();
    [[nodiscard]] bool BlurEnabled() const { return m_BlurEnabled; }
    /// The HUD flag that the blur was last shown with.
    [[nodiscard]] bool BlurShowHud() const { return m_BlurShowHud; }
    /// The game's camera that was switched off behind the blur; null while there is none.
    [[nodiscard]] Ref<Camera> BlurSourceCamera() const { return m_BlurSourceCamera; }
    void CreateFakeWindow(UIBaseWindow& window);
    /// A flying icon that has not started yet; null without an interface.
    [[nodiscard]] Ref<UIFlyItemView> CreateFlyItemShield();
    void TakeScreenshot();

    void Init() override;
    void OnInstanceStart() override;
    void OnPause(bool paused) override;

    // Set by the scene.
    Ref<Camera> m_InterfaceCamera, m_TopHudCamera, m_TopLayerCamera, m_TutorialCamera, m_ScrinshotCamera;
    Ref<UIHighlightPointer> m_Pointer;

    Ptr<ScreenshotHandler> m_screenshot;

private:
    void EachFrame() override;
    void SetHudVisibility(bool visible);
    void ConnectInputLocks();
    void AndroidQuitAlertCallback(const std::string& message);
    /// The help desk's page could not be shown, for the system has no browser: the player hears where it lies.
    void HelpPageNotShown(const std::string& path);
    void WatchDialogQuests();
    Routine OpenDialogWhenFree(Ref<Quest> quest);
    void ShowActivatedDialog(Ref<Quest> quest);
    void CreateBlur(float time);
    void RestartBlurRoutine();
    Routine FadeBlur();
    void OnBlurFadedOut();

    bool m_QuitQuestionShown = false;
    Ref<Camera> m_BlurCamera, m_FakeWindowCamera;
    Ref<SceneObject> m_flyShieldsLayer;
    Ref<Blur> m_BlurPanel;
    Ptr<Texture> m_BackgroundTexture;

    std::array<Ref<SceneObject>, 8> m_windowLayers;
    Ref<SceneObject> m_topHud, m_bottomHud, m_leftHud, m_rightHud;
    Ref<UITopHud> m_TopHudPanel;
    Ref<BottomHUDView> m_BottomHudPanel;
    Ref<UILeftHud> m_LeftHudPanel;
    Ref<UIRightHud> m_RightHudPanel;
    OrderedMap<std::string, Ref<SceneObject>> m_DropCollectionPoints;
    Ptr<UIFlyItemView> m_FlyItemTemplate;
    Ref<UITooltipCamera> m_TooltipCamera;
    /// On while the windows' input is locked.
    Ref<BoxCollider> m_WindowsInputLockCollider;

    Ref<SkipTutorialButton> m_SkipButton;
    Ref<TutorialButtonController> m_TutorialButton;
    Ref<TutorialArrowController> m_TutorialArrow;
    Ref<TutorialMessage> m_TutorialMessage;
    Ref<TutorialFocus> m_TutorialFocus;

    Ref<WwwTextureController> m_WwwTextureController;
    Ref<GameCenterTextureController> m_GameCenterTextureController;
    Ref<GooglePlayTextureController> m_GooglePlayTextureController;
    Ref<WinStoreTextureController> m_WinStoreTextureController;

    std::vector<Ref<MapShield>> m_MapShiels;
    int m_ForceHideMapShieldCounter = 0;

    Ref<Camera> m_BlurSourceCamera;
    bool m_BlurEnabled = false;
    bool m_BlurShowHud = false;
    /// Whether the coming fade-in takes its time.
    bool m_FadeOutBlur = true;
    float m_WindowBlurInOutTime = 0;
};
