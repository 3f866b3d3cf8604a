/*
 * Builds the HUD, blocks and frees input through shared locks, puts the system's questions into
 * game windows, and answers the back key. Init finds the window layers, hangs the HUD panels on
 * them and ties the locks to cameras and a collider, while OnInstanceStart subscribes to quests,
 * routes and the blur panel. From then on events drive the code: Escape goes from EachFrame to
 * HandleBackKey, and a dialog quest passes through a delay and a waiting routine before its window
 * opens. The locks are shared state, so an Activate has to be matched by a Deactivate.
 */
#include "game/gui/GUIManager.h"
#include "game/presentation/pictures/AsyncTexture.h"

#include "base/Ranges.h"
#include "engine/input/Input.h"
#include "engine/picking/BoxCollider.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/SystemQuestions.h"
#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "game/content/DynamicContentProvider.h"
#include "game/content/LocMan.h"
#include "game/core/GameManager.h"
#include "game/economy/ItemHelper.h"
#include "game/gui/UiUtility.h"
#include "game/gui/dialogs/UIActionWindowContext.h"
#include "game/gui/effects/UIFlyItemView.h"
#include "game/gui/screenshots/ScreenshotHandler.h"
#include "game/gui/tooltips/UITooltipView.h"
#include "game/gui/windows/UIBaseWindow.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/gui/windows/WindowsStack.h"
#include "game/hud/UIActivContractsHUDPanel.h"
#include "game/hud/UIHighlightPointer.h"
#include "game/hud/UILeftHud.h"
#include "game/hud/bottom/BottomHUDView.h"
#include "game/hud/bottom/BottomLeftPanel.h"
#include "game/hud/bottom/SettingsPanel.h"
#include "game/hud/top/UITopHud.h"
#include "game/presentation/camera/InputController.h"
#include "game/presentation/effects/Blur.h"
#include "game/presentation/map/objects/MapShield.h"
#include "game/quests/QuestManager.h"
#include "game/services/PlimsyManager.h"
#include "game/tutorial/engine/SkipTutorialButton.h"
#include "game/tutorial/engine/TutorialArrowController.h"
#include "game/tutorial/engine/TutorialButtonController.h"
#include "game/tutorial/engine/TutorialFocus.h"
#include "game/tutorial/engine/TutorialManager.h"
#include "game/tutorial/engine/TutorialMessage.h"
#include "game/world/routes/RouteManager.h"
#include "toolkit/sprites/SpriteTouchCamera.h"
#include "toolkit/widgets/controls/UICamera.h"

