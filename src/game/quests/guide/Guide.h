#pragma once

#include "base/Any.h"
#include "base/Event.h"
#include "base/Vectors.h"
#include "game/common/ShopSections.h"

#include <vector>

class BaseQuarterLogic;
class CityLogic;
class CityScreenLogic;
class ContractItem;
class GlobalMapZone;
class MapQuarterLogic;
class MineLogic;
class Research;
class UIHUDShieldController;
enum class QuarterType;

/// Leads the player to a goal through screens and windows. Each operation looks the world up for a target and writes
/// a GuideScript, which replaces the one under way. With no target, or given null, it shows nothing.
namespace Guide
{
/// Takes down every pointer and shield.
void RemoveAllPointers();

// Contracts, resources and items. The flag has the window pick the highest contract it may run, not the lowest.

/// Mines come first, then map quarters, city quarters, and last a plot to build one on.
void FindContractsByIDs(const std::vector<int>& contractItemIds, bool highlightHighestLevelContract);
void FindContracts(const std::vector<const ContractItem*>& contracts, bool highlightHighestLevelContract);
void FindResource(int resourceItemId, bool highlightHighestLevelContract);
/// With a mine as `searchObject`, the mines at the far ends of its routes are tried first.
void FindItem(int itemId, const Any& searchObject = {});
void FindMines(const std::vector<Ref<MineLogic>>& mines, const std::vector<int>& contractItemIds,
               bool highlightHighestLevelContract);
void FindMapQuarters(const std::vector<Ref<MapQuarterLogic>>& mapQuarters, const std::vector<int>& contractItemIds,
                     bool highlightHighestLevelContract);

// One quarter

/// Builds it, or upgrades towards it. In any city when none are listed.
void BuildQuarter(int quarterItemId, const std::vector<int>& cityItemIds);
/// The quarter of that item which is being built, else the one on the best plot.
[[nodiscard]] Ref<BaseQuarterLogic> BuildQuarterCheckCity(const CityLogic& city, int quarterItemId);
void BuildQuarter(Ref<BaseQuarterLogic> quarter);
void RapidBuildQuarter(Ref<BaseQuarterLogic> quarter);
void UpgradeQuarter(Ref<BaseQuarterLogic> quarter);
/// To the button that demolishes in its town, and to the quarter itself.
void PullDownQuarter(Ref<BaseQuarterLogic> quarter);
void BuildQuarterByItemByCity(Ref<CityScreenLogic> city, const std::vector<int>& quarterItemIds);
void HiglightCityByID(int cityItemId);

// Quarters by type

/// To the quarter that is best upgraded or built; city 0 is any.
void HighlightQuarterByQuarterTypeByCity(QuarterType type, int cityItemId, bool showInfoWindow);
void HighlightUpgradeQuarterByQuarterType(QuarterType type);
/// Says that no transport slot is free.
void ShowInfoWindowByQuarterType(QuarterType type, Action buttonAction);
void BuidQuarterByType(QuarterType type, const Action& failAction);
/// All of one city.
void HighlightQuarters(const std::vector<Ref<BaseQuarterLogic>>& quarters);
/// Enters its city at once.
void HighlightQuarter(Ref<BaseQuarterLogic> quarter);

// The map, the HUD and other screens

void UpgradeMines(const std::vector<Ref<MineLogic>>& mines);
void HiglightMines(const std::vector<Ref<MineLogic>>& mines);
void BuildMines(const std::vector<Ref<MineLogic>>& mines);
void HighlightPlaces(const std::vector<Vec3>& places);
void FindGlobalMapZone(Ref<GlobalMapZone> zone);
void HighlightShield(Ref<UIHUDShieldController> shield);
/// The button that switches between locations.
void HighlightGlobalMapButton();
void OpenShop(ShopSection section);
void OpenCraft(CraftWindowSection section);
/// To the engine or modification that the research unlocks.
void InstallEngineModificationByReserch(Ref<Research> research);
/// Does nothing, and nothing calls it: a research is led to by its quest task's own guide.
inline void FindResearch(int researchItemId) {}
} // namespace Guide
