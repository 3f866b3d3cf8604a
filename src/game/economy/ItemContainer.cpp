/*
 * Binds the lists of the item database to their data keys and flattens them into a single vector
 * of base pointers. Each container names its lists twice, once in Describe and once in
 * GetAllItems, and the two must be kept in step by hand. ItemContainer appends the result of the
 * quest task container after its own lists. The item headers are needed because a pointer to an
 * item converts to a BaseItem pointer only where its class is fully defined.
 */
#include "game/economy/ItemContainer.h"

#include "engine/scene/Fields.h"
#include "game/economy/items/CityItems.h"
#include "game/economy/items/ContractItem.h"
#include "game/economy/items/CrateItem.h"
#include "game/economy/items/FleetItems.h"
#include "game/economy/items/LocationItem.h"
#include "game/economy/items/MapItems.h"
#include "game/economy/items/QuestItem.h"
#include "game/economy/items/QuestTaskItems.h"
#include "game/economy/items/RecipeItems.h"
#include "game/economy/items/ResourceItem.h"
#include "game/economy/items/SimpleItems.h"

namespace
{
/// The entries of the lists, list after list.
template <class... Lists>
void AppendAll(std::vector<const BaseItem*>& items, const Lists&... lists)
{
    // The lambda is generic because each list has a different element type; the conversion to
    // const BaseItem* happens in push_back.
    const auto append = [&](const auto& list) {
        for (const auto& item : list)
        {
            // Empty entries are dropped with a warning, so callers get no null pointers, but the
            // result can be shorter than the lists together. Lists {A, empty, B} and {C} give A,
            // B, C and one warning.
            if (item)
                items.push_back(item.Get());
            else
                Log::Warning("An empty entry is not a BaseItem");
        }
    };
    (append(lists), ...);
}
} // namespace