namespace
{
// Both are in seconds. A dialog already due when the quests are first looked through waits 3, one
// activated later waits 1.
constexpr float kDialogDelayAtStart = 3;
constexpr float kDialogDelay = 1;

// The layout lookup, the tutorial's filter and the request to open must agree on this name, or the
// filter would admit one window while another is asked for.
constexpr const char* kQuestionWindow = "UIConfirmationWindow";

/// A running tutorial lets only its own windows open, lays a sheet over the windows that swallows their taps, and
/// draws its overlay with its catchers over everything. While the system's question stands, the tutorial lets it open
/// and take the taps, and puts its overlay away; the returned action gives the tutorial all of it back as it was,
/// phase, hole, arrows and catchers alike. Without a tutorial it does nothing.
std::function<void()> MakeRoomInTheTutorial(Ref<WindowsManager> windows)
{
    const Ref<TutorialManager> tutorials = TutorialManager::Instance();
    const Ref<Tutorial> tutorial = tutorials ? tutorials->ActiveTutorial() : nullptr;
    const Ref<GUIManager> gui = GUIManager::Instance();
    if (!tutorial || !gui)
        return [] {};
    // The name is added only if the filter would refuse it, and removed later only if it was added
    // here. An entry that was there before the question therefore survives it.
    const bool admitted = !windows->OpenFilter().Check(kQuestionWindow);
    if (admitted)
        windows->OpenFilter().AddFilter(kQuestionWindow);
    // Remembered so that an overlay which was already hidden is not switched on afterwards.
    const bool overlayShown = gui->m_TutorialCamera && gui->m_TutorialCamera->IsEnabled();
    if (overlayShown)
        gui->m_TutorialCamera->SetEnabled(false);
    gui->WindowsInputLock.Deactivate();
    // The managers of this level only: a question that goes with its level owes a new one nothing.
    return [tutorials, tutorial, gui, windows, admitted, overlayShown] {
        // The manager was there when it was captured, but it may be destroyed while the question
        // stands, and the Ref then tests as null. The same goes for the other captured Refs below.
        if (!gui)
            return;
        // Stands before the look at the tutorial, because the hold taken off above is owed back
        // even when that tutorial has ended.
        gui->WindowsInputLock.Activate();
        // A tutorial that ended meanwhile has lifted its locks and put its overlay away itself.
        if (!tutorial || !tutorials || tutorials->ActiveTutorial() != tutorial)
            return;
        if (admitted && windows)
            windows->OpenFilter().RemoveFilter(kQuestionWindow);
        if (overlayShown && gui->m_TutorialCamera)
            gui->m_TutorialCamera->SetEnabled(true);
    };
}

/// A question of the system, such as whether to quit, in a window like the game's other questions, over whatever is
/// open and over what the game asks for until it is answered. Windows are served only once the game has started: the
/// system's own dialog answers before. The system asks only before the game closes, so its yes is the red button.
bool PutSystemQuestion(const std::string& question, const std::string& yes, const std::string& no,
                       SystemQuestions::Answer answer)
{
    const Ref<WindowsManager> windows = WindowsManager::Instance();
    // The refusals come before the answer is moved and before the tutorial is touched, so a false
    // return leaves nothing to undo.
    if (!windows || !windows->IsProcessingWindows() || !WindowsStack::HasLayout(kQuestionWindow))
        return false;
    UIActionWindowContext context{LocMan::GetStr("system_question_title"), yes, no, question};
    context.m_ActionDestroys = true;
    // MakeRoomInTheTutorial runs while this callback is being built, not when it is called, so the
    // filter already admits the window when OpenHoldingWindow asks for it below. Only its undo
    // action is kept for later.
    context.m_DialogCallback = [answer = std::move(answer),
                                giveBack = MakeRoomInTheTutorial(windows)](DialogResult result) {
        // The tutorial gets its state back first, so whatever the answer sets off finds the filter
        // and locks in place. A result other than Ok counts as no.
        giveBack();
        answer(result == DialogResult::Ok);
    };
    windows->OpenHoldingWindow(kQuestionWindow, std::move(context));
    return true;
}

// The name completes the prefab path, so "TopHud" loads Prefabs/GUI/Windows/TopHud. A missing
// layer gives null silently and a missing prefab gives null with a log entry; callers have to cope
// with either.
Ref<SceneObject> CreateHudPanel(const std::string& name, Ref<SceneObject> layer)
{
    if (!layer)
        return nullptr;
    if (const auto layout = DynamicContentProvider::Load<SceneObject>("Prefabs/GUI/Windows/" + name))
        return Instantiate(layout, layer);
    Log::Error("Cannot load the HUD panel " + name);
    return nullptr;
}

// The panel is reached by message name, so these strings must match the handlers on it. A panel
// that could not be created is passed over.
void ShowHudPanel(Ref<SceneObject> panel, bool visible)
{
    if (panel)
        panel->SendMessage(visible ? "ForceShowHud" : "ForceHideHud");
}

// Inactive objects are searched too, because parts of the interface may be switched off at the
// moment they are looked up.
template <class T>
Ref<T> FindUnder(Ref<Camera> camera)
{
    return camera ? camera->GetComponentInChildren<T>(Inactive::Include) : nullptr;
}

/// A sheet in front of every place where a window can stand, which swallows their taps while it is on.
Ref<BoxCollider> CreateWindowsInputLockCollider()
{
    const Ref<SceneObject> container = Scenes::FindObject("WindowsContainer");
    if (!container)
        return nullptr;
    // Reuses a collider that the container already has, so running this again does not stack a
    // second sheet on it.
    const Ref<BoxCollider> cover = container->GetOrAddComponent<BoxCollider>();
    // Centre and size together span x from -10000 to 990000 and y from -1500 to 599500. Windows
    // placed outside that range would still get their taps while the lock is on.
    cover->SetCenter({490000, 299000, -1000});
    cover->SetSize({1000000, 601000, 0});
    // The lock's handler runs only on a change, so the sheet has to start switched off or it would
    // swallow taps before anyone locks.
    cover->SetEnabled(false);
    return cover;
}

// The type is deduced from the member passed in, and the new scene object takes that class's name.
template <class T>
void CreateOnOwnObject(Ref<T>& component)
{
    component = SceneObject::Create(ClassNameOf<T>())->template AddComponent<T>();
}
} // namespace

