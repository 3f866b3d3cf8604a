/*
 * Draws the card of one air contract and reports taps on its start button. Refresh works out from
 * the contract's state, the airships in service, the reserve and the free slots what stands in the
 * way of a start, and stores the answer in three fields that exclude one another. The button's
 * face is chosen from them, and the window reads them to decide what a tap does.
 */
#include "game/windows/fleet/air/UIAirContractPanelItem.h"

#include "game/common/ToolsFormat.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/fleet/workshop/TransportExploitController.h"
#include "game/gui/controls/buttons/UIPanelButton.h"
#include "game/gui/windows/WindowKit.h"
#include "game/windows/contracts/cards/ContractInfoBlocks.h"
#include "game/windows/fleet/air/AirFleet.h"

void UIAirContractPanelItem::Describe(Fields<UIAirContractPanelItem>& fields)
{
    fields.Required("m_contractBaseInfo", &UIAirContractPanelItem::m_contractBaseInfo);
    fields.Required("m_contractWorkingInfo", &UIAirContractPanelItem::m_contractWorkingInfo);
    fields.Required("m_contractRestartingInfo", &UIAirContractPanelItem::m_contractRestartingInfo);
    fields.Required("m_UnavailablePanel", &UIAirContractPanelItem::m_UnavailablePanel);
    fields.Required("m_UnavailablePanelLabel", &UIAirContractPanelItem::m_UnavailablePanelLabel);
    fields.Required("m_RestartButton", &UIAirContractPanelItem::m_RestartButton);
    fields.Required("m_StartButton", &UIAirContractPanelItem::m_StartButton);
    fields.Required("m_timeLabel", &UIAirContractPanelItem::m_timeLabel);
    fields.Required("m_highlightGuide", &UIAirContractPanelItem::m_highlightGuide);
    fields.Optional("m_contractNameLabel", &UIAirContractPanelItem::m_contractNameLabel);
    fields.Optional("m_InfoButton", &UIAirContractPanelItem::m_InfoButton);
}
REGISTER_CLASS(UIAirContractPanelItem);

void UIAirContractPanelItem::WhenCreated()
{
    OnTap(this, m_StartButton, [this] { OnStartButtonClick(this); });
    OnTap(this, m_InfoButton,
          [this] { WindowsManager::Instance()->OpenWindow("UIContractInfoWindow", GetContract()->ItemData()); });
    OnTap(this, m_RestartButton, [this] {
        // The card listens only to the contract's OnComplete, so after a restart it has to redraw
        // itself.
        GetContract()->RestartContract();
        Refresh();
    });
}

void UIAirContractPanelItem::Init(UIContractPanelItemData data)
{
    // A card given another contract must let go of the old one, or that one's completion would
    // still redraw it. Before the first Init there is no contract; the new data must bring one.
    if (GetContract())
        GetContract()->OnComplete.RemoveAll(this);
    m_contractPanelData = std::move(data);
    GetContract()->OnComplete.Add(this, &UIAirContractPanelItem::Refresh);
    Refresh();
}

void UIAirContractPanelItem::Refresh()
{
    const Contract& contract = *GetContract();
    const bool isIdle = contract.State() == ContractState::Idle;
    // Only an idle contract can lack an airship; in the other states all three answers below come
    // out empty or false.
    const bool lacksAirship = isIdle && AirFleet::InService(*contract.ItemData()).empty();
    // The reserve is asked first, then the slots. With no airship in service, a carousel airship
    // that may enter service fills m_InReserve; failing that, a free slot sets m_IsNoTransport,
    // and no free slot sets m_IsNoSlots.
    m_InReserve = lacksAirship ? ReserveAirship() : nullptr;
    m_IsNoTransport = lacksAirship && !m_InReserve && AirFleet::HasFreeSlot();
    m_IsNoSlots = lacksAirship && !m_InReserve && !m_IsNoTransport;

    m_RestartButton->SetActive(isIdle && !lacksAirship);
    m_UnavailablePanel->SetActive(lacksAirship);
    if (m_InReserve)
        ShowTextKey(m_UnavailablePanelLabel, "air_card_in_reserve", m_InReserve->ItemData()->Name());
    else
        ShowTextKey(m_UnavailablePanelLabel, "no_available_air_transport");
    ShowText(m_contractNameLabel, contract.ItemData()->Name());
    ShowBlocks();
    ShowStartButton();
    ShowTime();
}

Ref<TransportEngine> UIAirContractPanelItem::ReserveAirship() const
{
    // The window has given the contract the carousel's airship.
    TransportManager& fleet = *TransportManager::Instance();
    // An id of 0 or less means that no airship has been applied to the contract.
    const int applied = GetContract()->GetContractData().m_EngineId;
    const Ref<TransportEngine> airship = applied > 0 ? fleet.GetEngine(applied) : nullptr;
    return airship && fleet.ExploitController().CheckStartExploiting(airship) ? airship : nullptr;
}

void UIAirContractPanelItem::ShowBlocks()
{
    // A block is filled only when it is shown, so a hidden one may hold old data. The parameter is
    // generic because the three blocks have different types.
    const auto show = [this](const auto& block, bool shown) {
        block->SetActive(shown);
        if (shown)
            block->Init(GetContract());
    };
    // Idle shows the base block alone, Restarting the base and restarting blocks, and Executing
    // the working block alone.
    const bool isRestarting = GetContract()->State() == ContractState::Restarting;
    const bool isOffer = isRestarting || GetContract()->State() == ContractState::Idle;
    show(m_contractBaseInfo, isOffer);
    show(m_contractRestartingInfo, isRestarting);
    show(m_contractWorkingInfo, !isOffer);
}

void UIAirContractPanelItem::ShowStartButton()
{
    using enum PanelButtonConfig::BackgroundColor;
    const auto show = [this](PanelButtonConfig::BackgroundColor color, std::string_view key) {
        m_StartButton->Init({color, LocMan::GetStr(key)});
    };
    // The three obstacles occur only on an idle contract, so they are tested before the Idle
    // branch; otherwise the green start button would appear with no airship in service.
    if (m_IsNoSlots)
        show(Gold, "rent_button");
    else if (m_IsNoTransport)
        show(Blue, "craft_btn");
    else if (m_InReserve)
        show(Blue, "reserve_window_use_btn");
    else if (GetContract()->State() == ContractState::Idle)
        show(Green, "start_contract_label");
    else if (GetContract()->State() == ContractState::WaitingForClose)
        show(Blue, "create_transport_button_label");
    else
        show(Blue, "speedup_button_simple");
}

void UIAirContractPanelItem::ShowTime()
{
    // Runs every frame, also before Init has brought a contract, hence the null test. When nothing
    // is counting down, the label keeps its last text.
    if (GetContract() && AirFleet::IsWorking(*GetContract()) &&
        GetContract()->State() != ContractState::WaitingForClose)
        m_timeLabel->SetText(Tools::GetHHMMSStime(GetContract()->RemainingTime()));
}

Ref<UIBaseButton> UIAirContractPanelItem::DefaultButton() const
{
    return m_StartButton;
}