// The key is a plain string that the compiler does not compare with the member beside it, so a
// typo or a half-finished rename still builds. A new kind of task needs a field in the header, a
// line here and an argument in GetAllItems.
void QuestTaskItemContainer::Describe(Fields<QuestTaskItemContainer>& fields)
{
    fields.Optional("m_BuildMapBuildingByItemTaskItems", &QuestTaskItemContainer::m_BuildMapBuildingByItemTaskItems);
    fields.Optional("m_BuildMineByGroupTaskItems", &QuestTaskItemContainer::m_BuildMineByGroupTaskItems);
    fields.Optional("m_BuildMineByItemTaskItems", &QuestTaskItemContainer::m_BuildMineByItemTaskItems);
    fields.Optional("m_BuildQuarterByItemByCityTaskItems",
                    &QuestTaskItemContainer::m_BuildQuarterByItemByCityTaskItems);
    fields.Optional("m_BuildRouteByIdTaskItems", &QuestTaskItemContainer::m_BuildRouteByIdTaskItems);
    fields.Optional("m_BuildRouteByMineGroupTaskItems", &QuestTaskItemContainer::m_BuildRouteByMineGroupTaskItems);
    // The names from here on differ by small parts such as ByMineGroup and ByMineGroupByItem, or
    // Complete and Execute. Check both the key and the member when copying a line, as each pair
    // belongs to one list.
    fields.Optional("m_CompleteContractByCityTaskItems", &QuestTaskItemContainer::m_CompleteContractByCityTaskItems);
    fields.Optional("m_CompleteContractByMineGroupByItemTaskItems",
                    &QuestTaskItemContainer::m_CompleteContractByMineGroupByItemTaskItems);
    fields.Optional("m_CompleteContractByMineGroupTaskItems",
                    &QuestTaskItemContainer::m_CompleteContractByMineGroupTaskItems);
    fields.Optional("m_CompleteContractsTaskItems", &QuestTaskItemContainer::m_CompleteContractsTaskItems);
    fields.Optional("m_CompleteMapEventTaskItems", &QuestTaskItemContainer::m_CompleteMapEventTaskItems);
    fields.Optional("m_ExecuteContractByMineGroupByItemTaskItems",
                    &QuestTaskItemContainer::m_ExecuteContractByMineGroupByItemTaskItems);
    fields.Optional("m_ExecuteContractByMineGroupTaskItems",
                    &QuestTaskItemContainer::m_ExecuteContractByMineGroupTaskItems);
    fields.Optional("m_ExecuteContractPassengerTaskItems",
                    &QuestTaskItemContainer::m_ExecuteContractPassengerTaskItems);
    fields.Optional("m_ExecuteContractsTaskItems", &QuestTaskItemContainer::m_ExecuteContractsTaskItems);
    fields.Optional("m_GetEngineTaskItems", &QuestTaskItemContainer::m_GetEngineTaskItems);
    // This list and the next are separate kinds of task with their own item types, in spite of the
    // similar names.
    fields.Optional("m_GetItemByContractsTaskItems", &QuestTaskItemContainer::m_GetItemByContractsTaskItems);
    fields.Optional("m_GetItemTaskItems", &QuestTaskItemContainer::m_GetItemTaskItems);
    fields.Optional("m_GetMaxCityReputationTaskItems", &QuestTaskItemContainer::m_GetMaxCityReputationTaskItems);
    fields.Optional("m_GetPlayerLevelTaskItems", &QuestTaskItemContainer::m_GetPlayerLevelTaskItems);
    fields.Optional("m_GetResourceTaskItems", &QuestTaskItemContainer::m_GetResourceTaskItems);
    fields.Optional("m_MakeScreenshotTaskItems", &QuestTaskItemContainer::m_MakeScreenshotTaskItems);
    fields.Optional("m_OpenAreaTaskItems", &QuestTaskItemContainer::m_OpenAreaTaskItems);
    fields.Optional("m_RapidCompleteContractByMineGroupByItemTaskItems",
                    &QuestTaskItemContainer::m_RapidCompleteContractByMineGroupByItemTaskItems);
    fields.Optional("m_StartEngineUpgradingTaskItems", &QuestTaskItemContainer::m_StartEngineUpgradingTaskItems);
    fields.Optional("m_TransportRepairTaskItems", &QuestTaskItemContainer::m_TransportRepairTaskItems);
    // The alphabetical order of the lines above ends here. Moving lines within Describe does not
    // affect the order in which GetAllItems returns the tasks, since that follows its own argument
    // list.
    fields.Optional("m_CompleteTutorialTaskItems", &QuestTaskItemContainer::m_CompleteTutorialTaskItems);
    fields.Optional("m_CompleteResearchTaskItems", &QuestTaskItemContainer::m_CompleteResearchTaskItems);
    fields.Optional("m_InstallEngineModificationTaskItems",
                    &QuestTaskItemContainer::m_InstallEngineModificationTaskItems);
    fields.Optional("m_StartFinishContractTaskItems", &QuestTaskItemContainer::m_StartFinishContractTaskItems);
}

// Builds a new vector on each call, so a caller that needs the tasks repeatedly does better to
// keep the result. Nothing is sorted or checked for duplicates: a task entered twice is returned
// twice.
std::vector<const BaseItem*> QuestTaskItemContainer::GetAllItems() const
{
    std::vector<const BaseItem*> items;
    // The order of the arguments is the order of the result. A list left out here would still be
    // described above, yet its tasks would be absent from the catalogue without any warning.
    AppendAll(items, m_BuildMapBuildingByItemTaskItems, m_BuildMineByGroupTaskItems, m_BuildMineByItemTaskItems,
              m_BuildQuarterByItemByCityTaskItems, m_BuildRouteByIdTaskItems, m_BuildRouteByMineGroupTaskItems,
              m_CompleteContractByCityTaskItems, m_CompleteContractByMineGroupByItemTaskItems,
              m_CompleteContractByMineGroupTaskItems, m_CompleteContractsTaskItems, m_CompleteMapEventTaskItems,
              m_ExecuteContractByMineGroupByItemTaskItems, m_ExecuteContractByMineGroupTaskItems,
              m_ExecuteContractPassengerTaskItems, m_ExecuteContractsTaskItems, m_GetEngineTaskItems,
              m_GetItemByContractsTaskItems, m_GetItemTaskItems, m_GetMaxCityReputationTaskItems,
              m_GetPlayerLevelTaskItems, m_GetResourceTaskItems, m_MakeScreenshotTaskItems, m_OpenAreaTaskItems,
              m_RapidCompleteContractByMineGroupByItemTaskItems, m_StartEngineUpgradingTaskItems,
              m_TransportRepairTaskItems, m_CompleteTutorialTaskItems, m_CompleteResearchTaskItems,
              m_InstallEngineModificationTaskItems, m_StartFinishContractTaskItems);
    return items;
}

