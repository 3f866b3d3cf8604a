/*
 * Shows an item and a reward under texts that the caller supplies, with one button whose effect is
 * the caller's too. OnOpened() reads everything from the context once, and ShowReward() fills the
 * grid or hides its group.
 */
#include "game/gui/rewards/UIItemActionWindow.h"

#include "game/economy/items/BaseItem.h"
#include "game/gui/controls/lists/UIGridPlus.h"
#include "game/gui/items/PriceRow.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/windows/WindowKit.h"

void UIItemActionWindow::Describe(Fields<UIItemActionWindow>& fields)
{
    fields.Required("m_GroupReward", &UIItemActionWindow::m_GroupReward);
    fields.Optional("m_LabelWindowCaption", &UIItemActionWindow::m_LabelWindowCaption);
    fields.Optional("m_LabelWindowMessage", &UIItemActionWindow::m_LabelWindowMessage);
    fields.Optional("m_LabelItemName", &UIItemActionWindow::m_LabelItemName);
    fields.Optional("m_LabelRewardMessage", &UIItemActionWindow::m_LabelRewardMessage);
    fields.Optional("m_LabelActionButton", &UIItemActionWindow::m_LabelActionButton);
    fields.Optional("m_ButtonClose", &UIItemActionWindow::m_ButtonClose);
    fields.Required("m_ButtonAction", &UIItemActionWindow::m_ButtonAction);
    fields.Required("m_ImageItem", &UIItemActionWindow::m_ImageItem);
    fields.Required("m_GridReward", &UIItemActionWindow::m_GridReward);
}
REGISTER_CLASS(UIItemActionWindow);

void UIItemActionWindow::OnOpened(const Any& context)
{
    CloseOnTap(this, {m_ButtonClose});
    const ContextData& data = context.Get<ContextData>();
    // The callback is copied into the handler, as `data` is only a reference to the context and
    // the tap comes later. The window closes only if the callback returns true; on false, or
    // without a callback, it stays open.
    OnTap(this, m_ButtonAction, [this, action = data.m_Action] {
        if (action && action())
            Close();
    });
    ShowText(m_LabelWindowCaption, data.m_WindowCaptionText);
    ShowText(m_LabelWindowMessage, data.m_WindowMessageText);
    ShowText(m_LabelRewardMessage, data.m_RewardMessageText);
    ShowText(m_LabelActionButton, data.m_ActionButtonText);
    ShowText(m_LabelItemName, data.m_Item ? data.m_Item->Name() : "");
    // Without an item the name is empty and the picture gets id 0.
    m_ImageItem->SetTextureId(data.m_Item ? data.m_Item->m_itemId : 0);
    ShowReward(data.m_Reward);
}

void UIItemActionWindow::ShowReward(Pay reward)
{
    m_GroupReward->SetActive(!reward.IsEmpty());
    // `reward` is a copy, so dropping entries with ids below 1 leaves the caller's context as it
    // was.
    std::erase_if(reward.m_Items, [](const ItemPrice& entry) { return entry.m_ItemId < 1; });
    for (const auto& icon : FillPriceRow(*m_GridReward, reward, {.skipZeroAmounts = true, .markLack = false}))
        icon->SetEnablePrice(false);
}

bool UIItemActionWindow::CallEvent(ComponentId id, UIEventId event, int)
{
    // Test events address the action button as ButtonSell, whatever its label says.
    return TestHook::Send(id, event, {{ComponentId::ButtonSell, m_ButtonAction}});
}
