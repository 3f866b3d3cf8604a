#pragma once

#include "game/gui/controls/UIBaseControl.h"

class UILabel;
class UIRepeatButton;

/// Picks a whole number with two repeat buttons, in larger steps once one has been held for a while.
class UISpinnerWidget final : public UIBaseControl
{
public:
    static constexpr int SMALL_STEP = 1;
    static constexpr int LARGE_STEP = 5;

    static void Describe(Fields<UISpinnerWidget>& fields);

    Event<Ref<UISpinnerWidget>, int> ValueChange;

    /// 0 until the owner sets it.
    [[nodiscard]] int GetValue() const { return m_Value; }
    void SetValue(int value);
    /// The limits act on the next value that is set.
    [[nodiscard]] int MinValue() const { return m_MinValue; }
    void SetMinValue(int value) { m_MinValue = value; }
    [[nodiscard]] int MaxValue() const { return m_MaxValue; }
    void SetMaxValue(int value) { m_MaxValue = value; }
    [[nodiscard]] bool Locked() const { return m_Locked; }
    void SetLocked(bool locked);

    [[nodiscard]] Ref<UILabel> ValueLabel() const { return m_ValueLabel; }
    [[nodiscard]] Ref<UILabel> CaptionLabel() const { return m_CaptionLabel; }
    [[nodiscard]] Ref<UIRepeatButton> IncreaseButton() const { return m_IncreaseButton; }
    [[nodiscard]] Ref<UIRepeatButton> DecreaseButton() const { return m_DecreaseButton; }

private:
    void WhenCreated() override;
    void StepWith(Ref<UIRepeatButton> button, int direction);
    void Refresh();

    Ref<UILabel> m_ValueLabel;
    Ref<UILabel> m_CaptionLabel;
    Ref<UIRepeatButton> m_IncreaseButton;
    Ref<UIRepeatButton> m_DecreaseButton;
    int m_Value = 0;
    int m_MinValue = 1;
    int m_MaxValue = 99;
    bool m_Locked = false;
};
