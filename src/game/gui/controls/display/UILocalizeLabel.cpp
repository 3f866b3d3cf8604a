/*
 * Looks up the text of the stored key and writes it into whichever of three kinds of text
 * component share its object.
 */
#include "game/gui/controls/display/UILocalizeLabel.h"

#include "engine/scene/Fields.h"
#include "game/content/LocMan.h"
#include "game/gui/controls/display/UILabelPlus.h"
#include "game/gui/windows/UIWindowCaption.h"
#include "toolkit/widgets/UILabel.h"

void UILocalizeLabel::Describe(Fields<UILocalizeLabel>& fields)
{
    fields.Optional("m_stringKey", &UILocalizeLabel::m_stringKey);
}
REGISTER_CLASS(UILocalizeLabel);

void UILocalizeLabel::SetStringKey(std::string_view key)
{
    m_stringKey = key;
    SetText();
}

// Finds its targets afresh at each call and writes to every kind it finds, not just the first. A
// missing one is skipped, so an object with none of them is left alone.
void UILocalizeLabel::SetText()
{
    const std::string text = LocMan::GetStr(m_stringKey);
    if (const Ref<UILabelPlus> labelPlus = GetComponent<UILabelPlus>())
        labelPlus->SetText(text);
    if (const Ref<UILabel> label = GetComponent<UILabel>())
        label->SetText(text);
    if (const Ref<UIWindowCaption> caption = GetComponent<UIWindowCaption>())
        caption->SetText(text);
}