// Binds text names to members. The fields are optional, so a camera or panel may be null and is
// tested before use. The strings are separate from the member names, and renaming a member does
// not call for a new string.
void GUIManager::Describe(Fields<GUIManager>& fields)
{
    fields.Optional("m_InterfaceCamera", &GUIManager::m_InterfaceCamera);
    fields.Optional("m_TopHudCamera", &GUIManager::m_TopHudCamera);
    fields.Optional("m_TopLayerCamera", &GUIManager::m_TopLayerCamera);
    fields.Optional("m_TutorialCamera", &GUIManager::m_TutorialCamera);
    fields.Optional("m_ScrinshotCamera", &GUIManager::m_ScrinshotCamera);
    fields.Optional("m_BlurCamera", &GUIManager::m_BlurCamera);
    fields.Optional("m_FakeWindowCamera", &GUIManager::m_FakeWindowCamera);
    fields.Optional("m_flyShieldsLayer", &GUIManager::m_flyShieldsLayer);
    fields.Optional("m_BlurPanel", &GUIManager::m_BlurPanel);
    fields.Optional("m_BackgroundTexture", &GUIManager::m_BackgroundTexture);
    fields.Optional("m_Pointer", &GUIManager::m_Pointer);
    // ShowAndroidQuitAlertDialog passes this same string along for the answer, so both places have
    // to change together.
    fields.Message("AndroidQuitAlertCallback", &GUIManager::AndroidQuitAlertCallback);
    fields.Message("HelpPageNotShown", &GUIManager::HelpPageNotShown);
}
REGISTER_CLASS(GUIManager);

// The order matters: the layers must be known before CreateHud, the HUD must exist before the skip
// button is looked up in it, and that button must be found before the tutorial button receives it.
void GUIManager::Init()
{
    SystemQuestions::SetPresenter(&PutSystemQuestion);
    // Each layer is found by the name of its enumerator, so InterfaceLayer::TopHudLayer needs a
    // scene object called TopHudLayer. The index is cast straight to the enum, which therefore has
    // to count up from 0 without gaps.
    for (std::size_t layer = 0; layer < m_windowLayers.size(); ++layer)
        m_windowLayers[layer] = Scenes::FindObject(EnumName(static_cast<InterfaceLayer>(layer)));
    CreateHud();
    m_screenshot = Make<ScreenshotHandler>();
    m_FlyItemTemplate = DynamicContentProvider::Load<UIFlyItemView>("Prefabs/UIFlyItem");
    m_SkipButton = m_topHud ? m_topHud->GetComponentInChildren<SkipTutorialButton>(Inactive::Include) : nullptr;
    m_TutorialButton = FindUnder<TutorialButtonController>(m_TutorialCamera);
    m_TutorialArrow = FindUnder<TutorialArrowController>(m_TutorialCamera);
    m_TutorialMessage = FindUnder<TutorialMessage>(m_TutorialCamera);
    m_TutorialFocus = FindUnder<TutorialFocus>(m_TutorialCamera);
    if (m_TutorialButton)
        m_TutorialButton->SetSkipButton(m_SkipButton);
    m_TooltipCamera = Scenes::Find<UITooltipCamera>();
    CreateOnOwnObject(m_WwwTextureController);
    CreateOnOwnObject(m_GameCenterTextureController);
    CreateOnOwnObject(m_GooglePlayTextureController);
    CreateOnOwnObject(m_WinStoreTextureController);
    ConnectInputLocks();
}

void GUIManager::OnInstanceStart()
{
    WatchDialogQuests();
    // The two handlers form a pair: one raises the hide counter in ForceHideMapShield and the
    // other lowers it.
    RouteManager::Instance()->SelectionModeActivated.Add(this, [this] { ForceHideMapShield(true); });
    RouteManager::Instance()->SelectionModeDeactivated.Add(this, [this] { ForceHideMapShield(false); });
    if (m_BlurPanel)
        m_BlurPanel->OnFadeOutComplete.Add(this, &GUIManager::OnBlurFadedOut);
}

