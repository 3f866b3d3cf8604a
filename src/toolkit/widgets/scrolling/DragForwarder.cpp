/*
 * Sends a press, its drags and its release to the one target found at the press, while each turn
 * of the wheel looks its target up afresh.
 */
#include "toolkit/widgets/scrolling/DragForwarder.h"

#include "engine/scene/Fields.h"

void DragForwarder::Describe(Fields<DragForwarder>& fields)
{
    fields.Message("OnPress", &DragForwarder::OnPress);
    fields.Message("OnDrag", &DragForwarder::OnDrag);
    fields.Message("OnScroll", &DragForwarder::OnScroll);
}
REGISTER_CLASS(DragForwarder);

void DragForwarder::OnPress(bool isDown)
{
    // Emptied before the call, so each target gets one release, even if WhenHidden comes before
    // the pointer's own.
    if (const Ref<IDragTarget> released = std::exchange(m_Pressed, nullptr))
        released->Press(false);
    if (isDown && IsActiveAndEnabled())
        m_Pressed = FindTarget();
    if (m_Pressed)
        m_Pressed->Press(true);
}

void DragForwarder::OnDrag(Vec2 delta)
{
    if (m_Pressed)
        m_Pressed->Drag(delta);
}

void DragForwarder::OnScroll(float notches)
{
    if (const Ref<IDragTarget> target = IsActiveAndEnabled() ? FindTarget() : nullptr)
        target->ScrollByWheel(notches);
}
