/*
 * Passes the event camera's messages on: a listener raises an event for each, and a button sends
 * its target one message by name. NotifyReceiver is the common way for the controls to report by
 * name.
 */
#include "toolkit/widgets/controls/UIEventListener.h"

#include "engine/scene/Fields.h"

void UIEventListener::Describe(Fields<UIEventListener>& fields)
{
    fields.Message("OnClick", &UIEventListener::Click);
    fields.Message("OnPress", &UIEventListener::Press);
    fields.Message("OnDrag", &UIEventListener::Drag);
}
REGISTER_CLASS(UIEventListener);

void UIButtonMessage::Describe(Fields<UIButtonMessage>& fields)
{
    fields.Required("target", &UIButtonMessage::m_Target);
    fields.Required("functionName", &UIButtonMessage::m_FunctionName);
    fields.Message("OnClick", &UIButtonMessage::OnClick);
}
REGISTER_CLASS(UIButtonMessage);

void UIButtonMessage::OnClick()
{
    if (IsEnabled() && m_Target)
        m_Target->SendMessage(m_FunctionName);
}

// An empty name sends nothing, so a control whose layout gives no function name stays silent.
void NotifyReceiver(const Component& control, Ref<SceneObject> receiver, std::string_view name, const Any& argument)
{
    if (!name.empty())
        (receiver ? *receiver : control.GetSceneObject()).SendMessage(name, argument);
}
