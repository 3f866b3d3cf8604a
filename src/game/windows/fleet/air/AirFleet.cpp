/*
 * Answers which airships can take a contract and how many flights are under way, asking the
 * managers on each call and keeping no state. InService and InReserve share one filter.
 */
#include "game/windows/fleet/air/AirFleet.h"

#include "base/Ranges.h"
#include "game/fleet/contracts/AirContract.h"
#include "game/fleet/contracts/ContractManager.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/fleet/workshop/TransportExploitController.h"

namespace
{
std::vector<Ptr<TransportEngine>> IdleAirships(const ContractItem& contract, bool inService)
{
    return Filtered(TransportManager::Instance()->Engines(), [&](const Ptr<TransportEngine>& engine) {
        // Exploitable() alone tells the two lists apart, so an airship is never in both at once.
        return engine->Type() == TransportType::Air && !engine->Occupied() && !engine->Broken() &&
               engine->Exploitable() == inService && Contains(contract.m_transportIds, engine->ID());
    });
}
} // namespace

std::vector<Ptr<TransportEngine>> AirFleet::InService(const ContractItem& contract)
{
    return IdleAirships(contract, true);
}

std::vector<Ptr<TransportEngine>> AirFleet::InReserve(const ContractItem& contract)
{
    return IdleAirships(contract, false);
}

bool AirFleet::HasFreeSlot()
{
    return TransportManager::Instance()->ExploitController().GetFreeSlotsCount(TransportType::Air) > 0;
}

bool AirFleet::IsWorking(const Contract& contract)
{
    // A contract that is restarting or waiting to be closed counts as working too; the flight
    // counter and the card's clock both build on this.
    return contract.State() != ContractState::Idle && contract.State() != ContractState::Closed;
}

int AirFleet::CountWorkingContracts()
{
    return CountOf(Filtered(ContractManager::Instance()->AirContracts(),
                            [](Ref<AirContract> contract) { return IsWorking(*contract); }));
}
