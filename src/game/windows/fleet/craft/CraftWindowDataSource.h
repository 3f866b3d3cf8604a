#pragma once

#include "game/common/ShopSections.h"

#include <vector>

class BaseItem;

/// The cards of each section of the workshop: what the player can make there, then what he can only buy.
namespace CraftWindowDataSource
{
/// Sorted, anew for each call: what can be assembled or crafted first, then the catalogue's order.
[[nodiscard]] std::vector<const BaseItem*> GetItems(CraftWindowSection section);
/// The section that shows an item's card; Train for an id that the catalogue lacks.
[[nodiscard]] CraftWindowSection SectionOf(int itemId);

/// The order of the cards.
struct DataComparer
{
    bool operator()(const BaseItem* x, const BaseItem* y) const;
};
} // namespace CraftWindowDataSource
