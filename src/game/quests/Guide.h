#pragma once

#include "base/Any.h"
#include "base/Object.h"
#include "game/common/ShopSections.h"

#include <vector>

class BaseQuarterLogic;

/// Steers the player to a place in the game with pointers. TODO(guide)
namespace Guide
{
inline void UpgradeQuarter(Ref<BaseQuarterLogic> quarter) {}
/// In any city when none are listed.
inline void BuildQuarter(int quarterItemId, const std::vector<int>& cityItemIds) {}
inline void BuildQuarter(Ref<BaseQuarterLogic> quarter) {}
inline void RapidBuildQuarter(Ref<BaseQuarterLogic> quarter) {}
inline void FindResource(int resourceItemId, bool highlightHighestLevelContract) {}
inline void FindItem(int itemId, const Any& searchObject = {}) {}
inline void OpenShop(ShopSection section) {}
inline void OpenCraft(CraftWindowSection section) {}
} // namespace Guide
