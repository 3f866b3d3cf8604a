#pragma once

#include "game/common/IDefaultButtonContainer.h"
#include "game/common/ITestScriptEntity.h"
#include "game/fleet/transport/TransportProfile.h"
#include "game/gui/windows/UIBaseWindow.h"
#include "game/windows/contracts/cards/UIContractPanelItemData.h"

class UIBaseButton;
class BaseQuarterLogic;
class CityLogic;
class CityScreenLogic;
class GameError;
class ResidentialQuarterLogic;
class UIBaseImage;
class UICityShield;
class UIContractContainer;
class UIContractPanelBig;
class RouteLogic;
class UILabel;
class TransportLogic;
struct ContractStart;

/// Where the player sends passengers from houses to those of another city: over the map, a signpost on each route
/// between cities, and the contracts for the chosen one. The context is the quarter.
class UIResidentialWindowEx final : public UIBaseWindow, public IDefaultButtonContainer, public ITestScriptEntity
{
public:
    using Quarters = std::vector<Ref<BaseQuarterLogic>>;

    enum class GuideMode
    {
        None = 0,
        ExecuteContract = 1,
        BuildRoute = 2
    };

    /// The most that the transport window is given.
    static constexpr std::size_t CONTRACTS_COUNT_MAX = 4;

    static void Describe(Fields<UIResidentialWindowEx>& fields);

    [[nodiscard]] Ref<ResidentialQuarterLogic> ResidentialQuarter() const { return m_Quarter; }
    [[nodiscard]] Ref<UIContractContainer> ContractContainer() const { return m_contractContainer; }
    [[nodiscard]] const std::vector<Ref<UICityShield>>& CityShields() const { return m_CityShields; }
    [[nodiscard]] Ref<RouteLogic> SelectedRoute() const;
    [[nodiscard]] Ref<UIBaseButton> DefaultButton() const override { return nullptr; }
    bool CallEvent(ComponentId id, UIEventId event, int itemId) override;

    // The guide's messages.
    void SelectRoute(int routeId);
    void SelectRouteByType(int routeType);
    void ShowContractGuide(const Any& highlightData);
    void ShowUpgradeGuidePointerIDs(const std::vector<int>& quarterIds);
    /// On the upgrade button, for a few seconds.
    void ShowUpgradeGuidePointer();

private:
    void OnOpened(const Any& context) override;
    void OnClosed() override;
    void OnFocused() override;
    /// Lowers the panel over the houses, the close button and the signposts' reach below the top HUD where its
    /// resources hang under the bar.
    void OnSized() override;
    void PlaySoundOnOpen() override;

    [[nodiscard]] CityLogic& Home() const;
    [[nodiscard]] CityScreenLogic& Destination() const;
    /// The destination's lowest idle houses of at least that level, or null.
    [[nodiscard]] Ref<BaseQuarterLogic> GetOppositeFreeQuarter(int minLevel) const;
    /// Lowest first.
    [[nodiscard]] Quarters GetOppositeOccupiedQuarters(int minLevel) const;
    /// The destination's highest idle houses, or null.
    [[nodiscard]] Ref<BaseQuarterLogic> GetBestOppositeFreeQuarter() const;

    void InitializeCityConnections();
    void AddCityShield(Ref<RouteLogic> route);
    [[nodiscard]] Ref<UICityShield> GetSelectableCityShield() const;
    [[nodiscard]] std::vector<const ContractItem*> GetContractsData() const;
    [[nodiscard]] UIContractPanelItemData MakeCardData(const ContractItem& item) const;
    void UpdateQuarterInfo(bool reInitContracts);

    void OnCityButtonClick(Ref<UICityShield> shield);
    void OnRoadButtonClick(Ref<UICityShield> shield);
    void OnUpgradeButton();
    void CollectContract(Ref<Contract> contract);
    void SelectIfWorking(Ref<UICityShield> shield);
    void ShowGuideExecuteContract(int contractItemId);

    // UIResidentialWindowExStart.cpp
    void OnStartButtonClicked(Ref<UIContractPanelBig> card);
    void OnTransportButtonClicked(Ref<UIContractPanelBig> card);
    void GuideToHouses(int contractLevel);
    void OfferHouses(const Quarters& occupied, Action remedy);
    void ChooseTransport(const Ptr<Contract>& contract);
    void ShowTransportWindow(const Ptr<Contract>& activeContract);
    void ShowRentWindow(const Ptr<Contract>& contract);
    void ExecuteContract(const Ptr<Contract>& contract, const std::optional<TransportProfile>& transport);
    void ExecuteRentContract(const Ptr<Contract>& contract, const TransportProfile& transport);
    [[nodiscard]] bool StartsAtTail() const;
    /// On the selected route, taking up the destination's free houses too.
    void Start(const ContractStart& start, Action retry);
    void RefuseStart(const GameError& error);
    /// What the player sees of a start: the camera follows the new transport, and it whistles.
    void Depart(const Ptr<Contract>& contract, const std::optional<Ref<TransportLogic>>& transport);

    Ref<UIBaseButton> m_closeButton, m_upgradeButton;
    Ref<UILabel> m_windowLabel;
    Ref<UIBaseImage> m_iconResourceType;
    Ref<UIContractContainer> m_contractContainer;
    Ref<UICityShield> m_ShieldTemplate;

    Ref<ResidentialQuarterLogic> m_Quarter;
    std::vector<Ref<UICityShield>> m_CityShields;
    Ref<UICityShield> m_CurrentCityShield;
    std::vector<UIContractPanelItemData> m_contractPanelsItemData;
    GuideMode m_GuideMode = GuideMode::None;
    /// The camera has gone on to follow a transport.
    bool m_HasDeparted = false;
};
