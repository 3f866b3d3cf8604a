#pragma once

#include "game/quests/QuestTask.h"

#include <span>

/// Makes the kind of task that belongs to the class of a task item.
namespace QuestTaskBuilder
{
/// In the order of the ids; one that names no kind of task is passed over.
[[nodiscard]] std::vector<Ptr<QuestTask>> Build(std::span<const int> taskItemIds);
[[nodiscard]] Ptr<QuestTask> Build(const QuestTaskItem* item);
} // namespace QuestTaskBuilder
