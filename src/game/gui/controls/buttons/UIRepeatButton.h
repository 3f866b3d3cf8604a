#pragma once

#include "game/gui/controls/buttons/UIBaseButton.h"

/// A button that fires when it is pressed and, after a delay, again and again while it is held.
class UIRepeatButton final : public UIBaseButton
{
public:
    static void Describe(Fields<UIRepeatButton>& fields);

    Event<Ref<UIRepeatButton>> PressRepeat;

    [[nodiscard]] bool Pressed() const { return m_Pressed; }
    /// In game time.
    [[nodiscard]] float PressDownTime() const { return m_PressDownTime; }
    [[nodiscard]] float PressRepeatTime() const { return m_PressRepeatTime; }
    [[nodiscard]] float RepeatDelay() const { return m_RepeatDelay; }

    void OnPress(bool isDown) override;

private:
    void EachFrame() override;
    /// The release does not reach a hidden button.
    void WhenHidden() override
    {
        UIBaseButton::WhenHidden();
        m_Pressed = false;
    }
    void Repeat();

    float m_RepeatDelay = 0.5f;
    float m_RepeatInterval = 0.1f;
    bool m_Pressed = false;
    float m_PressDownTime = 0;
    float m_PressRepeatTime = 0;
};
