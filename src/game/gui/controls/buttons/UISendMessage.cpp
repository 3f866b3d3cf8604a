/*
 * Forwards what its own object receives to m_target: a click as the message named in m_message, a
 * hover through the target's IHoverable.
 */
#include "game/gui/controls/buttons/UISendMessage.h"

#include "engine/scene/Fields.h"
#include "game/common/IHoverable.h"

REGISTER_CLASS(UISendMessage);

void UISendMessage::Describe(Fields<UISendMessage>& fields)
{
    fields.Optional("m_target", &UISendMessage::m_target);
    fields.Optional("m_message", &UISendMessage::m_message);
    fields.Message("OnClick", &UISendMessage::OnClick);
    fields.Message("OnHover", &UISendMessage::OnHover);
}

void UISendMessage::OnClick()
{
    if (m_target && !m_message.empty())
        m_target->SendMessage(m_message);
}

void UISendMessage::OnHover(bool hover)
{
    if (!m_target)
        return;
    // The exchange lets the lookup run only once, so an IHoverable that the target gains later is
    // not noticed.
    if (!std::exchange(m_HoverTargetSought, true))
        m_HoverTarget = m_target->GetComponent<IHoverable>();
    if (m_HoverTarget)
        m_HoverTarget->OnHover(hover);
}
