/*
 * Passes the hover on to the shared tooltip, with the text looked up at that moment.
 */
#include "game/gui/tooltips/UITextTooltip.h"

#include "engine/scene/Fields.h"
#include "game/content/LocMan.h"
#include "game/gui/tooltips/UITooltipView.h"

void UITextTooltip::Describe(Fields<UITextTooltip>& fields)
{
    fields.Optional("m_LocalizationKey", &UITextTooltip::m_LocalizationKey);
}
REGISTER_CLASS(UITextTooltip);

void UITextTooltip::OnTooltip(bool show)
{
    UIBaseButton::OnTooltip(show);
    // Without a key only the base button's own response remains.
    if (!m_LocalizationKey.empty())
        SwitchTooltip(show, LocMan::GetStr(m_LocalizationKey));
}
