#pragma once

#include "base/Generator.h"
#include "game/tutorial/engine/TutorialPhase.h"

enum class TutorialState
{
    WaitingForStart = 0,
    Working = 1,
    Finished = 2
};

/// A tutorial's script: a coroutine that yields its phases one at a time, each made only when the tutorial asks for
/// it, so that it reads the game as the earlier phases left it. A null phase ends the script like its end.
using PhaseSource = Generator<Ptr<TutorialPhase>>;

/// A scripted lesson: runs its phases one after another and, while it runs, holds the rest of the game still (no
/// profile writing, timers, breakage, messages, offers or input outside the overlay). The tutorial manager owns the
/// one that runs; a finished tutorial is not reused.
class Tutorial final : public Object
{
public:
    Tutorial(int id, PhaseSource phases) : m_Id(id), m_Phases(std::move(phases)) {}

    Event<Ref<Tutorial>> StartEvent, FinishEvent;
    Event<Ref<Tutorial>, Ref<TutorialPhase>> PhaseStartEvent, PhaseFinishEvent;

    [[nodiscard]] int Id() const { return m_Id; }
    [[nodiscard]] TutorialState State() const { return m_State; }
    [[nodiscard]] Ref<TutorialPhase> CurrentPhase() const { return m_CurrentPhase; }

    [[nodiscard]] bool Skipable() const { return m_Skipable; }
    void SetSkipable(bool skipable) { m_Skipable = skipable; }
    [[nodiscard]] bool GetCloseAllWindows() const { return m_CloseAllWindows; }
    void SetCloseAllWindows(bool close) { m_CloseAllWindows = close; }
    [[nodiscard]] bool CloseCityScreen() const { return m_CloseCityScreen; }
    void SetCloseCityScreen(bool close) { m_CloseCityScreen = close; }

    /// Locks the game and starts the first phase; nothing unless it is waiting.
    void Start();
    /// Fails the current phase, which finishes the tutorial.
    void Discard();
    /// Finishes the tutorial as its last phase does, the phase under way counted as done: for a game that is put where
    /// a player would be who has played it through.
    void Conclude();

private:
    void StartNextPhase();
    void OnPhaseCompleted(Ref<TutorialPhase> phase, bool success);
    static Routine GoOnOnceAnswered(Ref<Tutorial> tutorial);
    void Finish();
    void LockGame();
    void UnlockGame();

    int m_Id;
    TutorialState m_State = TutorialState::WaitingForStart;
    bool m_Skipable = false;
    bool m_CloseAllWindows = true;
    bool m_CloseCityScreen = true;
    PhaseSource m_Phases;
    Ptr<TutorialPhase> m_CurrentPhase;
};
