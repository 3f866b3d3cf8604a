#pragma once

#include "game/automation/AbstractTestScript.h"
#include "game/common/Pay.h"

class BaseItem;
class ContractItem;
struct ItemLockParameter;

/// Steps that give the player a price just before a script pays it, and the cheats behind them. A script never asks
/// whether the player could afford it already.
namespace TestScriptResourceFactory
{
/// One CheatGetResourceStep for each item, then a CheatAddMoneyStep, which is there also for nothing.
[[nodiscard]] AutoTests::ScriptSteps CheatSteps(int moneyGame, int moneyReal, const std::vector<ItemPrice>& items);
[[nodiscard]] AutoTests::ScriptSteps StepsResourcesForPay(const Pay& pay);
[[nodiscard]] AutoTests::ScriptSteps StepsResourcesForBuilding(const BaseItem& itemData);
[[nodiscard]] AutoTests::ScriptSteps StepsResourcesForStartContract(const ContractItem& contractItem);
[[nodiscard]] AutoTests::ScriptSteps StepsResourcesForRapidContract(const ContractItem& contractItem);
/// The lock's ids as items and its values as amounts.
[[nodiscard]] AutoTests::ScriptSteps StepsResourcesForUnlock(const std::vector<ItemLockParameter>& itemLockParameter);

/// Beyond the slot's limit.
void CheatResource(int resourceId, int amount);
/// The gold counts as bought.
void CheatMoney(int gameMoney, int realMoney);
/// The money, then the items in order.
void CheatPay(const Pay& pay);
} // namespace TestScriptResourceFactory
