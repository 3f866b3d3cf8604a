#pragma once

#include "base/Event.h"
#include "game/common/IStorable.h"
#include "game/economy/items/QuestItem.h"

class Quest;

enum class QuestTaskState
{
    Initializing = 0,
    Inactive = 1,
    Active = 2,
    Completed = 3
};

/// One measurable goal of a quest, which owns it. A kind says what it counts and how the player is led there.
class QuestTask : public Object
{
public:
    Event<Ref<QuestTask>> Activated, ValueChanged, Completed, Accelerated;

    [[nodiscard]] const QuestTaskItem* ItemData() const { return m_ItemData; }
    [[nodiscard]] int ItemId() const { return m_ItemData->m_itemId; }
    [[nodiscard]] QuestTaskState State() const { return m_State; }
    /// Completed, or part of a quest that was completed before the last restart.
    [[nodiscard]] bool IsDone() const;
    /// May exceed the target.
    [[nodiscard]] int Value() const { return m_Value; }
    /// The same, but never short of the target once it is done: not every kind saves its count.
    [[nodiscard]] int ShownValue() const { return IsDone() ? std::max(m_Value, TargetValue()) : m_Value; }
    [[nodiscard]] int TargetValue() const { return m_ItemData->m_TargetCount; }

    /// What a quest's row counts for the player: by default the value against its target. A kind whose value only
    /// says whether a condition holds shows how near the world is to it instead.
    struct Progress
    {
        int value = 0, target = 0;
    };
    [[nodiscard]] virtual Progress ShownProgress() const { return {ShownValue(), TargetValue()}; }
    [[nodiscard]] Ref<Quest> GetQuest() const { return m_Quest; }
    void SetQuest(Ref<Quest> quest) { m_Quest = quest; }

    // Each does nothing in a state from which it does not lead on.
    void Initialize();
    void Activate();
    void Complete();
    /// Finishes an active task for its fast-delivery price.
    void RapidComplete();

    /// Leads the player to where the task is done, unless a route is being chosen.
    virtual void ShowGuide();
    /// The same, as the guide's last step does once the player has done what it led to.
    void ShowGuideAgain();
    virtual void OnShowGuide() {}

protected:
    explicit QuestTask(const QuestTaskItem& item) : m_ItemData(&item) {}

    /// Listens to the kind's sources and reads the present state of the world.
    virtual void OnActivated() = 0;
    /// Ends all that Listen() began.
    virtual void OnCompleted() { m_Listener->Expire(); }
    /// The price has been paid and the value is about to be filled up.
    virtual void OnAccelerated() {}

    /// Whether the guide is being shown again, after the player did what it led to.
    [[nodiscard]] bool IsShownAgain() const { return m_IsShownAgain; }

    /// Subscribes a lambda until the task is completed.
    template <class... Args, class Handler>
    void Listen(Event<Args...>& event, Handler handler)
    {
        event.Add(m_Listener.Get(), std::move(handler));
    }

    /// Tests the condition now and at every event.
    template <class... Args>
    void ReachTargetWhen(Event<Args...>& event, auto condition)
    {
        const auto check = [this, condition] {
            if (condition())
                ReachTarget();
        };
        Listen(event, check);
        check();
    }

    // These count only while the task is active.
    void IncreaseValue(int amount = 1);
    void SetValue(int count) { IncreaseValue(count - m_Value); }
    void ReachTarget() { IncreaseValue(TargetValue()); }

    /// Takes down the pointers of any earlier guide and shows this one.
    void RestartGuide();

    int m_Value = 0;

private:
    /// Holds the task's subscriptions, which all end when it expires.
    struct Listener final : Object
    {
        using Object::Expire;
    };

    const QuestTaskItem* m_ItemData;
    QuestTaskState m_State = QuestTaskState::Initializing;
    Ref<Quest> m_Quest;
    Ptr<Listener> m_Listener = Make<Listener>();
    bool m_IsShownAgain = false;
};

/// A task that counts events which cannot be read back from the world, so its value is saved.
class StorableQuestTask : public QuestTask, public IStorable
{
public:
    void Store(Dictionary& gameData) override { gameData["value"] = m_Value; }
    bool Restore(const Dictionary& gameData) override;

protected:
    using QuestTask::QuestTask;
};

/// Gives a kind of task its own class of item.
template <class TaskItem, class Base = QuestTask>
class TaskOf : public Base
{
public:
    using ItemClass = TaskItem;

    explicit TaskOf(const TaskItem& item) : Base(item) {}

    [[nodiscard]] const TaskItem& Item() const { return static_cast<const TaskItem&>(*this->ItemData()); }
};
