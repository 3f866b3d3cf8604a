/*
 * Runs the window of one mine: it puts a shield on each available incoming route, fills the
 * contract cards for the chosen destination and keeps the top panel in step with the mine.
 * OnOpened picks the panel, builds the shields and then subscribes to the mine, its storage and
 * the hauls under way. m_CurrentDestinationNode is the shared state from which the route, the
 * cards and the haul in the way are worked out. When a haul is collected, the window refreshes and
 * a freed line may be chosen. Guide state in m_GuideMode and m_GuideAwaitsLine is cleared by each
 * refresh, so code that needs it must take it out beforehand.
 */
#include "game/windows/contracts/mine/UIMineWindow.h"

#include "base/Format.h"
#include "base/Ranges.h"
#include "game/city/CityLogic.h"
#include "game/content/profiles/RouteProfile.h"
#include "game/economy/ItemManager.h"
#include "game/economy/items/MapItems.h"
#include "game/economy/items/ResourceItem.h"
#include "game/fleet/contracts/ContractManager.h"
#include "game/fleet/contracts/ContractRewardUtility.h"
#include "game/gui/GUIManager.h"
#include "game/gui/UiUtility.h"
#include "game/gui/controls/buttons/UIToggleButton.h"
#include "game/gui/dialogs/UIInfoWindowContext.h"
#include "game/gui/windows/WindowKit.h"
#include "game/presentation/camera/MapCameraController.h"
#include "game/presentation/map/routes/RouteView.h"
#include "game/presentation/sound/SoundManager.h"
#include "game/quests/guide/HighlightContractInWindowData.h"
#include "game/windows/contracts/cards/UIContractContainer.h"
#include "game/windows/contracts/cards/UIContractPanelBig.h"
#include "game/windows/contracts/mine/MineWindowPanels.h"
#include "game/world/grid/GameGrid.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/mines/MineManager.h"
#include "game/world/routes/RouteLogic.h"

REGISTER_CLASS(UIMineWindow);

namespace
{
constexpr int kGoldSliderLevel = 5;
/// With less than this share left, the window offers to restore the reserves.
constexpr float kRecoverShare = 0.9f;

Ref<Contract> ContractOn(const RouteLogic& route)
{
    return ContractManager::Instance()->GetContract(route.Id());
}

// Puts the higher priority first and settles ties by the lower id, so the order is the same at
// each rebuild. With priorities 2, 5 and 5 on routes 1, 8 and 3, the order is 3, 8, 1.
bool CompereRoutes(const Ref<RouteLogic>& a, const Ref<RouteLogic>& b)
{
    const int priorityA = a->GetRouteProfile().m_Priority, priorityB = b->GetRouteProfile().m_Priority;
    return priorityA != priorityB ? priorityA > priorityB : a->Id() < b->Id();
}

/// A destination that a start may take.
bool IsFree(const RouteLogic& route)
{
    return route.State() == RouteState::Working && !route.Occupied() && !ContractOn(route);
}

// Narrower than the test in IsFree: there a contract in any state blocks the route, while here an
// idle or closed one does not count as a haul.
bool IsHauling(const Ref<RouteLogic>& route)
{
    const Ref<Contract> contract = ContractOn(*route);
    return route->State() == RouteState::Working && contract && contract->State() != ContractState::Idle &&
           contract->State() != ContractState::Closed;
}
} // namespace

