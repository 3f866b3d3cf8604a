#pragma once

#include "game/common/Pay.h"

/// Steps that give the player a price just before a script pays it, and the cheats behind them. A script never asks
/// whether the player could afford it already.
// TODO(catalogue): the price steps of the factory.
namespace TestScriptResourceFactory
{
/// Beyond the slot's limit.
void CheatResource(int resourceId, int amount);
/// The gold counts as bought.
void CheatMoney(int gameMoney, int realMoney);
/// The money, then the items in order.
void CheatPay(const Pay& pay);
} // namespace TestScriptResourceFactory
