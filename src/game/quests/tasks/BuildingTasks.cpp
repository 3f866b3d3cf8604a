/*
 * Measures the progress of building tasks against the world. Constructors and OnActivated turn the
 * wanted item ids into lists of accepted levels; OnActivated then subscribes to changes and checks
 * at once, so that what was built earlier counts too. The checks for mines, quarters and routes
 * count afresh, so events that repeat do no harm there. Mine tasks report only the reached target,
 * while quarter and route group tasks report the current count.
 */
#include "game/quests/tasks/BuildingTasks.h"

#include "base/Log.h"
#include "base/Ranges.h"
#include "game/city/CityScreenLogic.h"
#include "game/city/CityScreenManager.h"
#include "game/city/quarters/BaseQuarterLogic.h"
#include "game/economy/ItemManager.h"
#include "game/economy/items/MapItems.h"
#include "game/quests/tasks/TaskTargets.h"
#include "game/world/buildings/MapBuildingLogic.h"
#include "game/world/buildings/MapBuildingsManager.h"
#include "game/world/mines/MineGroupLogic.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/mines/MineManager.h"
#include "game/world/routes/RouteLogic.h"
#include "game/world/routes/RouteManager.h"

using namespace TaskTargets;

namespace
{
bool IsAvailableIn(const MineLogic& mine, int groupId)
{
    // Group 0 stands for any group.
    return mine.IsAvailable() && (groupId == 0 || mine.GroupId() == groupId);
}
} // namespace

void BuildMapBuildingByItemTask::OnActivated()
{
    const int itemId = Item().m_MapBuildingItemId;
    // The building is found through any of its levels, so the target may be one it has yet to
    // reach.
    m_MapBuilding = FindFirst(MapBuildingsManager::Instance()->Buildings(), [&](const auto& building) {
        return FindBy(building->UpgradesItemData(), &BaseItem::m_itemId, itemId);
    });
    m_TargetItemIds = LevelsFrom(FindItem<MapBuildingItem>(itemId));
    if (!m_MapBuilding)
        return;
    // Subscribing comes only after the null test, which is why CheckCondition may use the building
    // without one.
    Listen(m_MapBuilding->OnStateChange, [this] { CheckCondition(); });
    CheckCondition();
}

void BuildMapBuildingByItemTask::CheckCondition()
{
    const MapBuildingState state = m_MapBuilding->State();
    // A building under construction or upgrade does not count, even if its item is already an
    // accepted one.
    if ((state == MapBuildingState::BuildingCompleted || state == MapBuildingState::Working) &&
        Contains(m_TargetItemIds, m_MapBuilding->ItemData()->m_itemId))
        IncreaseValue();
}

void BuildMineByGroupTask::OnActivated()
{
    // All mines are listened to, because whether one is available and of the group is judged only
    // at the time of the check.
    for (const auto& mine : MineManager::Instance()->Mines())
        Listen(mine->OnBuildingComplete, [this] { CheckCondition(); });
    CheckCondition();
}

bool BuildMineByGroupTask::Qualifies(const MineLogic& mine) const
{
    return IsAvailableIn(mine, Item().m_TargetMineGroupId);
}

void BuildMineByGroupTask::CheckCondition()
{
    const auto counts = [this](const auto& mine) { return Qualifies(*mine) && mine->IsBuilt(); };
    // With a target of 3, two built mines report nothing and the third reaches the target.
    if (std::ranges::count_if(MineManager::Instance()->Mines(), counts) >= TargetValue())
        ReachTarget();
}

BuildMineByItemTask::BuildMineByItemTask(const ItemClass& item)
    : TaskOf(item), m_TargetMineItemIds(LevelsFrom(FindItem<MineItem>(item.m_TargetMineItemId)))
{}

