/*
 * Leads the player to whatever a building task still needs, judged by the state of the world when
 * the guide is asked for. An OnShowGuide picks a target, adds steps to a TaskGuide in the order
 * the player is to follow them, and starts it. Something already under construction gets steps to
 * hurry it, while something not yet begun gets steps to build or upgrade it. The targets come from
 * fields that the tasks fill in their constructors or in OnActivated, and nothing here changes a
 * task's progress.
 */
#include "base/Ranges.h"
#include "game/city/BuildingZoneLogic.h"
#include "game/city/CityLogic.h"
#include "game/city/CityScreenLogic.h"
#include "game/city/quarters/BaseQuarterLogic.h"
#include "game/economy/ItemManager.h"
#include "game/economy/items/MapItems.h"
#include "game/presentation/city/CityMapSprite.h"
#include "game/presentation/map/objects/MapBuildingView.h"
#include "game/quests/guide/Guide.h"
#include "game/quests/tasks/BuildingTasks.h"
#include "game/quests/tasks/TaskGuide.h"
#include "game/world/buildings/MapBuildingLogic.h"
#include "game/world/mines/MineGroupLogic.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/mines/MineManager.h"
#include "game/world/routes/RouteLogic.h"
#include "game/world/routes/RouteManager.h"
#include "game/world/zones/GlobalMapZone.h"

using namespace TaskTargets;

namespace
{
void LeadToBuilding(QuestTask& task, Ref<MineLogic> mine)
{
    // The callers pass on the result of a search, which is null when no mine fits; then no guide
    // is shown.
    if (!mine)
        return;
    TaskGuide guide(task);
    guide.LeaveCity();
    guide.VisitMine(mine);
    // A mine under construction has nothing left to order, so the guide hurries it and is not
    // repeated.
    if (mine->State() == MineState::Building)
    {
        guide.HurryConstruction({mine->Id()});
        return guide.Start();
    }
    guide.BuildIn("UIMineBuildWindow", {mine->Id()});
    guide.RepeatAndStart();
}

/// Of the highest, an idle one, and of those one that is being upgraded already.
Ref<MineLogic> ChooseForUpgrade(const Mines& mines)
{
    // The list must not be empty, as neither the maximum nor top.front() exists for an empty one.
    // With levels 2, 3 and 3, where the first level 3 mine runs a contract, top holds both level 3
    // mines, idle holds the second, and that one is returned.
    const int topLevel = std::ranges::max(Mapped(mines, &MineLogic::UpgradeLevel));
    const Mines top = Filtered(mines, [&](auto mine) { return mine->UpgradeLevel() == topLevel; });
    const Mines idle = Filtered(top, [](auto mine) { return mine->GetActiveContracts().empty(); });
    if (const auto upgrading = FindBy(idle, &MineLogic::State, MineState::Upgrading))
        return upgrading;
    return idle.empty() ? top.front() : idle.front();
}

/// From the thing's own window to that of its upgrade.
void LeadToUpgrade(TaskGuide& guide, TaskGuide::Windows windows, std::string upgradeWindow, int id)
{
    // Both windows are told the same id. The guide is started below, so a caller adds its own
    // steps beforehand and returns right after.
    guide.Message(std::move(windows), "ShowUpgradeGuidePointerIDs", {id});
    guide.Message({std::move(upgradeWindow)}, "ShowUpgradeGuide", {id});
    guide.WaitFor(GlobalEvent::ShowWindow);
    guide.RepeatAndStart();
}

/// The free plots for the quarters; without any, the next that will open.
std::vector<int> PlotsFor(const CityScreenLogic& city, const std::vector<int>& quarterItemIds)
{
    auto plots = city.GetBuildingZonesByQuarter(quarterItemIds);
    // Plots still to come matter only when none is free, and then just the one with the lowest
    // player level is kept: of 12, 9 and 15, the plot for 9. If both lists are empty, so is the
    // result.
    if (const auto coming = city.GetBuildingZonesLevelRequieredByQuarter(quarterItemIds);
        plots.empty() && !coming.empty())
        plots = {std::ranges::min(coming, {}, [](auto plot) { return plot->Item()->PlayerLevel(); })};
    return Mapped(plots, &BuildingZoneLogic::ItemId);
}

// Null means that no closed zone stands in the way at this end: the zone is open, there is none,
// or the end is neither a city nor a mine.
Ref<GlobalMapZone> ClosedZoneAt(Ref<IRouteNode> end)
{
    const auto city = end.As<CityLogic>();
    const auto mine = end.As<MineLogic>();
    const auto zone = city ? city->MapZone() : mine ? mine->MapZone() : nullptr;
    return zone && !zone->Opened() ? zone : nullptr;
}

void LeadToRoute(QuestTask& task, RouteLogic& route, std::vector<int> routeIds)
{
    // The answer of BuildRoute decides whether the guide is to come back for the task; it is
    // started either way.
    TaskGuide guide(task);
    if (guide.BuildRoute(route, std::move(routeIds)))
        guide.ShowAgain(task);
    guide.Start();
}
} // namespace

