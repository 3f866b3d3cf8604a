#pragma once

#include "base/Any.h"
#include "base/Object.h"
#include "base/Vectors.h"
#include "game/common/ShopSections.h"

#include <vector>

class BaseQuarterLogic;
class MineLogic;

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
inline void HighlightPlaces(const std::vector<Vec3>& places) {}
inline void BuildMines(const std::vector<Ref<MineLogic>>& mines) {}
inline void HighlightQuarter(Ref<BaseQuarterLogic> quarter) {}
} // namespace Guide
