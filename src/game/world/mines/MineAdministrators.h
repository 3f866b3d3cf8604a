#pragma once

#include "game/common/OptionalOut.h"

class AdministratorItem;
class MineLogic;

/// Buying an administrator for a mine's group, who goes into the inventory until a vacant place takes him.
namespace MineAdministrators
{
/// The player holds the price.
bool CheckBuy(const AdministratorItem& administrator, OptionalOut<GameError> error = nullptr);
/// Checks again, takes the price, reports the purchase and hands the administrator over.
bool Buy(const MineLogic& mine, const AdministratorItem& administrator, OptionalOut<GameError> error = nullptr);
/// For a video watched, or a purchase: into the inventory.
void HandOver(const AdministratorItem& administrator);
} // namespace MineAdministrators
