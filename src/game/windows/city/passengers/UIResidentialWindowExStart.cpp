// What a start on a card of the passenger window does: depart, choose or hire a transport, or lead to the houses that
// are missing.

#include "base/Ranges.h"
#include "game/city/CityLogic.h"
#include "game/city/CityScreenLogic.h"
#include "game/city/quarters/ContractQuarters.h"
#include "game/common/GameError.h"
#include "game/core/util/DelayedActionController.h"
#include "game/economy/ItemManager.h"
#include "game/economy/items/ContractItem.h"
#include "game/fleet/contracts/ContractManager.h"
#include "game/fleet/contracts/ContractStart.h"
#include "game/gui/UiUtility.h"
#include "game/gui/dialogs/UIInfoWindowContext.h"
#include "game/gui/windows/PaidAction.h"
#include "game/gui/windows/WindowKit.h"
#include "game/presentation/camera/MapCameraController.h"
#include "game/presentation/fleet/TransportView.h"
#include "game/presentation/sound/SoundManager.h"
#include "game/quests/guide/Guide.h"
#include "game/windows/city/passengers/UIResidentialWindowEx.h"
#include "game/windows/contracts/cards/UIContractContainer.h"
#include "game/windows/contracts/cards/UIContractPanelBig.h"
#include "game/windows/contracts/mine/UICityShield.h"
#include "game/windows/fleet/UIRentWindowContext.h"
#include "game/windows/fleet/UITransportWindowContext.h"
#include "game/world/routes/RouteLogic.h"

namespace
{
constexpr float kFollowZoom = 0.5f;
constexpr float kFollowSeconds = 5;

/// Runs a few frames on, once the windows that are closing have gone.
void Later(Action action)
{
    DelayedActionController::Instance()->SetDelayedAction(std::move(action));
}
} // namespace

void UIResidentialWindowEx::OnStartButtonClicked(Ref<UIContractPanelBig> card)
{
    // The card's stored data decides: an enabled card starts with the transport it currently
    // shows, which may be none, while a disabled one leads to the houses it lacks.
    const UIContractPanelItemData& data = card->ContractPanelItemData();
    if (!data.IsDisabled())
        return ExecuteContract(data.Contract, card->TransportProfileCurrent());
    GuideToHouses(data.Contract->ItemData()->m_itemLevel);
}

// The card is unavailable for want of houses, here or at the other end.
void UIResidentialWindowEx::GuideToHouses(int contractLevel)
{
    const int own = m_Quarter->Level();
    // Houses big enough are idle at the far end, so whichever side is lower gets the upgrade. With
    // free houses of level 6, a quarter of level 3 is upgraded itself, while one of level 8 sends
    // the player to the free ones.
    if (const Ref<BaseQuarterLogic> free = GetOppositeFreeQuarter(contractLevel))
    {
        if (own <= free->Level())
            return OnUpgradeButton();
        Close();
        // The guide leads to another city, so this window closes first. The lambda holds its own
        // reference to the houses and needs nothing from the window.
        return Later([free] { Guide::UpgradeQuarter(free); });
    }
    // Both ends fall short here, and the player's own houses come first. Past this line they are
    // high enough and the lack is at the destination alone.
    if (own < contractLevel)
        return OnUpgradeButton();

    // The idle houses nearest below the required level need the least upgrading: for a contract of
    // level 4, idle houses of levels 1 and 3 yield the one of level 3.
    Ref<BaseQuarterLogic> smaller;
    for (const auto& houses : Destination().GetQuartersByType(QuarterType::Residential))
        if (houses->IsWorking() && !houses->ActiveContract() && houses->Level() < contractLevel &&
            (!smaller || houses->Level() > smaller->Level()))
            smaller = houses;
    // These are the residential items of level 1, the ones to build from nothing when there are no
    // smaller houses to upgrade.
    std::vector<int> firstLevels;
    for (const QuarterItem* item : ItemManager::Instance()->GetItems<QuarterItem>())
        if (item->m_type == QuarterType::Residential && item->m_itemLevel == 1)
            firstLevels.push_back(item->m_itemId);
    const Ref<CityScreenLogic> destination = &Destination();
    // Everything is captured by value, the destination included, because the remedy runs after the
    // window has closed, when the selected signpost can no longer be asked. Upgrading is preferred
    // to building.
    const Action remedy = [smaller, firstLevels, destination] {
        if (smaller)
            Guide::UpgradeQuarter(smaller);
        else if (!firstLevels.empty() && destination)
            Guide::BuildQuarterByItemByCity(destination, firstLevels);
    };
    // Occupied houses will be free again, so the player is given a choice between the remedy and a
    // look at them. Without any, the remedy runs directly.
    if (const Quarters occupied = GetOppositeOccupiedQuarters(1); !occupied.empty())
        return OfferHouses(occupied, remedy);
    // With nothing to upgrade or build the remedy would be empty, so the window stays open.
    if (firstLevels.empty() && !smaller)
        return;
    Close();
    Later(remedy);
}

