/*
 * Leads the player to a place that can run the contracts a task asks for. The search generally
 * prefers a place already running a wanted contract, then an idle one, then one busy with
 * something else, whose contract has to be hurried first. CompleteContractsTask tries map
 * buildings, map quarters, mines and city quarters in turn, and the first helper to find a place
 * also runs the guide. LeadToSupplier and LeadToMakers only add steps and leave the start to their
 * caller. Where nothing can run a contract yet, the TaskGuide may be cancelled in favour of a
 * guide to building.
 */
#include "base/Ranges.h"
#include "game/city/BuildingZoneLogic.h"
#include "game/city/CityLogic.h"
#include "game/city/CityScreenLogic.h"
#include "game/city/CityScreenManager.h"
#include "game/city/quarters/ContractQuarters.h"
#include "game/economy/ItemManager.h"
#include "game/economy/items/ContractItem.h"
#include "game/economy/items/MapItems.h"
#include "game/fleet/contracts/Contract.h"
#include "game/presentation/map/objects/MapBuildingView.h"
#include "game/quests/guide/BaseGuide.h"
#include "game/quests/guide/Guide.h"
#include "game/quests/tasks/ContractTasks.h"
#include "game/quests/tasks/ItemTasks.h"
#include "game/quests/tasks/TaskGuide.h"
#include "game/world/buildings/MapBuildingLogic.h"
#include "game/world/buildings/MapBuildingsManager.h"
#include "game/world/buildings/MapQuarterLogic.h"
#include "game/world/buildings/MapQuartersManager.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/routes/RouteLogic.h"

using namespace TaskTargets;
using Ids = TaskGuide::Ids;

