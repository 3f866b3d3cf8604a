/*
 * Keeps a whole number between two limits and steps it with a pair of repeat buttons. Each
 * PressRepeat of a button goes through SetValue, which clamps, redraws and then reports the
 * change. Refresh also locks the button that has reached its limit, and a locked repeat button
 * raises no further PressRepeat, so holding it stops there.
 */
#include "game/gui/controls/buttons/UISpinnerWidget.h"

#include "base/Maths.h"
#include "engine/scene/Fields.h"
#include "game/gui/controls/buttons/UIRepeatButton.h"
#include "toolkit/widgets/UILabel.h"

namespace
{
// Counted in the button's own repeat delays: with a delay of 0.5 s, large steps begin after 1.5 s.
constexpr float kDelaysBeforeLargeSteps = 3;
}

void UISpinnerWidget::Describe(Fields<UISpinnerWidget>& fields)
{
    fields.Optional("m_ValueLabel", &UISpinnerWidget::m_ValueLabel);
    fields.Optional("m_CaptionLabel", &UISpinnerWidget::m_CaptionLabel);
    fields.Optional("m_IncreaseButton", &UISpinnerWidget::m_IncreaseButton);
    fields.Optional("m_DecreaseButton", &UISpinnerWidget::m_DecreaseButton);
    fields.Optional("m_Value", &UISpinnerWidget::m_Value);
    fields.Optional("m_MinValue", &UISpinnerWidget::m_MinValue);
    fields.Optional("m_MaxValue", &UISpinnerWidget::m_MaxValue);
    fields.Optional("m_Locked", &UISpinnerWidget::m_Locked);
}
REGISTER_CLASS(UISpinnerWidget);

void UISpinnerWidget::WhenCreated()
{
    StepWith(m_IncreaseButton, 1);
    StepWith(m_DecreaseButton, -1);
}

void UISpinnerWidget::StepWith(Ref<UIRepeatButton> button, int direction)
{
    if (!button)
        return;
    button->PressRepeat.Add(this, [this, button, direction] {
        // Worked out anew at every repeat, so the step grows during a single hold and is small
        // again at the next press.
        const bool isLongHeld =
            Time::GameTime() - button->PressDownTime() > kDelaysBeforeLargeSteps * button->RepeatDelay();
        SetValue(m_Value + direction * (isLongHeld ? LARGE_STEP : SMALL_STEP));
    });
}

void UISpinnerWidget::SetValue(int value)
{
    // With a maximum of 99, a large step from 97 gives 99 and not 102.
    value = Clamp(value, m_MinValue, m_MaxValue);
    // With the default fields the value is 0 and the minimum 1, so the owner's first value always
    // counts as a change and fills the label.
    if (std::exchange(m_Value, value) == value)
        return;
    Refresh();
    ValueChange(this, value);
}

void UISpinnerWidget::SetLocked(bool locked)
{
    if (std::exchange(m_Locked, locked) != locked)
        Refresh();
}

void UISpinnerWidget::Refresh()
{
    if (m_ValueLabel)
        m_ValueLabel->SetText(std::to_string(m_Value));
    // Uses >= because the limits can be moved past the current value without changing it.
    if (m_IncreaseButton)
        m_IncreaseButton->SetLocked(m_Locked || m_Value >= m_MaxValue);
    if (m_DecreaseButton)
        m_DecreaseButton->SetLocked(m_Locked || m_Value <= m_MinValue);
}
