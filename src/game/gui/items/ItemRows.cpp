/*
 * Fills two kinds of small item row, one from an item id and one from an entry of a price. Both
 * read the inventory during Init, so a row does not follow later changes until Init is called
 * again.
 */
#include "game/gui/items/ItemRows.h"

#include "base/Format.h"
#include "engine/scene/Fields.h"
#include "game/common/Pay.h"
#include "game/economy/ItemManager.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/inventory/InventorySlot.h"
#include "game/gui/items/UIBaseImage.h"
#include "toolkit/widgets/UILabel.h"

namespace
{
// An item without a slot in the inventory counts as 0 held.
int Held(int itemId)
{
    const Ref<InventorySlot> slot = InventoryManager::Instance()->GetSlot(itemId);
    return slot ? slot->Amount() : 0;
}
} // namespace

void UICollectionItem::Describe(Fields<UICollectionItem>& fields)
{
    fields.Required("m_itemNameLabel", &UICollectionItem::m_itemNameLabel);
    fields.Required("m_itemAmountLabel", &UICollectionItem::m_itemAmountLabel);
    fields.Required("m_itemImage", &UICollectionItem::m_itemImage);
}
REGISTER_CLASS(UICollectionItem);

void UICollectionItem::Init(int itemId)
{
    GetSceneObject().SetName(ToText(itemId, "D6"));
    const BaseItem* item = FindItem(itemId);
    // An id that FindItem does not know gets an empty name, while its amount and picture are still
    // set.
    m_itemNameLabel->SetText(item ? item->Name() : "");
    m_itemAmountLabel->SetText(Format("x{0}", Held(itemId)));
    m_itemImage->SetTextureId(itemId);
}

void UIPrerequisiteItem::Describe(Fields<UIPrerequisiteItem>& fields)
{
    fields.Required("m_itemTexture", &UIPrerequisiteItem::m_itemTexture);
    fields.Required("m_itemAmountLabel", &UIPrerequisiteItem::m_itemAmountLabel);
}
REGISTER_CLASS(UIPrerequisiteItem);

void UIPrerequisiteItem::Init(const ItemPrice& itemPrice)
{
    GetSceneObject().SetName(ToText(itemPrice.m_ItemId, "D6"));
    m_itemTexture->SetTextureId(itemPrice.m_ItemId);
    // The amount held is not capped: 12 held of 10 needed reads "12/10".
    m_itemAmountLabel->SetText(Format("{0}/{1}", Held(itemPrice.m_ItemId), itemPrice.m_Amount));
}
