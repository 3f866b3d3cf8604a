#pragma once

#include "base/Object.h"

#include <vector>

class Contract;
class ContractItem;
class MineLogic;
enum class ContractState;

/// What the phase families look up alike.
namespace PhaseLookups
{
/// The registered contracts of the mine's routes (a route contract carries its route's id), in registration order.
[[nodiscard]] std::vector<Ref<Contract>> RouteContracts(const MineLogic* mine);
[[nodiscard]] std::vector<Ref<Contract>> RouteContracts(const MineLogic* mine, ContractState state);
/// The registered contracts of trains, ships and airships in that state.
[[nodiscard]] std::vector<Ref<Contract>> TransportContracts(ContractState state);
/// The first contract item that the mine offers now at that level and that is available.
[[nodiscard]] const ContractItem* FirstAvailableContract(const MineLogic& mine, int level);
} // namespace PhaseLookups
