/*
 * Declares a question window and its purchase variant, which share one context type and one way of
 * reporting the result. The base keeps the context from opening to closing, and the variant
 * extends only the opening step.
 */
#pragma once

#include "game/common/ITestScriptEntity.h"
#include "game/gui/dialogs/UIActionWindowContext.h"
#include "game/gui/windows/UIBaseWindow.h"

class UIBaseButton;
class UICheckbox;
class UILabel;
class UISprite;

/// A question, which reports by which way it was closed.
class UIActionWindow : public UIBaseWindow, public ITestScriptEntity
{
public:
    using ContextData = UIActionWindowContext;

    static void Describe(Fields<UIActionWindow>& fields);

    bool CallEvent(ComponentId id, UIEventId event, int itemId) override;

protected:
    // Protected, because UIPurchaseConfirmWindow calls it before it sets up its checkbox.
    void OnOpened(const Any& context) override;

private:
    void OnClosed() override;
    void Accept();

    Ref<UILabel> m_WindowTitleLabel, m_ButtonTitleLabel, m_CancelButtonTitleLabel, m_MessageLabel;
    Ref<UIBaseButton> m_CloseButton, m_ActionButton, m_CancelButton;
    Ref<UISprite> m_ActionButtonFace, m_CancelButtonFace;
    ContextData m_ContextData;
    // Starts as Cancel, so a window closed without Accept counts as refused.
    DialogResult m_DialogResult = DialogResult::Cancel;
};

/// Asks before gold is spent, and lets the player stop such questions.
class UIPurchaseConfirmWindow final : public UIActionWindow
{
public:
    static void Describe(Fields<UIPurchaseConfirmWindow>& fields);

private:
    void OnOpened(const Any& context) override;

    Ref<UICheckbox> m_DontShowCheckbox;
};
