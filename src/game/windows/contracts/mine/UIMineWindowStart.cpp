#include "game/windows/contracts/mine/UIMineWindow.h"

#include "game/economy/Spend.h"
#include "game/economy/Tools.h"
#include "game/economy/items/MapItems.h"
#include "game/fleet/contracts/ContractExecuteUtility.h"
#include "game/fleet/contracts/ContractManager.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/fleet/units/TransportWagon.h"
#include "game/fleet/views/TransportView.h"
#include "game/gui/UiUtility.h"
#include "game/gui/windows/WindowKit.h"
#include "game/presentation/camera/MapCameraController.h"
#include "game/presentation/sound/SoundManager.h"
#include "game/services/statistics/StatisticsManager.h"
#include "game/windows/contracts/cards/UIContractContainer.h"
#include "game/windows/contracts/cards/UIContractPanelBig.h"
#include "game/windows/fleet/UIRentWindowContext.h"
#include "game/windows/fleet/UITransportWindowContext.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/routes/RouteLogic.h"

namespace
{
constexpr std::size_t kMaxTransportWindowContracts = 4;
constexpr float kFollowZoom = 0.5f;
constexpr float kFollowSeconds = 5;
constexpr float kFollowRentedSeconds = 15;

bool IsReady(Ref<TransportUnit> unit)
{
    return unit && !unit->Occupied() && !unit->Broken();
}
} // namespace

void UIMineWindow::OnStartButtonClicked(Ref<UIContractPanelBig> card)
{
    if (card->ContractPanelItemData().IsDisabled())
        OnUpgradeButtonClicked();
    else
        ExecuteContract(card->ContractPanelItemData().Contract, card->TransportProfileCurrent());
}

void UIMineWindow::OnTransportButtonClicked(Ref<UIContractPanelBig> card)
{
    if (CheckRoadIsFree())
        ShowTransportWindow(card->ContractPanelItemData().Contract);
}

void UIMineWindow::OnTrainOptsButtonClicked()
{
    if (CheckRoadIsFree())
        ShowTransportWindow(nullptr);
}

bool UIMineWindow::CheckRoadIsFree() const
{
    const Ref<RouteLogic> route = FindRoadToCity();
    if (route && !route->Occupied() && !IsContractExecutedOnCurrentRoad() &&
        !TransportManager::Instance()->GetTransport(route->Id()))
        return true;
    UiUtility::ShowMessageLocalized("mine_is_busy_with_contract");
    return false;
}

// A contract whose transport is refused would never end, and would block its route for good.
bool UIMineWindow::CheckCanDepart(const TransportProfile& transport) const
{
    if (!CheckRoadIsFree())
        return false;
    if (IsReady(transport.m_engine) && std::ranges::all_of(transport.m_wagons, IsReady))
        return true;
    m_contractContainer->Refresh();
    UiUtility::ShowMessageLocalized("mine_transport_not_ready");
    return false;
}

void UIMineWindow::ExecuteContract(Ptr<Contract> contract, std::optional<TransportProfile> transport)
{
    if (!transport)
    {
        if (!CheckRoadIsFree())
            return;
        if (IsRentTheOnlyWay(*contract->ItemData(), FindRoadToCity()->GetTransportType()))
            return ShowRentWindow(contract);
        return ShowTransportWindow(contract);
    }
    if (!CheckCanDepart(*transport))
        return;
    // The card may have chosen again while the player was in the mini shop, and the price follows the transport.
    contract->ApplyTransport(&*transport);
    const Action retry = WhileOpen(this, [this, contract, transport] { ExecuteContract(contract, transport); });
    const auto [fromStorage, fromPlayer] =
        ContractExecuteUtility::SeparateExecutePay(contract->GetStartPrice(), m_Mine->Storage());
    if (!Tools::CheckWithdraw(fromPlayer, {"shop_purpose_create_contract", contract->ItemData()->m_itemNameKey}, retry,
                              {}, m_Mine))
        return;
    m_Mine->Storage().Withdraw(fromStorage);
    const int boughtGold = Tools::Spend(fromPlayer, GameTransactionContextType::contract, contract->ID());
    StatisticsManager::Instance()->ReportContractStart(contract->ID(), fromPlayer, boughtGold);
    Depart(contract, *transport, kFollowSeconds);
}

void UIMineWindow::ExecuteRentContract(Ptr<Contract> contract, const TransportProfile& transport)
{
    if (!transport.m_engine)
        return Log::Warning("!!! Cannot start contract. TransportProfile is null !!!");
    if (!CheckCanDepart(transport))
        return;
    Depart(contract, transport, kFollowRentedSeconds);
    StatisticsManager::Instance()->ReportContractStart(contract->ID(), Pay::Empty(), 0);
}

void UIMineWindow::Depart(const Ptr<Contract>& contract, const TransportProfile& transport, float followSeconds)
{
    const Ref<RouteLogic> route = FindRoadToCity();
    const Ref<TransportView> view = TransportManager::Instance()->CreateTransport(
        route->Id(), transport.m_engine, transport.m_wagons, route, contract, route->HeadNode() != m_Mine);
    if (view && !view->Segments().empty())
        MapCameraController::Current()->StartFocusing(view->Segments().front(), {}, kFollowZoom, followSeconds, true,
                                                      true);

    contract->ApplyTransport(&transport);
    contract->SetId(route->Id());
    ContractManager::Instance()->RegisterContract(contract);
    contract->Execute();

    const Pay reward = contract->GetFixedReward();
    m_Mine->ConsumeResource(reward.m_Items.empty() ? reward.m_GameMoney : reward.m_Items.front().m_Amount);
    const bool isTrain = contract->ItemData()->m_transportType == TransportType::Train;
    SoundManager::Instance()->PlaySound(isTrain ? "sfx_008" : "sfx_007");
    Close();
}

void UIMineWindow::ShowRentWindow(Ptr<Contract> contract)
{
    const auto start = [this, contract](const TransportProfile& hired) { ExecuteRentContract(contract, hired); };
    if (!OfferRent(contract, WhileOpen(this, start)))
        Log::Error("UIMineWindow::Rent stock not found: contract_item_id={0}", contract->ID());
}

void UIMineWindow::ShowTransportWindow(Ptr<Contract> activeContract)
{
    const Ref<RouteLogic> route = FindRoadToCity();
    UITransportWindowContext context{.m_UniqueId = route->Id(),
                                     .m_ActiveContract = activeContract,
                                     .m_Route = route,
                                     .m_Mine = m_Mine,
                                     .m_CityItemId = DestinationCityItemId(),
                                     .m_TransportStartReverse = true};
    for (const UIContractPanelItemData& data : m_contractPanelsItemData)
        if (data.Contract->ItemData()->m_itemLevel <= m_Mine->ItemData()->m_itemLevel &&
            context.m_Contracts.size() < kMaxTransportWindowContracts)
            context.m_Contracts.push_back(data.Contract);
    WindowsManager::Instance()->OpenWindow("UITransportWindow", std::move(context), true);
}
