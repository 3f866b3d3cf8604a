#pragma once

#include "game/economy/items/QuestTaskItems.h"
#include "game/quests/QuestTask.h"

/// Fill a city's reputation at a level, or grow beyond that level.
class GetMaxCityReputationTask final : public TaskOf<GetMaxCityReputationTaskItem>
{
public:
    using TaskOf::TaskOf;
    /// The city's reputation against what its asked level holds.
    [[nodiscard]] Progress ShownProgress() const override;

private:
    void OnActivated() override;
    void OnShowGuide() override;
};

/// Reach a level. It has no guide.
class GetPlayerLevelTask final : public TaskOf<GetPlayerLevelTaskItem>
{
    using TaskOf::TaskOf;
    void OnActivated() override;
};

/// Open a zone of the map.
class OpenAreaTask final : public TaskOf<OpenAreaTaskItem>
{
    using TaskOf::TaskOf;
    void OnActivated() override;
    void OnShowGuide() override;
};

/// Finish a research.
class CompleteResearchTask final : public TaskOf<CompleteResearchTaskItem>
{
    using TaskOf::TaskOf;
    void OnActivated() override;
    void OnShowGuide() override;
};

/// Go through a tutorial, which its guide starts.
class CompleteTutorialTask final : public TaskOf<CompleteTutorialTaskItem>
{
    using TaskOf::TaskOf;
    void OnActivated() override;
    void OnShowGuide() override;
};

/// Have engines or wagons repaired. The count is not saved, and there is no guide.
class TransportRepairTask final : public TaskOf<TransportRepairTaskItem>
{
    using TaskOf::TaskOf;
    void OnActivated() override;
};

/// Save or share screenshots. The count is not saved.
class MakeScreenshotTask final : public TaskOf<MakeScreenshotTaskItem>
{
    using TaskOf::TaskOf;
    void OnActivated() override;
    void OnShowGuide() override;
};

/// Deal with what happens to transports on their way.
class CompleteMapEventTask final : public TaskOf<CompleteMapEventTaskItem, StorableQuestTask>
{
    using TaskOf::TaskOf;
    void OnActivated() override;
    void OnShowGuide() override;
};

/// Engines are no longer upgraded, so a quest that still asks for it lets the player through.
class StartEngineUpgradingTask final : public TaskOf<StartEngineUpgradingTaskItem, StorableQuestTask>
{
    using TaskOf::TaskOf;
    void OnActivated() override { ReachTarget(); }
};
