#pragma once

#include "base/Object.h"
#include "game/common/OptionalOut.h"
#include "game/common/Pay.h"

#include <vector>

class AdministrationQuarterLogic;

/// Completing and collecting at once, for a fixed gold price, whatever on the map is ready: the contracts of quarters
/// and map buildings, those whose transport is in, and the taxes of every town hall. The price is taken last, and
/// only when something was collected.
namespace CollectAll
{
[[nodiscard]] Pay Price();
/// The halls of the available cities, in the order of the cities.
[[nodiscard]] std::vector<Ref<AdministrationQuarterLogic>> TownHalls();
bool Check(OptionalOut<GameError> error = nullptr);
/// Checks again and collects silently, keeping the excess with its contracts, which "UISellContractExcessWindow"
/// then offers to sell. Answers whether anything was collected, and so paid for.
bool Collect();
} // namespace CollectAll
