#pragma once

#include "game/windows/contracts/mine/UICityShield.h"

#include "game/common/IDefaultButtonContainer.h"
#include "game/common/ITestScriptEntity.h"
#include "game/fleet/transport/TransportProfile.h"
#include "game/gui/windows/UIBaseWindow.h"
#include "game/windows/contracts/cards/UIContractPanelItemData.h"

#include <optional>

class GameError;
class IRouteNode;
class MineLogic;
class TransportLogic;
struct ContractStart;
class UIContractContainer;
class UIContractPanelBig;
class UIMineWindowTopPanel;
class UIToggleButtonWithLamp;
struct HighlightContractInWindowData;

/// Where the player starts a haul from a working mine: the mine itself stays in view between its panel, a signpost on
/// each of its routes, and the contracts for the chosen one. The context is the MineLogic.
class UIMineWindow final : public UIBaseWindow, public IDefaultButtonContainer, public ITestScriptEntity
{
public:
    enum class GuideMode
    {
        None = 0,
        ExecuteContract = 1,
        BuildRoute = 2
    };

    static constexpr float FOCUS_TO_MINE_ZOOM = 0.75f;

    static void Describe(Fields<UIMineWindow>& fields);

    [[nodiscard]] Ref<MineLogic> Mine() const { return m_Mine; }
    [[nodiscard]] Ref<UIMineWindowTopPanel> ActiveTopPanel() const { return m_ActiveTopPanel; }
    [[nodiscard]] Ref<UIContractContainer> ContractContainer() const { return m_contractContainer; }
    [[nodiscard]] Ref<UIBaseButton> NextContractButton() const { return m_NextContractButton; }
    [[nodiscard]] const std::vector<Ref<UIToggleButtonWithLamp>>& ToggleButtons() const { return m_toggleButtons; }
    [[nodiscard]] const std::vector<CityConnectionInfo>& Connections() const { return m_CityInfoList; }
    /// The upgrade button.
    [[nodiscard]] Ref<UIBaseButton> DefaultButton() const override;
    bool CallEvent(ComponentId componentIdentifier, UIEventId eventIdentifier, int itemId) override;

    // For the guide, which also sends them as messages. In UIMineWindowGuide.cpp.
    void ShowContractGuide(const HighlightContractInWindowData& highlightData);
    void SelectRoute(int routeId);
    void ShowUpgradeGuidePointerIDs(const std::vector<int>& mineIds);
    void ShowUpgradeGuidePointer();
    /// 0 stands for the first card.
    void ShowGuideExecuteContract(int contractItemId);
    void HideGuideExecuteContract() { LeaveGuideMode(GuideMode::ExecuteContract); }
    void ShowGuideBuildRoute(int routeId);
    void HideGuideBuildRoute() { LeaveGuideMode(GuideMode::BuildRoute); }
    void HideGuide();

    void OnNextMine() { SwitchMine(1); }
    void OnPrevMine() { SwitchMine(-1); }

private:
    void OnOpened(const Any& context) override;
    void OnClosed() override;
    void OnFocused() override;
    /// Lowers the panel over the mine, the close button and the signposts' reach below the top HUD where its resources
    /// hang under the bar.
    void OnSized() override;
    void PlaySoundOnOpen() override;

    void SelectActiveTopPanel();
    void InitializeConnections();
    void AddShield(Ref<RouteLogic> route);
    void SelectDestination(Ref<IRouteNode> node);
    [[nodiscard]] std::vector<UIContractPanelItemData> GetContractPanelsData() const;
    /// The route to the chosen destination, if there is one.
    [[nodiscard]] Ref<RouteLogic> FindRoadToCity() const;
    [[nodiscard]] int DestinationCityItemId() const;
    [[nodiscard]] bool IsContractExecutedOnCurrentRoad() const;
    /// The haul that holds the line a start would take: the one to the destination, or without one the line whose
    /// train is in first.
    [[nodiscard]] Ref<Contract> HaulOnLine() const;

    void RefreshWindow();
    void DisplayResourceAmount();
    void RefreshStorageContent();
    void OnResourceChanged();
    void OnCityButtonClick(Ref<UICityShield> shield);
    void OnRoadButtonClick(Ref<UICityShield> shield);
    void OnUpgradeButtonClicked();
    void CollectContract(Ref<Contract> contract);
    /// A window that opened on busy lines offers a line as soon as it is free, and a guide that waited points there.
    void OfferFreedLine(std::optional<int> guidedContractItemId);
    void SwitchMine(int step);

    void LeaveGuideMode(GuideMode mode);
    void HidePointer();

    // In UIMineWindowStart.cpp.
    void OnStartButtonClicked(Ref<UIContractPanelBig> card);
    void OnTransportButtonClicked(Ref<UIContractPanelBig> card);
    void OnTrainOptsButtonClicked();
    /// Tells the player when there is no route that is free.
    [[nodiscard]] bool CheckRoadIsFree() const;
    void ExecuteContract(Ptr<Contract> contract, std::optional<TransportProfile> transport);
    void ExecuteRentContract(Ptr<Contract> contract, const TransportProfile& transport);
    /// On this mine's line to the destination.
    void Start(ContractStart start, Action retry);
    void RefuseStart(const GameError& error);
    /// What the player sees of a start: the camera follows the new transport, and it whistles.
    void Depart(const Contract& contract, const std::optional<Ref<TransportLogic>>& transport, float followSeconds);
    void ShowRentWindow(Ptr<Contract> contract);
    void ShowTransportWindow(Ptr<Contract> activeContract);

    Ref<UIBaseButton> m_closeButton;
    Ref<UIContractContainer> m_contractContainer;
    Ref<UIBaseButton> m_NextContractButton;
    Ref<UIMineWindowTopPanel> m_NormalTopPanel, m_StorageTopPanel;
    Ref<UICityShield> m_ShieldTemplate;
    std::vector<Ref<UIToggleButtonWithLamp>> m_toggleButtons;

    Ref<MineLogic> m_Mine;
    Ref<UIMineWindowTopPanel> m_ActiveTopPanel;
    std::vector<CityConnectionInfo> m_CityInfoList;
    Ref<IRouteNode> m_CurrentDestinationNode;
    std::vector<UIContractPanelItemData> m_contractPanelsItemData;
    GuideMode m_GuideMode = GuideMode::None;
    /// The contract item that a guide asked for while the line was busy, to point at once it is free.
    std::optional<int> m_GuideAwaitsLine;
};
