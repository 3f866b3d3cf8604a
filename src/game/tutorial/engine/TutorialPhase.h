#pragma once

#include "base/Event.h"
#include "engine/scene/Routine.h"

class RunningRoutine;

enum class TutorialPhaseState
{
    WaitingForStart = 0,
    Working = 1,
    Completed = 2
};

/// One step of a tutorial: show a message, wait for a window, click a button, make a price affordable. Its tutorial
/// owns it, starts it once and moves on when it completes; a kind does its work in OnStarted() and calls Complete()
/// then or later, from an event or a routine.
class TutorialPhase : public Object
{
public:
    Event<Ref<TutorialPhase>> Started;
    Event<Ref<TutorialPhase>, bool> Completed;

    [[nodiscard]] TutorialPhaseState State() const { return m_State; }
    [[nodiscard]] bool IsWorking() const { return m_State == TutorialPhaseState::Working; }

    /// Only from the tutorial; nothing unless it is waiting.
    void Start();
    /// Nothing unless it is working, so a second completion or a late timer is harmless.
    void Complete(bool success);

protected:
    TutorialPhase() = default;

    virtual void OnStarted() = 0;
    /// Lets go of what the kind holds beyond what Listen() and Run() began, which end by themselves.
    virtual void OnCompleted() {}

    /// Subscribes until the phase completes.
    template <class... Args, class Handler>
    void Listen(Event<Args...>& event, Handler handler)
    {
        event.Add(m_Listener.Get(), std::move(handler));
    }
    /// Runs a routine on the tutorial manager until the phase completes. Take the phase as a Ref parameter.
    void Run(Routine routine);
    /// Calls `action` after so many game seconds of the lesson, unless the phase has completed by then. The lesson's
    /// time stands still while a question of the system, such as whether to quit, holds the screen.
    void After(float seconds, Action action);

private:
    static Routine LessonWait(float seconds, Action action);

    /// Holds the subscriptions, which all end when it expires.
    struct Listener final : Object
    {
        using Object::Expire;
    };

    TutorialPhaseState m_State = TutorialPhaseState::WaitingForStart;
    Ptr<Listener> m_Listener = Make<Listener>();
    std::vector<Ref<RunningRoutine>> m_Routines;
};
