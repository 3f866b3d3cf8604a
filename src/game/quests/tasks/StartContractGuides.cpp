/*
 * Guides the player to starting, finishing or hurrying the contracts that a task asks for. Each
 * handler picks a mine, route or running contract from the task's targets and adds the steps that
 * its present state calls for. Construction comes before contracts, as a mine or route has to be
 * finished first.
 */
#include "base/Ranges.h"
#include "game/economy/items/MapItems.h"
#include "game/fleet/contracts/Contract.h"
#include "game/fleet/contracts/ContractManager.h"
#include "game/quests/tasks/ContractTasks.h"
#include "game/quests/tasks/TaskGuide.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/mines/MineManager.h"
#include "game/world/routes/RouteLogic.h"

using namespace TaskTargets;

void ExecuteContractByMineGroupTask::OnShowGuide()
{
    // Only working mines are pointed at, while the contract step below accepts the windows of all
    // the task's mines.
    const Mines working = Filtered(m_Mines, [](auto mine) { return mine->State() == MineState::Working; });
    TaskGuide guide(*this);
    guide.LeaveCity();
    if (!TaskGuide::InMineWindowOf(working))
        guide.PointAtMines(working);
    guide.PointAtContract({"UIMineWindow"}, {.m_MineIds = Mapped(m_Mines, &MineLogic::Id)});
    guide.Start();
}

void ExecuteContractByMineGroupByItemTask::OnShowGuide()
{
    const int target = Item().m_TargetContractItemId;
    TaskGuide guide(*this);
    const auto mine = TaskGuide::FindMineFor(m_Mines, target);
    // The script already exists at this point, so it is cancelled and not just left behind.
    if (!mine)
        return guide.Cancel();
    const auto running = FindBy(mine->GetActiveContracts(), &Contract::State, ContractState::Executing);
    if (TaskGuide::NoWindow())
        guide.LeaveCity();
    guide.VisitMineOrTransport(*mine, running);
    // The state of the mine is tested before the running contract. A mine being upgraded therefore
    // leads to hurrying the construction even if a contract is under way.
    if (mine->State() == MineState::WaitingForBuilding)
    {
        guide.Message(TaskGuide::WindowsListBuild, "ShowBuildGuide", {mine->Id()});
        // Building is only the first stage; showing the guide again lets it choose the next step
        // from the new state.
        guide.ShowAgain(this);
    }
    else if (mine->State() == MineState::Building || mine->State() == MineState::Upgrading)
        guide.HurryConstruction({mine->Id()});
    else if (running)
        guide.HurryContract({running->Id()});
    else
        guide.PointAtContract({"UIMineWindow"}, {{target}, Mapped(m_Mines, &MineLogic::Id)});
    guide.Start();
}

void RapidCompleteContractByMineGroupByItemTask::OnShowGuide()
{
    const int target = Item().m_TargetContractItemId;
    TaskGuide guide(*this);
    guide.LeaveCity();
    // A matching contract that already runs only needs hurrying, so it is looked for before any
    // mine is considered.
    const auto running = FindFirst(ContractManager::Instance()->Contracts(), [this](const auto& contract) {
        return contract->State() == ContractState::Executing && Counts(*contract);
    });
    if (running)
    {
        if (TaskGuide::NoWindow())
            guide.PointAtTransportOf(*running);
        guide.HurryContract({target});
        return guide.Start();
    }
    const Mines candidates = Filtered(m_Mines, IsInUse);
    if (TaskGuide::NoWindow())
        guide.PointAtMines(candidates);
    // Both steps are tied to the same window event. The lambda captures locals by reference, so it
    // must run before this method returns.
    guide.Together(GlobalEvent::ShowWindow, [&] {
        guide.PointAtContractInMineWindow(target);
        guide.HurryContract(Mapped(candidates, &MineLogic::Id));
    });
    // So far nothing is running, so the repeat is what brings the player to the hurrying branch
    // above once a contract has started.
    guide.RepeatAndStart();
}

void StartFinishContractTask::OnShowGuide()
{
    const std::vector<int>& targets = Item().m_ContractItemIds;
    const Mines offering = TaskGuide::FindMinesOffering(targets);
    // The mine must belong to the task's group and also offer at least one of the contracts; the
    // first such mine is taken.
    const auto mine = FindFirst(MineManager::Instance()->Mines(), [&](auto candidate) {
        return candidate->GroupId() == Item().m_MineGroupId && Contains(offering, candidate);
    });
    const auto isListed = [this](auto route) { return Contains(Item().m_RouteObjectIds, route->Id()); };
    // A missing mine gives a null route, so the one check below covers both.
    const auto route = mine ? FindFirst(mine->Routes(), isListed) : nullptr;
    if (!route)
        return;

    TaskGuide guide(*this);
    const MineState state = mine->State();
    // If the mine waits for building and the route is not working either, the mine comes first.
    // The route gets its turn only when the mine is past these three states.
    if (state == MineState::WaitingForBuilding || state == MineState::Building || state == MineState::Upgrading)
    {
        guide.LeaveCity();
        guide.PointAtMines({mine});
        if (state == MineState::WaitingForBuilding)
            guide.BuildIn("UIMineBuildWindow", {mine->Id()});
        else
            guide.HurryConstruction({mine->Id()});
    }
    else if (route->State() != RouteState::Working)
        guide.BuildRoute(*route, {route->Id()});
    else if (state == MineState::Working)
    {
        guide.LeaveCity();
        guide.VisitMine(mine);
        guide.Together(GlobalEvent::ShowWindow, [&] {
            guide.PointAtContract({"UIMineWindow"}, {targets}, route->Id());
            guide.HurryContract(targets);
        });
    }
    guide.Start();
}
