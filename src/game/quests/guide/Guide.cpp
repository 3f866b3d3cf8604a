#include "game/quests/guide/Guide.h"

// TODO(guide)
namespace Guide
{
void RemoveAllPointers() {}
void FindContractsByIDs(const std::vector<int>& contractItemIds, bool highlightHighestLevelContract) {}
void FindContracts(const std::vector<const ContractItem*>& contracts, bool highlightHighestLevelContract) {}
void FindResource(int resourceItemId, bool highlightHighestLevelContract) {}
void FindMines(const std::vector<Ref<MineLogic>>& mines, const std::vector<int>& contractItemIds,
               bool highlightHighestLevelContract)
{}
void FindMapQuarters(const std::vector<Ref<MapQuarterLogic>>& mapQuarters, const std::vector<int>& contractItemIds,
                     bool highlightHighestLevelContract)
{}
void BuildQuarter(int quarterItemId, const std::vector<int>& cityItemIds) {}
void BuildQuarter(Ref<BaseQuarterLogic> quarter) {}
void RapidBuildQuarter(Ref<BaseQuarterLogic> quarter) {}
void UpgradeQuarter(Ref<BaseQuarterLogic> quarter) {}
void BuildQuarterByItemByCity(Ref<CityScreenLogic> city, const std::vector<int>& quarterItemIds) {}
void HiglightCityByID(int cityItemId) {}
void HighlightQuarterByQuarterTypeByCity(QuarterType type, int cityItemId, bool showInfoWindow) {}
void HighlightUpgradeQuarterByQuarterType(QuarterType type) {}
void ShowInfoWindowByQuarterType(QuarterType type, Action buttonAction) {}
void BuidQuarterByType(QuarterType type, const Action& failAction) {}
void HighlightQuarters(const std::vector<Ref<BaseQuarterLogic>>& quarters) {}
void HighlightQuarter(Ref<BaseQuarterLogic> quarter) {}
void UpgradeMines(const std::vector<Ref<MineLogic>>& mines) {}
void HiglightMines(const std::vector<Ref<MineLogic>>& mines) {}
void BuildMines(const std::vector<Ref<MineLogic>>& mines) {}
void HighlightPlaces(const std::vector<Vec3>& places) {}
void FindGlobalMapZone(Ref<GlobalMapZone> zone) {}
void HighlightShield(Ref<UIHUDShieldController> shield) {}
void HighlightGlobalMapButton() {}
void OpenShop(ShopSection section) {}
void OpenCraft(CraftWindowSection section) {}
void InstallEngineModificationByReserch(Ref<Research> research) {}
void FindItem(int, const Any&) {}
} // namespace Guide