void UIResidentialWindowEx::OfferHouses(const Quarters& occupied, Action remedy)
{
    // Wraps an action for a button: some frames after the press this window closes if it still
    // exists, and the action then runs in either case.
    const auto closeThen = [window = Ref<UIBaseWindow>(this)](Action then) {
        return [window, then] {
            Later([window, then] {
                if (window)
                    window->Close();
                Invoke(then);
            });
        };
    };
    using enum UIInfoWindowExButtonData::ButtonType;
    // The list must not be empty, which GuideToHouses has checked. Its houses all stand in the
    // destination, so the first can name the city.
    const std::string city = occupied.front()->GetCityScreenLogic()->Item()->Name();
    UIInfoWindowExContext offer{
        .m_Message = LocMan::GetStrFormat("quarter_req_opposite_optional", city),
        .m_Buttons = {
            {.m_ButtonText = LocMan::GetStr("start_build"), .m_ButtonType = green, .m_ButtonAction = closeThen(remedy)},
            {.m_ButtonText = LocMan::GetStr("show_btn"), .m_ButtonType = blue, .m_ButtonAction = closeThen([occupied] {
                                                                                   Guide::HighlightQuarters(occupied);
                                                                               })}}};
    WindowsManager::Instance()->OpenWindow("UIInfoWindowEx", std::move(offer));
}

void UIResidentialWindowEx::OnTransportButtonClicked(Ref<UIContractPanelBig> card)
{
    // The card may have been drawn before a contract began on this route, so that is checked again
    // at the click.
    if (ContractManager::Instance()->GetContract(SelectedRoute()->Id()))
        return UiUtility::ShowMessageLocalized("mine_is_busy_with_contract");
    ShowTransportWindow(card->ContractPanelItemData().Contract);
}

void UIResidentialWindowEx::ExecuteContract(const Ptr<Contract>& contract,
                                            const std::optional<TransportProfile>& transport)
{
    // Without a transport the player has to choose or hire one first.
    if (!transport)
        return ChooseTransport(contract);
    // The retry comes back through this method with copies of the same contract and transport, so
    // the route and its direction are read afresh.
    Start({.contract = contract, .transport = *transport, .route = SelectedRoute(), .reverse = StartsAtTail()},
          [this, contract, transport] { ExecuteContract(contract, transport); });
}

void UIResidentialWindowEx::ChooseTransport(const Ptr<Contract>& contract)
{
    if (IsRentTheOnlyWay(*contract->ItemData(), SelectedRoute()->GetTransportType()))
        ShowRentWindow(contract);
    else
        ShowTransportWindow(contract);
}

void UIResidentialWindowEx::ShowTransportWindow(const Ptr<Contract>& activeContract)
{
    const Ref<RouteLogic> route = SelectedRoute();
    // The free houses are chosen for the contract's level. Without a contract, a route or such
    // houses there is nothing to start, and no window opens.
    const Ref<BaseQuarterLogic> free =
        activeContract ? GetOppositeFreeQuarter(activeContract->ItemData()->m_itemLevel) : nullptr;
    if (!route || !free)
        return;
    UITransportWindowContext context{.m_UniqueId = route->Id(),
                                     .m_ActiveContract = activeContract,
                                     .m_Route = route,
                                     .m_Quarter = m_Quarter,
                                     .m_OppositesQuarter = free,
                                     .m_CityItemId = Destination().CityItemId(),
                                     .m_TransportStartReverse = StartsAtTail()};
    // A contract needs houses of its level at both ends, so the lower end sets the limit: with own
    // houses of level 5 and free ones of level 3, contracts up to level 3 are passed on.
    const int fits = std::min(m_Quarter->Level(), free->Level());
    // The cards are sorted by level, so when more than four fit, the lowest ones are taken: levels
    // 1, 2, 3, 3 and 3 give 1, 2, 3 and 3.
    for (const UIContractPanelItemData& data : m_contractPanelsItemData)
        if (context.m_Contracts.size() < CONTRACTS_COUNT_MAX && data.Contract->ItemData()->m_itemLevel <= fits)
            context.m_Contracts.push_back(data.Contract);
    WindowsManager::Instance()->OpenWindow("UITransportWindow", std::move(context), true);
}