void UIMineWindow::Describe(Fields<UIMineWindow>& fields)
{
    fields.Required("m_closeButton", &UIMineWindow::m_closeButton);
    fields.Required("m_contractContainer", &UIMineWindow::m_contractContainer);
    fields.Required("m_NextContractButton", &UIMineWindow::m_NextContractButton);
    fields.Required("m_NormalTopPanel", &UIMineWindow::m_NormalTopPanel);
    fields.Required("m_StorageTopPanel", &UIMineWindow::m_StorageTopPanel);
    fields.Required("m_ShieldTemplate", &UIMineWindow::m_ShieldTemplate);
    fields.Optional("m_toggleButtons", &UIMineWindow::m_toggleButtons);
    // The strings are the names under which these methods are reached as messages, so senders
    // depend on them as they are spelled here.
    fields.Message("OnNextMine", &UIMineWindow::OnNextMine);
    fields.Message("OnPrevMine", &UIMineWindow::OnPrevMine);
    fields.Message("OnTrainOptsButtonClicked", &UIMineWindow::OnTrainOptsButtonClicked);
    fields.Message("ShowContractGuide", &UIMineWindow::ShowContractGuide);
    fields.Message("SelectRoute", &UIMineWindow::SelectRoute);
    fields.Message("ShowUpgradeGuidePointerIDs", &UIMineWindow::ShowUpgradeGuidePointerIDs);
    fields.Message("ShowUpgradeGuidePointer", &UIMineWindow::ShowUpgradeGuidePointer);
    fields.Message("ShowGuideExecuteContract", &UIMineWindow::ShowGuideExecuteContract);
    fields.Message("HideGuideExecuteContract", &UIMineWindow::HideGuideExecuteContract);
    fields.Message("ShowGuideBuildRoute", &UIMineWindow::ShowGuideBuildRoute);
    fields.Message("HideGuideBuildRoute", &UIMineWindow::HideGuideBuildRoute);
    fields.Message("HideGuide", &UIMineWindow::HideGuide);
}

void UIMineWindow::OnOpened(const Any& context)
{
    m_Mine = &context.Get<MineLogic>();
    // Must come before RefreshWindow and the subscriptions below, since they all go through
    // m_ActiveTopPanel.
    SelectActiveTopPanel();
    MapCameraController::Current()->StartFocusing(m_Mine->GetSceneObject(), {}, FOCUS_TO_MINE_ZOOM,
                                                  std::numeric_limits<float>::max(), true, false);
    // Stays in force until OnClosed calls this with false.
    GUIManager::Instance()->ForceHideMapShield(true);
    InitializeConnections();
    // Covers the hauls that are already on the mine's routes at opening, so that one which
    // completes while the window is up is collected at once.
    for (const Ref<RouteLogic>& route : m_Mine->Routes())
        if (const Ref<Contract> contract = ContractOn(*route))
            Listen(this, contract->OnComplete, &UIMineWindow::CollectContract);
    RefreshWindow();

    Listen(this, m_contractContainer->OnStartButtonClicked, &UIMineWindow::OnStartButtonClicked);
    Listen(this, m_contractContainer->OnTransportButtonClicked, &UIMineWindow::OnTransportButtonClicked);
    CancelGuideAndCloseOnTap(this, m_closeButton);
    Listen(this, m_ActiveTopPanel->UpgradeButtonClick, &UIMineWindow::OnUpgradeButtonClicked);
    Listen(this, m_ActiveTopPanel->RecoverButtonClick,
           [this] { WindowsManager::Instance()->OpenWindow("UIMineRecoverWindow", m_Mine); });
    Listen(this, m_Mine->OnStateChange, &UIMineWindow::RefreshWindow);
    Listen(this, m_Mine->OnResourceChange, &UIMineWindow::OnResourceChanged);
    Listen(this, m_Mine->Storage().Change, &UIMineWindow::RefreshStorageContent);
}

void UIMineWindow::OnFocused()
{
    // A haul that the warehouse window has collected meanwhile.
    OfferFreedLine(std::exchange(m_GuideAwaitsLine, std::nullopt));
    // On the first focus the shields and cards are fresh from OnOpened. Later ones follow other
    // windows, which may have changed the routes or contracts.
    if (IsFirstFocusOfItsOpening())
        return;
    for (const CityConnectionInfo& connection : m_CityInfoList)
        connection.m_CityShield->Refresh();
    m_contractContainer->Refresh();
}

void UIMineWindow::OnSized()
{
    const float drop = DepthUnderTheTopHud({&m_ActiveTopPanel->GetSceneObject(), &m_closeButton->GetSceneObject()});
    if (drop <= 0)
        return;
    // Both top panels move, not just the active one, so they stay at the same height whichever is
    // shown.
    for (const Ref<SceneObject> part :
         {&m_NormalTopPanel->GetSceneObject(), &m_StorageTopPanel->GetSceneObject(), &m_closeButton->GetSceneObject()})
        part->SetXY(Vec2(part->Position()) - Vec2(0, drop));
    // The signposts on the map keep clear of the panel.
    m_ShieldTemplate->LowerTopLimit(drop);
    for (const CityConnectionInfo& connection : m_CityInfoList)
        connection.m_CityShield->LowerTopLimit(drop);
}

