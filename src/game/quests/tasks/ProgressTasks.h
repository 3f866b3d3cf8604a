#pragma once

#include "game/economy/items/QuestTaskItems.h"
#include "game/quests/QuestTask.h"

/// Save or share screenshots. The count is not saved.
class MakeScreenshotTask final : public TaskOf<MakeScreenshotTaskItem>
{
    using TaskOf::TaskOf;
    void OnActivated() override {}
};
