/*
 * Gives two toggles a shared labelled base. The plain toggle only exposes its checkbox, while the
 * one with a lamp swaps the sprites of its lamp and background and restyles the label to match. It
 * stores no flag: the active state is read back from the sprite names that were set.
 */
#include "game/gui/controls/buttons/UIToggleButton.h"

#include "engine/scene/Fields.h"
#include "toolkit/widgets/UILabel.h"
#include "toolkit/widgets/UISprite.h"
#include "toolkit/widgets/controls/UICheckbox.h"

namespace
{
// The label's colour while the button is inactive; an active one is white.
constexpr Color kInactiveText = Color::FromBytes(58, 44, 24);
}

void UILabelledButton::Describe(Fields<UILabelledButton>& fields)
{
    fields.Optional("m_buttonLabel", &UILabelledButton::m_buttonLabel);
}
REGISTER_CLASS(UILabelledButton);

// Without a label the text is empty.
std::string UILabelledButton::Text() const
{
    return m_buttonLabel ? m_buttonLabel->Text() : "";
}

void UILabelledButton::SetText(std::string_view text)
{
    if (m_buttonLabel)
        m_buttonLabel->SetText(text);
}

void UIToggleButton::Describe(Fields<UIToggleButton>& fields)
{
    fields.Optional("m_checkbox", &UIToggleButton::m_checkbox);
}
REGISTER_CLASS(UIToggleButton);

void UIToggleButtonWithLamp::Describe(Fields<UIToggleButtonWithLamp>& fields)
{
    fields.Optional("m_lamp", &UIToggleButtonWithLamp::m_lamp);
    fields.Optional("m_background", &UIToggleButtonWithLamp::m_background);
    fields.Optional("m_background_active", &UIToggleButtonWithLamp::m_background_active);
    fields.Optional("m_background_inactive", &UIToggleButtonWithLamp::m_background_inactive);
    fields.Optional("m_lamp_active", &UIToggleButtonWithLamp::m_lamp_active);
    fields.Optional("m_lamp_inactive", &UIToggleButtonWithLamp::m_lamp_inactive);
}
REGISTER_CLASS(UIToggleButtonWithLamp);

// Both sprites must carry their active names. At least one of the two pairs of names must
// therefore differ between active and inactive, or a button that was switched off would still read
// as active.
bool UIToggleButtonWithLamp::IsButtonActive() const
{
    return m_lamp && m_background && m_lamp->SpriteName() == m_lamp_active &&
           m_background->SpriteName() == m_background_active;
}

void UIToggleButtonWithLamp::SetButtonActive(bool active)
{
    // With either sprite absent nothing changes, not even the label, so the look never ends up
    // half switched.
    if (!m_lamp || !m_background)
        return;
    m_lamp->SetSpriteName(active ? m_lamp_active : m_lamp_inactive);
    m_background->SetSpriteName(active ? m_background_active : m_background_inactive);
    // The label is optional: the sprites have switched by now, and that alone decides the state.
    if (!m_buttonLabel)
        return;
    m_buttonLabel->SetEffectStyle(active ? UILabel::Effect::Shadow : UILabel::Effect::None);
    m_buttonLabel->SetColor(active ? Colors::kWhite : kInactiveText);
}
