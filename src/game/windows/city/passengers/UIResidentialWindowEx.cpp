/*
 * Drives the passenger window of one residential quarter: it puts a signpost on the map for each
 * route from the home city to another city and shows contract cards for the selected one. OnOpened
 * stores the quarter, then InitializeCityConnections makes the signposts, picks one and has
 * UpdateQuarterInfo build the cards from it. SelectedRoute and Destination both go through
 * m_CurrentCityShield, so Destination may be called only while a signpost is selected. Clicks on
 * signposts, guide messages and test events meet in OnCityButtonClick, which changes the selection
 * and rebuilds the cards. OnClosed undoes what opening did to the camera and the map.
 */
#include "game/windows/city/passengers/UIResidentialWindowEx.h"

#include "base/Ranges.h"
#include "game/city/CityLogic.h"
#include "game/city/CityScreenLogic.h"
#include "game/city/quarters/ContractQuarters.h"
#include "game/common/ids/TextureIds.h"
#include "game/economy/ItemManager.h"
#include "game/economy/Tools.h"
#include "game/economy/ToolsRules.h"
#include "game/economy/items/ContractItem.h"
#include "game/fleet/contracts/ContractManager.h"
#include "game/fleet/contracts/ContractRewardUtility.h"
#include "game/gui/GUIManager.h"
#include "game/gui/UiUtility.h"
#include "game/gui/dialogs/UIInfoWindowContext.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/windows/WindowKit.h"
#include "game/hud/UIHighlightPointer.h"
#include "game/presentation/camera/MapCameraController.h"
#include "game/presentation/map/routes/RouteView.h"
#include "game/presentation/sound/SoundManager.h"
#include "game/quests/guide/ActionQueue.h"
#include "game/quests/guide/GuideAnswers.h"
#include "game/quests/guide/HighlightContractInWindowData.h"
#include "game/windows/city/passengers/UIResidentialWindow.h"
#include "game/windows/contracts/cards/UIContractContainer.h"
#include "game/windows/contracts/cards/UIContractPanelBig.h"
#include "game/windows/contracts/mine/UICityShield.h"
#include "game/world/routes/RouteLogic.h"
#include "toolkit/widgets/UISprite.h"

namespace
{
constexpr float kCityZoom = 0.75f;

Ref<Contract> ContractOn(const RouteLogic& route)
{
    return ContractManager::Instance()->GetContract(route.Id());
}

/// The other end of a route, if that is a city.
Ref<CityLogic> OtherCity(const RouteLogic& route, const CityLogic& home)
{
    // Node addresses are compared, so home has to be one of the two ends; if it were neither, the
    // head would come back. The cast gives null when the far end is another kind of node.
    const Ref<IRouteNode> other = route.HeadNode() == &home ? route.TailNode() : route.HeadNode();
    return other.As<CityLogic>();
}

// Houses that are not working are neither free nor occupied to the searches below, so a
// destination can have houses and still yield nothing from either search.
bool IsFree(const BaseQuarterLogic& houses)
{
    return houses.IsWorking() && !houses.ActiveContract();
}

// The contract is tested apart from occupancy: one that waits to be collected still rules the
// route out, whatever Occupied says.
bool IsOpenRoute(const RouteLogic& route)
{
    return route.State() == RouteState::Working && !route.Occupied() && !ContractOn(route);
}
} // namespace

void UIResidentialWindowEx::Describe(Fields<UIResidentialWindowEx>& fields)
{
    // The strings are the names that fields and messages are bound by, so renaming a member in C++
    // must leave its string alone. The window can do without the label; the other fields are
    // required.
    fields.Required("m_closeButton", &UIResidentialWindowEx::m_closeButton);
    fields.Required("m_upgradeButton", &UIResidentialWindowEx::m_upgradeButton);
    fields.Optional("m_windowLabel", &UIResidentialWindowEx::m_windowLabel);
    fields.Required("m_iconResourceType", &UIResidentialWindowEx::m_iconResourceType);
    fields.Required("m_contractContainer", &UIResidentialWindowEx::m_contractContainer);
    fields.Required("m_ShieldTemplate", &UIResidentialWindowEx::m_ShieldTemplate);
    fields.Message("SelectRoute", &UIResidentialWindowEx::SelectRoute);
    fields.Message("SelectRouteByType", &UIResidentialWindowEx::SelectRouteByType);
    fields.Message("ShowContractGuide", &UIResidentialWindowEx::ShowContractGuide);
    fields.Message("ShowUpgradeGuidePointerIDs", &UIResidentialWindowEx::ShowUpgradeGuidePointerIDs);
    fields.Message("ShowUpgradeGuidePointer", &UIResidentialWindowEx::ShowUpgradeGuidePointer);
}
REGISTER_CLASS(UIResidentialWindowEx);

