/*
 * Holds the lookups and step sequences that several task guides share. The static functions find
 * quarters and mines for given contracts, and the others add steps to the script. Steps that point
 * at something on the map are mostly left out while a window is open, whereas steps inside windows
 * are added regardless.
 */
#include "game/quests/tasks/TaskGuide.h"

#include "base/Ranges.h"
#include "game/city/CityScreenLogic.h"
#include "game/city/CityScreenManager.h"
#include "game/city/quarters/BaseQuarterLogic.h"
#include "game/economy/ItemManager.h"
#include "game/economy/items/ContractItem.h"
#include "game/economy/items/MapItems.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/presentation/map/routes/RouteView.h"
#include "game/quests/QuestTask.h"
#include "game/windows/contracts/mine/UIMineWindow.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/mines/MineManager.h"
#include "game/world/routes/RouteLogic.h"

// The search runs by contract, then city, then quarter. A working quarter that suits contracts 4
// and 9 is listed twice, but its city only once.
TaskGuide::Workplaces TaskGuide::FindWorkplaces(const Ids& contractItemIds, const WorkplaceTest& suits)
{
    Workplaces found;
    for (const int id : contractItemIds)
        for (const auto& city : Filtered(CityScreenManager::Instance()->Cities(), &CityScreenLogic::IsAvailable))
            for (const auto& quarter : city->GetQuartersByContractIds(std::span(&id, 1)))
            {
                const bool isResidential = quarter->Type() == QuarterType::Residential;
                const ContractItem* contract = FindItem<ContractItem>(id);
                // A residential quarter needs the contract's item, because the transport type is
                // read from it below. The caller's test comes last and sees only quarters that
                // passed the rest.
                if (!quarter->IsWorking() || (isResidential && !contract) || !suits(*quarter, id))
                    continue;
                if (isResidential)
                    found.routeType = static_cast<int>(contract->m_transportType);
                found.quarters.push_back(quarter);
                if (!Contains(found.cities, city))
                    found.cities.push_back(city);
            }
    return found;
}

TaskTargets::Mines TaskGuide::FindMinesOffering(const Ids& contractItemIds)
{
    TaskTargets::Mines mines;
    // A mine that offers two of the contracts is listed twice. The ids come from the mine's item,
    // not from the contracts available at the moment, which Offers asks for.
    for (const int id : contractItemIds)
        for (const auto& mine : MineManager::Instance()->Mines())
            if (mine->IsAvailable() && Contains(mine->ItemData()->m_contractIds, id))
                mines.push_back(mine);
    return mines;
}

Ref<MineLogic> TaskGuide::FindMineFor(const TaskTargets::Mines& mines, int contractItemId)
{
    const auto offering = Filtered(mines, [&](auto mine) { return TaskTargets::Offers(*mine, contractItemId); });
    // Built mines are sought through the whole list first, so a built one wins even behind an
    // unbuilt one. The result is null when neither search finds a mine.
    const auto built = FindFirst(offering, &MineLogic::IsBuilt);
    return built ? built : FindFirst(offering, TaskTargets::IsInUse);
}

bool TaskGuide::InMineWindowOf(const TaskTargets::Mines& mines)
{
    // The cast leaves this null when the active window is of another kind, which then answers
    // false.
    const auto window = WindowsManager::Instance()->ActiveWindow().As<UIMineWindow>();
    return window && Contains(mines, window->Mine());
}

void TaskGuide::VisitMine(Ref<MineLogic> mine)
{
    if (NoWindow())
        PointAtMines({mine});
}

void TaskGuide::VisitMineOrTransport(MineLogic& mine, Ref<Contract> running)
{
    // With 2 working routes and 1 active contract a route is free, so the mine is visited. With 2
    // active contracts the transport is shown instead, provided a running contract was given.
    const auto workingRoutes = std::ranges::count(mine.Routes(), RouteState::Working, &RouteLogic::State);
    if (!running || std::ssize(mine.GetActiveContracts()) < workingRoutes)
        VisitMine(mine);
    else if (NoWindow())
        PointAtTransportOf(*running);
}

bool TaskGuide::BuildRoute(RouteLogic& route, Ids routeIds)
{
    LeaveCity();
    // A route without a view, or without a service transport on it, counts as not yet being built.
    const auto view = RouteView::Of(route);
    if (view && view->ServiceTransport())
    {
        if (NoWindow())
            PointAtObjects({view->ServiceTransport()});
        HurryConstruction(std::move(routeIds));
        return false;
    }
    LeadToBuildingRoute(route, std::move(routeIds));
    return true;
}

void TaskGuide::RepeatAndStart()
{
    // The repeat is set up before the script starts, as Start is the closing call.
    ShowAgain(m_Task);
    Start();
}
