/*
 * Offers one of two ways to restore a mine, depending on whether the player holds a suitable
 * engineer. OnOpened gathers the engineers that restore stock and the inventory slots that hold
 * some, and the rest of the window goes by these two lists. With a slot filled there is a single
 * button that spends the engineer; otherwise there are two, to buy one or to ask for one.
 */
#include "game/windows/city/map/UIMineRecoverWindow.h"

#include "base/Ranges.h"
#include "game/economy/ItemManager.h"
#include "game/economy/Tools.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/items/MapItems.h"
#include "game/economy/items/SimpleItems.h"
#include "game/gui/controls/UIBaseControl.h"
#include "game/gui/controls/lists/UIGridPlus.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/windows/PaidAction.h"
#include "game/gui/windows/WindowKit.h"
#include "game/social/GiftManager.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/mines/MineRecovery.h"

REGISTER_CLASS(UIMineRecoverWindow);

void UIMineRecoverWindow::Describe(Fields<UIMineRecoverWindow>& fields)
{
    fields.Required("m_CloseButton", &UIMineRecoverWindow::m_CloseButton);
    fields.Optional("m_BackgroundCloser", &UIMineRecoverWindow::m_BackgroundCloser);
    fields.Required("m_RecoverButton", &UIMineRecoverWindow::m_RecoverButton);
    fields.Required("m_AskButton", &UIMineRecoverWindow::m_AskButton);
    fields.Required("m_BuyButton", &UIMineRecoverWindow::m_BuyButton);
    fields.Required("m_ButtonGrid", &UIMineRecoverWindow::m_ButtonGrid);
    fields.Required("m_ItemImage", &UIMineRecoverWindow::m_ItemImage);
    fields.Required("m_WindowLabel", &UIMineRecoverWindow::m_WindowLabel);
    fields.Required("m_BuyButtonLabel", &UIMineRecoverWindow::m_BuyButtonLabel);
    fields.Required("m_ResizableFrame", &UIMineRecoverWindow::m_ResizableFrame);
    fields.Required("m_MinSize", &UIMineRecoverWindow::m_MinSize);
    fields.Required("m_MaxSize", &UIMineRecoverWindow::m_MaxSize);
}

void UIMineRecoverWindow::OnOpened(const Any& context)
{
    m_Mine = context.As<MineLogic>();
    if (!m_Mine)
        return Close();
    CancelGuideAndCloseOnTap(this, m_BackgroundCloser);
    CancelGuideAndCloseOnTap(this, m_CloseButton);
    OnTap(this, m_RecoverButton, &UIMineRecoverWindow::Recover);
    OnTap(this, m_AskButton, &UIMineRecoverWindow::Ask);
    OnTap(this, m_BuyButton, &UIMineRecoverWindow::Buy);

    // Items that restore nothing are left out. The order matters, since the front item is the one
    // that is sold.
    m_EngineerItems = Filtered(ItemManager::Instance()->GetItems<AdministratorItem>(),
                               [](const AdministratorItem* item) { return item->m_ResorePercent > 0; });
    // The slots keep the order of the items, so the front slot holds the first engineer in that
    // list that the player has.
    for (const AdministratorItem* item : m_EngineerItems)
        if (const Ref<InventorySlot> slot = InventoryManager::Instance()->GetSlot(item->m_itemId); slot->Amount() > 0)
            m_EngineerSlots.push_back(slot);

    // The text, picture and price are of the engineer whom a tap would spend.
    if (const AdministratorItem* engineer = Engineer())
    {
        // The share is stored as a fraction: 0.25 is shown as 25.
        ShowTextKey(m_WindowLabel, "restore_mine_window_text", ToText(engineer->m_ResorePercent * 100.0f),
                    engineer->Name());
        m_ItemImage->SetTextureId(engineer->m_itemId);
        // The front item is the one that Buy sells. It can differ from Engineer() when the player
        // holds another, but then the buy button is hidden.
        ShowTextKey(m_BuyButtonLabel, "bank_buy_button", m_EngineerItems.front()->m_priceReal);
    }
    const bool holdsOne = !m_EngineerSlots.empty();
    ShowPart(m_RecoverButton, holdsOne);
    ShowPart(m_AskButton, !holdsOne);
    ShowPart(m_BuyButton, !holdsOne);
    // Runs after the buttons are shown or hidden, so that the grid closes up around those that
    // remain. The frame below is small for the one button and large for the two.
    m_ButtonGrid->Reposition();
    m_ResizableFrame->SetLocalScale(holdsOne ? m_MinSize : m_MaxSize);
}

// Null when no engineer exists at all, which OnOpened tests for. Recover asks for a held slot
// first and Buy reads the item list itself.
const AdministratorItem* UIMineRecoverWindow::Engineer() const
{
    if (!m_EngineerSlots.empty())
        return FindItem<AdministratorItem>(m_EngineerSlots.front()->ItemId());
    return m_EngineerItems.empty() ? nullptr : m_EngineerItems.front();
}

void UIMineRecoverWindow::Recover()
{
    // A tap that arrives after the window has closed must not spend another engineer.
    if (m_EngineerSlots.empty() || !IsOpen())
        return;
    if (MineRecovery::WithHeld(*m_Mine, *Engineer()))
        Close();
}

void UIMineRecoverWindow::Buy()
{
    if (m_EngineerItems.empty())
        return;
    // Refers to the item itself, not to the list's element or this local name, so the lambdas
    // below can keep it after Buy returns.
    const AdministratorItem& engineer = *m_EngineerItems.front();
    PaidAction{
        .price = engineer.GetPrice(),
        .check = [&engineer](OptionalOut<GameError> error) { return MineRecovery::CheckBuying(engineer, error); },
        .act = [this, &engineer] { MineRecovery::Buying(*m_Mine, engineer); }}
        .Run(*this);
}

void UIMineRecoverWindow::Ask()
{
    Close();
    GiftManager::Instance()->SendAskRequest();
}

bool UIMineRecoverWindow::CallEvent(ComponentId id, UIEventId event, int)
{
    // One test id stands for whichever button restores the mine now, so a script need not know
    // whether the player holds an engineer.
    const bool recoverShown = m_RecoverButton->GetSceneObject().IsActive();
    return TestHook::Send(id, event, {{ComponentId::ButtonRestore, recoverShown ? m_RecoverButton : m_BuyButton}});
}