void UIResidentialWindowEx::OnOpened(const Any& context)
{
    // A context that is not a residential quarter leaves m_Quarter null and closes the window at
    // once. Everything below dereferences the quarter, Home() included, and OnClosed makes the
    // same null test because none of this has then been set up.
    m_Quarter = context.As<ResidentialQuarterLogic>();
    if (!m_Quarter)
        return Close();
    MapCameraController::Current()->StartFocusing(Home().GetSceneObject(), {}, kCityZoom,
                                                  std::numeric_limits<float>::max(), true, false);
    m_iconResourceType->SetTextureId(TextureIds::kPassengers);
    GUIManager::Instance()->ForceHideMapShield(true);
    InitializeCityConnections();
    // The signposts have to exist first, so this follows InitializeCityConnections. It covers
    // contracts that are already there on opening; one started from this window gets its listener
    // in Depart.
    for (const auto& shield : m_CityShields)
        if (const Ref<Contract> contract = ContractOn(*shield->Route()))
            Listen(this, contract->OnComplete, &UIResidentialWindowEx::CollectContract);

    Listen(this, m_contractContainer->OnStartButtonClicked, &UIResidentialWindowEx::OnStartButtonClicked);
    Listen(this, m_contractContainer->OnTransportButtonClicked, &UIResidentialWindowEx::OnTransportButtonClicked);
    OnTap(this, m_upgradeButton, &UIResidentialWindowEx::OnUpgradeButton);
    CancelGuideAndCloseOnTap(this, m_closeButton);
}

void UIResidentialWindowEx::OnFocused()
{
    // The first focus is skipped because OnOpened has just built the same content. Later ones mean
    // a return from another window, where a route, the quarter or a contract may have changed.
    if (!IsFirstFocusOfItsOpening())
    {
        for (const auto& shield : m_CityShields)
            shield->Refresh();
        UpdateQuarterInfo(false);
        m_contractContainer->Refresh();
    }
    // The window is of use only for working houses, so it closes if they stopped working while
    // another window was in front, for example because an upgrade was begun there.
    if (!m_Quarter->IsWorking())
        Close();
}

void UIResidentialWindowEx::OnSized()
{
    // The panel has no field of its own and is reached as the parent of the upgrade button, so
    // moving that button elsewhere in the layout changes what is lowered here.
    SceneObject& panel = *m_upgradeButton->GetSceneObject().Parent();
    SceneObject& close = m_closeButton->GetSceneObject();
    const float drop = DepthUnderTheTopHud({&panel, &close});
    for (SceneObject* part : {&panel, &close})
        part->SetXY(Vec2(part->Position()) - Vec2(0, drop));
    // The signposts on the map keep clear of the panel.
    m_ShieldTemplate->LowerTopLimit(drop);
    // Template and live signposts are both lowered: InitializeCityConnections destroys the live
    // ones and makes new ones from the template.
    for (const Ref<UICityShield>& shield : m_CityShields)
        shield->LowerTopLimit(drop);
}

void UIResidentialWindowEx::OnClosed()
{
    if (!m_Quarter)
        return;
    // After a start the camera goes on with the transport; its hold on the city has no end of its own.
    const Ref<MapCameraController> camera = MapCameraController::Current();
    // The camera is left alone only if a start was made here, the quarter's route carries a
    // contract and the camera is no longer on the home city. A start whose transport had no view
    // to follow leaves the camera on the city, so the hold is still released.
    const Ref<RouteLogic> started = m_Quarter->Route();
    if (!m_HasDeparted || !started || !ContractOn(*started) || camera->IsFollowing(Home().GetSceneObject()))
        camera->FinishFocusing();
    GUIManager::Instance()->ForceHideMapShield(false);
    for (const auto& shield : m_CityShields)
        if (const Ref<RouteView> view = RouteView::Of(*shield->Route()))
            view->SetDisplayMode(RouteDisplayMode::Normal);
    m_GuideMode = GuideMode::None;
    if (const auto pointers = GUIManager::Instance()->m_Pointer)
        pointers->HidePointer(Ref<UIBaseWindow>(this));
}

