#pragma once

#include "base/Event.h"

#include <string>

enum class DialogResult
{
    Cancel = 0,
    Ok = 1
};

/// What "UIActionWindow", "UIConfirmationWindow" and "UIPurchaseConfirmWindow" ask. The callbacks run as the window
/// closes: the one for the result, then `m_DialogCallback`, then `m_CloseAction`.
struct UIActionWindowContext
{
    std::string m_WindowTitle;
    std::string m_ButtonTitle;
    std::string m_CancelButtonTitle;
    std::string m_Message;
    Action m_Action;
    Action m_CloseAction;
    /// For every way out but the action button.
    Action m_CancelAction;
    std::function<void(DialogResult)> m_DialogCallback;
    /// The action leaves the game or destroys something: its button is red, and the way back green.
    bool m_ActionDestroys = false;
};
