#pragma once

#include "game/fleet/workshop/TransportCraftController.h"
#include "game/gui/windows/UIBaseWindow.h"

class UIBaseImage;
class UIGridPlus;
class UIBaseButton;
class UILabel;
class UIWindowCaption;

/// Tells what a dismantled engine or wagon gave; the fleet has already paid it out. The context is a
/// UIDismantleWindowContext.
class UIDismantleWindow final : public UIBaseWindow
{
public:
    static void Describe(Fields<UIDismantleWindow>& fields);

    [[nodiscard]] const DismantleResult& GetDismantleResult() const { return m_DismantleResult; }

private:
    void OnOpened(const Any& context) override;
    void PlaySoundOnOpen() override;
    /// Silver, gold, then each item in the reward's order. Experience and reputation are not shown.
    void ShowReward();

    Ref<UIWindowCaption> m_WindowCaption;
    Ref<UILabel> m_Message1Label, m_Message2Label;
    Ref<UIBaseImage> m_MainImage;
    Ref<UIBaseButton> m_CloseButton, m_ActionButton;
    Ref<UIGridPlus> m_RewardContainer;
    DismantleResult m_DismantleResult;
};
