#pragma once

#include "game/common/ITestScriptEntity.h"
#include "game/economy/items/ContractItem.h"
#include "game/gui/windows/UIBaseWindow.h"

class AirContract;
class BaseQuarterLogic;
class TransportEngine;
class UIAirContractPanelItem;
class UIAirTransportWindowEngineSelector;
class UIBaseButton;
class UICheckbox;
class UILabel;
class UIListView;

/// Where the player starts, hurries and collects the flights of an airfield, which is the context. Whatever changes
/// asks for one redraw, late in the frame, and that makes all cards anew.
class UIAirTransportWindow final : public UIBaseWindow, public ITestScriptEntity
{
public:
    static void Describe(Fields<UIAirTransportWindow>& fields);

    [[nodiscard]] const std::vector<Ref<UIAirContractPanelItem>>& ContractPanels() const { return m_ContractPanels; }
    bool CallEvent(ComponentId, UIEventId, int) override { return false; }

private:
    void OnOpened(const Any& context) override;
    void OnFocused() override { RequestRefresh(); }
    void EachLateFrame() override;
    void ListenToTabs();
    void ListenToGame();
    /// 0, 1 and 2 stand for the tabs.
    void ShowAirGuide(const std::vector<int>& tabs);

    void RequestRefresh() { m_PendingRefreshFlag = true; }
    void Refresh();
    [[nodiscard]] std::vector<Ref<AirContract>> FindContracts() const;
    void RebuildCards();
    void ApplyAirship();

    void OnStartContractButtonClicked(Ref<UIAirContractPanelItem> card);
    void StartContract(Ref<AirContract> contract, Ref<TransportEngine> engine);
    void StartWithSelection(Ref<AirContract> contract);
    void CollectReward(const UIAirContractPanelItem& card);
    void OfferCraft() const;
    void OfferRent(Ptr<AirContract> contract);

    Ref<UIAirContractPanelItem> m_CardTemplate;
    Ref<UIBaseButton> m_CloseButton, m_ScrollLeft, m_ScrollRight;
    Ref<UIListView> m_SelectionListView;
    Ref<UILabel> m_AirTransportAmountLabel;
    Ref<UIAirTransportWindowEngineSelector> m_EngineSelectionWidget;
    Ref<UICheckbox> m_ContractTypeCrystalCheckbox, m_ContractTypeAdminCheckbox, m_ContractTypeDetailsCheckbox;

    Ref<BaseQuarterLogic> m_QuarterLogic;
    AirContractCategory m_SelectedContractCategory = AirContractCategory::Crystal;
    /// That of the category for the player's level; null when there is none.
    const ContractItem* m_ContractItem = nullptr;
    std::vector<Ref<UIAirContractPanelItem>> m_ContractPanels;
    bool m_PendingRefreshFlag = false;
    /// Whether the airship chosen was put on the cards since they were last built.
    bool m_AirshipApplied = false;
};