void UIResidentialWindowEx::ShowRentWindow(const Ptr<Contract>& contract)
{
    // The callback uses this window, so it is wrapped in WhileOpen before it is handed to the rent
    // offer, which can outlast it.
    const auto start = [this, contract](const TransportProfile& hired) { ExecuteRentContract(contract, hired); };
    if (!OfferRent(contract, WhileOpen(this, start)))
        Log::Error("UIMineWindow::Rent stock not found: contract_item_id={0}", contract->ID());
}

void UIResidentialWindowEx::ExecuteRentContract(const Ptr<Contract>& contract, const TransportProfile& transport)
{
    // A profile without an engine is no usable transport, so it is logged and dropped before any
    // payment is set up.
    if (!transport.m_engine)
        return Log::Warning("!!! Cannot start contract. TransportProfile is null !!!");
    Start({.contract = contract, .transport = transport, .route = SelectedRoute(), .reverse = true, .hired = true}, {});
}

bool UIResidentialWindowEx::StartsAtTail() const
{
    // A route has a fixed head and tail, and home can be either. The start is reversed when home
    // is the tail, so that the trip begins at the player's own houses.
    return SelectedRoute()->TailNode() == &Home();
}

void UIResidentialWindowEx::Start(const ContractStart& start, Action retry)
{
    // The price, the check, the refusal and the deed are handed over together. The start is
    // captured by value, so the steps that use it work on the same contract and transport.
    PaidAction{
        .price = start.Shares().inventoryPay,
        .retry = std::move(retry),
        .check = [start](OptionalOut<GameError> error) { return ContractStarts::CheckForPassengers(start, error); },
        .refuse = [this](const Ptr<GameError>& error) { RefuseStart(*error); },
        .act =
            [this, start] {
                const int level = start.contract->ItemData()->m_itemLevel;
                // The destination's houses are looked up when the contract starts, not when the
                // card was drawn, since they may have been taken in between. The lowest fitting
                // ones are used.
                Depart(start.contract, ContractStarts::ForPassengers(start, GetOppositeFreeQuarter(level)));
            }}
        .Run(*this);
}

// A transport that cannot set out would leave the contract paid for and running without it.
void UIResidentialWindowEx::RefuseStart(const GameError& error)
{
    // A refusal can mean that the cards are out of date, so they are refreshed before the message.
    // InvalidState is reported as a busy route, every other code as a transport that is not ready.
    m_contractContainer->Refresh();
    UiUtility::ShowMessageLocalized(error.Code() == GameErrorCode::InvalidState ? "mine_is_busy_with_contract"
                                                                                : "mine_transport_not_ready");
}

void UIResidentialWindowEx::Depart(const Ptr<Contract>& contract, const std::optional<Ref<TransportLogic>>& transport)
{
    // The transport can be absent, null or without a view, and a view can have no segments; in
    // each case the camera stays put. The contract has started all the same, so the steps below
    // still run.
    if (const Ref<TransportView> view = transport && *transport ? TransportView::Of(**transport) : nullptr;
        view && !view->Segments().empty())
        MapCameraController::Current()->StartFocusing(view->Segments().front(), {}, kFollowZoom, kFollowSeconds, true,
                                                      true);
    // OnOpened listened to the contracts that existed then, so the new one needs its own listener
    // to be collected while the window is open.
    Listen(this, contract->OnComplete, &UIResidentialWindowEx::CollectContract);
    // Tells OnClosed that the camera may now belong to the transport and should not be called back
    // without a further look.
    m_HasDeparted = true;
    const bool isTrain = contract->ItemData()->m_transportType == TransportType::Train;
    SoundManager::Instance()->PlaySound(isTrain ? "sfx_008" : "sfx_007");
}
