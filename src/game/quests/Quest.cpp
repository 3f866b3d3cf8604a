/*
 * Drives a quest through its states and passes its tasks' events on as its own. Restore() builds
 * the tasks and leaves the quest Inactive, Completed or Closed; Activate() starts an inactive one,
 * and it completes once every task is done. Close() then ends it, and Store() writes what
 * Restore() needs to bring it back.
 */
#include "game/quests/Quest.h"

#include "base/Log.h"
#include "base/Ranges.h"
#include "engine/platform/WallClock.h"
#include "game/core/GameManager.h"
#include "game/economy/drops/Drop.h"
#include "game/quests/QuestTask.h"
#include "game/quests/tasks/QuestTaskBuilder.h"

Ref<QuestTask> Quest::PrimaryTask() const
{
    if (const auto active = FindBy(m_Tasks, &QuestTask::State, QuestTaskState::Active))
        return active;
    // With no active task the last one stands in; a quest without tasks gives null.
    return m_Tasks.empty() ? nullptr : m_Tasks.back();
}

void Quest::Activate()
{
    if (m_State != QuestState::Inactive)
        return;
    m_State = QuestState::Active;
    // A restored quest keeps the time of its first start.
    if (m_Timestamp <= 0)
        m_Timestamp = Dates::ToTicks(WallClock::Now());
    for (const auto& task : m_Tasks)
        task->Activate();
    // Listening begins only when all tasks are active, so a task that finishes during its
    // activation raises nothing here.
    for (const auto& task : m_Tasks)
        ListenTo(*task);
    Activated(this);
    // Catches tasks that were done from the start, and a quest without tasks, for which all_of is
    // true.
    Complete();
}

void Quest::ListenTo(QuestTask& task)
{
    task.ValueChanged.Add(this, [this] { Progressed(this); });
    task.Accelerated.Add(this, [this](Ref<QuestTask> accelerated) { TaskAccelerated(this, accelerated); });
    task.Completed.Add(this, [this](Ref<QuestTask> completed) {
        Progressed(this);
        TaskCompleted(this, completed);
        Complete();
    });
}

void Quest::Complete()
{
    if (m_State != QuestState::Active || !std::ranges::all_of(m_Tasks, &QuestTask::IsDone))
        return;
    m_State = QuestState::Completed;
    for (const auto& task : m_Tasks)
    {
        task->ValueChanged.RemoveAll(this);
        task->Accelerated.RemoveAll(this);
        task->Completed.RemoveAll(this);
    }
    Completed(this);
}

void Quest::Close()
{
    // A quest not yet restored may be closed as well, but not an inactive or active one.
    if (m_State != QuestState::Completed && m_State != QuestState::Initializing)
        return;
    m_State = QuestState::Closed;
    Closed(this);
}

void Quest::ForceClose()
{
    Log::Error("ForceClose {0}", ItemId());
    m_State = QuestState::Closed;
    Closed(this);
}

// Only creates the drops; an amount of zero still gets its drop. Experience is added on the main
// map alone.
std::vector<Ptr<Drop>> Quest::CreateDrop() const
{
    constexpr auto kContext = GameTransactionContextType::quest;
    const QuestItem& item = *m_ItemData;
    std::vector<Ptr<Drop>> drops = {Make<GameMoneyDrop>(item.m_RewardGameMoney, kContext, ItemId()),
                                    Make<RealMoneyDrop>(item.m_RewardRealMoney, kContext, ItemId())};
    if (GameManager::IsOnMainMap())
        drops.push_back(Make<ExperienceDrop>(item.m_RewardExperience));
    drops.push_back(Make<ReputationDrop>(item.m_RewardReputation, item.m_LinkedObjectId));
    for (const ItemPrice& reward : item.m_RewardItems)
        drops.push_back(Make<ItemDrop>(reward.m_Amount, reward.m_ItemId, false, kContext, ItemId()));
    return drops;
}

// Completed quests come after the others, and two uncompleted ones count as equal. Among completed
// ones the earlier timestamp comes first, so 100 against 200 gives -1; the item data settles a
// tie.
int Quest::CompareTo(Ref<const Quest> other) const
{
    if (!other)
        return 1;
    const bool completed = m_State == QuestState::Completed;
    if (completed != (other->m_State == QuestState::Completed))
        return completed ? 1 : -1;
    if (!completed)
        return 0;
    if (m_Timestamp != other->m_Timestamp)
        return m_Timestamp < other->m_Timestamp ? -1 : 1;
    return m_ItemData->CompareTo(other->m_ItemData);
}

void Quest::SetBubbleRead()
{
    // Saves the game only on the first call.
    if (!std::exchange(m_BubbleRead, true))
        GameManager::Instance()->Store();
}

void Quest::Store(Dictionary& data)
{
    if (IsClosed())
    {
        // A closed quest needs no more than this, since Restore() returns before it reads anything
        // else.
        data["closed"] = 1;
        return;
    }
    Dictionary tasks;
    for (const auto& task : m_Tasks)
        if (const auto storable = task.As<StorableQuestTask>())
            tasks[std::to_string(task->ItemId())] = RecordOf(*storable);
    data["tasks"] = std::move(tasks);
    data["timestamp"] = m_Timestamp;
    if (m_State == QuestState::Completed)
        data["completed"] = 1;
    data["discard"] = m_DiscardFlag ? 1 : 0;
    if (m_BubbleRead)
        data["bubble_read"] = 1;
}

bool Quest::Restore(const Dictionary& data)
{
    // Data is accepted once, since each path below leaves the Initializing state.
    if (m_State != QuestState::Initializing)
        return false;
    if (GetInt(data, "closed") != 0)
    {
        m_State = QuestState::Closed;
        return true;
    }
    m_DiscardFlag = GetInt(data, "discard") != 0;
    m_Timestamp = GetLong(data, "timestamp");
    m_BubbleRead = GetInt(data, "bubble_read") != 0;
    m_Tasks = QuestTaskBuilder::Build(m_ItemData->m_TaskItemIds);
    for (const auto& task : m_Tasks)
    {
        if (const auto storable = task.As<StorableQuestTask>())
            storable->Restore(GetData(GetData(data, "tasks"), std::to_string(task->ItemId())));
        // Follows the task's own Restore(), so that it initializes with its saved progress in
        // place.
        task->Initialize();
        task->SetQuest(this);
    }
    // An active quest is saved without a mark of its own and comes back Inactive, so Activate()
    // has to run again to attach the listeners.
    m_State = GetInt(data, "completed") != 0 ? QuestState::Completed : QuestState::Inactive;
    return true;
}
