/*
 * Turns task items into live tasks by testing the class of each item against a fixed list of
 * kinds. Building from ids looks up each item and passes it to the overload for a single item. A
 * new kind must be added to the list there, or its items yield null.
 */
#include "game/quests/tasks/QuestTaskBuilder.h"

#include "game/economy/ItemManager.h"
#include "game/quests/tasks/BuildingTasks.h"
#include "game/quests/tasks/ContractTasks.h"
#include "game/quests/tasks/ItemTasks.h"
#include "game/quests/tasks/ProgressTasks.h"

namespace
{
// Kinds are tried from left to right and the first match wins, so a derived item class must stand
// before its base. A null item fails every cast and ends as null.
template <class Kind, class... Others>
Ptr<QuestTask> BuildOneOf(const QuestTaskItem* item)
{
    if (const auto* own = dynamic_cast<const typename Kind::ItemClass*>(item))
        return Make<Kind>(*own);
    // Without this compile-time check the last step would call the template with no kind at all,
    // which does not compile.
    if constexpr (sizeof...(Others) > 0)
        return BuildOneOf<Others...>(item);
    return nullptr;
}
} // namespace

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
    return BuildOneOf<BuildMapBuildingByItemTask, BuildMineByGroupTask, BuildMineByItemTask,
                      BuildQuarterByItemByCityTask, BuildRouteByIdTask, BuildRouteByMineGroupTask,
                      CompleteContractByMineGroupByItemTask, CompleteContractByMineGroupTask,
                      CompleteContractByCityTask, CompleteContractsTask, ExecuteContractByMineGroupByItemTask,
                      ExecuteContractByMineGroupTask, ExecuteContractsTask, ExecuteContractPassengerTask,
                      RapidCompleteContractByMineGroupByItemTask, StartFinishContractTask, GetResourceTask, GetItemTask,
                      GetItemByContractsTask, GetEngineTask, InstallEngineModificationTask, GetMaxCityReputationTask,
                      GetPlayerLevelTask, OpenAreaTask, TransportRepairTask, CompleteMapEventTask,
                      StartEngineUpgradingTask, MakeScreenshotTask, CompleteTutorialTask, CompleteResearchTask>(item);
}