void UIResidentialWindowEx::PlaySoundOnOpen()
{
    SoundManager::Instance()->PlaySound("sfx_010");
}

CityLogic& UIResidentialWindowEx::Home() const
{
    return *m_Quarter->GetCityScreenLogic()->GetCityLogic();
}

CityScreenLogic& UIResidentialWindowEx::Destination() const
{
    return *m_CurrentCityShield->Destination.As<CityLogic>()->GetCityScreenLogic();
}

Ref<RouteLogic> UIResidentialWindowEx::SelectedRoute() const
{
    return m_CurrentCityShield ? m_CurrentCityShield->Route() : nullptr;
}

Ref<BaseQuarterLogic> UIResidentialWindowEx::GetOppositeFreeQuarter(int minLevel) const
{
    // Taking the lowest that will do keeps higher houses for harder contracts. With idle houses of
    // levels 1, 4 and 2 and a minLevel of 2, level 1 is passed over, 4 is taken, and 2 then
    // replaces it. On a tie the first one stays.
    Ref<BaseQuarterLogic> lowest;
    for (const auto& houses : Destination().GetQuartersByType(QuarterType::Residential))
        if (IsFree(*houses) && houses->Level() >= minLevel && (!lowest || houses->Level() < lowest->Level()))
            lowest = houses;
    return lowest;
}

UIResidentialWindowEx::Quarters UIResidentialWindowEx::GetOppositeOccupiedQuarters(int minLevel) const
{
    Quarters occupied = Filtered(Destination().GetQuartersByType(QuarterType::Residential), [&](const auto& houses) {
        return houses->IsWorking() && houses->ActiveContract() && houses->Level() >= minLevel;
    });
    // The sort is stable, so houses of equal level keep the order in which the city lists them.
    std::ranges::stable_sort(occupied, {}, &BaseQuarterLogic::Level);
    return occupied;
}

Ref<BaseQuarterLogic> UIResidentialWindowEx::GetBestOppositeFreeQuarter() const
{
    Ref<BaseQuarterLogic> best;
    for (const auto& houses : Destination().GetQuartersByType(QuarterType::Residential))
        if (IsFree(*houses) && (!best || houses->Level() > best->Level()))
            best = houses;
    return best;
}

void UIResidentialWindowEx::InitializeCityConnections()
{
    // Old signposts are destroyed before the list is cleared, since the list is what leads to
    // them; this makes the method fit to be called again on an open window.
    for (const auto& shield : m_CityShields)
        shield->DestroyObject();
    m_CityShields.clear();
    // Both ends are tested because AddCityShield and Destination use the far end as a city without
    // a null check. A route from the city to some other kind of node gets no signpost.
    for (const Ref<RouteLogic>& route : Home().Routes())
        if (route->HeadNode().As<CityLogic>() && route->TailNode().As<CityLogic>())
            AddCityShield(route);
    m_CurrentCityShield = GetSelectableCityShield();
    for (const auto& shield : m_CityShields)
        shield->SetOn(shield == m_CurrentCityShield);
    // An open route has no contract, so this concerns the fallback in GetSelectableCityShield, the
    // first signpost whatever its state. Collecting comes before UpdateQuarterInfo so that the
    // cards are made from the state after the contract is completed.
    if (const Ref<RouteLogic> route = SelectedRoute())
        if (const Ref<Contract> contract = ContractOn(*route);
            contract && contract->State() == ContractState::WaitingForClose)
            CollectContract(contract);
    UpdateQuarterInfo(true);
}

