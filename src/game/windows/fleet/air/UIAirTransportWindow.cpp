/*
 * Runs the airfield's window: a list of contract cards for one category and a carousel that
 * chooses the airship for them. Events from the tabs, the contracts, the fleet and the service
 * slots only ask for a refresh, which EachLateFrame carries out. Refresh finds the category's
 * contract item, rebuilds the cards and gives the item to the carousel, whose choice ApplyAirship
 * writes into the idle contracts. A tap on a card comes back to OnStartContractButtonClicked,
 * which picks the step that the card's answers and the contract's state call for.
 */
#include "game/windows/fleet/air/UIAirTransportWindow.h"

#include "base/Log.h"
#include "base/Ranges.h"
#include "engine/render/Camera.h"
#include "game/city/quarters/BaseQuarterLogic.h"
#include "game/common/ToolsScene.h"
#include "game/core/GameManager.h"
#include "game/economy/ItemManager.h"
#include "game/fleet/contracts/AirContract.h"
#include "game/fleet/contracts/ContractExecuteUtility.h"
#include "game/fleet/contracts/ContractManager.h"
#include "game/fleet/contracts/ContractRewardUtility.h"
#include "game/fleet/transport/TransportLogic.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/fleet/workshop/TransportExploitController.h"
#include "game/gui/controls/lists/UIListView.h"
#include "game/gui/windows/PaidAction.h"
#include "game/gui/windows/WindowChrome.h"
#include "game/gui/windows/WindowKit.h"
#include "game/presentation/camera/MapCameraController.h"
#include "game/presentation/fleet/ZeppelinController.h"
#include "game/quests/guide/GuideAnswers.h"
#include "game/windows/fleet/UICraftWindowContext.h"
#include "game/windows/fleet/UIRentWindowContext.h"
#include "game/windows/fleet/air/AirFleet.h"
#include "game/windows/fleet/air/UIAirContractPanelItem.h"
#include "game/windows/fleet/air/UIAirTransportWindowEngineSelector.h"
#include "toolkit/widgets/controls/UICheckbox.h"

void UIAirTransportWindow::Describe(Fields<UIAirTransportWindow>& fields)
{
    fields.Required("m_CardTemplate", &UIAirTransportWindow::m_CardTemplate);
    fields.Required("m_CloseButton", &UIAirTransportWindow::m_CloseButton);
    fields.Optional("m_ScrollLeft", &UIAirTransportWindow::m_ScrollLeft);
    fields.Optional("m_ScrollRight", &UIAirTransportWindow::m_ScrollRight);
    fields.Required("m_SelectionListView", &UIAirTransportWindow::m_SelectionListView);
    fields.Optional("m_AirTransportAmountLabel", &UIAirTransportWindow::m_AirTransportAmountLabel);
    fields.Required("m_EngineSelectionWidget", &UIAirTransportWindow::m_EngineSelectionWidget);
    fields.Required("m_ContractTypeCrystalCheckbox", &UIAirTransportWindow::m_ContractTypeCrystalCheckbox);
    fields.Required("m_ContractTypeAdminCheckbox", &UIAirTransportWindow::m_ContractTypeAdminCheckbox);
    fields.Required("m_ContractTypeDetailsCheckbox", &UIAirTransportWindow::m_ContractTypeDetailsCheckbox);
    fields.Message("ShowAirGuide", &UIAirTransportWindow::ShowAirGuide);
}
REGISTER_CLASS(UIAirTransportWindow);

void UIAirTransportWindow::OnOpened(const Any& context)
{
    // The context has to hold a BaseQuarterLogic: FindContracts takes the number of contracts and
    // the city from it.
    m_QuarterLogic = context.As<BaseQuarterLogic>();
    m_SelectionListView->SetWindow(this);
    // A list with a camera of its own is drawn first.
    GetWindowCamera()->m_disableClear = m_SelectionListView->ViewCamera() != nullptr;

    CloseOnTap(this, {m_CloseButton});
    OnTap(this, m_ScrollLeft, [this] { m_SelectionListView->ScrollUp(); });
    OnTap(this, m_ScrollRight, [this] { m_SelectionListView->ScrollDown(); });
    // This can also fire in the middle of Refresh, when SetContractItem changes the choice;
    // m_AirshipApplied keeps track of that.
    m_EngineSelectionWidget->SelectedItemChange.Add(this, &UIAirTransportWindow::ApplyAirship);
    ListenToTabs();
    ListenToGame();
}

