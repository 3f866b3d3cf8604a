/*
 * Turns a colour choice and a text into the look of a button. The config resolves the colour to a
 * sprite name when it is built, and Init hands that name and the text to whichever of the four
 * widget references are set.
 */
#include "game/gui/controls/buttons/UIPanelButton.h"

#include "engine/scene/Fields.h"
#include "game/gui/controls/display/UILabelPlus.h"
#include "game/gui/controls/display/UISpritePlus.h"
#include "toolkit/widgets/UILabel.h"
#include "toolkit/widgets/UISprite.h"

namespace
{
// Indexed by BackgroundColor, so the order must follow the enum: Green is 2 and gives
// "green_button".
constexpr std::array kSpriteNames{"", "grey_button", "green_button", "blue_button", "red_button", "gold_button"};
}

// A colour outside the table makes at() throw std::out_of_range.
PanelButtonConfig::PanelButtonConfig(BackgroundColor color, std::string labelText)
    : ButtonSpriteName(kSpriteNames.at(static_cast<size_t>(color))), LabelText(std::move(labelText))
{}

void UIPanelButton::Describe(Fields<UIPanelButton>& fields)
{
    fields.Optional("m_LabelPlus", &UIPanelButton::m_LabelPlus);
    fields.Optional("m_BackgroundPlus", &UIPanelButton::m_BackgroundPlus);
    fields.Optional("m_Label", &UIPanelButton::m_Label);
    fields.Optional("m_Background", &UIPanelButton::m_Background);
}
REGISTER_CLASS(UIPanelButton);

void UIPanelButton::Init(const PanelButtonConfig& config)
{
    if (m_Background)
        m_Background->SetSpriteName(config.ButtonSpriteName);
    if (m_BackgroundPlus)
        m_BackgroundPlus->SetSpriteName(config.ButtonSpriteName);
    if (m_Label)
        m_Label->SetText(config.LabelText);
    if (m_LabelPlus)
        m_LabelPlus->SetText(config.LabelText);
}
