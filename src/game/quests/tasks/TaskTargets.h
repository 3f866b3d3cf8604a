#pragma once

#include "base/Object.h"

#include <span>
#include <vector>

class BaseItem;
class MineLogic;
class RouteLogic;

/// Questions about the world that several kinds of task ask.
namespace TaskTargets
{
using Mines = std::vector<Ref<MineLogic>>;

/// Group after group; one that the map lacks adds nothing.
[[nodiscard]] Mines MinesOfGroups(std::span<const int> groupIds);
/// Each route once.
[[nodiscard]] std::vector<Ref<RouteLogic>> RoutesOf(const Mines& mines);
/// Available and not worked out.
[[nodiscard]] bool IsInUse(Ref<MineLogic> mine);
[[nodiscard]] bool Offers(const MineLogic& mine, int contractItemId);
[[nodiscard]] bool AnyOffers(const Mines& mines, int contractItemId);

/// The item and the levels above it; empty when it is not there.
[[nodiscard]] std::vector<int> LevelsFrom(const BaseItem* item);
/// Lowest first.
[[nodiscard]] std::vector<int> LevelsBelow(const BaseItem* item);

/// A task's list of ids that sets no condition when it is empty.
[[nodiscard]] bool Admits(const std::vector<int>& filter, int id);
} // namespace TaskTargets