// Works like the Describe above, with one line for each list of catalogue items and a last one for
// the quest tasks.
void ItemContainer::Describe(Fields<ItemContainer>& fields)
{
    fields.Optional("m_BuildingZoneItems", &ItemContainer::m_BuildingZoneItems);
    fields.Optional("m_CityItems", &ItemContainer::m_CityItems);
    fields.Optional("m_ContractItems", &ItemContainer::m_ContractItems);
    fields.Optional("m_MineItems", &ItemContainer::m_MineItems);
    fields.Optional("m_QuarterItems", &ItemContainer::m_QuarterItems);
    fields.Optional("m_ResourceItems", &ItemContainer::m_ResourceItems);
    fields.Optional("m_TransportItems", &ItemContainer::m_TransportItems);
    fields.Optional("m_ThingItems", &ItemContainer::m_ThingItems);
    fields.Optional("m_WagonItems", &ItemContainer::m_WagonItems);
    fields.Optional("m_CrateItems", &ItemContainer::m_CrateItems);
    fields.Optional("m_AreaItems", &ItemContainer::m_AreaItems);
    fields.Optional("m_BridgeItems", &ItemContainer::m_BridgeItems);
    fields.Optional("m_MapEventItems", &ItemContainer::m_MapEventItems);
    fields.Optional("m_AdministratorItems", &ItemContainer::m_AdministratorItems);
    fields.Optional("m_MapBuildingItems", &ItemContainer::m_MapBuildingItems);
    fields.Optional("m_MapQuarterItems", &ItemContainer::m_MapQuarterItems);
    fields.Optional("m_CharacterItems", &ItemContainer::m_CharacterItems);
    fields.Optional("m_QuestItems", &ItemContainer::m_QuestItems);
    fields.Optional("m_MinishopItems", &ItemContainer::m_MinishopItems);
    fields.Optional("m_LocationItems", &ItemContainer::m_LocationItems);
    fields.Optional("m_CollectionItems", &ItemContainer::m_CollectionItems);
    // Recipes and their ingredients are two separate lists of items, so each needs its own key.
    fields.Optional("m_RecipeItems", &ItemContainer::m_RecipeItems);
    fields.Optional("m_RecipeIngredientItems", &ItemContainer::m_RecipeIngredientItems);
    fields.Optional("m_ResearchItems", &ItemContainer::m_ResearchItems);
    fields.Optional("m_EngineModificationItems", &ItemContainer::m_EngineModificationItems);
    // The quest tasks sit one level deeper, as a single nested object whose own Describe names its
    // lists.
    fields.Optional("m_QuestTaskItemContainer", &ItemContainer::m_QuestTaskItemContainer);
}
// Only the outer container is registered; the quest task container is a plain member of it.
REGISTER_CLASS(ItemContainer);

// The pointers are borrowed: the vector does not keep the items alive, so it must not be used
// after the container has released them.
std::vector<const BaseItem*> ItemContainer::GetAllItems() const
{
    std::vector<const BaseItem*> items;
    // The quest task container cannot be passed along here, because AppendAll walks lists of
    // pointers and the container is neither a list nor an item.
    AppendAll(items, m_BuildingZoneItems, m_CityItems, m_ContractItems, m_MineItems, m_QuarterItems, m_ResourceItems,
              m_TransportItems, m_ThingItems, m_WagonItems, m_CrateItems, m_AreaItems, m_BridgeItems, m_MapEventItems,
              m_AdministratorItems, m_MapBuildingItems, m_MapQuarterItems, m_CharacterItems, m_QuestItems,
              m_MinishopItems, m_LocationItems, m_CollectionItems, m_RecipeItems, m_RecipeIngredientItems,
              m_ResearchItems, m_EngineModificationItems);
    // The tasks have already been freed of empty entries by their own GetAllItems, so they can be
    // copied over as they are. With 3 catalogue items and 2 tasks, the tasks land at positions 3
    // and 4.
    const std::vector<const BaseItem*> tasks = m_QuestTaskItemContainer.GetAllItems();
    items.insert(items.end(), tasks.begin(), tasks.end());
    return items;
}
