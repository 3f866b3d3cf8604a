#pragma once

#include "base/Event.h"
#include "game/common/IStorable.h"
#include "game/economy/items/QuestItem.h"

class Drop;
class QuestTask;

enum class QuestState
{
    Initializing = 0,
    Inactive = 1,
    Active = 2,
    /// All tasks are done and the reward waits.
    Completed = 3,
    Closed = 4
};

/// One quest of the map: a list of tasks and a reward. QuestManager owns it, and it owns its tasks.
class Quest final : public Object, public IStorable
{
public:
    explicit Quest(const QuestItem& item) : m_ItemData(&item) {}

    /// Activated is raised again after every restart.
    Event<Ref<Quest>> Activated, Completed, Closed, Progressed;
    Event<Ref<Quest>, Ref<QuestTask>> TaskCompleted, TaskAccelerated;

    [[nodiscard]] const QuestItem* ItemData() const { return m_ItemData; }
    [[nodiscard]] int ItemId() const { return m_ItemData->m_itemId; }
    [[nodiscard]] QuestCategory Category() const { return m_ItemData->m_Category; }
    [[nodiscard]] QuestState State() const { return m_State; }
    [[nodiscard]] bool IsClosed() const { return m_State == QuestState::Closed; }
    /// Those of a quest that was restored as Completed stay Inactive: ask QuestTask::IsDone().
    [[nodiscard]] const std::vector<Ptr<QuestTask>>& Tasks() const { return m_Tasks; }
    /// The first active task, else the last one; null without tasks.
    [[nodiscard]] Ref<QuestTask> PrimaryTask() const;
    [[nodiscard]] const std::vector<Ref<Quest>>& ParentQuests() const { return m_ParentQuests; }
    void SetParentQuests(std::vector<Ref<Quest>> parents) { m_ParentQuests = std::move(parents); }
    /// Of the first activation, as Dates::ToTicks() counts; 0 before it.
    [[nodiscard]] std::int64_t Timestamp() const { return m_Timestamp; }
    /// Whether it will be closed without a reward instead of being offered.
    [[nodiscard]] bool DiscardFlag() const { return m_DiscardFlag; }
    void SetDiscardFlag() { m_DiscardFlag = true; }
    /// Whether the player has seen its bubble in the quest column; it then stays quiet also after a restart.
    [[nodiscard]] bool BubbleRead() const { return m_BubbleRead; }
    /// Stored within seconds.
    void SetBubbleRead();

    // Each does nothing in a state from which it does not lead on.
    void Activate();
    void Complete();
    /// Pays nothing: whoever collects the reward takes CreateDrop() first.
    void Close();
    void ForceClose();

    [[nodiscard]] std::vector<Ptr<Drop>> CreateDrop() const;
    /// The display order: unfinished quests first and equal to each other, then completed ones by age.
    [[nodiscard]] int CompareTo(Ref<const Quest> other) const;

    void Store(Dictionary& data) override;
    bool Restore(const Dictionary& data) override;

private:
    void ListenTo(QuestTask& task);

    const QuestItem* m_ItemData;
    QuestState m_State = QuestState::Initializing;
    std::vector<Ptr<QuestTask>> m_Tasks;
    std::vector<Ref<Quest>> m_ParentQuests;
    std::int64_t m_Timestamp = 0;
    bool m_DiscardFlag = false;
    bool m_BubbleRead = false;
};