// Returns null for a layer whose object was not in the scene during Init.
Ref<SceneObject> GUIManager::GetLayer(InterfaceLayer layer) const
{
    return m_windowLayers.at(static_cast<std::size_t>(layer));
}

Ref<Camera> GUIManager::GameCamera()
{
    return GameManager::Instance()->MainCamera();
}

void GUIManager::CreateHud()
{
    m_topHud = CreateHudPanel("TopHud", GetLayer(InterfaceLayer::TopHudLayer));
    m_bottomHud = CreateHudPanel("BottomHud", GetLayer(InterfaceLayer::BottomHudLayer));
    m_leftHud = CreateHudPanel("LeftHud", GetLayer(InterfaceLayer::LeftHudLayer));
    m_rightHud = CreateHudPanel("RightHud", GetLayer(InterfaceLayer::RightHudLayer));
    m_TopHudPanel = m_topHud ? m_topHud->GetComponent<UITopHud>() : nullptr;
    m_BottomHudPanel = m_bottomHud ? m_bottomHud->GetComponent<BottomHUDView>() : nullptr;
    m_LeftHudPanel = m_leftHud ? m_leftHud->GetComponent<UILeftHud>() : nullptr;
    m_RightHudPanel = m_rightHud ? m_rightHud->GetComponent<UIRightHud>() : nullptr;
}

void GUIManager::DestroyHud()
{
    // Each member is emptied before its object is destroyed, so code that runs during the
    // destruction does not find the old panel, and a second call finds nothing to do.
    for (Ref<SceneObject>* panel : {&m_topHud, &m_bottomHud, &m_leftHud, &m_rightHud})
        if (const Ref<SceneObject> object = std::exchange(*panel, nullptr))
            object->Destroy();
    m_BottomHudPanel = nullptr;
    m_LeftHudPanel = nullptr;
    m_RightHudPanel = nullptr;
}

void GUIManager::SetTopHudVisibility(bool visible)
{
    ShowHudPanel(m_topHud, visible);
}

void GUIManager::SetBottomHudVisibility(bool visible)
{
    ShowHudPanel(m_bottomHud, visible);
}

void GUIManager::SetLeftHudVisibility(bool visible)
{
    ShowHudPanel(m_leftHud, visible);
}

void GUIManager::SetRightHudVisibility(bool visible)
{
    ShowHudPanel(m_rightHud, visible);
}

// Folds the resource list and closes the settings in one go, and tells whether either was open.
// HandleBackKey relies on that to decide whether the key press has been used up.
bool GUIManager::FoldHudPanels()
{
    bool folded = m_TopHudPanel && m_TopHudPanel->FoldResourceList();
    if (const Ref<BottomLeftPanel> left = m_BottomHudPanel ? m_BottomHudPanel->LeftPanel() : nullptr;
        left && left->m_SettingsPanel->IsOpened())
    {
        left->m_SettingsPanel->Close();
        folded = true;
    }
    return folded;
}

void GUIManager::SetHudVisibility(bool visible)
{
    for (const Ref<SceneObject>& panel : {m_topHud, m_bottomHud, m_leftHud, m_rightHud})
        ShowHudPanel(panel, visible);
}

void GUIManager::RegisterDropCollectionPoint(std::string key, Ref<SceneObject> point)
{
    // Registering a key again replaces its earlier point.
    m_DropCollectionPoints[key] = point;
}

Ref<SceneObject> GUIManager::GetDropCollectionPoint(const std::string& key) const
{
    const Ref<SceneObject>* point = m_DropCollectionPoints.Find(key);
    // Falls back to the top HUD when the key is unknown and also when the registered object is
    // gone, since its Ref then tests as null. The result is still null if there is no top HUD.
    return point && *point ? *point : m_topHud;
}

Ref<SceneObject> GUIManager::GetDropCollectionPoint(const BaseItem* item) const
{
    return GetDropCollectionPoint(ItemHelper::GetDropCollectionPointKey(item));
}

