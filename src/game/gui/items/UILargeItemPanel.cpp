/*
 * Fills a tile for one item and passes its button's clicks on with the item's id. Init can be
 * called again for another item: the click handler is added once, and the amount, mark and fade
 * are set anew each time.
 */
#include "game/gui/items/UILargeItemPanel.h"

#include "base/Format.h"
#include "engine/scene/Fields.h"
#include "game/economy/ItemManager.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/inventory/InventorySlot.h"
#include "game/gui/controls/UIBaseControl.h"
#include "game/gui/controls/buttons/UIBaseButton.h"
#include "game/gui/items/UIBaseImage.h"
#include "toolkit/widgets/UILabel.h"

void UILargeItemPanel::Describe(Fields<UILargeItemPanel>& fields)
{
    fields.Optional("m_Label", &UILargeItemPanel::m_Label);
    fields.Required("m_Image", &UILargeItemPanel::m_Image);
    fields.Required("m_Button", &UILargeItemPanel::m_Button);
    fields.Required("m_AmountLabels", &UILargeItemPanel::m_AmountLabels);
    fields.Optional("m_ComleteObject", &UILargeItemPanel::m_ComleteObject);
}
REGISTER_CLASS(UILargeItemPanel);

void UILargeItemPanel::WhenCreated()
{
    // The id is read at the click, not when the handler is added, so it is that of the latest
    // Init.
    m_Button->OnButtonClick.Add(this, [this] { OnButtonClick(m_ItemID); });
}

void UILargeItemPanel::Init(int ID, int Amount, bool showAmount)
{
    m_ItemID = ID;
    m_Image->SetTextureId(ID);
    if (const BaseItem* item = FindItem(ID); item && m_Label)
        m_Label->SetText(item->Name());
    const Ref<InventorySlot> slot = showAmount ? InventoryManager::Instance()->GetSlot(ID) : nullptr;
    const int held = slot ? slot->Amount() : 0;
    // With 3 held of 10 the picture is faded, with 10 of 10 the mark shows. Without showAmount
    // neither happens.
    const bool lacking = showAmount && held < Amount;
    ShowPart(m_ComleteObject, showAmount && !lacking);
    m_AmountLabels->SetText(showAmount ? Format("{0}/{1}", held, Amount) : "");
    m_Image->SetColor(lacking ? Colors::kWhite.WithAlpha(0.5f) : Colors::kWhite);
}
