#pragma once

#include "base/Event.h"

#include <string>

/// What "UIActionWindow" and "UIConfirmationWindow" show: a message with one button.
struct UIActionWindowContext
{
    std::string m_WindowTitle;
    std::string m_ButtonTitle;
    std::string m_Message;
    Action m_Action;
};