namespace
{
// A null contract is no match, so the active contract of an idle quarter can be passed as it is.
bool IsOneOf(Ref<Contract> contract, const Ids& contractItemIds)
{
    return contract && Contains(contractItemIds, contract->ID());
}

// Unlike IsOneOf, this needs a contract that is not null.
bool IsOver(Ref<Contract> contract)
{
    return contract->State() == ContractState::WaitingForComplete ||
           contract->State() == ContractState::WaitingForClose;
}

Ref<MineLogic> FindMineRunning(const Mines& mines, const Ids& contractItemIds)
{
    // A mine may have several active contracts; one wanted contract among them is enough.
    return FindFirst(mines, [&](auto mine) {
        return std::ranges::any_of(mine->GetActiveContracts(),
                                   [&](auto contract) { return IsOneOf(contract, contractItemIds); });
    });
}

bool IsIdle(Ref<MineLogic> mine)
{
    // This says nothing of the mine's state: one still being built has no contracts either, so
    // callers test for Working as well.
    return mine->GetActiveContracts().empty();
}

Mines WorkingOf(const Mines& mines)
{
    return Filtered(mines, [](auto mine) { return mine->State() == MineState::Working; });
}

bool HasAirfield(const TaskGuide::Quarters& quarters)
{
    return FindBy(quarters, &BaseQuarterLogic::Type, QuarterType::TransportAir) != nullptr;
}

// Each of the next four answers whether it has found a place for one of the contracts, and then runs the guide.

bool LeadToBuildings(TaskGuide& guide, const Ids& targets)
{
    std::vector<Ref<SceneObject>> shields;
    for (const auto& building : MapBuildingsManager::Instance()->Buildings())
        if (const auto* item = building->GetContractItem(); item && Contains(targets, item->m_itemId))
            if (const auto view = MapBuildingView::Of(*building))
                shields.push_back(view->ShieldPosition());
    // False is returned before a step is added, here and in the three functions below, so the next
    // one can be tried with the same guide.
    if (shields.empty())
        return false;
    guide.LeaveCity();
    guide.PointAtObjects(std::move(shields));
    guide.Start();
    return true;
}

bool LeadToMapQuarter(TaskGuide& guide, const Ids& targets, QuestTask& task)
{
    const auto offering = Filtered(MapQuartersManager::Instance()->Quarters(), [&](auto quarter) {
        return std::ranges::any_of(targets, [&](int id) { return Contains(quarter->ItemData()->m_contracts, id); });
    });
    if (offering.empty())
        return false;
    // The ranks are 0 for a wanted contract running, 1 for no contract and 2 for another contract.
    // The first of equals wins: ranks 2, 1, 1 give the second quarter.
    const auto quarter = std::ranges::min(offering, {}, [&](auto candidate) {
        return IsOneOf(candidate->ActiveContract(), targets) ? 0 : !candidate->ActiveContract() ? 1 : 2;
    });
    guide.LeaveCity();
    // The quarter is marked only while no window is open, since the player may already be past
    // that point.
    if (const auto own = quarter->GetComponent<BaseGuide>(); own && TaskGuide::NoWindow())
        guide.PointAtObjects({own->GetGuidePosition()});
    // Whatever contract is active gets hurried, wanted or not, as it occupies the quarter. The
    // guide is then shown again to go on from there.
    if (const auto contract = quarter->ActiveContract())
    {
        guide.HurryContract({contract->Id()});
        guide.ShowAgain(task);
    }
    else
    {
        guide.PointAtContractOf({quarter}, {targets});
        // Once it is built, or its building finished, the guide goes on to the contract.
        if (quarter->State() != MapQuarterState::Working)
            guide.ShowAgain(task);
    }
    guide.Start();
    return true;
}

bool LeadToMine(TaskGuide& guide, const Ids& targets)
{
    const Mines offering = TaskGuide::FindMinesOffering(targets);
    if (offering.empty())
        return false;
    const Mines working = WorkingOf(offering);
    guide.LeaveCity();
    // No mine that offers the contract is working, so this guide gives way to the one for building
    // mines. True is still returned, which keeps city quarters from being tried.
    if (working.empty())
    {
        guide.Cancel();
        Guide::BuildMines(offering);
    }
    else if (const auto running = FindMineRunning(working, targets))
    {
        // The wanted contract is already running, so hurrying it is all that is left and the guide
        // does not repeat.
        guide.VisitMine(running);
        guide.HurryContract(targets);
        guide.Start();
    }
    else if (const auto idle = FindFirst(working, IsIdle))
    {
        guide.VisitMine(idle);
        guide.PointAtContract({"UIMineWindow"}, {targets});
        guide.RepeatAndStart();
    }
    else
    {
        guide.VisitMine(working.front());
        // The mine is busy with other contracts, so the step accepts any contract of its item. The
        // repeat then leads on to the wanted one.
        guide.HurryContract(working.front()->ItemData()->m_contractIds);
        guide.RepeatAndStart();
    }
    return true;
}

bool LeadToCityQuarters(TaskGuide& guide, const Ids& targets)
{
    // Quarters that still need a road are left out.
    const auto found = TaskGuide::FindWorkplaces(targets, [](const auto& quarter, int) { return !quarter.NeedRoad(); });
    if (found.cities.empty())
        return false;
    // If the city on screen is one of those found, the player stays there; otherwise the first one
    // is entered.
    if (!Contains(found.cities, TaskGuide::ShownCity()))
        guide.EnterCity(*found.cities.front());
    guide.PointAtQuarters(found.quarters);
    // One airfield among the quarters is enough to send the player through the choice of a flight.
    if (HasAirfield(found.quarters))
        guide.ChooseFlight(found.quarters, targets);
    else
    {
        // The player may tap either kind of quarter, so the steps for both windows wait side by
        // side for the same event.
        guide.Together(GlobalEvent::ShowWindow, [&] {
            guide.PointAtContract({"UIResidentialWindow"}, {targets});
            guide.PointAtContract({"UIContractQuarterWindow"}, {targets});
        });
        guide.PointAtContract({"UIResidentialWindowEx"}, {targets}, 0, found.routeType);
    }
    guide.Start();
    return true;
}

void PointAtContractOf(TaskGuide& guide, const BaseQuarterLogic& quarter, const ContractItem& item)
{
    // The pointer is limited to the quarter's own city, as the same contract may be offered in
    // others.
    const HighlightContractInWindowData contract{.m_ContractItemIds = {item.m_itemId},
                                                 .m_CityIds = {quarter.CityItemId()}};
    if (quarter.Type() == QuarterType::Residential)
    {
        // For houses the contract is pointed at twice: in the quarter's window and, after the
        // global map has been shown, in the second window with the transport type of the contract.
        guide.PointAtContract({"UIResidentialWindow"}, contract);
        guide.WaitFor(GlobalEvent::ShowGlobalMap);
        guide.PointAtContract({"UIResidentialWindowEx"}, contract, 0, static_cast<int>(item.m_transportType));
    }
    else if (dynamic_cast<const ContractQuarterLogic*>(&quarter))
        guide.PointAtContract({"UIContractQuarterWindow"}, contract);
    else
        guide.PointAtContract({}, contract);
}

void LeadToConstruction(const CityScreenLogic& city, const TaskGuide::Quarters& quarters)
{
    // Unfinished construction comes before a new building, as it is the shorter way to a working
    // quarter.
    if (const auto unfinished = FindFirst(quarters, &BaseQuarterLogic::IsUnderConstruction))
        return Guide::UpgradeQuarter(unfinished);
    if (quarters.empty())
        return;
    // Plots are looked up for the first quarter's item only: the free ones, or else those that
    // open at a later level.
    auto plots = city.GetBuildingZonesByQuarter(quarters.front()->ItemId());
    if (plots.empty())
        plots = city.GetBuildingZonesLevelRequieredByQuarter(quarters.front()->ItemId());
    if (plots.empty())
        return;
    // The plot with the lowest level is taken, so of 4, 2 and 7 the one with 2. Nothing is shown
    // unless one of the quarters belongs to that plot.
    const int plotId = std::ranges::min(plots, {}, &BuildingZoneLogic::Level)->ItemId();
    if (const auto quarter = FindBy(quarters, &BaseQuarterLogic::ZoneBuildingId, plotId))
        Guide::BuildQuarter(quarter);
}

Ref<MineLogic> ChooseSupplier(const Mines& mines, const Ids& targets)
{
    const Mines working = WorkingOf(mines);
    if (const auto running = FindMineRunning(working, targets))
        return running;
    // The last idle mine is taken, not the first.
    if (const Mines idle = Filtered(working, IsIdle); !idle.empty())
        return idle.back();
    using enum MineState;
    // Working is reached here only when all working mines are busy with other contracts. The order
    // of the list is the order of preference.
    for (const MineState state : {Working, Building, Upgrading, WaitForBuildRoute, WaitAdministrator})
        if (const auto mine = FindBy(mines, &MineLogic::State, state))
            return mine;
    // The list must not be empty; GetItemByContractsTask tests this before the call.
    return mines.front();
}

void LeadToSupplier(TaskGuide& guide, MineLogic& mine, const Ids& targets)
{
    guide.LeaveCity();
    guide.VisitMine(mine);
    // An idle working mine is pointed at for a new contract, while a busy one has its present
    // contracts hurried, wanted or not. A state not named here adds only the visit.
    if (mine.State() == MineState::Working && IsIdle(mine))
        guide.PointAtContract({"UIMineWindow"}, {targets});
    else if (mine.State() == MineState::Working)
        guide.HurryContract(Mapped(mine.GetActiveContracts(), &Contract::ID));
    else if (mine.State() == MineState::Building || mine.State() == MineState::Upgrading)
        guide.HurryContract({mine.Id()});
    else if (mine.State() == MineState::WaitingForBuilding)
        guide.BuildIn("UIMineBuildWindow", {mine.Id()});
}

/// Houses need a route of the journey's kind.
bool CanRun(const BaseQuarterLogic& quarter, int contractItemId)
{
    // Other quarters pass at once. A house in a city whose routes are all of another transport
    // type than the contract is rejected.
    return quarter.Type() != QuarterType::Residential ||
           FindBy(quarter.GetCityScreenLogic()->GetCityLogic()->Routes(), &RouteLogic::GetTransportType,
                  FindItem<ContractItem>(contractItemId)->m_transportType);
}

void LeadToMakers(TaskGuide& guide, const TaskGuide::Workplaces& found, const Ids& targets)
{
    // When the city on screen is not among those found, all of them are marked together and the
    // player may pick any.
    if (!Contains(found.cities, TaskGuide::ShownCity()))
    {
        guide.LeaveCity();
        guide.Together(GlobalEvent::ShowGlobalMap, [&] {
            for (const auto& city : found.cities)
                guide.PointAtCity(*city);
        });
    }
    if (TaskGuide::NoWindow())
        guide.PointAtQuarters(found.quarters);
    // The choice of a flight replaces the window steps below.
    if (HasAirfield(found.quarters))
        return guide.ChooseFlight(found.quarters, targets);
    // Hurrying stands beside the two pointers because the quarter that is tapped may already be
    // running a wanted contract.
    guide.Together(GlobalEvent::ShowWindow, [&] {
        guide.PointAtContract({"UIContractQuarterWindow"}, {targets});
        guide.PointAtContract({"UIResidentialWindow"}, {targets});
        guide.HurryContract(targets);
    });
    guide.PointAtContract({"UIResidentialWindowEx"}, {targets}, 0, found.routeType);
}
} // namespace

