#pragma once

#include "game/gui/windows/UIBaseWindow.h"

class UIBaseButton;
class BonusDisplay;
class BonusQuarterLogic;
class UIBaseImage;
class UILabel;
class UIWindowCaption;

/// Shows what a park, bank or guild does for its city, and offers its next level. The context is the quarter.
class UIBonusQuarterWindow final : public UIBaseWindow
{
public:
    static void Describe(Fields<UIBonusQuarterWindow>& fields);

private:
    void OnOpened(const Any& context) override;
    void OnFocused() override { Refresh(); }
    void PlaySoundOnOpen() override;
    void Refresh();

    Ref<UIWindowCaption> m_WindowCaption;
    Ref<UIBaseButton> m_ButtonClose, m_ButtonUpgrade;
    Ref<UIBaseImage> m_QuarterTexture;
    Ref<UILabel> m_LabelLevel, m_LabelDescription, m_LabelUpgradeInfoCaption, m_LabelUpgradeInfoDescription;
    Ref<BonusDisplay> m_Bonus;
    Ref<SceneObject> m_UpgradeContent, m_BaseWidget;
    float m_WindowBaseHeight = 620;
    float m_WindowUpgradeContentHeight = 434;

    Ref<BonusQuarterLogic> m_QuarterLogic;
};
