#pragma once

#include "game/economy/items/QuestTaskItems.h"
#include "game/quests/QuestTask.h"
#include "game/quests/tasks/TaskTargets.h"

class Contract;

/// A task that counts the contracts which pass its test at one moment of their life. Earlier ones are lost to it.
class ContractTask : public StorableQuestTask
{
protected:
    using StorableQuestTask::StorableQuestTask;

    [[nodiscard]] virtual bool Counts(const Contract& contract) const = 0;
    void CountOn(Event<Ref<Contract>>& event);
};

/// Counts contracts as they leave ContractManager, which as a rule is when their reward has been collected.
class ContractEndTask : public ContractTask
{
    using ContractTask::ContractTask;
    void OnActivated() override;
};

/// Counts contracts as their run begins.
class ContractStartTask : public ContractTask
{
    using ContractTask::ContractTask;
    void OnActivated() override;
};

/// A contract task whose item names groups of mines.
template <class TaskItem, class Base>
class MineGroupTask : public TaskOf<TaskItem, Base>
{
public:
    explicit MineGroupTask(const TaskItem& item)
        : TaskOf<TaskItem, Base>(item), m_Mines(TaskTargets::MinesOfGroups(item.m_TargetMineGroupId))
    {}

protected:
    TaskTargets::Mines m_Mines;
};

/// Complete contracts of some items, anywhere.
class CompleteContractsTask final : public TaskOf<CompleteContractsTaskItem, ContractEndTask>
{
    using TaskOf::TaskOf;
    bool Counts(const Contract& contract) const override;
    void OnShowGuide() override;
};

/// Complete contracts of some items in a city's quarters or on its routes.
class CompleteContractByCityTask final : public TaskOf<CompleteContractByCityTaskItem, ContractEndTask>
{
    using TaskOf::TaskOf;
    bool Counts(const Contract& contract) const override;
    void OnShowGuide() override;
};

/// Complete any contracts at the mines.
class CompleteContractByMineGroupTask final : public MineGroupTask<CompleteContractByMineGroupTaskItem, ContractEndTask>
{
    using MineGroupTask::MineGroupTask;
    bool Counts(const Contract& contract) const override;
    void OnShowGuide() override;
};

/// Complete contracts of one item at the mines.
class CompleteContractByMineGroupByItemTask final
    : public MineGroupTask<CompleteContractByMineGroupByItemTaskItem, ContractEndTask>
{
    using MineGroupTask::MineGroupTask;
    bool Counts(const Contract& contract) const override;
    void OnShowGuide() override;
};

/// Start contracts of some items, anywhere.
class ExecuteContractsTask final : public TaskOf<ExecuteContractsTaskItem, ContractStartTask>
{
    using TaskOf::TaskOf;
    bool Counts(const Contract& contract) const override;
    void OnShowGuide() override;
};

/// Start contracts that the mines offer, there or at any other.
class ExecuteContractByMineGroupTask final : public MineGroupTask<ExecuteContractByMineGroupTaskItem, ContractStartTask>
{
    using MineGroupTask::MineGroupTask;
    bool Counts(const Contract& contract) const override;
    void OnShowGuide() override;
};

/// Start contracts of one item at the mines.
class ExecuteContractByMineGroupByItemTask final
    : public MineGroupTask<ExecuteContractByMineGroupByItemTaskItem, ContractStartTask>
{
    using MineGroupTask::MineGroupTask;
    bool Counts(const Contract& contract) const override;
    void OnShowGuide() override;
};

/// Start journeys between two cities, in either direction.
class ExecuteContractPassengerTask final : public TaskOf<ExecuteContractPassengerTaskItem, ContractStartTask>
{
    using TaskOf::TaskOf;
    bool Counts(const Contract& contract) const override;
    void OnShowGuide() override;
};

/// Finish early, paid or free, contracts of one item that the mines offer.
class RapidCompleteContractByMineGroupByItemTask final
    : public MineGroupTask<RapidCompleteContractByMineGroupByItemTaskItem, ContractTask>
{
    using MineGroupTask::MineGroupTask;
    void OnActivated() override;
    bool Counts(const Contract& contract) const override;
    void OnShowGuide() override;
};

/// Start or finish contracts that pass its filters. Without any, the offers of an airfield count too.
class StartFinishContractTask final : public TaskOf<StartFinishContractTaskItem, ContractTask>
{
    using TaskOf::TaskOf;
    void OnActivated() override;
    bool Counts(const Contract& contract) const override;
    void OnShowGuide() override;
};
