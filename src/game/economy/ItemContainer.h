/*
 * Declares the storage of the item database: typed lists of catalogue items, with the quest tasks
 * grouped in a nested container. Code that knows the class of item it wants can read one list
 * directly, while GetAllItems gives a flat view through the common base class. The lists are
 * public and unguarded, so the rules about empty entries and order are kept by GetAllItems and not
 * by the fields.
 */
#pragma once

#include "game/content/PrefabData.h"

#include <vector>

// Forward declarations are enough, as the lists only name these classes inside Ptr. Code that
// looks into an item has to include the header that defines it.
class BaseItem;
class BuildingZoneItem;
class CityItem;
class ContractItem;
class MineItem;
class QuarterItem;
class ResourceItem;
class TransportItem;
class ThingItem;
class WagonItem;
class CrateItem;
class AreaItem;
class BridgeItem;
class MapEventItem;
class AdministratorItem;
class MapBuildingItem;
class MapQuarterItem;
class CharacterItem;
class QuestItem;
class MinishopItem;
class LocationItem;
class CollectionItem;
class RecipeItem;
class RecipeIngredientItem;
class ResearchItem;
class EngineModificationItem;
// The task types are declared as structs and the catalogue items above as classes; some compilers
// warn when the keyword here differs from the one in the definition.
struct BuildMapBuildingByItemTaskItem;
struct BuildMineByGroupTaskItem;
struct BuildMineByItemTaskItem;
struct BuildQuarterByItemByCityTaskItem;
struct BuildRouteByIdTaskItem;
struct BuildRouteByMineGroupTaskItem;
struct CompleteContractByCityTaskItem;
struct CompleteContractByMineGroupByItemTaskItem;
struct CompleteContractByMineGroupTaskItem;
struct CompleteContractsTaskItem;
struct CompleteMapEventTaskItem;
struct ExecuteContractByMineGroupByItemTaskItem;
struct ExecuteContractByMineGroupTaskItem;
struct ExecuteContractPassengerTaskItem;
struct ExecuteContractsTaskItem;
struct GetEngineTaskItem;
struct GetItemByContractsTaskItem;
struct GetItemTaskItem;
struct GetMaxCityReputationTaskItem;
struct GetPlayerLevelTaskItem;
struct GetResourceTaskItem;
struct MakeScreenshotTaskItem;
struct OpenAreaTaskItem;
struct RapidCompleteContractByMineGroupByItemTaskItem;
struct StartEngineUpgradingTaskItem;
struct TransportRepairTaskItem;
struct CompleteTutorialTaskItem;
struct CompleteResearchTaskItem;
struct InstallEngineModificationTaskItem;
struct StartFinishContractTaskItem;

/// The quest tasks of the item database, in one list for each kind of task.
struct QuestTaskItemContainer
{
    // Static, because it records pointers to members and needs no container to work on.
    static void Describe(Fields<QuestTaskItemContainer>& fields);

    /// List after list.
    [[nodiscard]] std::vector<const BaseItem*> GetAllItems() const;

