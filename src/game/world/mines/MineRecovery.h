#pragma once

#include "game/common/OptionalOut.h"

class AdministratorItem;
class MineLogic;

/// Giving an exhausted mine back a share of its resource with an engineer: one that the player holds, or one bought
/// for its price and put to work at once, so that it never enters the inventory.
namespace MineRecovery
{
/// The engineer's share of the capacity, rounded up.
[[nodiscard]] int RestoreAmount(const AdministratorItem& engineer, const MineLogic& mine);

/// The player holds such an engineer.
bool CheckWithHeld(const AdministratorItem& engineer, OptionalOut<GameError> error = nullptr);
/// Checks again, takes one from the inventory and restores the mine.
bool WithHeld(MineLogic& mine, const AdministratorItem& engineer, OptionalOut<GameError> error = nullptr);

/// The player holds the engineer's price.
bool CheckBuying(const AdministratorItem& engineer, OptionalOut<GameError> error = nullptr);
/// Checks again, takes the price, reports the purchase and restores the mine.
bool Buying(MineLogic& mine, const AdministratorItem& engineer, OptionalOut<GameError> error = nullptr);
} // namespace MineRecovery
