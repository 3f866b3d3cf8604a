#pragma once

#include "game/automation/AbstractTestScript.h"

#include <span>
#include <vector>

class BaseItem;

/// Steps that buy items as a player does: engines, wagons and other devices in the workshop, the rest in the shop.
namespace TestScriptShopFactory
{
/// Each item's price and purchase in turn. Where devices and other items are mixed, the window is closed after each.
[[nodiscard]] AutoTests::ScriptSteps StepsBuyItemsInStore(const std::vector<const BaseItem*>& items);
/// Throws for an id that names no catalogue item.
[[nodiscard]] AutoTests::ScriptSteps StepsBuyItemsInStore(std::span<const int> itemsIds);
/// Every engine and then every wagon on sale that the player has none of.
[[nodiscard]] AutoTests::ScriptSteps StepsBuyEveryAvailableTransport();
} // namespace TestScriptShopFactory
