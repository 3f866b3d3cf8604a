#pragma once

#include "game/gui/controls/buttons/UIBaseButton.h"

/// A button whose styles are whole objects, of which one shows.
class UIStyleButton : public UIBaseButton
{
public:
    static constexpr std::string_view RED_STYLE = "red";
    static constexpr std::string_view GREEN_STYLE = "green";
    static constexpr std::string_view BLUE_STYLE = "blue";
    static constexpr std::string_view YELLOW_STYLE = "yellow";
    static constexpr std::string_view GRAY_STYLE = "gray";

    struct Style
    {
        static void Describe(Fields<Style>& fields);

        std::string m_Name;
        Ref<SceneObject> m_Content;
    };

    static void Describe(Fields<UIStyleButton>& fields);

    [[nodiscard]] const std::vector<Style>& Styles() const { return m_Styles; }
    /// An unknown name hides them all.
    void ApplyStyle(std::string_view name);

private:
    std::vector<Style> m_Styles;
};
