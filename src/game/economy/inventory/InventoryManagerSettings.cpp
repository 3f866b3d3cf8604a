/*
 * Ties field names in the settings data to members: a start item must give both its id and its
 * amount, while the list itself may be absent.
 */
#include "game/economy/inventory/InventoryManagerSettings.h"

#include "engine/scene/Fields.h"

void InventoryStartItemInfo::Describe(Fields<InventoryStartItemInfo>& fields)
{
    fields.Required("m_itemId", &InventoryStartItemInfo::m_itemId);
    fields.Required("m_amount", &InventoryStartItemInfo::m_amount);
}

void InventoryManagerSettings::Describe(Fields<InventoryManagerSettings>& fields)
{
    fields.Optional("m_startItems", &InventoryManagerSettings::m_startItems);
}
REGISTER_CLASS(InventoryManagerSettings);