void UIMineWindow::OnClosed()
{
    // Without a mine OnOpened has set nothing up, so there is nothing to undo.
    if (!m_Mine)
        return;
    // After a start the camera goes on following the transport. Its look at the mine has no end of its own.
    const Ref<MapCameraController> camera = MapCameraController::Current();
    // The focus is left alone only if the current road has a contract and the camera has already
    // turned from the mine to something else.
    if (!IsContractExecutedOnCurrentRoad() || camera->IsFollowing(m_Mine->GetSceneObject()))
        camera->FinishFocusing();
    GUIManager::Instance()->ForceHideMapShield(false);
    for (const Ref<RouteLogic>& route : m_Mine->Routes())
        if (const Ref<RouteView> view = RouteView::Of(*route))
            view->SetDisplayMode(RouteDisplayMode::Normal);
    HideGuide();
}

void UIMineWindow::PlaySoundOnOpen()
{
    SoundManager::Instance()->PlaySound("sfx_010");
}

void UIMineWindow::SelectActiveTopPanel()
{
    // Fixed ids count even while the storage is empty, because RefreshStorageContent lists them
    // with an amount of 0. The choice is made once per opening, and the button subscriptions in
    // OnOpened belong to the panel chosen here.
    const bool hasStorage = !m_Mine->Storage().FixedItemIds().empty() || !m_Mine->Storage().IsEmpty();
    m_NormalTopPanel->SetActive(!hasStorage);
    m_StorageTopPanel->SetActive(hasStorage);
    m_ActiveTopPanel = hasStorage ? m_StorageTopPanel : m_NormalTopPanel;

    using enum UIMineWindowTopPanel::SliderStyle;
    const MineItem& item = *m_Mine->ItemData();
    if (FindItem<ResourceItem>(item.m_resourceItemId))
        m_ActiveTopPanel->SetResourceImageTextureId(item.m_resourceItemId);
    // The limit itself is included: level 4 gives Blue, level 5 gives Gold.
    m_ActiveTopPanel->SetSliderStyle(item.m_itemLevel >= kGoldSliderLevel ? Gold : Blue);
}

// Rebuilds the shields from nothing and chooses the destination anew, so a choice the player made
// before is not kept. That is why OfferFreedLine calls it only while no destination is set.
void UIMineWindow::InitializeConnections()
{
    // The shields are scene objects of their own, so clearing the list alone would leave the old
    // ones on screen.
    for (const CityConnectionInfo& connection : m_CityInfoList)
        connection.m_CityShield->GetSceneObject().Destroy();
    m_CityInfoList.clear();
    m_Mine->SortRoutes(CompereRoutes);
    Ref<RouteLogic> chosen;
    for (const Ref<RouteLogic>& route : m_Mine->IncomingRoutes())
    {
        if (!route->HeadNode()->IsAvailable())
            continue;
        AddShield(route);
        // The first free route with an open path wins. A locked one is held only until a later
        // free route replaces it: with A locked, B open and C open, the choice is A, then B, and C
        // no longer changes it. If every free route is locked, a locked one is still chosen, and
        // its cards say why they cannot start.
        if (IsFree(*route) && (!chosen || chosen->PathLocked()))
            chosen = route;
    }
    // Null is a valid choice when no route is free. The cards are then built without a route, and
    // HaulOnLine looks at all shields instead of one.
    SelectDestination(chosen ? chosen->HeadNode() : nullptr);
}

void UIMineWindow::AddShield(Ref<RouteLogic> route)
{
    using enum UICityShield::ArrowDirection;
    const Ref<IRouteNode> head = route->HeadNode();
    // A destination in the same column counts as right: with the mine at x 12, a head at 12 or 15
    // points right and one at 9 points left.
    const bool pointsRight = GameGrid::TileIdToCoords(head->TileId()).x >= GameGrid::TileIdToCoords(m_Mine->TileId()).x;
    const Ref<UICityShield> shield = Instantiate(m_ShieldTemplate, GetSceneObject());
    shield->SetActive(true);
    shield->Departure = m_Mine;
    shield->Destination = head;
    // The route level counts from 0 and is shown from 1, so level 0 reads as 1.
    shield->Initialize(pointsRight ? Right : Left,
                       LocMan::GetStrFormat("route_arrow_level_text", route->Level() + 1, head->Name()), route);
    shield->WindowCamera = WindowCamera();
    shield->GameCamera = MapCameraController::Current()->CameraComponent();
    Listen(this, shield->OnCityButtonClicked, &UIMineWindow::OnCityButtonClick);
    Listen(this, shield->OnRoadButtonClicked, &UIMineWindow::OnRoadButtonClick);
    m_CityInfoList.push_back({route, shield});
}

