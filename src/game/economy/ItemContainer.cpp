#include "game/economy/ItemContainer.h"

#include "engine/scene/Fields.h"
#include "game/economy/items/CityItems.h"
#include "game/economy/items/ContractItem.h"
#include "game/economy/items/CrateItem.h"
#include "game/economy/items/FleetItems.h"
#include "game/economy/items/LocationItem.h"
#include "game/economy/items/MapItems.h"
#include "game/economy/items/QuestItem.h"
#include "game/economy/items/RecipeItems.h"
#include "game/economy/items/ResourceItem.h"
#include "game/economy/items/SimpleItems.h"

void QuestTaskItemContainer::Describe(Fields<QuestTaskItemContainer>& fields)
{
    fields.Optional("m_TaskItems", &QuestTaskItemContainer::m_TaskItems);
}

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
    fields.Optional("m_RecipeItems", &ItemContainer::m_RecipeItems);
    fields.Optional("m_RecipeIngredientItems", &ItemContainer::m_RecipeIngredientItems);
    fields.Optional("m_ResearchItems", &ItemContainer::m_ResearchItems);
    fields.Optional("m_EngineModificationItems", &ItemContainer::m_EngineModificationItems);
    fields.Optional("m_QuestTaskItemContainer", &ItemContainer::m_QuestTaskItemContainer);
}
REGISTER_CLASS(ItemContainer);

std::vector<const BaseItem*> ItemContainer::GetAllItems() const
{
    std::vector<const BaseItem*> items;
    const auto append = [&](const auto& list) {
        for (const auto& item : list)
        {
            if (item)
                items.push_back(item.Get());
            else
                Log::Warning("An empty entry is not a BaseItem");
        }
    };
    const auto appendAll = [&](const auto&... lists) { (append(lists), ...); };
    appendAll(m_BuildingZoneItems, m_CityItems, m_ContractItems, m_MineItems, m_QuarterItems, m_ResourceItems,
              m_TransportItems, m_ThingItems, m_WagonItems, m_CrateItems, m_AreaItems, m_BridgeItems, m_MapEventItems,
              m_AdministratorItems, m_MapBuildingItems, m_MapQuarterItems, m_CharacterItems, m_QuestItems,
              m_MinishopItems, m_LocationItems, m_CollectionItems, m_RecipeItems, m_RecipeIngredientItems,
              m_ResearchItems, m_EngineModificationItems, m_QuestTaskItemContainer.m_TaskItems);
    return items;
}