void BuildMineByItemTask::OnActivated()
{
    for (const auto& mine : MineManager::Instance()->Mines())
    {
        Listen(mine->OnBuildingComplete, [this] { CheckCondition(); });
        // An upgrade can lift a mine to an accepted level without anything being built, so it
        // needs a check as well.
        Listen(mine->OnUpgradingComplete, [this] { CheckCondition(); });
    }
    CheckCondition();
}

bool BuildMineByItemTask::Qualifies(const MineLogic& mine) const
{
    return IsAvailableIn(mine, Item().m_TargetMineGroupId);
}

void BuildMineByItemTask::CheckCondition()
{
    const auto counts = [this](const auto& mine) {
        // Accepted ids include later levels, so a mine that has gone past the target still counts.
        return Qualifies(*mine) && mine->IsBuilt() && Contains(m_TargetMineItemIds, mine->ItemData()->m_itemId);
    };
    if (std::ranges::count_if(MineManager::Instance()->Mines(), counts) >= TargetValue())
        ReachTarget();
}

BuildQuarterByItemByCityTask::BuildQuarterByItemByCityTask(const ItemClass& item)
    : TaskOf(item), m_CityScreenLogic(CityScreenManager::Instance()->GetCityByObjectId(item.m_TargetCityId))
{
    for (const int id : item.m_TargetQuartersItemId)
    {
        const QuarterItem* quarter = FindItem<QuarterItem>(id);
        // An unknown id is skipped with a warning, and the remaining ones still count.
        if (!quarter)
        {
            Log::Warning("Cannot find quarterItem with id = {0}", id);
            continue;
        }
        // The last item found sets the level, while both lists gather ids from all the items
        // found. If none is found the level stays 0 and the lists stay empty.
        m_TargetQuarterLevel = quarter->m_itemLevel;
        std::ranges::copy(LevelsFrom(quarter), std::back_inserter(m_TargetQuarterItemsId));
        std::ranges::copy(LevelsBelow(quarter), std::back_inserter(m_PreviousItemsId));
    }
}

void BuildQuarterByItemByCityTask::OnActivated()
{
    // CheckCondition uses the city without a test, so nothing may be subscribed when there is
    // none.
    if (!m_CityScreenLogic)
        return Log::Warning("Cannot find cityScreenLogic");
    Listen(m_CityScreenLogic->OnCityQuarterStateChanged, [this] { CheckCondition(); });
    CheckCondition();
}

void BuildQuarterByItemByCityTask::CheckCondition()
{
    // The value is set and not added to, so it can also fall. A quarter being upgraded still
    // counts if its present level suffices.
    SetValue(CountOf(Filtered(m_CityScreenLogic->GetQuartersByItemId(m_TargetQuarterItemsId), [this](auto quarter) {
        return quarter->Level() >= m_TargetQuarterLevel && quarter->IsPlaced() &&
               quarter->State() != QuarterState::Building;
    })));
}

void BuildRouteByIdTask::OnActivated()
{
    if (const auto route = RouteManager::Instance()->GetRoute(Item().m_TargetRouteId))
        ReachTargetWhen(route->StateChanged, [route] { return route->State() == RouteState::Working; });
}

BuildRouteByMineGroupTask::BuildRouteByMineGroupTask(const ItemClass& item)
    : TaskOf(item), m_mineGroup(MineManager::Instance()->GetMineGroup(item.m_TargetMineGroupId))
{
    // The list is taken once, at construction. The guide gathers its own from the mines that are
    // not locked at that moment.
    if (m_mineGroup)
        m_Routes = RoutesOf(m_mineGroup->Mines());
}

void BuildRouteByMineGroupTask::OnActivated()
{
    for (const auto& route : m_Routes)
        Listen(route->StateChanged, [this] { CheckCondition(); });
    CheckCondition();
}

void BuildRouteByMineGroupTask::CheckCondition()
{
    // A route that leaves the Working state lowers the value again.
    SetValue(static_cast<int>(std::ranges::count(m_Routes, RouteState::Working, &RouteLogic::State)));
}
