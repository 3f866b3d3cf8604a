/*
 * Ties the data names of building zones, cities and quarters to the members that hold them, so
 * that the catalogue can fill these items. Each Describe lists the fields of its own class only,
 * and the small structs are reached through the vectors of the item that owns them. Apart from
 * these tables the only logic is the conversion of a quarter bonus to a whole number.
 */
#include "game/economy/items/CityItems.h"

#include "base/Maths.h"
#include "engine/scene/Fields.h"

void BuildingZoneItem::Describe(Fields<BuildingZoneItem>& fields)
{
    fields.Optional("m_cityItemId", &BuildingZoneItem::m_cityItemId);
    fields.Optional("m_zoneType", &BuildingZoneItem::m_zoneType);
}
REGISTER_CLASS(BuildingZoneItem);

// Not followed by REGISTER_CLASS, unlike the items: a level is no item of its own but is held by
// value in the city's vector. The two bonus structs below work the same way.
void CityItem::ReputationLevel::Describe(Fields<ReputationLevel>& fields)
{
    fields.Optional("m_level", &ReputationLevel::m_level);
    fields.Optional("m_reputation", &ReputationLevel::m_reputation);
    fields.Optional("m_priceMoneyGame", &ReputationLevel::m_priceMoneyGame);
    fields.Optional("m_priceMoneyReal", &ReputationLevel::m_priceMoneyReal);
}

void CityItem::Describe(Fields<CityItem>& fields)
{
    // The position in this list serves as the city's level, so the order of the entries in the
    // data matters, whatever their m_level says.
    fields.Optional("m_reputationLevels", &CityItem::m_reputationLevels);
    fields.Optional("m_routes", &CityItem::m_routes);
    fields.Optional("m_VisualOnly", &CityItem::m_VisualOnly);
}
REGISTER_CLASS(CityItem);

void QuarterBonus::Describe(Fields<QuarterBonus>& fields)
{
    // A bonus that leaves this out stays at QuarterBonusType::Item, which is 6 and not 0.
    fields.Optional("m_bonusType", &QuarterBonus::m_bonusType);
    fields.Optional("m_itemId", &QuarterBonus::m_itemId);
    fields.Optional("m_amount", &QuarterBonus::m_amount);
}

void ContractBonus::Describe(Fields<ContractBonus>& fields)
{
    fields.Optional("m_ContractItemId", &ContractBonus::m_ContractItemId);
    fields.Optional("m_DurationFactor", &ContractBonus::m_DurationFactor);
    fields.Optional("m_RewardFactor", &ContractBonus::m_RewardFactor);
}

void QuarterItem::Describe(Fields<QuarterItem>& fields)
{
    // Has no named default: m_type is value-initialised, so without data it holds the enumerator
    // value 0.
    fields.Optional("m_type", &QuarterItem::m_type);
    fields.Optional("m_contracts", &QuarterItem::m_contracts);
    fields.Optional("m_bonuses", &QuarterItem::m_bonuses);
    fields.Optional("m_TransportSlotAmount", &QuarterItem::m_TransportSlotAmount);
    fields.Optional("m_taxMoneyGame", &QuarterItem::m_taxMoneyGame);
    fields.Optional("m_ContractsAmount", &QuarterItem::m_ContractsAmount);
    fields.Optional("m_resourceItemId", &QuarterItem::m_resourceItemId);
    fields.Optional("m_IsMapQuarter", &QuarterItem::m_IsMapQuarter);
    fields.Optional("m_IgnoreAdministrationLevel", &QuarterItem::m_IgnoreAdministrationLevel);
    fields.Optional("m_ContractBonuses", &QuarterItem::m_ContractBonuses);
    fields.Optional("m_ReputationFactor", &QuarterItem::m_ReputationFactor);
    fields.Optional("m_StartupContractItemId", &QuarterItem::m_StartupContractItemId);
    fields.Optional("m_StartupModeDuration", &QuarterItem::m_StartupModeDuration);
    fields.Optional("m_PremiumContractItemId", &QuarterItem::m_PremiumContractItemId);
    fields.Optional("m_PremiumModeDuration", &QuarterItem::m_PremiumModeDuration);
    // Silver, gold and items are three parts of one price, which GetPremiumModePay joins in this
    // order.
    fields.Optional("m_PremiumModePriceSilver", &QuarterItem::m_PremiumModePriceSilver);
    fields.Optional("m_PremiumModePriceGold", &QuarterItem::m_PremiumModePriceGold);
    fields.Optional("m_PremiumModePriceItems", &QuarterItem::m_PremiumModePriceItems);
}
REGISTER_CLASS(QuarterItem);

int QuarterBonus::Amount() const
{
    // The data keeps the amount as a float, but a limit counts whole items, so read it through
    // this method and not from m_amount.
    return ToInt(m_amount);
}
