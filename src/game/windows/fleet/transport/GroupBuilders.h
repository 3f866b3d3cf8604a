#pragma once

#include "base/Object.h"

#include <vector>

class InventoryItemProxy;
class TransportEngine;
class TransportWagon;

// These turn units into the rows of the transport window, one for each kind and condition.

namespace TransportWindowEngineGroupBuilder
{
/// Groups of one item, modification level and durability class, in the catalogue's sort order and then the best first.
/// Within a group the engines keep their order.
[[nodiscard]] std::vector<std::vector<Ptr<TransportEngine>>> Group(const std::vector<Ptr<TransportEngine>>& engines);
/// A row for each of those groups, with its least damaged engine first.
[[nodiscard]] std::vector<Ptr<InventoryItemProxy>> Build(const std::vector<Ptr<TransportEngine>>& engines);
} // namespace TransportWindowEngineGroupBuilder

namespace TransportWindowWagonGroupBuilder
{
[[nodiscard]] std::vector<Ptr<InventoryItemProxy>> Build(const std::vector<Ptr<TransportWagon>>& wagons,
                                                         bool damageAscOrderFlag);
}