void CompleteContractsTask::OnShowGuide()
{
    const Ids& targets = Item().m_ContractItemIds;
    TaskGuide guide(*this);
    // The order is the preference, and evaluation stops at the first function that returns true.
    // The guide is cancelled only when all four return false.
    if (!LeadToBuildings(guide, targets) && !LeadToMapQuarter(guide, targets, *this) && !LeadToMine(guide, targets) &&
        !LeadToCityQuarters(guide, targets))
        guide.Cancel();
}

void CompleteContractByCityTask::OnShowGuide()
{
    const Ids& targets = Item().m_ContractItemIds;
    const auto city = CityScreenManager::Instance()->GetCity(Item().m_TargetCityItemId);
    // Only the first contract is pointed at later, so an empty list or an unknown first item gives
    // no guide.
    const ContractItem* first = targets.empty() ? nullptr : FindItem<ContractItem>(targets.front());
    if (!city || !city->GetCityLogic() || !first)
        return;
    const auto quarters = city->GetQuartersByContractIds(targets);
    const auto running = FindFirst(quarters, [&](auto quarter) { return IsOneOf(quarter->ActiveContract(), targets); });
    const auto idle =
        FindFirst(quarters, [](auto quarter) { return quarter->IsWorking() && !quarter->ActiveContract(); });
    // A busy quarter is the last resort: with one quarter busy with another contract and one idle,
    // the idle one is chosen. Null remains when no quarter is working idle and none has a
    // contract.
    const auto quarter = running ? running
                         : idle  ? idle
                                 : FindFirst(quarters, [](auto busy) { return busy->ActiveContract() != nullptr; });

    TaskGuide guide(*this);
    if (!quarter)
    {
        // No quarter can take the contract, so this guide gives way to one for finishing or
        // building a quarter.
        guide.Cancel();
        return LeadToConstruction(*city, quarters);
    }
    if (TaskGuide::NoWindow())
        guide.EnterCity(*city);
    guide.VisitQuarter(*quarter);
    const auto contract = quarter->ActiveContract();
    // An airfield leads to the choice of a flight unless it already runs a wanted contract. A
    // contract that is over gets no step of its own below; the visit alone brings the player to
    // it.
    if (!running && quarter->Type() == QuarterType::TransportAir)
        guide.ChooseFlight(quarters, targets);
    else if (!contract)
        PointAtContractOf(guide, *quarter, *first);
    else if (!IsOver(contract))
    {
        // Once the player has set it going, the guide that comes back leaves him to wait for it rather than mark the
        // quarter again.
        if (IsShownAgain())
            return guide.Cancel();
        // When another contract occupies the quarter, that one is hurried to free the place.
        guide.HurryContract(running ? targets : Ids{contract->ID()});
    }
    guide.RepeatAndStart();
}

