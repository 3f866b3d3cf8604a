#pragma once

#include "game/common/GameTransactionContextType.h"
#include "game/common/Pay.h"

namespace Tools
{
/// Withdraw() for an action that reports itself to statistics: answers how much of the gold was bought gold.
int Spend(const Pay& pay, GameTransactionContextType contextType, int contextItemId);
} // namespace Tools