void UIMineWindow::SelectDestination(Ref<IRouteNode> node)
{
    // Has to be set before GetContractPanelsData, which finds the route, the city and the blocking
    // haul through this field.
    m_CurrentDestinationNode = node;
    for (const auto& [route, shield] : m_CityInfoList)
        shield->SetOn(route->HeadNode() == node);
    m_contractPanelsItemData = GetContractPanelsData();
    m_contractContainer->Initialize(m_contractPanelsItemData);
}

std::vector<UIContractPanelItemData> UIMineWindow::GetContractPanelsData() const
{
    const Ref<RouteLogic> route = FindRoadToCity();
    const Ref<Contract> haul = HaulOnLine();
    std::vector<const ContractItem*> items = m_Mine->GetAvailableContractsData();
    // Stable, so contracts of equal level keep the order in which the mine lists them.
    std::ranges::stable_sort(items, {}, &ContractItem::m_itemLevel);
    return Mapped(items, [&](const ContractItem* item) {
        UIContractPanelItemData data{Make<Contract>(ContractData(route, *item, DestinationCityItemId(), m_Mine))};
        // A contract above the mine's level keeps its card and names the level it needs: a level 3
        // mine shows a level 5 contract with the text for 5 and marks it for an upgrade.
        if (m_Mine->ItemData()->m_itemLevel < item->m_itemLevel)
        {
            data.DisabledText = LocMan::GetStrFormat("mine_req_level", item->m_itemLevel);
            data.Upgrade = true;
        }
        // Comes after the level check on purpose of precedence: a locked path replaces the level
        // text, since it holds for each card of this route.
        if (route && route->PathLocked())
        {
            data.DisabledText = LocMan::GetStr("limit_block_item_error");
            data.IsStartButtonEnabled = false;
            data.DisabledPanelColor = UIContractPanelItemData::DisabledPanelColorEnum::Green;
        }
        // Only cards that could otherwise start show the haul in their way. A disabled card keeps
        // its own reason.
        if (!data.IsDisabled())
            data.BusyWith = haul;
        return data;
    });
}

Ref<RouteLogic> UIMineWindow::FindRoadToCity() const
{
    // Matches either end, so the direction in which a route was laid does not matter. With no
    // destination chosen, the result is normally null, and callers must test it.
    return FindFirst(m_Mine->Routes(), [this](const Ref<RouteLogic>& route) {
        return route->HeadNode() == m_CurrentDestinationNode || route->TailNode() == m_CurrentDestinationNode;
    });
}

int UIMineWindow::DestinationCityItemId() const
{
    // Gives 0 both for no destination and for one that is not a city.
    const Ref<CityLogic> city = m_CurrentDestinationNode.As<CityLogic>();
    return city ? city->CityItemId() : 0;
}

bool UIMineWindow::IsContractExecutedOnCurrentRoad() const
{
    const Ref<RouteLogic> route = FindRoadToCity();
    // A contract in any state counts, even one that has arrived and waits to be collected.
    return route && ContractOn(*route);
}

Ref<Contract> UIMineWindow::HaulOnLine() const
{
    // With a destination chosen only its own route matters, so the result is null if that one is
    // clear, even while other routes are hauling.
    if (const Ref<RouteLogic> route = FindRoadToCity())
        return ContractOn(*route);
    Ref<Contract> first;
    float firstIn = std::numeric_limits<float>::max();
    for (const auto& [route, shield] : m_CityInfoList)
        if (const Ref<Contract> haul = ContractOn(*route))
            if (const float in = SecondsUntilHaulIsIn(*haul).value_or(firstIn); !first || in < firstIn)
            {
                first = haul;
                firstIn = in;
            }
    return first;
}