void CompleteContractByMineGroupTask::OnShowGuide()
{
    TaskGuide guide(*this);
    const auto mine = FindFirst(m_Mines, IsInUse);
    if (!mine)
        return;
    // A mine in use need not be working yet; until it is, the guide leads to its building.
    if (mine->State() != MineState::Working)
        return Guide::BuildMines({mine});

    guide.LeaveCity();
    const auto contracts = Filtered(mine->GetActiveContracts(),
                                    [&](auto contract) { return contract->GetContractData().m_MineId == mine->Id(); });
    const auto running = FindBy(contracts, &Contract::State, ContractState::Executing);
    // One finished contract is enough to skip this branch. With one contract executing and one
    // waiting to be closed, the player is sent to the mine instead of being told to hurry.
    if (running && !FindFirst(contracts, IsOver))
    {
        if (TaskGuide::NoWindow())
            guide.PointAtTransportOf(*running);
        guide.HurryContract(Mapped(contracts, &Contract::Id));
        return guide.Start();
    }
    guide.VisitMine(mine);
    // The pointer accepts any mine of the task, not only the one visited.
    guide.PointAtContract({"UIMineWindow"}, {.m_MineIds = Mapped(m_Mines, &MineLogic::Id)});
    guide.RepeatAndStart();
}

