/*
 * Runs a tutorial's phases one at a time and keeps the game locked from Start to Finish. Control
 * goes in a circle: StartNextPhase takes a phase from the script and starts it, the phase's
 * Completed event reaches OnPhaseCompleted, and that asks for the next phase or finishes. m_State
 * only moves forward, and Finish checks it, so the game is unlocked once however many paths lead
 * there. LockGame and UnlockGame belong together: a new lock in the one needs its release in the
 * other.
 */
#include "game/tutorial/engine/Tutorial.h"

#include "base/Log.h"
#include "engine/render/Camera.h"
#include "game/core/DeepLinkingManager.h"
#include "game/core/GameManager.h"
#include "game/core/GameSettingsManager.h"
#include "game/core/rewards/ServerPendingRewardManager.h"
#include "game/core/save/StorageController.h"
#include "game/core/time/LogicTimeManager.h"
#include "game/economy/drops/DropManager.h"
#include "game/fleet/contracts/ContractManager.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/workshop/TransportHealController.h"
#include "game/gui/GUIManager.h"
#include "game/gui/messages/MessageManager.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/hud/UILeftHud.h"
#include "game/hud/quests/UIQuestItem.h"
#include "game/hud/quests/UIQuestList.h"
#include "game/hud/quests/UIQuestPanel.h"
#include "game/hud/shields/UIHUDShieldPanel.h"
#include "game/services/NotificationManager.h"
#include "game/shop/offers/NewOfferManager.h"
#include "game/social/FacebookManager.h"
#include "game/tutorial/engine/TutorialArrowController.h"
#include "game/tutorial/engine/TutorialButtonController.h"
#include "game/tutorial/engine/TutorialFocus.h"
#include "game/tutorial/engine/TutorialManager.h"
#include "game/tutorial/engine/TutorialMessage.h"
#include "game/world/routes/RouteManager.h"

namespace
{
void SetTimersEnabled(bool enabled)
{
    // One value for all four, and the earlier ones are not remembered: after a tutorial every one
    // of these timers is on, even one that was off before it.
    LogicTimeManager& clock = *LogicTimeManager::Instance();
    clock.SetContractTimerEnabled(enabled);
    clock.SetQuarterTimerEnabled(enabled);
    clock.SetMineTimerEnabled(enabled);
    clock.SetRouteTimerEnabled(enabled);
}

void SetProfileWritten(bool allowed)
{
    // Without a storage controller the call is dropped, not kept for a controller made later.
    if (GameManager::Instance()->HasStorageController())
        GameManager::Instance()->GetStorageController()->SetAllowStoreProfileFlag(allowed);
}

/// The interface's flags and the overlay's camera; nothing of them in a level without an interface.
void SetInterfaceLocked(GUIManager& gui, bool locked)
{
    if (gui.m_TutorialCamera)
        gui.m_TutorialCamera->SetEnabled(locked);
    locked ? gui.LockAllInput() : gui.UnlockAllInput();
    gui.m_ContractAutoScrollLock = locked;
    gui.m_QuestBubblesLock = locked;
    gui.PurchaseConfirmLocked = locked;
}

void HideQuestBubbles(const GUIManager& gui)
{
    const Ref<UILeftHud> hud = gui.LeftHud();
    const Ref<UIQuestPanel> quests = hud ? hud->QuestPanel() : nullptr;
    // The loop walks a copy of the items, so it stays valid should hiding a bubble change the
    // list.
    if (const Ref<UIQuestList> plot = quests ? quests->PlotQuestList() : nullptr)
        for (const Ref<UIQuestItem>& item : std::vector(plot->Items()))
            if (item)
                item->HideBubble(true);
}

void HideOverlay(const GUIManager& gui)
{
    // Each part is looked up by itself, so one that is absent does not leave the others on the
    // screen.
    if (const Ref<TutorialButtonController> buttons = gui.TutorialButton())
    {
        buttons->SetSkipButtonVisibile(false);
        buttons->Hide();
    }
    if (const Ref<TutorialArrowController> arrows = gui.TutorialArrow())
        arrows->Hide();
    if (const Ref<TutorialFocus> focus = gui.GetTutorialFocus())
        focus->Hide();
    if (const Ref<TutorialMessage> message = gui.GetTutorialMessage())
        message->Hide();
}

/// Back in their places, whatever a phase did to them.
void ShowLeftHud(const GUIManager& gui)
{
    const Ref<UILeftHud> hud = gui.LeftHud();
    if (!hud)
        return;
    if (const Ref<UIQuestPanel> quests = hud->QuestPanel())
        quests->Show();
    if (const Ref<UIHUDShieldPanel> shields = hud->ShieldPanel())
        shields->Show();
}
} // namespace

