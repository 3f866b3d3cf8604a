/*
 * Fills each item of a block by handing the data entry at its index to the item's UIShopItem.
 */
#include "game/gui/controls/lists/UIShopGridsList.h"

#include "engine/scene/Fields.h"
#include "game/shop/UIShopItem.h"

REGISTER_CLASS(UIShopGridsList);

void UIShopGridsList::InitItem(SceneObject& item, int index)
{
    if (const Ref<UIShopItem> shopItem = item.GetComponent<UIShopItem>())
        shopItem->Setup(m_ItemsData.at(static_cast<size_t>(index)), "", false);
}
