#pragma once

#include "game/common/ITestScriptEntity.h"
#include "game/gui/windows/UIBaseWindow.h"

class UIBaseButton;
class ResidentialQuarterLogic;
class UIBaseImage;
class UILabel;

/// Houses as seen in their city: the way to their passenger contracts and to their upgrade. The context is the quarter.
class UIResidentialWindow final : public UIBaseWindow, public ITestScriptEntity
{
public:
    static void Describe(Fields<UIResidentialWindow>& fields);

    [[nodiscard]] Ref<ResidentialQuarterLogic> ResidentialQuarter() const { return m_Quarter; }
    /// Opens the upgrade window, or tells the player what is in the way.
    static void OfferUpgrade(ResidentialQuarterLogic& houses);

    void ShowContractGuide(const Any& highlightData);
    void ShowUpgradeGuidePointerIDs(const std::vector<int>& quarterIds);
    /// On the upgrade button, for a few seconds.
    void ShowUpgradeGuidePointer();
    bool CallEvent(ComponentId id, UIEventId event, int itemId) override;

private:
    void OnOpened(const Any& context) override;
    void PlaySoundOnOpen() override;
    void OnStartButtonClick();
    void OnUpgradeButton();

    Ref<UIBaseButton> m_CloseButton, m_UpgradeButton, m_StartButton;
    Ref<UILabel> m_WindowLabel, m_LevelLabel;
    Ref<UIBaseImage> m_QuarterImage;
    Ref<SceneObject> m_UpgradeSection, m_RootWidget;
    float m_BaseSectionHeight = 0;
    float m_UpgradeSectionHeight = 0;

    Ref<ResidentialQuarterLogic> m_Quarter;
};
