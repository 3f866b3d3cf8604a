#pragma once

#include "game/common/IDefaultButtonContainer.h"
#include "game/gui/windows/UIBaseWindow.h"

class UIBaseButton;
class BaseQuarterLogic;
class UIBaseImage;
class UILabel;
class UIResizer;
class UIWindowCaption;

/// Asks before a quarter is pulled down, and pays back a share of what all its levels cost. The context is the quarter.
class UIQuarterDestroyWindow final : public UIBaseWindow, public IDefaultButtonContainer
{
public:
    static void Describe(Fields<UIQuarterDestroyWindow>& fields);

    [[nodiscard]] Ref<UIBaseButton> DefaultButton() const override { return m_DestroyButton; }

private:
    void OnOpened(const Any& context) override;
    void DestroyQuarter();

    Ref<UIBaseButton> m_CloseButton, m_CloseBackground, m_DestroyButton;
    Ref<UIWindowCaption> m_WindowCaption;
    Ref<UILabel> m_WindowTextLabel, m_ButtonLabel;
    Ref<UIBaseImage> m_QuarterImage;
    std::vector<Ref<UIResizer>> m_Resizers;

    Ref<BaseQuarterLogic> m_quarter;
};
