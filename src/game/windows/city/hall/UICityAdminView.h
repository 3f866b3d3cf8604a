#pragma once

#include "game/common/IDefaultButtonContainer.h"
#include "game/common/ITestScriptEntity.h"
#include "game/gui/windows/UIBaseWindow.h"

class UIBaseButton;
class AdministrationQuarterLogic;
class UIBaseImage;
class UILabel;

/// The town hall: the city's level, its tax, and the way to the next level. The context is the quarter.
class UICityAdminView final : public UIBaseWindow, public IDefaultButtonContainer, public ITestScriptEntity
{
public:
    static void Describe(Fields<UICityAdminView>& fields);

    void ShowUpgradeGuidePointerIDs(const std::vector<int>& quarterIds);
    /// On the upgrade button, for a few seconds.
    void ShowUpgradeGuidePointer();

    [[nodiscard]] Ref<UIBaseButton> DefaultButton() const override { return m_upgradeButton; }
    bool CallEvent(ComponentId id, UIEventId event, int itemId) override;

private:
    void OnOpened(const Any& context) override;
    void OnClosed() override;
    void PlaySoundOnOpen() override;

    void Refresh();
    void ShowTaxTime(float remainingTime);
    void OfferUpgrade();

    Ref<UILabel> m_cityLevelLabel, m_NextLevelLabel, m_cityRepAwardLabel, m_cityTaxAmount, m_cityTaxTimeLeft;
    Ref<UIBaseImage> m_QuarterImage;
    Ref<SceneObject> m_cityTaxTimeBlock, m_UpgradeContent, m_BaseWidget;
    Ref<UIBaseButton> m_closeButton, m_upgradeButton;
    float m_WindowBaseHeight = 620;
    float m_WindowUpgradeContentHeight = 434;

    Ref<AdministrationQuarterLogic> m_adminLogic;
};
