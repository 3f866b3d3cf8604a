/*
 * Fills a list with the item ids of the inventory's visible slots that hold something. ShowWindow
 * rebuilds the list from nothing; it runs at the opening, when the window is shown while open, and
 * through the message registered under its name.
 */
#include "game/automation/debug/UIOldInventoryWindow.h"

#include "engine/scene/Fields.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/inventory/InventorySlot.h"
#include "game/gui/items/inventory/InventoryViews.h"
#include "game/gui/windows/WindowKit.h"

void UIOldInventoryWindow::Describe(Fields<UIOldInventoryWindow>& fields)
{
    fields.Required("m_InventoryList", &UIOldInventoryWindow::m_InventoryList);
    fields.Optional("m_closeButton", &UIOldInventoryWindow::m_closeButton);
    fields.Optional("m_okButton", &UIOldInventoryWindow::m_okButton);
    fields.Message("ShowWindow", &UIOldInventoryWindow::ShowWindow);
}
REGISTER_CLASS(UIOldInventoryWindow);

void UIOldInventoryWindow::OnOpened(const Any& context)
{
    CloseOnTap(this, {m_closeButton, m_okButton});
    ShowWindow();
}

void UIOldInventoryWindow::WhenShown()
{
    UIBaseWindow::WhenShown();
    // Before it opens, the inventory may not be there yet.
    if (IsOpen())
        ShowWindow();
}

void UIOldInventoryWindow::ShowWindow()
{
    // Cleared first, or each refresh would append the same items once more.
    m_InventoryList->ClearList();
    for (const Ptr<InventorySlot>& slot : InventoryManager::Instance()->GetSlots())
        if (slot->Amount() > 0 && slot->Visible())
            m_InventoryList->AddItem(slot->ItemId());
}
