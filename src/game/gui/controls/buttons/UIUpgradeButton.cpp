/*
 * Picks one of four sprite names from the layout by state and puts it on the target sprite.
 */
#include "game/gui/controls/buttons/UIUpgradeButton.h"

#include "engine/scene/Fields.h"
#include "toolkit/widgets/UISprite.h"
#include "toolkit/widgets/UITexture.h"

void UIUpgradeButton::Describe(Fields<UIUpgradeButton>& fields)
{
    fields.Optional("m_target", &UIUpgradeButton::m_target);
    fields.Optional("m_icon", &UIUpgradeButton::m_icon);
    fields.Optional("m_normalSprite", &UIUpgradeButton::m_normalSprite);
    fields.Optional("m_upgradeSprite", &UIUpgradeButton::m_upgradeSprite);
    fields.Optional("m_speedUpSprite", &UIUpgradeButton::m_speedUpSprite);
    fields.Optional("m_disabledSprite", &UIUpgradeButton::m_disabledSprite);
}
REGISTER_CLASS(UIUpgradeButton);

void UIUpgradeButton::SetState(State state)
{
    if (!m_target)
        return;
    // The order must follow State: SpeedUp is 2 and gives m_speedUpSprite. Pointers spare copying
    // the strings.
    const std::array names{&m_normalSprite, &m_upgradeSprite, &m_speedUpSprite, &m_disabledSprite};
    m_target->SetSpriteName(*names.at(static_cast<size_t>(state)));
    // Comes after the name, so that the size is fitted to the new picture.
    m_target->MakePixelPerfect();
}
