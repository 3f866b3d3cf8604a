/*
 * Swaps the sprite of a button's face by style name. SetStyle searches the styles from the layout
 * and, if none matches, the built-in table.
 */
#include "game/gui/controls/buttons/UISpriteButton.h"

#include "engine/scene/Fields.h"
#include "toolkit/widgets/UISprite.h"

namespace
{
// Pairs of style name and sprite name; the two can differ, as "yellow" gives "gold_button".
constexpr std::pair<std::string_view, std::string_view> BUILTIN_STYLES[] = {
    {UISpriteButton::RED_STYLE_NAME, "red_button"},   {UISpriteButton::GREEN_STYLE_NAME, "green_button"},
    {UISpriteButton::BLUE_STYLE_NAME, "blue_button"}, {UISpriteButton::YELLOW_STYLE_NAME, "gold_button"},
    {UISpriteButton::GRAY_STYLE_NAME, "grey_button"},
};
}

void UISpriteButtonStyle::Describe(Fields<UISpriteButtonStyle>& fields)
{
    fields.Required("m_StyleName", &UISpriteButtonStyle::m_StyleName);
    fields.Required("m_SpriteName", &UISpriteButtonStyle::m_SpriteName);
}

void UISpriteButton::Describe(Fields<UISpriteButton>& fields)
{
    fields.Optional("m_Sprite", &UISpriteButton::m_Sprite);
    fields.Optional("m_Styles", &UISpriteButton::m_Styles);
}
REGISTER_CLASS(UISpriteButton);

void UISpriteButton::SetStyle(std::string_view styleName)
{
    // Generic because the two lists hold different types. Both unpack by position, so
    // UISpriteButtonStyle must keep the style name before the sprite name. The first match wins.
    const auto takeFrom = [&](const auto& styles) {
        for (const auto& [name, spriteName] : styles)
            if (name == styleName)
            {
                m_Sprite->SetSpriteName(spriteName);
                return true;
            }
        return false;
    };
    // The built-in table is reached only when the first search returns false.
    if (m_Sprite && !takeFrom(m_Styles))
        takeFrom(BUILTIN_STYLES);
}
