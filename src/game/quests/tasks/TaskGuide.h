#pragma once

#include "game/quests/guide/GuideScript.h"
#include "game/quests/tasks/TaskTargets.h"

/// The script of one task's guide, with the passages that recur among the kinds.
class TaskGuide : public GuideScript
{
public:
    /// Quarters that offer a task's contracts, and their cities.
    struct Workplaces
    {
        Quarters quarters;
        std::vector<Ref<CityScreenLogic>> cities;
        /// That of the last journey among the contracts.
        int routeType = -1;
    };
    using WorkplaceTest = std::function<bool(const BaseQuarterLogic& quarter, int contractItemId)>;

    explicit TaskGuide(QuestTask& task) : m_Task(task) {}

    /// Working ones in available cities, contract after contract.
    [[nodiscard]] static Workplaces FindWorkplaces(const Ids& contractItemIds, const WorkplaceTest& suits);
    /// Available ones, contract after contract.
    [[nodiscard]] static TaskTargets::Mines FindMinesOffering(const Ids& contractItemIds);
    /// A built one that offers the contract, else one that can still be built.
    [[nodiscard]] static Ref<MineLogic> FindMineFor(const TaskTargets::Mines& mines, int contractItemId);

    /// Whether the window on top is that of one of the mines.
    [[nodiscard]] static bool InMineWindowOf(const TaskTargets::Mines& mines);

    void VisitMine(Ref<MineLogic> mine);
    /// The running contract's transport instead, if no route of the mine is free.
    void VisitMineOrTransport(MineLogic& mine, Ref<Contract> running);

    /// Leads to building the route or, when that is under way, to hurrying it; then the answer is false.
    bool BuildRoute(RouteLogic& route, Ids routeIds);

    /// Ends by looking again at what is left to do, and starts.
    void RepeatAndStart();

private:
    Ref<QuestTask> m_Task;
};