void CompleteContractByMineGroupByItemTask::OnShowGuide()
{
    const int target = Item().m_TargetContractItemId;
    TaskGuide guide(*this);
    const auto mine = TaskGuide::FindMineFor(m_Mines, target);
    if (!mine)
        return guide.Cancel();
    const auto executing = Filtered(mine->GetActiveContracts(),
                                    [](auto contract) { return contract->State() == ContractState::Executing; });
    auto running = FindBy(executing, &Contract::ID, target);
    // If the wanted contract is not executing, the first that is takes its place, because it keeps
    // the mine busy.
    if (!running && !executing.empty())
        running = executing.front();

    guide.LeaveCity();
    // The contract may be null here, when nothing is executing.
    guide.VisitMineOrTransport(*mine, running);
    if (running)
    {
        guide.HurryContract({running->ID()});
        return guide.Start();
    }
    guide.PointAtContract({"UIMineWindow"}, {{target}, Mapped(m_Mines, &MineLogic::Id)});
    guide.RepeatAndStart();
}

void GetItemByContractsTask::OnShowGuide()
{
    const Ids& targets = Item().m_ContractItemIds;
    TaskGuide guide(*this);
    // Mines come before city quarters. The test for an empty list also meets what ChooseSupplier
    // needs.
    if (const Mines mines = TaskGuide::FindMinesOffering(targets); !mines.empty())
        LeadToSupplier(guide, *ChooseSupplier(mines, targets), targets);
    else if (const auto found = TaskGuide::FindWorkplaces(targets, CanRun); !found.cities.empty())
        LeadToMakers(guide, found, targets);
    else
        return guide.Cancel();
    // These closing steps follow both branches alike, and the guide is started only after them.
    guide.Together(GlobalEvent::ShowGlobalMap, [&] {
        guide.WaitFor(GlobalEvent::ShowCityScreen);
        guide.WaitFor(GlobalEvent::ShowGlobalMap);
    });
    guide.WaitFor(GlobalEvent::ShowWindow);
    guide.RepeatAndStart();
}
