/*
 * Shows a speech bubble whose opacity and size change together, and keeps a shared list of the
 * bubbles on screen. A bubble enters the list when it is shown and leaves it when it is hidden,
 * whatever its alpha. Setting the text also updates the size through the optional resizer.
 */
#include "game/gui/messages/DialogMessage.h"

#include "base/Maths.h"
#include "base/Statics.h"
#include "engine/scene/Fields.h"
#include "game/content/LocMan.h"
#include "game/gui/controls/display/UIResizer.h"
#include "toolkit/widgets/UILabel.h"
#include "toolkit/widgets/UIPanel.h"

namespace
{
constexpr float kSmallestScale = 0.1f;

struct ShownBubbles
{
    std::vector<Ref<DialogMessage>> bubbles;
};
} // namespace

const std::vector<Ref<DialogMessage>>& DialogMessage::Shown()
{
    return Static<ShownBubbles>().bubbles;
}

void DialogMessage::WhenShown()
{
    Static<ShownBubbles>().bubbles.emplace_back(this);
}

void DialogMessage::WhenHidden()
{
    std::erase(Static<ShownBubbles>().bubbles, Ref<DialogMessage>(this));
}

void DialogMessage::Describe(Fields<DialogMessage>& fields)
{
    fields.Required("m_textLabel", &DialogMessage::m_textLabel);
    fields.Required("m_panel", &DialogMessage::m_panel);
    fields.Optional("m_ResizeObject", &DialogMessage::m_ResizeObject);
}
REGISTER_CLASS(DialogMessage);

float DialogMessage::Alpha() const
{
    return m_panel->Alpha();
}

void DialogMessage::SetAlpha(float alpha)
{
    m_panel->SetAlpha(alpha);
    // The scale runs from 0.1 to 1 with the clamped alpha: 0.5 gives 0.1 + 0.9 * 0.5 = 0.55.
    GetSceneObject().SetLocalScale({Vec2(Lerp(kSmallestScale, 1.f, Clamp01(alpha))), 1});
}

void DialogMessage::SetText(std::string_view text)
{
    m_textLabel->SetText(text);
    // Comes after the text is set, since the size has to fit the new text.
    if (m_ResizeObject)
        m_ResizeObject->UpdateSize();
}

void DialogMessage::SetTextKey(std::string_view key)
{
    SetText(LocMan::GetStr(key));
}
