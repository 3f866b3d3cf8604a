#pragma once

#include "engine/scene/Component.h"

/// Turns the event camera's messages to its object into events, for a component on another object.
class UIEventListener final : public Component
{
public:
    static void Describe(Fields<UIEventListener>& fields);

    Event<> OnClick;
    Event<bool> OnPress;
    Event<Vec2> OnDrag;

private:
    void Click() { OnClick(); }
    void Press(bool isDown) { OnPress(isDown); }
    void Drag(Vec2 delta) { OnDrag(delta); }
};

/// Sends a message by name when its object is clicked. It lets a layout bind a button to an operation.
class UIButtonMessage final : public Component
{
public:
    static void Describe(Fields<UIButtonMessage>& fields);

private:
    void OnClick();

    Ref<SceneObject> m_Target;
    std::string m_FunctionName;
};

/// Sends a control's message to the receiver that its layout names, or else to the control's own object.
void NotifyReceiver(const Component& control, Ref<SceneObject> receiver, std::string_view name,
                    const Any& argument = {});