void UIMineWindow::RefreshWindow()
{
    // Also drops a contract id that waits for a free line. CollectContract saves it before calling
    // here.
    HideGuide();
    m_ActiveTopPanel->SetCaptionText(
        Format("{0} ({1})", LocMan::GetStr(m_Mine->NameLocalizationKey()), m_Mine->ItemData()->m_itemLevel));
    m_ActiveTopPanel->SetUpgradeButtonEnable(m_Mine->NextItemData() != nullptr);
    DisplayResourceAmount();
    RefreshStorageContent();
    const MineState state = m_Mine->State();
    // While the mine is being built or upgraded there is nothing to haul, so the window closes
    // itself. Callers that go on after a refresh must check IsOpen, as OfferFreedLine does.
    if (state == MineState::WaitingForBuilding || state == MineState::Building || state == MineState::Upgrading)
        Close();
}

void UIMineWindow::DisplayResourceAmount()
{
    const int capacity = m_Mine->ResourceCapacity();
    const auto left = static_cast<float>(capacity - m_Mine->ConsumedResource());
    // A capacity of 0 means endless reserves and counts as a full share, which also avoids
    // dividing by zero. With 1000 in capacity and 150 consumed, the share is 0.85 and the recover
    // button appears; with 50 consumed it is 0.95 and the button stays hidden. Consumption beyond
    // the capacity is clamped to 0.
    const float share = capacity == 0 ? 1 : Clamp01(left / static_cast<float>(capacity));
    m_ActiveTopPanel->SetSliderValue(share);
    m_ActiveTopPanel->SetReservesText(capacity == 0 ? LocMan::GetStr("mine_window_reserves_endless")
                                                    : LocMan::GetStrFormat("mine_window_reserves_left",
                                                                           ToText(m_Mine->RemainingResource(), "N0"),
                                                                           ToText(capacity, "N0")));
    m_ActiveTopPanel->SetRecoverButtonVisible(share < kRecoverShare);
}

void UIMineWindow::RefreshStorageContent()
{
    const MapObjectStorage& storage = m_Mine->Storage();
    std::vector<ItemPrice> content;
    for (const auto& [id, amount] : storage.Items())
        if (amount > 0)
            content.push_back({id, amount});
    // Fixed ids without stock are added as empty entries, each at most once. Stock of 3 of item 7
    // and 0 of item 8, with 8 and 9 fixed, gives 7 with 3, 8 with 0 and 9 with 0.
    for (const int id : storage.FixedItemIds())
        if (std::ranges::count(content, id, &ItemPrice::m_ItemId) == 0)
            content.push_back({id, 0});
    m_ActiveTopPanel->SetStorageContent(content);
}

void UIMineWindow::OnResourceChanged()
{
    DisplayResourceAmount();
    m_ActiveTopPanel->PlayResourceImageAnimation();
}

// The contract on the route decides what a tap does: none selects the destination, a running one
// opens the rapid window, a finished one is collected. In other states the tap has no effect.
// SelectRoute and the test hook come through here too.
void UIMineWindow::OnCityButtonClick(Ref<UICityShield> shield)
{
    const Ref<Contract> contract = ContractOn(*shield->Route());
    const Ref<IRouteNode> destination = shield->Destination.As<IRouteNode>();
    if (!contract)
    {
        // Choosing the same destination again would only rebuild the cards.
        if (destination != m_CurrentDestinationNode)
            SelectDestination(destination);
    }
    else if (contract->State() == ContractState::Executing)
        WindowsManager::Instance()->OpenWindow("UIRapidContractWindow", contract);
    else if (contract->State() == ContractState::WaitingForClose)
        CollectContract(contract);
}

void UIMineWindow::OnRoadButtonClick(Ref<UICityShield> shield)
{
    WindowsManager& windows = *WindowsManager::Instance();
    const Ref<RouteLogic> route = shield->Route();
    if (route->IsUnderConstruction())
        return windows.OpenWindow("UIRapidWindow", route);
    if (route->State() != RouteState::WaitingForBuilding)
        return;
    // A failed check carries its own message and the action that would fix it, and both go to the
    // info window.
    if (const CheckResult check = route->CheckStartBuilding())
        windows.OpenWindow("UIRouteBuildWindow", route);
    else
        windows.OpenWindow("UIInfoWindow",
                           UIInfoWindowContext{.m_Message = check.m_Message,
                                               .m_ButtonAction = check.m_FixAction,
                                               .m_ButtonText = check.m_FixActionMessage},
                           true);
}