void Tutorial::Start()
{
    if (m_State != TutorialState::WaitingForStart)
        return;
    // Set before anything else runs, so that a second Start from a listener returns at once.
    m_State = TutorialState::Working;
    const Ref<Tutorial> self(this);
    LockGame();
    // Listeners find the game already locked and CurrentPhase() still null.
    StartEvent(self);
    StartNextPhase();
}

void Tutorial::Discard()
{
    // Before the first phase is made there is nothing to fail, and the call is ignored, not
    // remembered. Later m_CurrentPhase stays set between phases, so a tutorial can be discarded
    // there too.
    if (m_State != TutorialState::Working || !m_CurrentPhase)
        return;
    // Between two phases, while the next waits for a question to be answered, there is no phase to fail.
    if (m_CurrentPhase->IsWorking())
        m_CurrentPhase->Complete(false);
    else
        Finish();
}

void Tutorial::Conclude()
{
    if (m_State != TutorialState::Working)
        return;
    // The phase lets go of what it holds, and no phase follows it.
    if (const Ptr<TutorialPhase> phase = m_CurrentPhase)
    {
        // Unsubscribed first, because Complete(true) would otherwise reach OnPhaseCompleted and
        // start the next phase. PhaseFinishEvent is therefore not raised for this phase.
        phase->Completed.RemoveAll(this);
        phase->Complete(true);
    }
    Finish();
}

void Tutorial::StartNextPhase()
{
    const Ref<Tutorial> self(this);
    Ptr<TutorialPhase> phase;
    try
    {
        // Runs the script to its next yield, so an exception from the script lands in the catch
        // below as well. The script's end and a null phase both give null here.
        phase = m_Phases.Next().value_or(nullptr);
        if (phase)
        {
            // Stored and subscribed before Start: a phase that completes inside Start must be
            // heard, and Discard in the catch below must find the phase that threw.
            m_CurrentPhase = phase;
            phase->Completed.Add(this, &Tutorial::OnPhaseCompleted);
            phase->Start();
        }
    }
    catch (...)
    {
        // A script or a phase that fails to start must not leave the game locked. The phase that runs then fails, which
        // lets go of what it holds, and the tutorial finishes as after any failure.
        Log::CurrentException("Tutorial phase");
        try
        {
            // A phase still working fails and finishes the tutorial through OnPhaseCompleted. If
            // the script itself threw, m_CurrentPhase is the previous phase, already done, and
            // Discard finishes directly.
            Discard();
        }
        catch (...)
        {
            Log::CurrentException("Tutorial phase");
        }
        // Needed where Discard threw or did nothing, as when the script throws before its first
        // phase and m_CurrentPhase is null. After a Discard that finished, the state check makes
        // this call do nothing.
        Finish();
        return;
    }
    if (!phase)
    {
        Finish();
        return;
    }
    // Raised after Start has returned, so a phase that completes inside Start has its finish event
    // first. By then m_CurrentPhase may be another phase or null, hence the local one is passed.
    PhaseStartEvent(self, phase);
}

void Tutorial::OnPhaseCompleted(Ref<TutorialPhase> phase, bool success)
{
    const Ref<Tutorial> self(this);
    phase->Completed.RemoveAll(this);
    // Raised for a failed phase too, and without the outcome; CurrentPhase() still answers this
    // phase.
    PhaseFinishEvent(self, phase);
    // One failure ends the whole tutorial: if the second of five phases fails, the script is never
    // asked for the other three.
    if (!success)
        return Finish();
    // A question of the system, such as whether to quit, holds the screen: the lesson goes on once it is answered, and
    // opens nothing beneath it meanwhile.
    if (WindowsManager::Instance()->IsHeld())
        TutorialManager::Instance()->StartRoutine(GoOnOnceAnswered(self));
    else
        StartNextPhase();
}