void UIAirTransportWindow::ListenToTabs()
{
    const auto offer = [this](UICheckbox& tab, AirContractCategory category) {
        tab.OnStateChangeAction.Add(this, [this, category](Ref<UICheckbox>, bool checked) {
            // The exchange stores the new category and yields the old one, so checking the tab
            // already chosen asks for nothing. Going from Crystal to Admin, the unchecking of
            // Crystal is ignored and the checking of Admin brings the refresh.
            if (checked && std::exchange(m_SelectedContractCategory, category) != category)
                RequestRefresh();
        });
    };
    offer(*m_ContractTypeCrystalCheckbox, AirContractCategory::Crystal);
    offer(*m_ContractTypeAdminCheckbox, AirContractCategory::Admin);
    offer(*m_ContractTypeDetailsCheckbox, AirContractCategory::Details);
}

void UIAirTransportWindow::ListenToGame()
{
    // The manager's events concern other kinds of contract as well; the cast gives null for those,
    // and the window stays as it is.
    const auto contractChanged = [this](Ref<Contract> contract) {
        if (contract.As<AirContract>())
            RequestRefresh();
    };
    // The engine may be null, so that is tested before its type is read.
    const auto engineChanged = [this](Ref<TransportEngine> engine) {
        if (engine && engine->Type() == TransportType::Air)
            RequestRefresh();
    };

    ContractManager& contracts = *ContractManager::Instance();
    for (auto* change : {&contracts.OnContractExecuted, &contracts.OnContractExecutionCompleted,
                         &contracts.OnContractCompleted, &contracts.ContractAccelerated, &contracts.ContractClosed})
        Listen(this, *change, contractChanged);
    TransportManager& fleet = *TransportManager::Instance();
    // The handler copies engineChanged, because it outlives this call and its locals.
    for (auto* change : {&fleet.OnTransportRegister, &fleet.OnTransportUnRegister})
        Listen(this, *change, [=](Ref<TransportLogic> transport) { engineChanged(transport->Engine()); });
    for (auto* change : {&fleet.OnEngineRegister, &fleet.OnEngineUnregister})
        Listen(this, *change, engineChanged);
    // Service decides whether a card offers a start, the reserve or a hire. A tap that puts a
    // reserve airship in service relies on this event for the redraw.
    Listen(this, fleet.ExploitController().Change, &UIAirTransportWindow::RequestRefresh);
}

void UIAirTransportWindow::ShowAirGuide(const std::vector<int>& tabs)
{
    // The tabs count from 0 in this order, and the index moves on for a tab that is left out too:
    // {0, 2} marks Crystal and Details.
    for (int index = 0; const Ref<UICheckbox>& tab :
                        {m_ContractTypeCrystalCheckbox, m_ContractTypeAdminCheckbox, m_ContractTypeDetailsCheckbox})
        if (Contains(tabs, index++))
            Guide::ShowShield(tab);
}

void UIAirTransportWindow::EachLateFrame()
{
    // The flag is cleared before the refresh, so a request made while Refresh runs is kept for the
    // next frame. Several requests within one frame cost a single rebuild.
    if (std::exchange(m_PendingRefreshFlag, false))
        Refresh();
}