void UIResidentialWindowEx::AddCityShield(Ref<RouteLogic> route)
{
    using enum UICityShield::ArrowDirection;
    const Ref<CityLogic> other = OtherCity(*route, Home());
    const Ref<UICityShield> shield = Instantiate(m_ShieldTemplate, GetSceneObject());
    shield->SetActive(true);
    shield->Departure = Ref<CityLogic>(&Home());
    shield->Destination = other;
    // The arrow follows the cities' x positions on the map: with home at 10 and the other city at
    // 4 it points left. Equal positions count as right.
    const bool pointsRight = Home().GetSceneObject().Position().x <= other->GetSceneObject().Position().x;
    // Route levels are stored from zero and shown from one, so a route of level 0 reads as level
    // 1.
    shield->Initialize(pointsRight ? Right : Left,
                       LocMan::GetStrFormat("route_arrow_level_text", route->Level() + 1, other->ItemData()->Name()),
                       route);
    // The signpost belongs to the window but stands for a place on the map, so it is given both
    // the window's camera and the map's.
    shield->WindowCamera = WindowCamera();
    shield->GameCamera = MapCameraController::Current()->CameraComponent();
    Listen(this, shield->OnCityButtonClicked, &UIResidentialWindowEx::OnCityButtonClick);
    Listen(this, shield->OnRoadButtonClicked, &UIResidentialWindowEx::OnRoadButtonClick);
    m_CityShields.push_back(shield);
}

Ref<UICityShield> UIResidentialWindowEx::GetSelectableCityShield() const
{
    // Candidates fall into three ranks: an open route to a city with idle houses, an open route
    // without them, then simply the first signpost. Null is returned only when there are no
    // signposts.
    Ref<UICityShield> best, open;
    int bestLevel = 0;
    for (const auto& shield : m_CityShields)
    {
        if (!IsOpenRoute(*shield->Route()))
            continue;
        if (!open)
            open = shield;
        const Ref<CityLogic> city = shield->Destination.As<CityLogic>();
        Ref<BaseQuarterLogic> houses;
        for (const auto& candidate : city->GetCityScreenLogic()->GetQuartersByType(QuarterType::Residential))
            if (IsFree(*candidate) && (!houses || candidate->Level() > houses->Level()))
                houses = candidate;
        // Each city is judged by its highest idle houses, and a later city must be strictly
        // better. If three open routes lead to cities whose best are 2, 4 and 4, the second is
        // chosen.
        if (houses && (!best || houses->Level() > bestLevel))
        {
            best = shield;
            bestLevel = houses->Level();
        }
    }
    if (best)
        return best;
    if (open)
        return open;
    return m_CityShields.empty() ? nullptr : m_CityShields.front();
}

std::vector<const ContractItem*> UIResidentialWindowEx::GetContractsData() const
{
    const Ref<RouteLogic> route = SelectedRoute();
    if (!route)
        return {};
    // The quarter's own contract list is narrowed to the route's kind of transport, so selecting
    // another signpost can change which cards appear. The stable sort puts low levels first, an
    // order that ShowTransportWindow relies on when it fills its short list.
    auto items = Filtered(ItemManager::Instance()->GetItems<ContractItem>(m_Quarter->Item()->m_contracts),
                          [&](const ContractItem* item) { return item->m_transportType == route->GetTransportType(); });
    std::ranges::stable_sort(items, {}, &ContractItem::m_itemLevel);
    return items;
}

UIContractPanelItemData UIResidentialWindowEx::MakeCardData(const ContractItem& item) const
{
    const Ref<RouteLogic> route = SelectedRoute();
    const CityScreenLogic& destination = Destination();
    // The card gets a newly made contract that describes the offer; it is not the one
    // ContractManager may hold for the route.
    UIContractPanelItemData data{Make<Contract>(ContractData(route, item, destination.CityItemId(), m_Quarter.Get()))};
    const int level = item.m_itemLevel;
    const std::string elsewhere = LocMan::GetStrFormat("quarter_req_opposite", destination.Item()->Name());
    // The order of the tests decides which obstacle the player is told about. The route comes
    // first, as no upgrade helps while it is unusable, then the player's own houses, then the
    // destination's. A card that meets none of them keeps its default state.
    if (route->State() != RouteState::Working)
    {
        data.DisabledText = LocMan::GetStrFormat("quarter_not_connected", level);
        data.IsStartButtonEnabled = false;
    }
    else if (route->Occupied())
    {
        data.DisabledText = LocMan::GetStrFormat("pass_road_occupied", level);
        data.IsStartButtonEnabled = false;
    }
    else if (m_Quarter->Level() < level)
    {
        data.DisabledText = LocMan::GetStrFormat("quarter_req_level", level);
        data.Upgrade = true;
    }
    else if (GetOppositeFreeQuarter(level))
        ;
    else if (!GetOppositeOccupiedQuarters(1).empty())
    {
        // Asking for level 1 and up finds working houses with a contract whatever their level, so
        // the player can be shown them even if they are too small for this contract.
        data.DisabledText = elsewhere;
        data.Show = true;
    }
    else
    {
        // Nothing is occupied at the far end here, so either idle houses are too small or there
        // are none that work. For a level 3 contract, idle houses of level 2 give Upgrade; with
        // none found the card offers Build.
        data.DisabledText = elsewhere;
        (GetOppositeFreeQuarter(1) ? data.Upgrade : data.Build) = true;
    }
    return data;
}

