/*
 * Counts contracts towards quest tasks. OnActivated subscribes a task to an event, and for each
 * contract the event delivers, CountOn asks Counts and raises the task's value by one if it
 * agrees. Two of the classes fix the event for the tasks derived from them, which then supply only
 * the test. In these tests ID() is compared with contract item ids, while Id() finds the quarter
 * or route on which the contract runs, so the two must not be swapped.
 */
#include "game/quests/tasks/ContractTasks.h"

#include "base/Ranges.h"
#include "game/city/CityLogic.h"
#include "game/city/CityScreenLogic.h"
#include "game/city/CityScreenManager.h"
#include "game/fleet/contracts/Contract.h"
#include "game/fleet/contracts/ContractManager.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/mines/MineManager.h"
#include "game/world/routes/RouteLogic.h"
#include "game/world/routes/RouteManager.h"

using namespace TaskTargets;

void ContractTask::CountOn(Event<Ref<Contract>>& event)
{
    Listen(event, [this](Ref<Contract> contract) {
        if (Counts(*contract))
            IncreaseValue();
    });
}

void ContractEndTask::OnActivated()
{
    CountOn(ContractManager::Instance()->OnContractUnregister);
}

void ContractStartTask::OnActivated()
{
    CountOn(ContractManager::Instance()->OnContractExecuted);
}

bool CompleteContractsTask::Counts(const Contract& contract) const
{
    // Leaving ContractManager is not enough here: the contract must also be closed.
    return Contains(Item().m_ContractItemIds, contract.ID()) && contract.State() == ContractState::Closed;
}

bool CompleteContractByCityTask::Counts(const Contract& contract) const
{
    const auto city = CityScreenManager::Instance()->GetCity(Item().m_TargetCityItemId);
    if (!city || !Contains(Item().m_ContractItemIds, contract.ID()))
        return false;
    const auto route = RouteManager::Instance()->GetRoute(contract.Id());
    // The contract's id is tried as that of a quarter and of a route. A route counts if the city
    // is at either end.
    return city->GetQuarter(contract.Id()) ||
           (route && (route->HeadNode() == city->GetCityLogic() || route->TailNode() == city->GetCityLogic()));
}

bool CompleteContractByMineGroupTask::Counts(const Contract& contract) const
{
    // The contract must be bound to one of the mines and also be among that mine's offers.
    const auto mine = FindBy(m_Mines, &MineLogic::Id, contract.GetContractData().m_MineId);
    return mine && Offers(*mine, contract.ID());
}

bool CompleteContractByMineGroupByItemTask::Counts(const Contract& contract) const
{
    return contract.ID() == Item().m_TargetContractItemId && FindBy(RoutesOf(m_Mines), &RouteLogic::Id, contract.Id());
}

bool ExecuteContractsTask::Counts(const Contract& contract) const
{
    return Contains(Item().m_ContractItemIds, contract.ID());
}

bool ExecuteContractByMineGroupTask::Counts(const Contract& contract) const
{
    // Only the offer is tested, not the mine at which the contract runs.
    return AnyOffers(m_Mines, contract.ID());
}

bool ExecuteContractByMineGroupByItemTask::Counts(const Contract& contract) const
{
    return contract.ID() == Item().m_TargetContractItemId &&
           FindBy(m_Mines, &MineLogic::Id, contract.GetContractData().m_MineId);
}

bool ExecuteContractPassengerTask::Counts(const Contract& contract) const
{
    const auto route = RouteManager::Instance()->GetRoute(contract.Id());
    if (!route)
        return false;
    const auto head = route->HeadNode().As<CityLogic>(), tail = route->TailNode().As<CityLogic>();
    const auto touches = [&](int cityItemId) {
        // An id of 0 fits any city. With ids 7 and 0, a route from 9 to 7 counts; with 7 and 8 it
        // does not. This reads both ends, so it may be called only after the null tests below.
        return cityItemId == 0 || head->CityItemId() == cityItemId || tail->CityItemId() == cityItemId;
    };
    return head && tail && Admits(Item().m_ContractItemIds, contract.ID()) && touches(Item().m_CityItemId1) &&
           touches(Item().m_CityItemId2);
}

void RapidCompleteContractByMineGroupByItemTask::OnActivated()
{
    // The event belongs to the single contract, so those already registered are watched at once
    // and later ones as they register.
    const auto watch = [this](Ref<Contract> contract) { CountOn(contract->OnRapidExecutionComplete); };
    Listen(ContractManager::Instance()->OnContractRegister, watch);
    for (const auto& contract : ContractManager::Instance()->Contracts())
        watch(contract);
}

bool RapidCompleteContractByMineGroupByItemTask::Counts(const Contract& contract) const
{
    return contract.ID() == Item().m_TargetContractItemId && AnyOffers(m_Mines, contract.ID());
}

void StartFinishContractTask::OnActivated()
{
    if (Item().m_Mode == StartFinishContractTaskMode::StartContract)
        CountOn(ContractManager::Instance()->OnContractRegister);
    else if (Item().m_Mode == StartFinishContractTaskMode::FinishContract)
        CountOn(ContractManager::Instance()->OnContractUnregister);
}

bool StartFinishContractTask::Counts(const Contract& contract) const
{
    const ContractData& binding = contract.GetContractData();
    if (!Admits(Item().m_ContractItemIds, contract.ID()))
        return false;
    // An empty list sets no condition. Otherwise a contract without a route, whose id is below 1,
    // fails.
    if (!Item().m_RouteObjectIds.empty() &&
        (binding.m_RouteId < 1 || !Contains(Item().m_RouteObjectIds, binding.m_RouteId)))
        return false;
    const auto mine = MineManager::Instance()->GetMine(binding.m_MineId);
    // A group id below 1 sets no condition, so a missing mine matters only if a group is named.
    return Item().m_MineGroupId < 1 || (mine && mine->GroupId() == Item().m_MineGroupId);
}
