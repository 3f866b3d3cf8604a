/*
 * Formats seconds in one of three ways and writes them into a label, whose colour can be switched
 * between normal and highlighted. Each call finds the label anew through Label and does nothing if
 * there is none.
 */
#include "game/gui/controls/display/UITimer.h"

#include "engine/scene/Fields.h"
#include "game/common/ToolsFormat.h"
#include "game/content/LocMan.h"
#include "toolkit/widgets/UILabel.h"

namespace
{
std::string FormatTime(float seconds, UITimerFormat format)
{
    switch (format)
    {
    case UITimerFormat::DHMS_Symbols: return Tools::GetTimeFormat2(seconds);
    case UITimerFormat::HHMM_Colon: return Tools::GetHHMMtime(seconds);
    case UITimerFormat::HHMMSS_Colon: return Tools::GetHHMMSStime(seconds);
    }
    // Reached when the format holds a number outside the enum; the label is then emptied.
    return "";
}
} // namespace

void UITimer::Describe(Fields<UITimer>& fields)
{
    fields.Optional("m_CaptionLabel", &UITimer::m_CaptionLabel);
    fields.Optional("m_TimeLabel", &UITimer::m_TimeLabel);
    fields.Optional("m_Format", &UITimer::m_Format);
    fields.Optional("m_NormalColor", &UITimer::m_NormalColor);
    fields.Optional("m_HighlightColor", &UITimer::m_HighlightColor);
}
REGISTER_CLASS(UITimer);

Ref<UILabel> UITimer::Label() const
{
    // The set label comes first; the search on its own object is the fallback.
    return m_TimeLabel ? m_TimeLabel : GetComponent<UILabel>();
}

void UITimer::UpdateTime(float seconds)
{
    if (const Ref<UILabel> label = Label())
        label->SetText(FormatTime(seconds, m_Format));
}

void UITimer::UpdateHighlight(bool highlight)
{
    if (const Ref<UILabel> label = Label())
        label->SetColor(highlight ? m_HighlightColor : m_NormalColor);
}

// The sign stays until the next UpdateTime overwrites it; nothing here remembers that the time is
// endless.
void UITimer::DisplayInfinity()
{
    if (const Ref<UILabel> label = Label())
        label->SetText(LocMan::GetStr("label_infinity"));
}