void UIResidentialWindowEx::UpdateQuarterInfo(bool reInitContracts)
{
    // Cards need a destination, so without a selected signpost they are left as they are. The list
    // is kept in a member because ShowTransportWindow picks its contracts from it later.
    if (reInitContracts && m_CurrentCityShield)
    {
        m_contractPanelsItemData =
            Mapped(GetContractsData(), [this](const ContractItem* item) { return MakeCardData(*item); });
        m_contractContainer->Initialize(m_contractPanelsItemData);
    }
    ShowText(m_windowLabel, Format("{0} ({1})", m_Quarter->Item()->Name(), m_Quarter->Level()));
    if (const auto face = m_upgradeButton->GetComponentInChildren<UISprite>())
        face->SetSpriteName(m_Quarter->HasUpgrade() ? "upgrade" : "upgrade_unactive");
}

void UIResidentialWindowEx::OnCityButtonClick(Ref<UICityShield> shield)
{
    // A route with a contract is never selected by a click: a running one opens the window for
    // speeding it up, one waiting for its close is collected, and in other states nothing happens.
    if (const Ref<Contract> contract = ContractOn(*shield->Route()))
    {
        if (contract->State() == ContractState::Executing)
            WindowsManager::Instance()->OpenWindow("UIRapidContractWindow", contract);
        else if (contract->State() == ContractState::WaitingForClose)
            CollectContract(contract);
        return;
    }
    m_CurrentCityShield = shield;
    for (const auto& each : m_CityShields)
        each->SetOn(each == shield);
    UpdateQuarterInfo(true);
}

void UIResidentialWindowEx::OnRoadButtonClick(Ref<UICityShield> shield)
{
    WindowsManager& windows = *WindowsManager::Instance();
    const Ref<RouteLogic> route = shield->Route();
    if (route->IsUnderConstruction())
        return windows.OpenWindow("UIRapidWindow", route);
    // Of the routes not under construction, only those waiting to be built react to the click; for
    // a working road it does nothing.
    if (route->State() != RouteState::WaitingForBuilding)
        return;
    // The result converts to true when building may start. It stays in scope in the else branch,
    // where its message and remedy are used.
    if (const CheckResult check = route->CheckStartBuilding())
        return windows.OpenWindow("UIRouteBuildWindow", route);
    else
    {
        UIInfoWindowContext info{.m_Message = check.m_Message};
        if (!check.m_FixActionMessage.empty())
        {
            info.m_ButtonText = check.m_FixActionMessage;
            // The window is captured as a reference and tested, because the player may press the
            // button after this window has gone. It closes before the remedy runs, so that the
            // remedy does not start behind it.
            info.m_ButtonAction = [window = Ref<UIBaseWindow>(this), fix = check.m_FixAction] {
                if (window)
                    window->Close();
                Invoke(fix);
            };
        }
        windows.OpenWindow("UIInfoWindow", std::move(info));
    }
}

void UIResidentialWindowEx::OnUpgradeButton()
{
    // An upgrade in progress leads to speeding it up; otherwise the offer is shared with
    // UIResidentialWindow, so both windows name the same obstacles.
    if (m_Quarter->State() == QuarterState::Upgrading)
        return WindowsManager::Instance()->OpenWindow("UIRapidWindow", m_Quarter, true);
    UIResidentialWindow::OfferUpgrade(*m_Quarter);
}

void UIResidentialWindowEx::CollectContract(Ref<Contract> contract)
{
    // The contract is completed first and its reward handed out after. The drop appears at the
    // home city, even for a contract that was clicked on a signpost elsewhere, and what does not
    // fit in storage is sold.
    contract->Complete();
    ContractRewardUtility::CollectContractReward(contract, Home().GetSceneObject().Position(),
                                                 ContractRewardCollectionDropMode::EmitDrop,
                                                 ContractRewardCollectionExcessMode::SellExcess);
}

