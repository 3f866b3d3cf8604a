/*
 * Moves a phase from waiting through working to completed, never backwards. Start() hands control
 * to the kind's OnStarted(), and Complete() ends subscriptions and routines before it raises its
 * event. Routines run on the tutorial manager, which delayed actions use as well.
 */
#include "game/tutorial/engine/TutorialPhase.h"

#include "base/Log.h"
#include "engine/Frame.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/tutorial/engine/TutorialManager.h"

void TutorialPhase::Start()
{
    if (m_State != TutorialPhaseState::WaitingForStart)
        return;
    Log::Info("TutorialPhase::Start type={0}", ClassName());
    m_State = TutorialPhaseState::Working;
    const Ref<TutorialPhase> self(this);
    // The kind may complete in here; Completed is then raised before Started.
    OnStarted();
    Started(self);
}

void TutorialPhase::Complete(bool success)
{
    if (m_State != TutorialPhaseState::Working)
        return;
    const std::string line =
        fmt::format("TutorialPhase::Complete type={} success={}", ClassName(), success ? "True" : "False");
    success ? Log::Info(line) : Log::Error(line);
    // Set before the teardown, so that a Complete() called again from OnCompleted() or a handler
    // returns at once.
    m_State = TutorialPhaseState::Completed;
    const Ref<TutorialPhase> self(this);
    m_Listener->Expire();
    for (const Ref<RunningRoutine>& routine : m_Routines)
        if (routine)
            routine->Stop();
    m_Routines.clear();
    OnCompleted();
    Completed(self, success);
}

void TutorialPhase::Run(Routine routine)
{
    if (const Ref<TutorialManager> host = TutorialManager::Instance())
        m_Routines.push_back(host->StartRoutine(std::move(routine)));
}

void TutorialPhase::After(float seconds, Action action)
{
    Run(LessonWait(seconds, Bind(this, std::move(action))));
}

Routine TutorialPhase::LessonWait(float seconds, Action action)
{
    // On the game's clock as Seconds() waits, to the frame, but for the time that a question holds the screen.
    double until = Time::PreciseGameTime() + static_cast<double>(seconds);
    // At least one frame passes, even for zero seconds.
    do
    {
        const double before = Time::PreciseGameTime();
        co_await NextFrame();
        // A held frame of 0.5 seconds moves the end 0.5 seconds later, leaving the remaining wait
        // unchanged.
        if (WindowsManager::Instance()->IsHeld())
            until += Time::PreciseGameTime() - before;
    } while (Time::PreciseGameTime() < until);
    action();
}