void UIAirTransportWindow::Refresh()
{
    // Has to come first: FindContracts gives no contracts without the item, and the carousel is
    // filled from it.
    m_ContractItem = ContractManager::FindActiveAirContractItem(m_SelectedContractCategory);
    RebuildCards();
    const int slots = TransportManager::Instance()->ExploitController().GetSlotsCount(TransportType::Air);
    // With two flights in the air, one waiting to be closed and five slots, the label reads "3 /
    // 5".
    ShowText(m_AirTransportAmountLabel, Format("{0} / {1}", AirFleet::CountWorkingContracts(), slots));
    // Choosing the contract's airship puts it on the cards; when the choice stays as it was, that is done here.
    m_AirshipApplied = false;
    m_EngineSelectionWidget->SetContractItem(m_ContractItem);
    if (!m_AirshipApplied)
        ApplyAirship();
}

std::vector<Ref<AirContract>> UIAirTransportWindow::FindContracts() const
{
    if (!m_ContractItem)
    {
        Log::Error("Contract not found for category:{0}", EnumName(m_SelectedContractCategory));
        return {};
    }
    auto contracts = ContractManager::Instance()->GetOrCreateAirContracts(
        m_QuarterLogic->Item()->m_ContractsAmount, m_QuarterLogic->CityItemId(), m_SelectedContractCategory);
    // The sort is stable, so contracts with equal sort indices keep the order in which the manager
    // gave them.
    std::ranges::stable_sort(contracts, {},
                             [](Ref<AirContract> contract) { return contract->ItemData()->m_sortIndex; });
    return contracts;
}

void UIAirTransportWindow::RebuildCards()
{
    // Cleared before the cards are destroyed, so that the list does not hold on to cards that are
    // gone.
    m_SelectionListView->Clear();
    // The exchange leaves m_ContractPanels empty for the new cards while the old ones are taken
    // down.
    for (const Ref<UIAirContractPanelItem>& card : std::exchange(m_ContractPanels, {}))
    {
        card->SetActive(false);
        card->DestroyObject();
    }
    for (const Ref<AirContract>& contract : FindContracts())
    {
        const Ref<UIAirContractPanelItem> card = Instantiate(m_CardTemplate, m_SelectionListView->GetSceneObject());
        // The size is read before the card is added, so the names run Flight00, Flight01 and so
        // on, starting over with each rebuild.
        card->GetSceneObject().SetName(Format("Flight{0:D2}", m_ContractPanels.size()));
        card->SetActive(true);
        // This first drawing comes before the carousel's choice is applied; ApplyAirship draws the
        // idle cards again.
        card->Init({contract});
        card->OnStartButtonClick.Add(this, &UIAirTransportWindow::OnStartContractButtonClicked);
        m_ContractPanels.push_back(card);
        m_SelectionListView->AddItem(card->GetSceneObject());
    }
    m_SelectionListView->Refresh();
}

void UIAirTransportWindow::ApplyAirship()
{
    m_AirshipApplied = true;
    // Contracts that are not idle are passed over and keep the airship they were started with.
    for (const Ref<UIAirContractPanelItem>& card : m_ContractPanels)
        if (card->GetContract()->State() == ContractState::Idle)
        {
            card->GetContract()->ApplyTransport(m_EngineSelectionWidget->SelectedItem().engine, {});
            // The card finds its reserve airship through the engine id in the contract, so it must
            // be redrawn after the contract has changed.
            card->Refresh();
        }
}

void UIAirTransportWindow::OnStartContractButtonClicked(Ref<UIAirContractPanelItem> card)
{
    const Ptr<AirContract> contract = card->GetContract().As<AirContract>();
    // The first three answers are set only for an idle contract, so they are asked before the
    // state. Reaching the Idle branch therefore means that, when the card was drawn, a suitable
    // airship stood ready in service.
    if (card->InReserve())
        // The window redraws on the change of service.
        TransportManager::Instance()->ExploitController().StartExploiting(card->InReserve());
    else if (card->IsNoTransport())
        OfferCraft();
    else if (card->IsNoSlots())
        OfferRent(contract);
    else if (contract->State() == ContractState::Idle)
        StartWithSelection(contract);
    else if (contract->State() == ContractState::Restarting)
        WindowsManager::Instance()->OpenWindow("UIRapidWindow", contract, true);
    else if (contract->State() == ContractState::WaitingForClose)
        CollectReward(*card);
    else if (contract->State() == ContractState::Executing)
    {
        Close();
        WindowsManager::Instance()->OpenWindow("UIRapidContractWindow", contract, true);
    }
}

