#pragma once

#include "base/Event.h"
#include "game/common/ids/CharacterIds.h"

#include <string>
#include <vector>

/// What "UIInfoWindow" and its variants show: a character with a message.
struct UIInfoWindowContext
{
    int m_CharacterItemId = CharacterIds::kAdviser;
    std::string m_Message;
    std::string m_Header;
    /// Without it there is no button.
    Action m_ButtonAction;
    Action m_CloseAction;
    std::string m_ButtonText;
};

/// One button of "UIInfoWindowEx". A click closes all windows before it runs the action.
struct UIInfoWindowExButtonData
{
    enum class ButtonType
    {
        green = 0,
        red = 1,
        gold = 2,
        blue = 3,
        grey = 4
    };
    using ButtonAction = Action;

    std::string m_ButtonText;
    ButtonType m_ButtonType = ButtonType::green;
    ButtonAction m_ButtonAction;
};

/// What "UIInfoWindowEx" shows: a character with a message and a row of buttons.
struct UIInfoWindowExContext
{
    int m_CharacterItemId = CharacterIds::kAdviser;
    std::string m_Message;
    std::vector<UIInfoWindowExButtonData> m_Buttons;
};
