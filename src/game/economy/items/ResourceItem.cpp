/*
 * Binds the data fields of a resource, with its nested table of mine counts and administrator
 * counts, to named keys and registers the resource class.
 */
#include "game/economy/items/ResourceItem.h"

#include "engine/scene/Fields.h"

// Not registered as a class of its own, because it is held by value in the list of a ResourceItem.
void MineAdminInfo::Describe(Fields<MineAdminInfo>& fields)
{
    fields.Optional("m_MineCount", &MineAdminInfo::m_MineCount);
    fields.Optional("m_AdminCount", &MineAdminInfo::m_AdminCount);
}

void ResourceItem::Describe(Fields<ResourceItem>& fields)
{
    fields.Optional("m_AmountPerOneGold", &ResourceItem::m_AmountPerOneGold);
    fields.Optional("m_ResourceType", &ResourceItem::m_ResourceType);
    fields.Optional("m_AdministartorItemid", &ResourceItem::m_AdministartorItemid);
    fields.Optional("m_MineAdminInfos", &ResourceItem::m_MineAdminInfos);
    fields.Optional("m_SellPriceMoneyGame", &ResourceItem::m_SellPriceMoneyGame);
    fields.Optional("m_ReputationCoeff", &ResourceItem::m_ReputationCoeff);
    fields.Optional("m_Shared", &ResourceItem::m_Shared);
}
REGISTER_CLASS(ResourceItem);
