#pragma once

#include "game/content/PrefabData.h"

#include <vector>

class BaseItem;
class QuestTaskItem;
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

/// The quest tasks of the item database. Each record names its class as its "type".
struct QuestTaskItemContainer
{
    static void Describe(Fields<QuestTaskItemContainer>& fields);

    std::vector<Ptr<QuestTaskItem>> m_TaskItems;
};

/// The item database: it owns every catalogue item, in one list for each class. ItemManager looks them up.
class ItemContainer final : public PrefabData<ItemContainer>
{
public:
    static void Describe(Fields<ItemContainer>& fields);

    /// In catalogue order: list after list, then the quest tasks.
    [[nodiscard]] std::vector<const BaseItem*> GetAllItems() const;

    std::vector<Ptr<BuildingZoneItem>> m_BuildingZoneItems;
    std::vector<Ptr<CityItem>> m_CityItems;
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
    std::vector<Ptr<RecipeItem>> m_RecipeItems;
    std::vector<Ptr<RecipeIngredientItem>> m_RecipeIngredientItems;
    std::vector<Ptr<ResearchItem>> m_ResearchItems;
    std::vector<Ptr<EngineModificationItem>> m_EngineModificationItems;
    QuestTaskItemContainer m_QuestTaskItemContainer;
};
