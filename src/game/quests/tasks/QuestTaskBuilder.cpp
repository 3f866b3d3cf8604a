#include "game/quests/tasks/QuestTaskBuilder.h"

#include "game/economy/ItemManager.h"
#include "game/quests/tasks/ProgressTasks.h"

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
    // TODO(quests): the other kinds.
    const auto* screenshot = dynamic_cast<const MakeScreenshotTaskItem*>(item);
    return screenshot ? Make<MakeScreenshotTask>(*screenshot) : nullptr;
}
