/*
 * Ties the members of the items that make up the world map to text keys, and registers each class
 * right after its Describe. Each body covers only what its own class adds to BaseItem. The
 * compiler checks the member pointer of a pair but not the text beside it, so renaming a member
 * means looking at its key as well.
 */
#include "game/economy/items/MapItems.h"

#include "engine/scene/Fields.h"

void MineItem::Describe(Fields<MineItem>& fields)
{
    fields.Optional("m_resourceItemId", &MineItem::m_resourceItemId);
    fields.Optional("m_capacity", &MineItem::m_capacity);
    fields.Optional("m_contractIds", &MineItem::m_contractIds);
    fields.Optional("m_administratorItemId", &MineItem::m_administratorItemId);
}
REGISTER_CLASS(MineItem);

void MapQuarterItem::Describe(Fields<MapQuarterItem>& fields)
{
    // Value-initialised in the class, so it starts as the QuarterType whose number is 0.
    fields.Optional("m_type", &MapQuarterItem::m_type);
    fields.Optional("m_contracts", &MapQuarterItem::m_contracts);
    fields.Optional("m_bonuses", &MapQuarterItem::m_bonuses);
    fields.Optional("m_TransportSlotAmount", &MapQuarterItem::m_TransportSlotAmount);
    fields.Optional("m_taxMoneyGame", &MapQuarterItem::m_taxMoneyGame);
    fields.Optional("m_ContractsAmount", &MapQuarterItem::m_ContractsAmount);
    fields.Optional("m_resourceItemId", &MapQuarterItem::m_resourceItemId);
    fields.Optional("m_IsMapQuarter", &MapQuarterItem::m_IsMapQuarter);
}
REGISTER_CLASS(MapQuarterItem);

void MapBuildingItem::Describe(Fields<MapBuildingItem>& fields)
{
    fields.Optional("m_contractId", &MapBuildingItem::m_contractId);
}
REGISTER_CLASS(MapBuildingItem);

void MapEventItem::Describe(Fields<MapEventItem>& fields)
{
    fields.Optional("m_TransportType", &MapEventItem::m_TransportType);
    fields.Optional("m_PersonId", &MapEventItem::m_PersonId);
    fields.Optional("m_SpecialPersonId", &MapEventItem::m_SpecialPersonId);
    // A weight counts only against the other events in the draw: of two that weigh 1 and 3, the
    // second comes up three times in four on average.
    fields.Optional("m_Probability", &MapEventItem::m_Probability);
    fields.Optional("m_Duration", &MapEventItem::m_Duration);
    // Has no say when m_ShowAd is set, because the video then replaces the roll.
    fields.Optional("m_SuccessProbabilty", &MapEventItem::m_SuccessProbabilty);
    fields.Optional("m_SuccessMoenyGame", &MapEventItem::m_SuccessMoenyGame);
    fields.Optional("m_SuccessMoenyReal", &MapEventItem::m_SuccessMoenyReal);
    // Money, items and a message exist for both outcomes, but experience has no counterpart among
    // the failure fields.
    fields.Optional("m_SuccessExpereince", &MapEventItem::m_SuccessExpereince);
    fields.Optional("m_SuccessItems", &MapEventItem::m_SuccessItems);
    fields.Optional("m_FailureMoneyGame", &MapEventItem::m_FailureMoneyGame);
    fields.Optional("m_FailureMoneyReal", &MapEventItem::m_FailureMoneyReal);
    fields.Optional("m_FailureItems", &MapEventItem::m_FailureItems);
    fields.Optional("m_SuccessMessageKey", &MapEventItem::m_SuccessMessageKey);
    fields.Optional("m_FailureMessageKey", &MapEventItem::m_FailureMessageKey);
    fields.Optional("m_ShowAd", &MapEventItem::m_ShowAd);
    fields.Optional("m_RequiredLocationLevels", &MapEventItem::m_RequiredLocationLevels);
}
REGISTER_CLASS(MapEventItem);

void AreaItem::Describe(Fields<AreaItem>& fields)
{
    fields.Optional("m_mineGroupIds", &AreaItem::m_mineGroupIds);
    fields.Optional("m_cityItemIds", &AreaItem::m_cityItemIds);
    fields.Optional("m_bridgeItemIds", &AreaItem::m_bridgeItemIds);
    // Ids of two item classes share this list, so its reader must expect a MapQuarterItem as well
    // as a MapBuildingItem.
    fields.Optional("m_mapBuildingIds", &AreaItem::m_mapBuildingIds);
    fields.Optional("m_CharacterItemId", &AreaItem::m_CharacterItemId);
}
REGISTER_CLASS(AreaItem);

void BridgeItem::Describe(Fields<BridgeItem>& fields)
{
    fields.Optional("m_IsTunnel", &BridgeItem::m_IsTunnel);
}
REGISTER_CLASS(BridgeItem);
