/*
 * Takes a tap in the mine window through to a contract on the road between the mine and the city.
 * A start without a chosen transport turns into the rent window or the transport window. One with
 * a transport goes to Start, which fills in the road, storage and mine and hands price, check and
 * departure to a PaidAction. Own and hired transport share that path and differ in the hired flag,
 * the retry and how long the camera follows.
 */
#include "game/windows/contracts/mine/UIMineWindow.h"

#include "game/common/GameError.h"
#include "game/economy/items/MapItems.h"
#include "game/fleet/contracts/ContractStart.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/fleet/units/TransportWagon.h"
#include "game/gui/UiUtility.h"
#include "game/gui/windows/PaidAction.h"
#include "game/gui/windows/WindowKit.h"
#include "game/presentation/camera/MapCameraController.h"
#include "game/presentation/fleet/TransportView.h"
#include "game/presentation/sound/SoundManager.h"
#include "game/windows/contracts/cards/UIContractContainer.h"
#include "game/windows/contracts/cards/UIContractPanelBig.h"
#include "game/windows/fleet/UIRentWindowContext.h"
#include "game/windows/fleet/UITransportWindowContext.h"
#include "game/world/MapObjectStorage.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/routes/RouteLogic.h"

namespace
{
constexpr std::size_t kMaxTransportWindowContracts = 4;
constexpr float kFollowZoom = 0.5f;
constexpr float kFollowSeconds = 5;
constexpr float kFollowRentedSeconds = 15;
} // namespace

void UIMineWindow::OnStartButtonClicked(Ref<UIContractPanelBig> card)
{
    // The same button serves both states of a card: on a disabled one it leads to the upgrade
    // instead of a start.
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

// More than a query: it also shows the busy message when the answer is false, so callers just
// return without telling the player again.
bool UIMineWindow::CheckRoadIsFree() const
{
    if (ContractStarts::CheckRouteFree(FindRoadToCity()))
        return true;
    UiUtility::ShowMessageLocalized("mine_is_busy_with_contract");
    return false;
}

void UIMineWindow::ExecuteContract(Ptr<Contract> contract, std::optional<TransportProfile> transport)
{
    // With no transport chosen, the road is checked before either window opens. With one chosen,
    // that early test is skipped and CheckFromMine decides within the PaidAction.
    if (!transport)
    {
        if (!CheckRoadIsFree())
            return;
        if (IsRentTheOnlyWay(*contract->ItemData(), FindRoadToCity()->GetTransportType()))
            return ShowRentWindow(contract);
        return ShowTransportWindow(contract);
    }
    // The retry holds copies of the contract and the transport. As the transport is set, a retry
    // comes straight back to this line and opens no window for choosing one.
    Start({.contract = contract, .transport = *transport},
          [this, contract, transport] { ExecuteContract(contract, transport); });
}

void UIMineWindow::ExecuteRentContract(Ptr<Contract> contract, const TransportProfile& transport)
{
    if (!transport.m_engine)
        return Log::Warning("!!! Cannot start contract. TransportProfile is null !!!");
    // The empty action means that a hired start has no retry of its own, unlike the start above.
    Start({.contract = contract, .transport = transport, .hired = true}, {});
}

void UIMineWindow::Start(ContractStart start, Action retry)
{
    // These fields must be set before the PaidAction is built, because its lambdas copy `start` as
    // it stands at that moment.
    start.route = FindRoadToCity();
    start.storage = &m_Mine->Storage();
    start.mine = m_Mine;
    // True when the mine is not the head node of the road. A road whose head is the city gives
    // true, one whose head is the mine gives false, and so does a missing road.
    start.reverse = start.route && start.route->HeadNode() != m_Mine;
    const float followSeconds = start.hired ? kFollowRentedSeconds : kFollowSeconds;
    PaidAction{.price = ContractStarts::MineShares(start).inventoryPay,
               .shopPurpose = start.Purpose(),
               .shopSearchObject = m_Mine,
               .retry = std::move(retry),
               .check = [start](OptionalOut<GameError> error) { return ContractStarts::CheckFromMine(start, error); },
               .refuse = [this](const Ptr<GameError>& error) { RefuseStart(*error); },
               .act = [this, start,
                       followSeconds] { Depart(*start.contract, ContractStarts::FromMine(start), followSeconds); }}
        .Run(*this);
}

void UIMineWindow::RefuseStart(const GameError& error)
{
    // InvalidState is reported as a busy road. After any other refusal the cards are refreshed
    // first, so that they show the present state behind the message.
    if (error.Code() == GameErrorCode::InvalidState)
        return UiUtility::ShowMessageLocalized("mine_is_busy_with_contract");
    m_contractContainer->Refresh();
    UiUtility::ShowMessageLocalized("mine_transport_not_ready");
}

void UIMineWindow::Depart(const Contract& contract, const std::optional<Ref<TransportLogic>>& transport,
                          float followSeconds)
{
    // Both the optional and the Ref inside it can be empty, so both are tested before the view is
    // asked for. Without a view, or with one that has no segments yet, the camera stays where it
    // is.
    if (const Ref<TransportView> view = transport && *transport ? TransportView::Of(**transport) : nullptr;
        view && !view->Segments().empty())
        MapCameraController::Current()->StartFocusing(view->Segments().front(), {}, kFollowZoom, followSeconds, true,
                                                      true);
    const bool isTrain = contract.ItemData()->m_transportType == TransportType::Train;
    SoundManager::Instance()->PlaySound(isTrain ? "sfx_008" : "sfx_007");
}

void UIMineWindow::ShowRentWindow(Ptr<Contract> contract)
{
    const auto start = [this, contract](const TransportProfile& hired) { ExecuteRentContract(contract, hired); };
    // A false result opens no rent window and leaves only the log entry.
    if (!OfferRent(contract, WhileOpen(this, start)))
        Log::Error("UIMineWindow::Rent stock not found: contract_item_id={0}", contract->ID());
}

// The contract is null when the window is opened from the train options button, with no card
// chosen.
void UIMineWindow::ShowTransportWindow(Ptr<Contract> activeContract)
{
    const Ref<RouteLogic> route = FindRoadToCity();
    UITransportWindowContext context{.m_UniqueId = route->Id(),
                                     .m_ActiveContract = activeContract,
                                     .m_Route = route,
                                     .m_Mine = m_Mine,
                                     .m_CityItemId = DestinationCityItemId(),
                                     .m_TransportStartReverse = true};
    // Takes contracts in panel order, skipping those above the mine's level, until four are
    // listed. A mine of level 3 with panels of levels 1, 2, 3 and 4 passes on the first three.
    for (const UIContractPanelItemData& data : m_contractPanelsItemData)
        if (data.Contract->ItemData()->m_itemLevel <= m_Mine->ItemData()->m_itemLevel &&
            context.m_Contracts.size() < kMaxTransportWindowContracts)
            context.m_Contracts.push_back(data.Contract);
    WindowsManager::Instance()->OpenWindow("UITransportWindow", std::move(context), true);
}