void BuildMapBuildingByItemTask::OnShowGuide()
{
    // OnActivated leaves this null when no building has the wanted item among its levels.
    if (!m_MapBuilding)
        return;
    TaskGuide guide(*this);
    guide.LeaveCity();
    // The shield is marked only while no window is open and the building has a view on the map.
    if (const auto view = MapBuildingView::Of(*m_MapBuilding); TaskGuide::NoWindow() && view)
        guide.PointAtObjects({view->ShieldPosition()});
    const auto levels = Mapped(m_MapBuilding->UpgradesItemData(), &BaseItem::m_itemId);
    // A state without steps of its own, such as BuildingCompleted, still gets the steps added
    // above.
    switch (m_MapBuilding->State())
    {
    case MapBuildingState::Working:
        guide.Message({"UIMapBuildingRapidWindow"}, "ShowUpgradeGuidePointerIDs", levels);
        guide.Message({"UIMapBuildingUpgradeWindow"}, "ShowUpgradeGuide", {Item().m_MapBuildingItemId});
        guide.ShowAgain(this);
        break;
    case MapBuildingState::WaitingForBuilding:
        guide.Message(TaskGuide::WindowsListBuild, "ShowBuildGuide", {Item().m_MapBuildingItemId});
        guide.ShowAgain(this);
        break;
    case MapBuildingState::Building:
    case MapBuildingState::Upgrading: guide.HurryConstruction(levels); break;
    case MapBuildingState::BuildingCompleted: break;
    }
    guide.Start();
}

void BuildMineByGroupTask::OnShowGuide()
{
    // The comparison depends on the order of MineState: moving a state across BuildingCompleted
    // changes which mines the guide leads to.
    LeadToBuilding(*this, FindFirst(MineManager::Instance()->Mines(), [this](auto mine) {
        return Qualifies(*mine) && mine->State() <= MineState::BuildingCompleted;
    }));
}

void BuildMineByItemTask::OnShowGuide()
{
    // An empty list means that the target is the lowest level, so a mine has to be built.
    // Otherwise one has to be upgraded, and only mines at an earlier level are candidates: for a
    // target of level 3, those at 1 or 2.
    const std::vector<int> below = LevelsBelow(FindItem(Item().m_TargetMineItemId));
    const Mines candidates = Filtered(MineManager::Instance()->Mines(), [&](auto mine) {
        return Qualifies(*mine) && IsInUse(mine) &&
               Contains(below.empty() ? m_TargetMineItemIds : below, mine->ItemData()->m_itemId);
    });
    if (candidates.empty())
        return;
    if (below.empty())
    {
        // A mine already being built is preferred, so that the player finishes it before starting
        // another.
        const auto building = FindBy(candidates, &MineLogic::State, MineState::Building);
        return LeadToBuilding(*this, building ? building : candidates.front());
    }
    const auto mine = ChooseForUpgrade(candidates);
    TaskGuide guide(*this);
    guide.LeaveCity();
    guide.VisitMine(mine);
    // An upgrade that is already running only needs hurrying, so the steps to order one are
    // skipped.
    if (mine->State() != MineState::Upgrading)
        return LeadToUpgrade(guide, {"UIMineWindow"}, "UIMineUpgradeWindow", mine->Id());
    guide.HurryConstruction({mine->Id()});
    guide.Start();
}

