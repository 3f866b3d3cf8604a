#pragma once

#include "game/economy/items/QuestTaskItems.h"
#include "game/quests/QuestTask.h"

class Research;
class TransportEngine;

/// A task to own a number of one item, however it was come by. What is spent shows only with the next addition.
/// Finishing it early hands over what is missing.
class OwnItemTask : public QuestTask
{
protected:
    using QuestTask::QuestTask;

    /// Null when the catalogue lacks it.
    [[nodiscard]] virtual const BaseItem* Wanted() const = 0;

private:
    void OnActivated() override;
    void OnAccelerated() override;
    [[nodiscard]] int GetItemsCount() const;
};

/// Its guide leads to the workshop, the shop or a source of the resource.
class GetItemTask final : public TaskOf<GetItemTaskItem, OwnItemTask>
{
    using TaskOf::TaskOf;
    const BaseItem* Wanted() const override;
    void OnShowGuide() override;
};

/// Its guide leads to one of the contracts that its item lists.
class GetItemByContractsTask final : public TaskOf<GetItemByContractsTaskItem, OwnItemTask>
{
    using TaskOf::TaskOf;
    const BaseItem* Wanted() const override;
    void OnShowGuide() override;
};

/// Gain an amount of a resource from now on. A surplus that is sold counts too.
class GetResourceTask final : public TaskOf<GetResourceTaskItem, StorableQuestTask>
{
    using TaskOf::TaskOf;
    void OnActivated() override;
    void OnShowGuide() override;
};

/// Own a number of locomotives, ships or airships.
class GetEngineTask final : public TaskOf<GetEngineTaskItem>
{
    using TaskOf::TaskOf;
    void OnActivated() override;
    void OnShowGuide() override;
};

/// Own a number of engines with one modification.
class InstallEngineModificationTask final : public TaskOf<InstallEngineModificationTaskItem>
{
    using TaskOf::TaskOf;
    void OnActivated() override;
    void OnShowGuide() override;
    void Recount();

    /// The one that unlocks the modification, if any.
    Ref<Research> m_TergetResearch;
};
