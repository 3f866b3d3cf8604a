#pragma once

#include "base/Object.h"

#include <vector>

class Contract;
class ContractItem;
class TransportEngine;

/// What the airfield's windows ask about airships and flights.
namespace AirFleet
{
// The idle, unbroken airships that the contract lists.
[[nodiscard]] std::vector<Ptr<TransportEngine>> InService(const ContractItem& contract);
[[nodiscard]] std::vector<Ptr<TransportEngine>> InReserve(const ContractItem& contract);
[[nodiscard]] bool HasFreeSlot();

/// From its start, or from being declined, until it closes.
[[nodiscard]] bool IsWorking(const Contract& contract);
/// Of all categories and cities.
[[nodiscard]] int CountWorkingContracts();
} // namespace AirFleet