void BuildQuarterByItemByCityTask::OnShowGuide()
{
    const auto city = m_CityScreenLogic;
    if (!city || !city->GetCityLogic() || !city->GetCityLogic()->GetComponent<CityMapSprite>())
        return;
    TaskGuide guide(*this);
    guide.EnterCity(*city);

    // A copy, because earlier levels may be added to it below and the task's item must stay as it
    // is.
    auto wanted = Item().m_TargetQuartersItemId;
    auto quarter = FindFirst(city->GetQuartersByItemId(m_PreviousItemsId),
                             [this](auto lower) { return lower->Level() < m_TargetQuarterLevel && lower->IsPlaced(); });
    // A placed quarter of an earlier level can be upgraded straight away. One that is already
    // upgrading falls through to the steps that hurry it.
    if (quarter && quarter->State() != QuarterState::Upgrading)
    {
        guide.VisitQuarter(*quarter);
        return LeadToUpgrade(guide, TaskGuide::WindowsListUpgrade, "UIQuarterUpgradeWindow", quarter->Id());
    }
    // Without an earlier quarter, look for a target that is still being worked on. For level 1
    // only a first building counts; for higher levels any construction does.
    if (!quarter)
        quarter = FindFirst(city->GetQuartersByItemId(wanted), [this](auto own) {
            return m_TargetQuarterLevel == 1 ? own->Level() == 1 && own->State() == QuarterState::Building
                                             : own->IsUnderConstruction();
        });
    if (quarter)
    {
        guide.VisitQuarter(*quarter);
        guide.HurryConstruction({quarter->Id()});
        return guide.Start();
    }

    // Nothing exists to upgrade or hurry, so a quarter has to be built. For a target of level 3
    // the ids of levels 1 and 2 are added, since building may have to begin there.
    if (m_TargetQuarterLevel != 1)
        std::ranges::copy(m_PreviousItemsId, std::back_inserter(wanted));
    if (TaskGuide::NoWindow())
        guide.PointAtPlots(city->CityItemId(), PlotsFor(*city, wanted));
    guide.PointAtQuarterToBuild(wanted);
    guide.RepeatAndStart();
}

void BuildRouteByIdTask::OnShowGuide()
{
    const auto route = RouteManager::Instance()->GetRoute(Item().m_TargetRouteId);
    if (!route)
        return;
    const std::array closedZones{ClosedZoneAt(route->HeadNode()), ClosedZoneAt(route->TailNode())};
    // A route can be built only when neither end lies in a closed zone. Otherwise the guide shows
    // a closed zone that borders an open one, trying the head first; if neither does, nothing is
    // shown.
    if (!closedZones[0] && !closedZones[1])
        LeadToRoute(*this, *route, {route->Id()});
    else if (const auto next = FindFirst(closedZones, [](auto zone) { return zone && zone->HasOpenNeighbour(); }))
        Guide::FindGlobalMapZone(next);
}

void BuildRouteByMineGroupTask::OnShowGuide()
{
    if (!TaskGuide::NoWindow() || !m_mineGroup)
        return;
    const auto candidates =
        RoutesOf(Filtered(m_mineGroup->Mines(), [](auto mine) { return mine->State() != MineState::Locked; }));
    // This comparison likewise depends on the order of RouteState: states after Building count as
    // done with.
    const auto open = Filtered(
        candidates, [](auto route) { return route->AreEndsAvailable() && route->State() <= RouteState::Building; });
    if (open.empty())
        return;
    // When several are wanted, starting another comes before hurrying the first.
    const auto unstarted = FindBy(open, &RouteLogic::State, RouteState::WaitingForBuilding);
    // If one route is enough, the first open one is taken even when it is already being built. The
    // ids passed along are those of all candidates, not only of the open ones.
    LeadToRoute(*this, unstarted && TargetValue() != 1 ? *unstarted : *open.front(),
                Mapped(candidates, &RouteLogic::Id));
}
