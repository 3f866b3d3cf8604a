#pragma once

#include "game/gui/controls/buttons/UIBaseButton.h"

class UISprite;

struct UISpriteButtonStyle
{
    static void Describe(Fields<UISpriteButtonStyle>& fields);

    std::string m_StyleName;
    std::string m_SpriteName;
};

/// A button whose styles are the sprites of its face.
class UISpriteButton : public UIBaseButton
{
public:
    static constexpr std::string_view RED_STYLE_NAME = "red";
    static constexpr std::string_view GREEN_STYLE_NAME = "green";
    static constexpr std::string_view BLUE_STYLE_NAME = "blue";
    static constexpr std::string_view YELLOW_STYLE_NAME = "yellow";
    static constexpr std::string_view GRAY_STYLE_NAME = "gray";

    static void Describe(Fields<UISpriteButton>& fields);

    /// The layout's own styles come before the built-in ones. An unknown name changes nothing.
    void SetStyle(std::string_view styleName);

private:
    Ref<UISprite> m_Sprite;
    std::vector<UISpriteButtonStyle> m_Styles;
};
