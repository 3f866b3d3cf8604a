/*
 * Ties a panel's flag to the fleet and contract events once the game has started, leaving the
 * panel to poll and lower it.
 */
#include "game/hud/bottom/FleetChanges.h"

#include "game/core/GameManager.h"
#include "game/fleet/contracts/ContractManager.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/workshop/TransportExploitController.h"

void FlagFleetChanges(Component& panel, bool& flag)
{
    GameManager::Instance()->Started.Add(&panel, [&panel, &flag] {
        // Accepts events of different types and adds the same handler to each.
        const auto watch = [&](auto&... events) { (events.Add(&panel, [&flag] { flag = true; }), ...); };
        TransportManager& fleet = *TransportManager::Instance();
        watch(fleet.ExploitController().Change, fleet.OnTransportRegister, fleet.OnTransportUnRegister,
              fleet.EngineBraked, fleet.OnWagonRepairStateChange, fleet.RepairFinished, fleet.OnEngineRepairStarted);
        ContractManager& contracts = *ContractManager::Instance();
        watch(contracts.OnContractExecuted, contracts.OnContractCompleted, contracts.OnContractRegister,
              contracts.OnContractUnregister);
        // Raised once without an event, so the panel also reads the state it starts with.
        flag = true;
    });
}
