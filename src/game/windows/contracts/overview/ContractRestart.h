#pragma once

#include "game/fleet/contracts/ContractData.h"

/// Runs a contract once more, with the owner and the transport that its binding names.
namespace ContractRestart
{
/// Whether the engine and wagons are ready and the route is free. True for a contract without a transport.
[[nodiscard]] bool CheckTransport(const ContractData& binding);
/// False only for a mine that has been worked out.
[[nodiscard]] bool CheckMine(const ContractData& binding);
/// Pays and starts, or tells the player what is in the way. It goes on by itself after a purchase in the mini shop, and
/// does nothing while the owner has a contract.
void RestartContract(const ContractData& binding);
} // namespace ContractRestart
