#include "game/tutorial/engine/Tutorial.h"

#include "base/Log.h"

void Tutorial::Start()
{
    if (m_State != TutorialState::WaitingForStart)
        return;
    m_State = TutorialState::Working;
    const Ref<Tutorial> self(this);
    LockGame();
    StartEvent(self);
    StartNextPhase();
}

void Tutorial::Discard()
{
    if (m_State == TutorialState::Working && m_CurrentPhase)
        m_CurrentPhase->Complete(false);
}

void Tutorial::StartNextPhase()
{
    const Ref<Tutorial> self(this);
    Ptr<TutorialPhase> phase;
    try
    {
        phase = m_Phases.Next().value_or(nullptr);
        if (phase)
        {
            m_CurrentPhase = phase;
            phase->Completed.Add(this, &Tutorial::OnPhaseCompleted);
            phase->Start();
        }
    }
    catch (...)
    {
        // A script or a phase that fails to start must not leave the game locked.
        Log::CurrentException("Tutorial phase");
        Finish();
        return;
    }
    if (!phase)
    {
        Finish();
        return;
    }
    PhaseStartEvent(self, phase);
}

void Tutorial::OnPhaseCompleted(Ref<TutorialPhase> phase, bool success)
{
    const Ref<Tutorial> self(this);
    phase->Completed.RemoveAll(this);
    PhaseFinishEvent(self, phase);
    if (success)
        StartNextPhase();
    else
        Finish();
}

void Tutorial::Finish()
{
    if (m_State != TutorialState::Working)
        return;
    m_State = TutorialState::Finished;
    m_CurrentPhase = nullptr;
    m_Phases = {};
    UnlockGame();
    FinishEvent(Ref<Tutorial>(this));
}

void Tutorial::LockGame()
{
    // TODO(tutorial): the game-wide locks.
}

void Tutorial::UnlockGame()
{
    Log::Info("Tutorial_Finished");
    // TODO(tutorial): lift the game-wide locks.
}
