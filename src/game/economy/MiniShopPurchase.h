#pragma once

#include "game/common/OptionalOut.h"
#include "game/common/Pay.h"

#include <optional>

class BaseItem;

/// Buying for gold what a payment lacks of a resource, as the mini shop offers it: that amount exactly, at the
/// resource's amount per gold.
namespace MiniShopPurchase
{
/// The gold for `amount`, rounded up; none for what is not sold so.
[[nodiscard]] std::optional<int> GoldFor(const BaseItem& item, int amount);
/// The item is sold so, and the player holds its gold.
bool Check(const BaseItem& item, int amount, OptionalOut<GameError> error = nullptr);
/// Checks again, takes the gold, reports the purchase and gives the amount beyond the inventory's limit.
bool Buy(const BaseItem& item, int amount, OptionalOut<GameError> error = nullptr);
} // namespace MiniShopPurchase
