#pragma once

#include "game/fleet/contracts/ContractData.h"

/// Runs a contract once more, with the owner and the transport that its binding names (`ContractStarts::Again`).
namespace ContractRestart
{
/// Pays and starts, or tells the player what is in the way. It goes on by itself after a purchase in the mini shop, and
/// does nothing while the owner has a contract.
void RestartContract(const ContractData& binding);
} // namespace ContractRestart