    // A list may hold empty entries. GetAllItems skips them, but code that walks a list directly
    // has to test each entry itself.
    std::vector<Ptr<BuildMapBuildingByItemTaskItem>> m_BuildMapBuildingByItemTaskItems;
    std::vector<Ptr<BuildMineByGroupTaskItem>> m_BuildMineByGroupTaskItems;
    std::vector<Ptr<BuildMineByItemTaskItem>> m_BuildMineByItemTaskItems;
    std::vector<Ptr<BuildQuarterByItemByCityTaskItem>> m_BuildQuarterByItemByCityTaskItems;
    std::vector<Ptr<BuildRouteByIdTaskItem>> m_BuildRouteByIdTaskItems;
    std::vector<Ptr<BuildRouteByMineGroupTaskItem>> m_BuildRouteByMineGroupTaskItems;
    std::vector<Ptr<CompleteContractByCityTaskItem>> m_CompleteContractByCityTaskItems;
    std::vector<Ptr<CompleteContractByMineGroupByItemTaskItem>> m_CompleteContractByMineGroupByItemTaskItems;
    std::vector<Ptr<CompleteContractByMineGroupTaskItem>> m_CompleteContractByMineGroupTaskItems;
    // Unlike the three lists before it, this one is not tied by name to a city or a mine group; it
    // has an item type of its own and cannot be swapped with them.
    std::vector<Ptr<CompleteContractsTaskItem>> m_CompleteContractsTaskItems;
    std::vector<Ptr<CompleteMapEventTaskItem>> m_CompleteMapEventTaskItems;
    std::vector<Ptr<ExecuteContractByMineGroupByItemTaskItem>> m_ExecuteContractByMineGroupByItemTaskItems;
    std::vector<Ptr<ExecuteContractByMineGroupTaskItem>> m_ExecuteContractByMineGroupTaskItems;
    std::vector<Ptr<ExecuteContractPassengerTaskItem>> m_ExecuteContractPassengerTaskItems;
    std::vector<Ptr<ExecuteContractsTaskItem>> m_ExecuteContractsTaskItems;
    std::vector<Ptr<GetEngineTaskItem>> m_GetEngineTaskItems;
    std::vector<Ptr<GetItemByContractsTaskItem>> m_GetItemByContractsTaskItems;
    std::vector<Ptr<GetItemTaskItem>> m_GetItemTaskItems;
    std::vector<Ptr<GetMaxCityReputationTaskItem>> m_GetMaxCityReputationTaskItems;
    std::vector<Ptr<GetPlayerLevelTaskItem>> m_GetPlayerLevelTaskItems;
    std::vector<Ptr<GetResourceTaskItem>> m_GetResourceTaskItems;
    std::vector<Ptr<MakeScreenshotTaskItem>> m_MakeScreenshotTaskItems;
    std::vector<Ptr<OpenAreaTaskItem>> m_OpenAreaTaskItems;
    std::vector<Ptr<RapidCompleteContractByMineGroupByItemTaskItem>> m_RapidCompleteContractByMineGroupByItemTaskItems;
    std::vector<Ptr<StartEngineUpgradingTaskItem>> m_StartEngineUpgradingTaskItems;
    std::vector<Ptr<TransportRepairTaskItem>> m_TransportRepairTaskItems;
    // New lists can be declared anywhere in the struct, since the place of a task in the flat view
    // is set by the arguments in GetAllItems and not by the order of the fields.
    std::vector<Ptr<CompleteTutorialTaskItem>> m_CompleteTutorialTaskItems;
    std::vector<Ptr<CompleteResearchTaskItem>> m_CompleteResearchTaskItems;
    std::vector<Ptr<InstallEngineModificationTaskItem>> m_InstallEngineModificationTaskItems;
    std::vector<Ptr<StartFinishContractTaskItem>> m_StartFinishContractTaskItems;
};

/// The item database: it owns every catalogue item, in one list for each class. ItemManager looks them up.
class ItemContainer final : public PrefabData<ItemContainer>
{
public:
    // Has to name each list below, and the nested task container as well.
    static void Describe(Fields<ItemContainer>& fields);

    /// In catalogue order: list after list, then the quest tasks.
    [[nodiscard]] std::vector<const BaseItem*> GetAllItems() const;

    // Each list accepts a single class, so an item put under the wrong kind fails to compile. The
    // lists start out empty, and an empty list simply adds nothing to the flat view.
    std::vector<Ptr<BuildingZoneItem>> m_BuildingZoneItems;
    std::vector<Ptr<CityItem>> m_CityItems;
    // The Ptr in the list is what holds the item; the raw pointers returned by GetAllItems stay
    // good only as long as it does.
    std::vector<Ptr<ContractItem>> m_ContractItems;
    std::vector<Ptr<MineItem>> m_MineItems;
    std::vector<Ptr<QuarterItem>> m_QuarterItems;
    std::vector<Ptr<ResourceItem>> m_ResourceItems;
    std::vector<Ptr<TransportItem>> m_TransportItems;
    std::vector<Ptr<ThingItem>> m_ThingItems;
    std::vector<Ptr<WagonItem>> m_WagonItems;
    std::vector<Ptr<CrateItem>> m_CrateItems;
    std::vector<Ptr<AreaItem>> m_AreaItems;
    std::vector<Ptr<BridgeItem>> m_BridgeItems;
    std::vector<Ptr<MapEventItem>> m_MapEventItems;
    std::vector<Ptr<AdministratorItem>> m_AdministratorItems;
    std::vector<Ptr<MapBuildingItem>> m_MapBuildingItems;
    std::vector<Ptr<MapQuarterItem>> m_MapQuarterItems;
    std::vector<Ptr<CharacterItem>> m_CharacterItems;
    std::vector<Ptr<QuestItem>> m_QuestItems;
    std::vector<Ptr<MinishopItem>> m_MinishopItems;
    std::vector<Ptr<LocationItem>> m_LocationItems;
    std::vector<Ptr<CollectionItem>> m_CollectionItems;
    // A recipe and its ingredients appear in the flat view as separate items, all recipes before
    // the first ingredient.
    std::vector<Ptr<RecipeItem>> m_RecipeItems;
    std::vector<Ptr<RecipeIngredientItem>> m_RecipeIngredientItems;
    std::vector<Ptr<ResearchItem>> m_ResearchItems;
    std::vector<Ptr<EngineModificationItem>> m_EngineModificationItems;
    // Held by value, so it is present even when there are no quest tasks; its lists are then empty
    // and no null check is needed.
    QuestTaskItemContainer m_QuestTaskItemContainer;
};