void GUIManager::ConnectInputLocks()
{
    // The target is on exactly when the lock's state equals the flag. When a lock becomes active,
    // a camera with the flag false goes off, and the sheet with the flag true goes on.
    const auto connect = [this](CounterLock& lock, Ref<Component> target, bool enabledWhileLocked = false) {
        // The handler copies the target and the flag, because it outlives this call. A missing
        // target gets no handler.
        if (target)
            lock.Change.Add(
                this, [=](const CounterLock& changed) { target->SetEnabled(changed.Active() == enabledWhileLocked); });
    };
    connect(InterfaceInputLock, FindUnder<UICamera>(m_InterfaceCamera));
    connect(InterfaceInputLock, FindUnder<SpriteTouchCamera>(m_InterfaceCamera));
    connect(TopHudInputLock, FindUnder<UICamera>(m_TopHudCamera));
    m_WindowsInputLockCollider = CreateWindowsInputLockCollider();
    connect(WindowsInputLock, m_WindowsInputLockCollider, true);
    MapInputLock.Change.Add(this, [this] { InputController::Instance()->m_isEnabled = !MapInputLock.Active(); });
}

// BackKeyHandleLock is not in the list, so Escape is still handled while all of these are held. A
// call needs its own UnlockAllInput.
void GUIManager::LockAllInput()
{
    for (CounterLock* lock : {&InterfaceInputLock, &TopHudInputLock, &MapInputLock, &WindowsInputLock})
        lock->Activate();
}

void GUIManager::UnlockAllInput()
{
    for (CounterLock* lock : {&InterfaceInputLock, &TopHudInputLock, &MapInputLock, &WindowsInputLock})
        lock->Deactivate();
}

void GUIManager::EachFrame()
{
    if (!Input::KeyWentDown(Key::Escape) || !GameManager::Instance()->IsInitialized())
        return;
    if (BackKeyHandleLock.Active())
        Log::Warning("BackKeyHandleLock is LOCKED");
    else
        HandleBackKey();
}

// One press does one thing, taken from the top of the screen downwards, and each branch that acts
// returns. A press that finds nothing to close or leave ends in the quit question.
void GUIManager::HandleBackKey()
{
    if (PlimsyManager::Instance()->WindowVisible())
        return PlimsyManager::Instance()->HideWindow();
    const Ref<UIBaseWindow> window = WindowsManager::Instance()->ActiveWindow();
    // The system's question in the game's own window, such as whether to quit, holds the others back: Escape answers
    // it as its close button does, in a tutorial too.
    if (window && WindowsManager::Instance()->IsHeld())
        return window->Close();
    // During a tutorial none of these steps is taken, so the key cannot close a window or leave a
    // screen that the tutorial needs, and goes on to the quit question.
    if (!TutorialManager::Instance()->ActiveTutorial())
    {
        if (window)
        {
            // A window that does not close on Escape lets the press fall through to the quit
            // question. The branches below are skipped, so nothing behind that window folds up or
            // closes.
            if (window->ClosesOnEscape())
                return window->Close();
        }
        // A panel folded out of the HUD stands over the map as a window would.
        else if (FoldHudPanels())
            return;
        // The routes offered by the Routes button stand over the map as a panel would.
        else if (RouteManager::Instance()->SelectionModeActive())
            return RouteManager::Instance()->DeactivateSelectionMode();
        else if (GameManager::Instance()->GetMainCameraMode() == MainCameraMode::City)
            return GameManager::Instance()->HideCityScreen();
    }
    ShowAndroidQuitAlertDialog();
}

void GUIManager::ShowAndroidQuitAlertDialog()
{
    // Keeps repeated presses from stacking questions; AndroidQuitAlertCallback clears the flag
    // once the answer arrives.
    if (m_QuitQuestionShown)
        return;
    m_QuitQuestionShown = Guarded(*this, [&] {
        // The answer does not come back as a return value. It is sent to the scene object and
        // method named by the last two arguments.
        UiUtility::ShowAndroidNativeAlert(LocMan::GetStr("quit_window_message"), LocMan::GetStr("quit_window_ok"),
                                          LocMan::GetStr("quit_window_cancel"), GetSceneObject().Name(),
                                          "AndroidQuitAlertCallback");
    });
}

void GUIManager::AndroidQuitAlertCallback(const std::string& message)
{
    // Cleared whatever the answer, so the question can be put again after a no. Only "1" quits.
    m_QuitQuestionShown = false;
    if (message == "1")
        Application::Quit();
}

