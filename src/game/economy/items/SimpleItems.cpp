/*
 * Binds the data fields of several small catalogue items to named keys and registers their
 * classes. What these items do is left to the code that reads the fields; here they only become
 * loadable.
 */
#include "game/economy/items/SimpleItems.h"

#include "engine/scene/Fields.h"

// Has no Describe of its own, since it adds no fields to BaseItem.
REGISTER_CLASS(ThingItem);

void AdministratorItem::Describe(Fields<AdministratorItem>& fields)
{
    fields.Optional("m_ResorePercent", &AdministratorItem::m_ResorePercent);
}
REGISTER_CLASS(AdministratorItem);

void CharacterItem::Describe(Fields<CharacterItem>& fields)
{
    fields.Optional("m_lookToLeft", &CharacterItem::m_lookToLeft);
}
REGISTER_CLASS(CharacterItem);

void MinishopItem::Describe(Fields<MinishopItem>& fields)
{
    fields.Optional("m_Items", &MinishopItem::m_Items);
    fields.Optional("m_CharacterItemId", &MinishopItem::m_CharacterItemId);
    fields.Optional("m_IdleFlag", &MinishopItem::m_IdleFlag);
}
REGISTER_CLASS(MinishopItem);

void CollectionItem::Describe(Fields<CollectionItem>& fields)
{
    fields.Optional("m_rewardExperience", &CollectionItem::m_rewardExperience);
    fields.Optional("m_rewardMoneyGame", &CollectionItem::m_rewardMoneyGame);
    fields.Optional("m_rewardMoneyReal", &CollectionItem::m_rewardMoneyReal);
    fields.Optional("m_collectionItems", &CollectionItem::m_collectionItems);
    fields.Optional("m_prerequisiteItems", &CollectionItem::m_prerequisiteItems);
    fields.Optional("m_rewardItems", &CollectionItem::m_rewardItems);
    // A nested table that is rolled by chance, unlike m_rewardItems, which is a plain list of
    // items and amounts.
    fields.Optional("m_completeRewards", &CollectionItem::m_completeRewards);
}
REGISTER_CLASS(CollectionItem);
