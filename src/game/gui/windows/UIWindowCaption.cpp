/*
 * Puts a localized or given text on a window's title label, then refits the plates around it.
 */
#include "game/gui/windows/UIWindowCaption.h"

#include "engine/scene/Fields.h"
#include "game/content/LocMan.h"
#include "game/gui/controls/display/UIResizer.h"
#include "toolkit/widgets/UILabel.h"

void UIWindowCaption::Describe(Fields<UIWindowCaption>& fields)
{
    fields.Optional("m_stringKey", &UIWindowCaption::m_stringKey);
    fields.Optional("m_Label", &UIWindowCaption::m_Label);
    fields.Optional("m_Resizers", &UIWindowCaption::m_Resizers);
}
REGISTER_CLASS(UIWindowCaption);

void UIWindowCaption::WhenCreated()
{
    // A label set by the layout is kept.
    if (!m_Label)
        m_Label = GetComponentInChildren<UILabel>();
}

void UIWindowCaption::WhenFirstRun()
{
    if (!m_stringKey.empty())
        SetText(LocMan::GetStr(m_stringKey));
}

void UIWindowCaption::SetText(std::string_view text)
{
    // Drops the key, so that a text set before the first run is not overwritten by WhenFirstRun().
    m_stringKey.clear();
    if (m_Label)
        m_Label->SetText(text);
    // Only after the label has its new text, since the plates are sized to it.
    for (const Ref<UIResizer>& resizer : m_Resizers)
        if (resizer)
            resizer->UpdateSize();
}