void UIResidentialWindowEx::SelectIfWorking(Ref<UICityShield> shield)
{
    // A search that finds nothing passes null, which is ignored. Going through OnCityButtonClick
    // means that a route with a contract opens or collects it here too, instead of being selected.
    if (shield && shield->Route()->State() == RouteState::Working)
        OnCityButtonClick(shield);
}

void UIResidentialWindowEx::SelectRoute(int routeId)
{
    SelectIfWorking(FindFirst(m_CityShields, [&](const auto& shield) { return shield->Route()->Id() == routeId; }));
}

void UIResidentialWindowEx::SelectRouteByType(int routeType)
{
    // The guide sends the transport type as a plain number, hence the cast. Occupied routes are
    // passed over so that the guide lands on one that can take a contract.
    SelectIfWorking(FindFirst(m_CityShields, [&](const auto& shield) {
        return static_cast<int>(shield->Route()->GetTransportType()) == routeType && !shield->Route()->Occupied();
    }));
}

void UIResidentialWindowEx::ShowContractGuide(const Any& highlightData)
{
    const auto* data = highlightData.As<HighlightContractInWindowData>();
    const CityScreenLogic& city = *m_Quarter->GetCityScreenLogic();
    // An empty list of cities means any city; otherwise the home city has to be in it.
    if (data && (data->m_CityIds.empty() || Contains(data->m_CityIds, city.CityItemId())))
    {
        const auto& offered = m_Quarter->Item()->m_contracts;
        // The guide may name contracts that these houses do not offer, so the list is cut to the
        // shared ones first. If it names 5, 6 and 7 and the quarter offers 6 and 9, only 6 is left
        // to choose from.
        const auto wanted = Filtered(data->m_ContractItemIds, [&](int id) { return Contains(offered, id); });
        if (const BaseItem* chosen =
                wanted.empty() ? nullptr
                               : Tools::SelectContractIdByFromContractsIdList(wanted, m_Quarter->Level(),
                                                                              data->m_HighlightHighestLevelContract))
            return ShowGuideExecuteContract(chosen->m_itemId);
    }
    // Reached when the data is of another type, the city is wrong or no contract could be chosen.
    // The queue is cancelled because its step cannot be carried out in this window.
    ActionQueue::CancelActionQueue();
}

void UIResidentialWindowEx::ShowGuideExecuteContract(int contractItemId)
{
    // A guide that is already running is not restarted, and a contract without a card for the
    // selected route is ignored. OnClosed sets the mode back to None, which allows the next one.
    if (m_GuideMode != GuideMode::None || !m_contractContainer->FindPanel(contractItemId))
        return;
    m_GuideMode = GuideMode::ExecuteContract;
    m_contractContainer->MoveToContractItem(contractItemId, true);
}

void UIResidentialWindowEx::ShowUpgradeGuidePointerIDs(const std::vector<int>& quarterIds)
{
    if (!Contains(quarterIds, m_Quarter->ID()))
        return ActionQueue::CancelActionQueue();
    ShowUpgradeGuidePointer();
}

void UIResidentialWindowEx::ShowUpgradeGuidePointer()
{
    Guide::ShowPointer(*this, m_upgradeButton);
}

bool UIResidentialWindowEx::CallEvent(ComponentId id, UIEventId event, int itemId)
{
    switch (id)
    {
    case ComponentId::SelectRoad:
        // The meaning of itemId depends on the component: here it is the item id of the
        // destination city, below it is that of a contract. The result tells the caller whether a
        // target was found.
        if (const auto shield = FindFirst(m_CityShields, [&](const auto& each) {
                return each->Destination.template As<CityLogic>()->CityItemId() == itemId;
            }))
        {
            OnCityButtonClick(shield);
            return true;
        }
        return false;
    case ComponentId::ButtonCreateNewProfile:
        if (const auto card = m_contractContainer->FindPanel(itemId))
            return TestHook::Send(card->TransportButton(), event);
        return false;
    case ComponentId::ButtonExecuteContract:
        // Zero stands for the card that is active at the moment, so a script can start a contract
        // without knowing its id.
        if (const auto card = itemId == 0 ? m_contractContainer->ActivePanel() : m_contractContainer->FindPanel(itemId))
            return TestHook::Send(card->DefaultButton(), event);
        return false;
    default: return false;
    }
}
