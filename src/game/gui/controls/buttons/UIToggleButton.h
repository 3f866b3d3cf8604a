#pragma once

#include "game/gui/controls/buttons/UIBaseButton.h"

class UICheckbox;
class UISprite;

/// Base of the two toggles, which keep their text in a label of their own.
class UILabelledButton : public UIBaseButton
{
public:
    static void Describe(Fields<UILabelledButton>& fields);

    [[nodiscard]] std::string Text() const;
    void SetText(std::string_view text);

protected:
    Ref<UILabel> m_buttonLabel;
};

/// A button beside a checkbox, which does the toggling.
class UIToggleButton final : public UILabelledButton
{
public:
    static void Describe(Fields<UIToggleButton>& fields);

    [[nodiscard]] Ref<UICheckbox> CheckboxControl() const { return m_checkbox; }

private:
    Ref<UICheckbox> m_checkbox;
};

/// A tab with a lamp that its owner lights. Its state is nothing but the names of its two sprites.
class UIToggleButtonWithLamp final : public UILabelledButton
{
public:
    static void Describe(Fields<UIToggleButtonWithLamp>& fields);

    [[nodiscard]] bool IsButtonActive() const;
    void SetButtonActive(bool active);

private:
    Ref<UISprite> m_lamp;
    Ref<UISprite> m_background;
    std::string m_background_active;
    std::string m_background_inactive;
    std::string m_lamp_active;
    std::string m_lamp_inactive;
};
