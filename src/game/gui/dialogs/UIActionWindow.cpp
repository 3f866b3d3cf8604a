/*
 * Shows a question from a context and runs its callbacks when the window closes. Opening copies
 * the context, because the callbacks are needed only later. Accept is the one place that records
 * Ok; the other buttons merely close, and OnClosed picks the action from the recorded result. The
 * purchase variant adds a checkbox tied to a setting in GUIManager.
 */
#include "game/gui/dialogs/UIActionWindow.h"

#include "game/gui/GUIManager.h"
#include "game/gui/windows/WindowKit.h"
#include "game/quests/guide/ActionQueue.h"
#include "toolkit/widgets/UISprite.h"
#include "toolkit/widgets/controls/UICheckbox.h"

void UIActionWindow::Describe(Fields<UIActionWindow>& fields)
{
    fields.Optional("m_WindowTitleLabel", &UIActionWindow::m_WindowTitleLabel);
    fields.Optional("m_ButtonTitleLabel", &UIActionWindow::m_ButtonTitleLabel);
    fields.Optional("m_CancelButtonTitleLabel", &UIActionWindow::m_CancelButtonTitleLabel);
    fields.Optional("m_MessageLabel", &UIActionWindow::m_MessageLabel);
    fields.Optional("m_CloseButton", &UIActionWindow::m_CloseButton);
    fields.Optional("m_ActionButton", &UIActionWindow::m_ActionButton);
    fields.Optional("m_CancelButton", &UIActionWindow::m_CancelButton);
    fields.Optional("m_ActionButtonFace", &UIActionWindow::m_ActionButtonFace);
    fields.Optional("m_CancelButtonFace", &UIActionWindow::m_CancelButtonFace);
}
REGISTER_CLASS(UIActionWindow);

void UIActionWindow::OnOpened(const Any& context)
{
    CloseOnTap(this, {m_CloseButton, m_CancelButton});
    OnTap(this, m_ActionButton, &UIActionWindow::Accept);
    m_ContextData = context.Get<ContextData>();
    ShowText(m_WindowTitleLabel, m_ContextData.m_WindowTitle);
    ShowText(m_ButtonTitleLabel, m_ContextData.m_ButtonTitle);
    ShowText(m_CancelButtonTitleLabel, m_ContextData.m_CancelButtonTitle);
    ShowText(m_MessageLabel, m_ContextData.m_Message);
    // The sprites are changed only for a destructive action; otherwise both buttons keep the look
    // of their layout.
    if (m_ContextData.m_ActionDestroys)
        for (const auto& [face, sprite] :
             {std::pair(m_ActionButtonFace, "red_button"), {m_CancelButtonFace, "green_button"}})
            if (face)
                face->SetSpriteName(sprite);
}

void UIActionWindow::Accept()
{
    // Must be set before Close, since OnClosed reads it to choose between the two actions.
    m_DialogResult = DialogResult::Ok;
    Close();
}

void UIActionWindow::OnClosed()
{
    // The queue is cancelled before any callback runs, so one that a callback starts is not
    // cancelled here.
    ActionQueue::CancelActionQueue();
    Invoke(m_DialogResult == DialogResult::Ok ? m_ContextData.m_Action : m_ContextData.m_CancelAction);
    Invoke(m_ContextData.m_DialogCallback, m_DialogResult);
    Invoke(m_ContextData.m_CloseAction);
}

bool UIActionWindow::CallEvent(ComponentId id, UIEventId event, int)
{
    using enum ComponentId;
    return TestHook::Send(id, event,
                          {{ButtonClose, m_CloseButton}, {ButtonCancel, m_CancelButton}, {ButtonOk, m_ActionButton}});
}

void UIPurchaseConfirmWindow::Describe(Fields<UIPurchaseConfirmWindow>& fields)
{
    fields.Required("m_DontShowCheckbox", &UIPurchaseConfirmWindow::m_DontShowCheckbox);
}
REGISTER_CLASS(UIPurchaseConfirmWindow);

void UIPurchaseConfirmWindow::OnOpened(const Any& context)
{
    UIActionWindow::OnOpened(context);
    // The checkbox means the opposite of the setting, so both directions negate. The state is set
    // before the listener is added, so this first value is not written back. A later change is
    // stored at once, even if the purchase is then refused.
    m_DontShowCheckbox->SetChecked(!GUIManager::PurchaseConfirmEnabled());
    m_DontShowCheckbox->OnStateChangeAction.Add(
        this, [](Ref<UICheckbox>, bool checked) { GUIManager::SetPurchaseConfirmEnabled(!checked); });
}