void GUIManager::HelpPageNotShown(const std::string& path)
{
    UiUtility::ShowMessage(LocMan::GetStrFormat("help_needs_a_browser", path));
}

bool GUIManager::PurchaseConfirmEnabled()
{
    // The default of 1 keeps confirmation on until a player has stored a choice.
    return Preferences::GetInt(PLAYER_PREFS_PURCHASE_CONFIRM_ENABLED, 1) != 0;
}

void GUIManager::SetPurchaseConfirmEnabled(bool enabled)
{
    Preferences::SetInt(PLAYER_PREFS_PURCHASE_CONFIRM_ENABLED, enabled ? 1 : 0);
}

// Sorts dialog quests by state: an active or completed one gets its dialog now, an inactive one is
// watched until it is activated, and one in another state gets neither.
void GUIManager::WatchDialogQuests()
{
    for (const auto& quest : QuestManager::Instance()->Quests())
    {
        if (quest->ItemData()->m_Category != QuestCategory::Dialog)
            continue;
        if (quest->State() == QuestState::Active || quest->State() == QuestState::Completed)
            ShowQuestDialog(*quest, kDialogDelayAtStart);
        else if (quest->State() == QuestState::Inactive)
            quest->Activated.Add(this, &GUIManager::ShowActivatedDialog);
    }
}

void GUIManager::ShowActivatedDialog(Ref<Quest> quest)
{
    // Unsubscribes first, so a further activation of the same quest does not bring its dialog up
    // again.
    quest->Activated.RemoveAll(this);
    ShowQuestDialog(*quest, kDialogDelay);
}

// A tutorial's filter or another dialog would drop the request, and the quest would hold up the plot until a restart.
Routine GUIManager::OpenDialogWhenFree(Ref<Quest> quest)
{
    constexpr const char* kWindow = "UIDialogWindow";
    // Both conditions are asked afresh each frame, because a new tutorial may begin while another
    // dialog is being waited out. Nothing is awaited between leaving the loop and opening the
    // window, so neither can slip in between.
    while (TutorialManager::Instance()->ActiveTutorial() ||
           WindowsManager::Instance()->IsWindowExistsOrEqueued(kWindow))
        co_await NextFrame();
    // The wait has no limit, and the quest may have been closed in the meantime.
    if (!quest->IsClosed())
        WindowsManager::Instance()->OpenWindow(kWindow, quest, true);
}

void GUIManager::ShowQuestDialog(Quest& quest, float delay)
{
    // Must come before the lock, or a quest of another category would leave the input locked.
    if (quest.ItemData()->m_Category != QuestCategory::Dialog)
        return;
    // Input is blocked only for the delay, so the player cannot start something else just before
    // the dialog. It is released before the routine starts, because that may wait for a whole
    // tutorial, which needs the input.
    LockAllInput();
    // The quest is captured as a Ref, not through the reference parameter, because the action runs
    // after this call has returned.
    After(Seconds(delay), [this, due = Ref<Quest>(quest)] {
        UnlockAllInput();
        StartRoutine(OpenDialogWhenFree(due));
    });
}

void GUIManager::RegisterMapShield(Ref<MapShield> shield)
{
    // A shield is listed once however often it registers, so ForceHide reaches it once per change.
    if (!Contains(m_MapShiels, shield))
        m_MapShiels.push_back(shield);
}

void GUIManager::UnregisterMapShield(Ref<MapShield> shield)
{
    std::erase(m_MapShiels, shield);
}

void GUIManager::ForceHideMapShield(bool hide)
{
    // Counts the requests to hide: two of them give 2, one release leaves 1 and the shields stay
    // hidden, and the second release gives 0 and shows them. A surplus release stops at 0, so it
    // does not cancel a later request.
    m_ForceHideMapShieldCounter = std::max(0, m_ForceHideMapShieldCounter + (hide ? 1 : -1));
    // Shields that were destroyed without unregistering test as null and must go before the loop
    // dereferences them.
    std::erase(m_MapShiels, nullptr);
    // Walks a copy, because a shield that registers or unregisters in response would change the
    // list under the loop.
    for (const Ref<MapShield>& shield : std::vector(m_MapShiels))
        shield->ForceHide(m_ForceHideMapShieldCounter > 0);
}
