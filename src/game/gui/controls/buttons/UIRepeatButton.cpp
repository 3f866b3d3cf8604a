/*
 * Raises PressRepeat once on the press and then from EachFrame while the button is held, both by
 * way of Repeat.
 */
#include "game/gui/controls/buttons/UIRepeatButton.h"

#include "engine/scene/Fields.h"

void UIRepeatButton::Describe(Fields<UIRepeatButton>& fields)
{
    fields.Optional("m_RepeatDelay", &UIRepeatButton::m_RepeatDelay);
    fields.Optional("m_RepeatInterval", &UIRepeatButton::m_RepeatInterval);
}
REGISTER_CLASS(UIRepeatButton);

void UIRepeatButton::OnPress(bool isDown)
{
    UIBaseButton::OnPress(isDown);
    m_Pressed = isDown;
    if (!isDown)
        return;
    m_PressDownTime = Time::GameTime();
    Repeat();
}

void UIRepeatButton::EachFrame()
{
    const float now = Time::GameTime();
    // With the defaults, a press at 10.0 s repeats once 10.5 s has passed, then at gaps of over
    // 0.1 s.
    if (m_Pressed && now - m_PressDownTime > m_RepeatDelay && now - m_PressRepeatTime > m_RepeatInterval)
        Repeat();
}

void UIRepeatButton::Repeat()
{
    // Stamped even while locked, so the pace is kept.
    m_PressRepeatTime = Time::GameTime();
    if (!Locked())
        PressRepeat(this);
}
