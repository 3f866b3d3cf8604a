#pragma once

#include "engine/scene/Component.h"
#include "game/quests/GlobalEventManager.h"

/// One step of a guide: it waits for a change of view and then shows something. It has a scene object of its own
/// below its queue's, which is active only while the step runs.
class BaseAction : public Component
{
public:
    /// Seconds that the player has for a step before the guide gives up.
    static constexpr float kStepTime = 5;

    template <std::derived_from<BaseAction> T>
    [[nodiscard]] static Ref<T> CreateAction()
    {
        const Ref<T> action = SceneObject::Create(ClassNameOf<T>())->template AddComponent<T>();
        action->SetActive(false);
        return action;
    }

    /// It has run out of time by itself.
    Event<> OnFinished;
    /// What it waits for.
    GlobalEvent m_GlobalEvent;

    [[nodiscard]] bool IsFinished() const { return m_IsFinished; }
    [[nodiscard]] const Any& ActiveContext() const { return m_ActiveContext; }

    /// Whether it can start with this event.
    [[nodiscard]] virtual bool CheckEvent(GlobalEvent event, const Any& context) const { return false; }
    /// Whether it is meant for this very window by its name, rather than for any window that comes.
    [[nodiscard]] virtual bool NamesWindow(const Any& window) const { return false; }
    /// Whether the queue should let this event pass and wait for the next.
    [[nodiscard]] virtual bool CheckSkipEventCondition(GlobalEvent event, const Any& context) const { return false; }
    /// Inside a MultiActions also for an event that only a sibling has accepted.
    void StartAction(GlobalEvent event, const Any& context);
    /// May be called again and again.
    void Terminate();
    /// Shows the step again with its full time, as the event that started it did.
    void Restart();

    /// Hangs it below its owner's object, numbered.
    void PlaceBelow(const Component& owner, std::size_t index);

protected:
    explicit BaseAction(GlobalEvent awaited = GlobalEvent::ShowGlobalMap) : m_GlobalEvent(awaited) {}

    /// Shows the step and, as a rule, starts the automatic finish.
    virtual void OnStarted(GlobalEvent event, const Any& context) = 0;
    /// Takes down what it showed. A queue that is torn down does not call it.
    virtual void OnTerminated() {}

    /// Ends the step once the player has left it alone for that long since its mark came into view.
    void StartAutoFinish(float time = kStepTime);
    void InvokeOnFinished() { OnFinished(); }
    /// Runs a step once a screen that has just appeared has laid itself out.
    void OnceSettled(Action step);
    [[nodiscard]] bool AnnouncesAwaitedWindow(GlobalEvent event) const
    {
        return m_GlobalEvent == GlobalEvent::ShowWindow && event == GlobalEvent::CreatingWindow;
    }
    /// Sends the map's camera to the first of the nearest; with no place, to where it is.
    static void FocusOnNearest(const std::vector<Vec3>& places);

private:
    void Deactivate();
    Routine FinishUnlessTakenUp(float time);

    GlobalEvent m_ActiveEvent = GlobalEvent::ShowGlobalMap;
    Any m_ActiveContext;
    bool m_IsFinished = false;
};

/// Waits for a window, and so lets the announcement of its creation pass.
class WindowAction : public BaseAction
{
public:
    bool CheckEvent(GlobalEvent event, const Any&) const override { return event == m_GlobalEvent; }
    bool CheckSkipEventCondition(GlobalEvent event, const Any&) const override
    {
        return event == GlobalEvent::CreatingWindow;
    }

protected:
    WindowAction() : BaseAction(GlobalEvent::ShowWindow) {}
};

/// Runs its children side by side when any of them accepts the event. The first to run out of time ends it.
class MultiActions final : public BaseAction
{
public:
    void AddAction(BaseAction& child);

    bool CheckEvent(GlobalEvent event, const Any& context) const override;
    bool NamesWindow(const Any& window) const override;
    bool CheckSkipEventCondition(GlobalEvent event, const Any&) const override { return AnnouncesAwaitedWindow(event); }

private:
    void OnStarted(GlobalEvent event, const Any& context) override;
    void OnTerminated() override;

    std::vector<Ref<BaseAction>> m_actions;
};
