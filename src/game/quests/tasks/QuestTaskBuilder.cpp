#include "game/quests/tasks/QuestTaskBuilder.h"

#include "game/economy/ItemManager.h"

std::vector<Ptr<QuestTask>> QuestTaskBuilder::Build(std::span<const int> taskItemIds)
{
    std::vector<Ptr<QuestTask>> tasks;
    for (const int id : taskItemIds)
        if (auto task = Build(FindItem<QuestTaskItem>(id)))
            tasks.push_back(std::move(task));
    return tasks;
}

Ptr<QuestTask> QuestTaskBuilder::Build(const QuestTaskItem* item)
{
    return nullptr; // TODO(quests)
}