// Static and run by the manager, it holds the tutorial only through the Ref it was given. While it
// waits, the completed phase stays current, which is how Discard knows this pause.
Routine Tutorial::GoOnOnceAnswered(Ref<Tutorial> tutorial)
{
    while (WindowsManager::Instance()->IsHeld())
        co_await NextFrame();
    // During the wait the tutorial may have gone, or been finished by Discard or Conclude; going
    // on then would start a phase in an unlocked game.
    if (tutorial && tutorial->m_State == TutorialState::Working)
        tutorial->StartNextPhase();
}

void Tutorial::Finish()
{
    if (m_State != TutorialState::Working)
        return;
    // Changed before the unlocking and the event, so that a call to Discard, Conclude or Finish
    // from within them returns at once.
    m_State = TutorialState::Finished;
    m_CurrentPhase = nullptr;
    m_Phases = {};
    UnlockGame();
    // Comes last: listeners find the game unlocked and no current phase, and can start another
    // tutorial without this one undoing its locks.
    FinishEvent(Ref<Tutorial>(this));
}

void Tutorial::LockGame()
{
    GameManager& game = *GameManager::Instance();
    GUIManager& gui = *GUIManager::Instance();
    // Must come before writing is forbidden: the profile stored here is the one that stands until
    // UnlockGame allows writing again.
    game.StoreImmediate();
    SetProfileWritten(false);
    // Drops already lying about are collected before autocollection goes off for the length of the
    // tutorial.
    DropManager::Instance()->CollectRegisteredDrop();
    DropManager::Instance()->SetAutocollectEnabled(false);
    SetTimersEnabled(false);
    SetInterfaceLocked(gui, true);
    HideQuestBubbles(gui);
    MessageManager::Instance()->DisableMessages();
    TransportManager::Instance()->SetBreakageEnabled(false);
    FacebookManager::Instance()->SetAppSharingEnabled(false);
    GameSettingsManager::Instance()->SetShowClockLock(true);
    ContractManager::Instance()->SetCheckContractRewardExcessDisabled(true);
    NewOfferManager::Instance()->SetLockOfferWindow(true);
    RouteManager::Instance()->SetDeactivateSelectionModeOnClickEnabled(false);
    DeepLinkingManager::Instance()->SetDeeplinkProcessingLocked(true);
    NotificationManager::Instance()->SetLocked(true);
    ServerPendingRewardManager::Instance()->SetProcessingLockEnabled(true);
    if (m_CloseAllWindows)
    {
        WindowsManager::Instance()->CloseAllWindows();
        // In the route selection mode the map's objects ignore taps, those that the tutorial passes on among them.
        RouteManager::Instance()->DeactivateSelectionMode();
    }
    // CreateTutorial gives this flag and m_CloseAllWindows the same value. For
    // NEW_DEPO_TUTORIAL_ID both are false, so that tutorial starts over whatever is open.
    if (m_CloseCityScreen)
        game.HideCityScreen();
}

// App sharing alone stays off.
void Tutorial::UnlockGame()
{
    Log::Info("Tutorial_Finished");
    GUIManager& gui = *GUIManager::Instance();
    // Only allows writing again; nothing is stored here.
    SetProfileWritten(true);
    HideOverlay(gui);
    ShowLeftHud(gui);
    SetInterfaceLocked(gui, false);
    SetTimersEnabled(true);
    TransportManager::Instance()->SetBreakageEnabled(true);
    // LockGame does not touch the healer's free mode or the window filter below. They are reset
    // here in case a phase left them on, even one that failed midway.
    TransportManager::Instance()->HealController().SetInstallHealerFreeModeEnabled(false);
    WindowFilter& filter = WindowsManager::Instance()->OpenFilter();
    filter.Enabled = false;
    filter.ResetFilter();
    MessageManager::Instance()->EnableMessages();
    DropManager::Instance()->SetAutocollectEnabled(true);
    GameSettingsManager::Instance()->SetShowClockLock(false);
    ContractManager::Instance()->SetCheckContractRewardExcessDisabled(false);
    NewOfferManager::Instance()->SetLockOfferWindow(false);
    DeepLinkingManager::Instance()->SetDeeplinkProcessingLocked(false);
    NotificationManager::Instance()->SetLocked(false);
    RouteManager::Instance()->SetDeactivateSelectionModeOnClickEnabled(true);
    ServerPendingRewardManager::Instance()->SetProcessingLockEnabled(false);
}
