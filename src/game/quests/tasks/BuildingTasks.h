#pragma once

#include "game/economy/items/QuestTaskItems.h"
#include "game/quests/QuestTask.h"

class CityScreenLogic;
class MapBuildingLogic;
class MineGroupLogic;
class MineLogic;
class RouteLogic;

// Tasks to build something. They read the world when activated and save nothing. A later level counts for an earlier.

/// Have a building of the map at a level. Every check that finds it so adds 1.
class BuildMapBuildingByItemTask final : public TaskOf<BuildMapBuildingByItemTaskItem>
{
    using TaskOf::TaskOf;
    void OnActivated() override;
    void OnShowGuide() override;
    void CheckCondition();

    Ref<MapBuildingLogic> m_MapBuilding;
    std::vector<int> m_TargetItemIds;
};

/// Have mines of a group built. It shows no progress until all of them are.
class BuildMineByGroupTask final : public TaskOf<BuildMineByGroupTaskItem>
{
    using TaskOf::TaskOf;
    void OnActivated() override;
    void OnShowGuide() override;
    void CheckCondition();
    /// Whether it is available and of the group.
    [[nodiscard]] bool Qualifies(const MineLogic& mine) const;
};

/// Have mines at a level. It shows no progress until all of them are.
class BuildMineByItemTask final : public TaskOf<BuildMineByItemTaskItem>
{
public:
    explicit BuildMineByItemTask(const ItemClass& item);

private:
    void OnActivated() override;
    void OnShowGuide() override;
    void CheckCondition();
    /// Whether it is available and of the group.
    [[nodiscard]] bool Qualifies(const MineLogic& mine) const;

    std::vector<int> m_TargetMineItemIds;
};

/// Have finished quarters of some items in one city.
class BuildQuarterByItemByCityTask final : public TaskOf<BuildQuarterByItemByCityTaskItem>
{
public:
    explicit BuildQuarterByItemByCityTask(const ItemClass& item);

private:
    void OnActivated() override;
    void OnShowGuide() override;
    void CheckCondition();

    /// The targets with their later levels.
    std::vector<int> m_TargetQuarterItemsId;
    /// Their earlier levels.
    std::vector<int> m_PreviousItemsId;
    int m_TargetQuarterLevel = 0;
    Ref<CityScreenLogic> m_CityScreenLogic;
};

/// Have one route working. Its guide also runs while a route is being chosen.
class BuildRouteByIdTask final : public TaskOf<BuildRouteByIdTaskItem>
{
    using TaskOf::TaskOf;
    void OnActivated() override;
    void ShowGuide() override { RestartGuide(); }
    void OnShowGuide() override;
};

/// Have routes to the mines of a group working. Its guide also runs while a route is being chosen.
class BuildRouteByMineGroupTask final : public TaskOf<BuildRouteByMineGroupTaskItem>
{
public:
    explicit BuildRouteByMineGroupTask(const ItemClass& item);

private:
    void OnActivated() override;
    void ShowGuide() override { RestartGuide(); }
    void OnShowGuide() override;
    void CheckCondition();

    Ref<MineGroupLogic> m_mineGroup;
    std::vector<Ref<RouteLogic>> m_Routes;
};
