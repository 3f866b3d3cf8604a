#pragma once

#include "game/windows/city/quarters/BonusDisplay.h"

#include "game/common/IDefaultButtonContainer.h"
#include "game/common/ITestScriptEntity.h"
#include "game/gui/windows/UIBaseWindow.h"

class UIBaseButton;
class BaseQuarterLogic;
class UIAllignedGridPlus;
class UIResizer;
class UIResourceWidget;
class UITimer;
class UIWindowCaption;

/// Shows the time and price of a quarter's next level, and starts the upgrade. The context is the quarter.
class UIQuarterUpgradeWindow : public UIBaseWindow, public IDefaultButtonContainer, public ITestScriptEntity
{
public:
    static void Describe(Fields<UIQuarterUpgradeWindow>& fields);

    void ShowUpgradeGuide(const std::vector<int>& quarterIds);

    [[nodiscard]] Ref<UIBaseButton> DefaultButton() const override { return m_upgradeButton; }
    bool CallEvent(ComponentId id, UIEventId event, int itemId) override;

private:
    void OnOpened(const Any& context) override;
    /// For the kinds that say what the next level brings.
    virtual void ShowGain(const QuarterItem& next) {}

    void ShowPrice(const QuarterItem& next);
    void Upgrade();

    Ref<UIBaseButton> m_closeButton, m_upgradeButton;
    Ref<UIWindowCaption> m_WindowCaption;
    Ref<UIBaseImage> m_QuarterImage;
    Ref<UILabel> m_NextLevelLabel;
    Ref<UIAllignedGridPlus> m_resourceList;
    Ref<SceneObject> m_Time;
    std::vector<Ref<SceneObject>> m_resizeBackgrounds, m_resizeObjects;
    std::vector<Ref<UIResizer>> m_Resizers;

    Ref<BaseQuarterLogic> m_quarter;
};

/// The same with the contract that the institute will run.
class UIScienceQuarterUpgradeWindow final : public UIQuarterUpgradeWindow
{
public:
    static void Describe(Fields<UIScienceQuarterUpgradeWindow>& fields);

private:
    void ShowGain(const QuarterItem& next) override;

    Ref<UIResourceWidget> m_ContractResource;
    Ref<UITimer> m_ContractTimer;
};

/// The same with the bonus of the next level.
class UIBonusQuarterUpgradeWindow final : public UIQuarterUpgradeWindow
{
public:
    static void Describe(Fields<UIBonusQuarterUpgradeWindow>& fields);

private:
    void ShowGain(const QuarterItem& next) override { m_Bonus->Show(next); }

    Ref<BonusDisplay> m_Bonus;
};
