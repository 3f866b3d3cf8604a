#pragma once

#include "base/Event.h"

#include <span>

class BaseItem;
class BaseQuarterLogic;
class ContractItem;
class MapQuarterLogic;
class MapStorageObjectLogic;
class TransportEngine;

// The rules of Tools that several windows share. A check that fails has told the player why.
namespace Tools
{
/// Whether the city's administration and the next level's locks allow an upgrade.
bool CheckAdministrationLevelForQuarterUpgrade(BaseQuarterLogic& quarter);
/// The same with the quarter's state and the price.
bool CheckQuarterUpgradePossible(BaseQuarterLogic& quarter, Action continueAction);
bool CheckMapQuarterUpgradePossible(MapQuarterLogic& quarter, Action continueAction);

[[nodiscard]] bool CheckIfFreeTransportExistsForContract(const ContractItem& contractItem);
/// Takes the engine out of service or puts it in. Returns whether that happened.
bool ChangeTransportEngineExploit(TransportEngine& engine);
[[nodiscard]] bool CanCollectCollection(int collectionId);
/// The highest or lowest contract within the building's level. The first one stands even when it is above that.
[[nodiscard]] const BaseItem* SelectContractIdByFromContractsIdList(std::span<const int> contractIds, int buildingLevel,
                                                                    bool selectHighestLevelContract);

/// The mine with that id, else the map quarter, else null.
[[nodiscard]] Ref<MapStorageObjectLogic> GetMapStorageObjectLogicById(int id);
[[nodiscard]] Ref<MapStorageObjectLogic> TryGetMineObjectLogicById(int id);
[[nodiscard]] Ref<MapStorageObjectLogic> TryGetQuarterObjectLogicById(int id);
} // namespace Tools