void UIMineWindow::OnUpgradeButtonClicked()
{
    HidePointer();
    // The order decides which message is seen when several reasons apply. The current road comes
    // first, then hauls on other incoming routes, then the top level.
    if (IsContractExecutedOnCurrentRoad())
        UiUtility::ShowMessageLocalized("cannot_upgrade_quarter_contract_started");
    else if (std::ranges::any_of(m_Mine->IncomingRoutes(), IsHauling))
        UiUtility::ShowMessageLocalized("cannot_upgrade_mine_contract_started");
    else if (!m_Mine->NextItemData())
        UiUtility::ShowMessageLocalized("max_level_reached");
    else if (m_Mine->State() == MineState::Working)
        WindowsManager::Instance()->OpenWindow("UIMineUpgradeWindow", m_Mine);
    else if (m_Mine->State() == MineState::Decaying)
    {
        m_Mine->Sell();
        Close();
    }
}

void UIMineWindow::CollectContract(Ref<Contract> contract)
{
    contract->Complete();
    // If the reward is not collected, the method stops before any refresh, and a waiting guide
    // keeps its id for the next attempt.
    if (!ContractRewardUtility::CollectContractReward(contract, m_Mine->GetSceneObject().Position(),
                                                      ContractRewardCollectionDropMode::EmitDrop,
                                                      ContractRewardCollectionExcessMode::SellExcess))
        return;
    // Taken out before RefreshWindow, whose HideGuide would erase it.
    const std::optional<int> guided = std::exchange(m_GuideAwaitsLine, std::nullopt);
    RefreshWindow();
    OfferFreedLine(guided);
}

void UIMineWindow::OfferFreedLine(std::optional<int> guidedContractItemId)
{
    // The refresh in CollectContract may just have closed the window.
    if (!IsOpen())
        return;
    const auto isFree = [](const CityConnectionInfo& connection) { return IsFree(*connection.m_Route); };
    if (!m_CurrentDestinationNode && std::ranges::any_of(m_CityInfoList, isFree))
        InitializeConnections();
    // Follows the rebuild, so the guide looks at the cards and the line of the new destination.
    if (guidedContractItemId)
        ShowGuideExecuteContract(*guidedContractItemId);
}

void UIMineWindow::SwitchMine(int step)
{
    const auto mines = Filtered(MineManager::Instance()->Mines(),
                                [](const auto& mine) { return mine->State() == MineState::Working; });
    if (mines.empty())
        return;
    // Wraps at both ends. Among three mines, a step of 1 from index 2 gives 3, and 3 % 3 is 0; a
    // step of -1 from index 0 gives -1 and takes the last. A single working mine opens again
    // itself.
    const int next = IndexOf(mines, m_Mine) + step;
    Close();
    WindowsManager::Instance()->OpenWindow("UIMineWindow", next < 0 ? mines.back() : mines[next % CountOf(mines)]);
}

Ref<UIBaseButton> UIMineWindow::DefaultButton() const
{
    return m_ActiveTopPanel->UpgradeButton();
}

bool UIMineWindow::CallEvent(ComponentId componentIdentifier, UIEventId eventIdentifier, int itemId)
{
    switch (componentIdentifier)
    {
    case ComponentId::ButtonExecuteContract:
    {
        // Item id 0 stands for the active card. If no card is found, the call reports false.
        const auto card = itemId == 0 ? m_contractContainer->ActivePanel() : m_contractContainer->FindPanel(itemId);
        return card && TestHook::Send(card->DefaultButton(), eventIdentifier);
    }
    case ComponentId::ButtonUpgrade: return TestHook::Send(DefaultButton(), eventIdentifier);
    case ComponentId::ButtonCreateNewProfile:
        Log::Warning("ButtonCreateNewProfile {0}", itemId);
        for (const Ref<UIContractPanelBig>& card : m_contractContainer->ContractPanels())
        {
            const bool matches = card->ContractItemId() == itemId;
            Log::Warning("UIContractPanelBig {0} {1}", card->ContractItemId(), matches ? "True" : "False");
            if (matches)
                return TestHook::Send(card->TransportButton(), eventIdentifier);
        }
        return false;
    case ComponentId::SelectRoad:
        for (const auto& [route, shield] : m_CityInfoList)
            if (const auto city = shield->Destination.As<CityLogic>(); city && city->CityItemId() == itemId)
            {
                // Acts as a tap on the shield, whatever the event id. The loop must end here,
                // because collecting a haul can rebuild m_CityInfoList.
                OnCityButtonClick(shield);
                return true;
            }
        return false;
    default: return false;
    }
}
