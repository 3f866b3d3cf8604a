/*
 * Switches between whole objects by showing the content of the style with the given name.
 */
#include "game/gui/controls/buttons/UIStyleButton.h"

#include "engine/scene/Fields.h"

void UIStyleButton::Style::Describe(Fields<Style>& fields)
{
    fields.Required("m_Name", &Style::m_Name);
    fields.Optional("m_Content", &Style::m_Content);
}

void UIStyleButton::Describe(Fields<UIStyleButton>& fields)
{
    fields.Optional("m_Styles", &UIStyleButton::m_Styles);
}
REGISTER_CLASS(UIStyleButton);

void UIStyleButton::ApplyStyle(std::string_view name)
{
    // Does not stop at a match, since the styles after it must still be hidden.
    for (const Style& style : m_Styles)
        ShowPart(style.m_Content, style.m_Name == name);
}
