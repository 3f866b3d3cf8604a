#pragma once

#include "game/windows/city/hall/UIReputationInsufficientWindowContext.h"

#include "game/common/ITestScriptEntity.h"
#include "game/gui/windows/UIBaseWindow.h"

class CityLogic;
class UIBaseButton;
class CityScreenLogic;
class ResourceItem;
class UIDraggablePanel;
class UILabel;
class UIResourceExchangeItem;
class UISlider;
class UISprite;
class UIUpgradePanelBigResourceItem;

/// Base of the windows with a button that buys the reputation which a city lacks for its next level.
class ReputationSellingWindow : public UIBaseWindow
{
public:
    static void Describe(Fields<ReputationSellingWindow>& fields);

protected:
    [[nodiscard]] CityScreenLogic& City() const;
    void RefreshBuyButton();
    /// Once: a city that has all the reputation that its level holds is not sold more.
    bool BuyReputation();

    Ref<UIBaseButton> m_RapidButton;
    Ref<CityLogic> m_CityLogic;

private:
    Ref<UILabel> m_RapidButtonLabel;
    Ref<UISprite> m_RapidButtonSprite, m_RapidButtonCostSprite;
};

/// A city's reputation, the resource that it wants most and what every other one earns. The context is the CityLogic.
class UICityReputationWindow final : public ReputationSellingWindow, public ITestScriptEntity
{
public:
    static void Describe(Fields<UICityReputationWindow>& fields);

    [[nodiscard]] Ref<UISlider> ReputationSlider() const { return m_ReputationSlider; }
    bool CallEvent(ComponentId id, UIEventId event, int itemId) override;

private:
    void OnOpened(const Any& context) override;
    void EachFrame() override;

    [[nodiscard]] int WantedResourceId() const;
    void Refresh();
    void ShowWanted(const ResourceItem& wanted);
    void ShowProgress();
    void FillExchangeList(const ResourceItem& wanted);
    void OnExtractButtonClicked();

    Ref<UIBaseButton> m_BackButton, m_CloseButton, m_ExtractButton, m_ScrollUpButton, m_ScrollDownButton;
    Ref<UIUpgradePanelBigResourceItem> m_ResourceView, m_ReputationView;
    Ref<UILabel> m_CityNameLabel, m_RemainTimeLabel, m_PurposeLabel, m_ReputationLabel, m_CityExchangeMod,
        m_CityReputationLevel;
    Ref<UISlider> m_ReputationSlider;
    /// The countdown with its caption, hidden while no change is known.
    Ref<SceneObject> m_RemainTimeBlock;
    Ref<SceneObject> m_ScrollGrid;
    Ref<UIDraggablePanel> m_DraggablePanel;
    Ref<UIResourceExchangeItem> m_RowTemplate;
};

/// Says how much reputation a city lacks, and offers to buy it or to see how it is earned.
class UIReputationInsufficientWindow final : public ReputationSellingWindow
{
public:
    using Context = UIReputationInsufficientWindowContext;

    static void Describe(Fields<UIReputationInsufficientWindow>& fields);

private:
    void OnOpened(const Any& context) override;

    Ref<UIBaseButton> m_closeButton, m_screenPlane, m_FindButton;
    Ref<UILabel> m_amountLabel;
};
