/*
 * Holds three views of the inventory: a widget bound to one slot, a text line for an item id, and
 * a list that clones such lines into a grid. The slot widget follows its slot's events and redraws
 * by itself, while a line shows the count from the moment of DisplayItem() and has to be filled
 * again to change.
 */
#include "game/gui/items/inventory/InventoryViews.h"

#include "base/Format.h"
#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"
#include "game/economy/ItemManager.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/inventory/InventorySlot.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/presentation/pictures/ImageManager.h"
#include "toolkit/widgets/UILabel.h"
#include "toolkit/widgets/UITexture.h"
#include "toolkit/widgets/layout/UIGrid.h"

void UIInventorySlotWidget::Describe(Fields<UIInventorySlotWidget>& fields)
{
    fields.Optional("m_ItemImage", &UIInventorySlotWidget::m_ItemImage);
    fields.Optional("m_AmountLabel", &UIInventorySlotWidget::m_AmountLabel);
    fields.Optional("m_NameLabel", &UIInventorySlotWidget::m_NameLabel);
}
REGISTER_CLASS(UIInventorySlotWidget);

// Runs while Data() is still the old slot, the last chance to take the handlers off it. Otherwise
// that slot would go on redrawing a widget that shows another one.
void UIInventorySlotWidget::OnDataChanging()
{
    if (!Data())
        return;
    Data()->OnItemAdd.RemoveAll(this);
    Data()->OnItemRemove.RemoveAll(this);
}

void UIInventorySlotWidget::OnDataChanged()
{
    if (Data())
    {
        Data()->OnItemAdd.Add(this, &UIInventorySlotWidget::Redraw);
        Data()->OnItemRemove.Add(this, &UIInventorySlotWidget::Redraw);
    }
    // A dying widget may lose its slot too, and there is no point in drawing its parts then.
    if (!IsDying())
        Redraw();
}

// Also clears the widget: without a slot it asks for texture 0 and empties both labels.
void UIInventorySlotWidget::Redraw()
{
    if (m_ItemImage)
        m_ItemImage->SetTextureId(Data() ? Data()->ItemId() : 0);
    if (m_AmountLabel)
        m_AmountLabel->SetText(Data() ? ToText(Data()->Amount()) : "");
    if (m_NameLabel)
        m_NameLabel->SetText(Data() ? Data()->Name() : "");
}

void UIInventoryListItem::Describe(Fields<UIInventoryListItem>& fields)
{
    fields.Required("m_ItemId", &UIInventoryListItem::m_ItemId);
    fields.Required("m_ItemName", &UIInventoryListItem::m_ItemName);
    fields.Required("m_ItemDescription", &UIInventoryListItem::m_ItemDescription);
    fields.Required("m_ItemCount", &UIInventoryListItem::m_ItemCount);
    fields.Required("m_TextureItem", &UIInventoryListItem::m_TextureItem);
}
REGISTER_CLASS(UIInventoryListItem);

// An unknown id fills the line with "none" and removes the picture. The inventory and the
// ImageManager are asked only for an id that the catalogue knows.
void UIInventoryListItem::DisplayItem(int itemId)
{
    const BaseItem* item = FindItem(itemId);
    m_ItemId->SetText("id: " + (item ? ToText(itemId) : "none"));
    m_ItemName->SetText("name: " + (item ? item->Name() : "none"));
    m_ItemDescription->SetText("desc: " + (item ? item->Description() : "none"));
    m_ItemCount->SetText("count: " + (item ? ToText(InventoryManager::Instance()->GetSlot(itemId)->Amount()) : "none"));
    SetItemTexture(item ? ImageManager::Instance().GetTexture(itemId) : nullptr);
}

void UIInventoryListItem::SetItemTexture(const Ptr<Texture>& texture)
{
    // The old texture has to be released before it is replaced, as the widget holds the reference
    // used to find it. The new one was already fetched by the caller.
    ImageManager::Instance().ReleaseTexture(m_TextureItem->MainTexture());
    m_TextureItem->SetMainTexture(texture);
}

void UIInventoryList::Describe(Fields<UIInventoryList>& fields)
{
    fields.Required("m_inventoryListItemPrefab", &UIInventoryList::m_inventoryListItemPrefab);
}
REGISTER_CLASS(UIInventoryList);

void UIInventoryList::AddItem(int itemId)
{
    const Ref<UIInventoryListItem> line = Instantiate(m_inventoryListItemPrefab, GetSceneObject());
    line->GetSceneObject().SetLocalPosition(Vec3(0));
    line->GetSceneObject().SetLocalScale(Vec3(1));
    line->DisplayItem(itemId);
    // Asks the grid to arrange its children, as the new line starts at the origin like the others.
    // The grid has to sit on the same object as this list, which is the parent of the lines.
    GetComponent<UIGrid>()->repositionNow = true;
}