void UIAirTransportWindow::StartWithSelection(Ref<AirContract> contract)
{
    // An entry of the carousel can be a catalogue item with no engine behind it; then nothing is
    // started.
    if (const Ptr<TransportEngine> engine = m_EngineSelectionWidget->SelectedItem().engine)
        StartContract(contract, engine);
}

void UIAirTransportWindow::StartContract(Ref<AirContract> contract, Ref<TransportEngine> engine)
{
    Ptr<GameError> error;
    const auto result = ContractExecuteUtility::ExecuteAirContract(contract, engine, &error);
    // The retry holds the contract and the engine by value, because it may run after this call has
    // returned.
    if (!result)
        return HandleRefusal(*this, error, [=, this] { StartContract(contract, engine); });
    // The camera moves only if the start gave a transport that has a zeppelin to follow. The
    // window closes either way, since the contract has been started.
    if (const auto airship = result->Transport ? ZeppelinController::Of(*result->Transport) : nullptr)
    {
        GameManager::Instance()->HideCityScreen();
        MapCameraController::Current()->StartFocusing(airship->GetSceneObject(), {0, 0}, 0.5f, 5, true, true);
    }
    Close();
}

void UIAirTransportWindow::CollectReward(const UIAirContractPanelItem& card)
{
    // The button is seen through the list's camera and the city through the main one, so the
    // position is converted to let the reward come out where the button appears.
    const Vec3 position = Tools::ConvertFromOneCameraToAnother(*m_SelectionListView->GetDisplayCamera(),
                                                               *GameManager::Instance()->MainCamera(),
                                                               card.DefaultButton()->GetSceneObject().Position());
    ContractRewardUtility::CollectContractReward(card.GetContract(), position,
                                                 ContractRewardCollectionDropMode::EmitDrop,
                                                 ContractRewardCollectionExcessMode::SellExcess);
}

void UIAirTransportWindow::OfferCraft() const
{
    // The contract item is present here, since the call comes from a card and no cards are made
    // without it.
    auto airships = ItemManager::Instance()->GetItems<TransportItem>(m_ContractItem->m_transportIds);
    std::ranges::stable_sort(airships, {}, &TransportItem::m_sortIndex);
    // Leasehold airships are passed over. If a leasehold one has sort index 1 and two others have
    // 2 and 3, the one with 2 is offered; if all are leasehold, no window opens.
    if (const TransportItem* airship = FindBy(airships, &TransportItem::m_Leasehold, false))
        WindowsManager::Instance()->OpenWindow("UICraftWindow",
                                               UICraftWindowContext{CraftWindowSection::Air, airship->m_itemId}, true);
}

// Within this class the name hides the free OfferRent, which chooses from the contract's rent
// stock. Here the carousel's entry is what is offered, with texts for air.
void UIAirTransportWindow::OfferRent(Ptr<AirContract> contract)
{
    const auto& [item, engine] = m_EngineSelectionWidget->SelectedItem();
    // Only an entry with an item and no engine can be hired; one with an engine is already there
    // to fly.
    if (!item || engine)
        return;
    // Runs after the hire. The entry had no engine when the offer was made, and StartWithSelection
    // does nothing without one, so the carousel is brought up to date first and the flight then
    // starts without another tap.
    const auto fly = [this, contract] {
        Refresh();
        StartWithSelection(contract);
    };
    // The wagon item is left null, as an airship pulls none, and the adviser stays as the default
    // character.
    WindowsManager::Instance()->OpenWindow(
        "UIRentWindow", UIRentWindowContext{.m_WindowCaptionMessageKey = "rent_window_air_caption",
                                            .m_WindowWarningTextMessageKey = "rent_window_air_warning_text",
                                            .m_TransportItem = item,
                                            .m_Contract = contract,
                                            .m_Action = WhileOpen(this, fly)});
}
