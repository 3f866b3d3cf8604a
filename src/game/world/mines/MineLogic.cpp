/*
 * Runs a mine site as a state machine. A site goes from Locked through WaitingForBuilding and
 * Building to a wait for a working route and for administrators, then to Working, with Upgrading
 * as a detour. Once its resource is used up it turns to Decaying, from where Recover() leads back
 * to Working and Sell() to Locked. Tick() ends the timed states, while routes push the others on
 * through the listeners set in FollowRoutes(). Initialize() has to come before Restore(), which
 * needs the levels and the group.
 */
#include "game/world/mines/MineLogic.h"

#include "engine/scene/Fields.h"
#include "game/content/GlobalParameters.h"
#include "game/content/LocMan.h"
#include "game/core/GameManager.h"
#include "game/core/time/LogicTimeManager.h"
#include "game/economy/RapidFinish.h"
#include "game/economy/Spend.h"
#include "game/economy/Tools.h"
#include "game/economy/items/ContractItem.h"
#include "game/economy/items/MapItems.h"
#include "game/economy/items/ResourceItem.h"
#include "game/fleet/contracts/Contract.h"
#include "game/fleet/contracts/ContractManager.h"
#include "game/gui/messages/MessageManager.h"
#include "game/gui/messages/PushMessage.h"
#include "game/presentation/sound/SoundManager.h"
#include "game/services/statistics/StatisticsManager.h"
#include "game/world/Construction.h"
#include "game/world/mines/MineGroupLogic.h"
#include "game/world/mines/MineManager.h"
#include "game/world/routes/RouteLogic.h"
#include "game/world/routes/RouteManager.h"
#include "game/world/zones/GlobalMapZone.h"
#include "game/world/zones/GlobalMapZoneManager.h"

REGISTER_CLASS(MineLogic);

namespace
{
constexpr auto kContext = GameTransactionContextType::mine;
constexpr std::string_view kFinishedSound = "sfx_012";
} // namespace

void MineLogic::Initialize(const MineProfile& profile)
{
    MapObjectLogic::Initialize(profile);
    m_GroupId = profile.m_GroupId;
    m_Levels = UpgradeChain<MineItem>(profile.m_BaseItemId);
    // RegisterMine() files the mine under GroupId(), so the group has to be set by now.
    MineManager::Instance()->RegisterMine(this);
    RouteManager::Instance()->RegisterNode(this);
    InitializeStorage(m_Levels.Base());
}

const std::string& MineLogic::NameLocalizationKey() const
{
    return ItemData()->m_itemNameKey;
}

std::string MineLogic::Name() const
{
    return ItemData()->Name();
}

int MineLogic::TileId() const
{
    return Profile().m_TileId;
}

bool MineLogic::IsStaffed() const
{
    // The comparison covers Working, Upgrading and Decaying. UpgradingCompleted is 4, below
    // Working at 7, and has to be named separately.
    return m_State >= MineState::Working || m_State == MineState::UpgradingCompleted;
}

void MineLogic::SetState(MineState state)
{
    // The new state is stored before the event, so listeners already read it from State(). Setting
    // the same state again raises nothing. Listeners may change the state again before this call
    // returns, as the group does when its active mine becomes Locked.
    if (std::exchange(m_State, state) != state)
        OnStateChange(this, state);
}

void MineLogic::SetOpened(bool opened)
{
    if (std::exchange(m_Opened, opened) != opened)
        OnAvailabilityChange(this);
}

bool MineLogic::AreOtherMinesLocked() const
{
    // The mine skips itself, so this can be asked in any state. The group exists from the moment
    // the mine has been registered.
    return std::ranges::all_of(MineManager::Instance()->GetMineGroup(m_GroupId)->Mines(),
                               [&](const auto& mine) { return mine == this || mine->State() == MineState::Locked; });
}

bool MineLogic::CanUnlock() const
{
    return m_State == MineState::Locked && AreOtherMinesLocked();
}

void MineLogic::Unlock()
{
    if (!CanUnlock())
        return;
    // A site sold at a higher level starts over from the first one. The level is reset before the
    // state changes, so listeners see the item that is to be built.
    m_Levels.SetLevel(0);
    SetState(MineState::WaitingForBuilding);
    for (const auto& route : Routes())
        route->FinishDecaying();
}

void MineLogic::PrebuildMine(int upgradeLevel)
{
    // Goes straight to Working without price, timer, route or administrators, and without raising
    // OnBuildingComplete or OnStartWorking.
    m_ConsumedResource = 0;
    m_Levels.SetLevel(upgradeLevel);
    SetState(MineState::Working);
    SetupInitialStorage(m_Levels.Base());
}

void MineLogic::PrebuildRoutes()
{
    // Takes the routes that end here and whose head is built. If the head is a mine, it must have
    // its own state first, which is why MineManager calls this in a second pass.
    for (const auto& route : IncomingRoutes())
        if (route->HeadNode()->IsBuilt())
            route->ForceWorkingState();
}

Pay MineLogic::GetStartBuildingPrice() const
{
    return ItemData()->GetPrice();
}

bool MineLogic::CanStartBuilding() const
{
    return m_State == MineState::WaitingForBuilding && AreOtherMinesLocked() &&
           Tools::CanWithdraw(GetStartBuildingPrice());
}

bool MineLogic::CheckStartBuilding(Action continueAction)
{
    const bool isWaiting = m_State == MineState::WaitingForBuilding;
    // An unsold neighbour is reported before the price is looked at, since no payment could help
    // there.
    if (isWaiting && !AreOtherMinesLocked())
    {
        Construction::Refuse("require_sell_mine");
        return false;
    }
    return Construction::Check(isWaiting, GetStartBuildingPrice(), Construction::BuildPurpose(ItemData()),
                               std::move(continueAction));
}

void MineLogic::StartBuilding()
{
    if (!CanStartBuilding())
        return;
    // A newly built mine is full, whatever the site had used up before its sale.
    m_ConsumedResource = 0;
    StartTimer(MineState::Building, *ItemData());
}

void MineLogic::StartTimer(MineState state, const MineItem& item)
{
    // The item is the one being paid for: the current level when building, the next one when
    // upgrading. Spend() still gets the current level as its context item, because the level does
    // not advance until the upgrade ends.
    const Pay price = item.GetPrice();
    StatisticsManager::Instance()->ReportMineBuildUpgradeStart(item.m_itemId, m_GroupId, price,
                                                               Tools::Spend(price, kContext, ItemData()->m_itemId));
    // Set before the state, because Building or Upgrading with no time left already counts as
    // complete.
    m_RemainingTime = Construction::DurationOf(item);
    SetState(state);
    OnUpdateTimer(this, m_RemainingTime);
    SoundManager::Instance()->PlaySound(Construction::kStartSound);
}

Pay MineLogic::GetRapidCompleteBuildingPrice() const
{
    return Construction::RapidPriceOf(ItemData(), m_RemainingTime);
}

bool MineLogic::CanRapidCompleteBuilding() const
{
    return m_State == MineState::Building && Tools::CanWithdraw(RapidPrice());
}

RapidFinish MineLogic::RapidFinishIn(MineState timed) const
{
    const int itemId = ItemData()->m_itemId;
    // Nothing is due unless the mine is in the timed state asked for, so a late click after the
    // timer has run out finds nothing to finish. RapidPrice() follows the actual state and is
    // empty outside the two timed ones.
    return {.due = m_State == timed,
            .price = RapidPrice(),
            .purpose = Construction::RapidPurpose(ItemData(), timed == MineState::Upgrading),
            .context = kContext,
            .contextItemId = itemId,
            .report = [itemId, group = m_GroupId](const Pay& price, int boughtGold) {
                StatisticsManager::Instance()->ReportMineBuildUpgradeAccelerate(itemId, group, price, boughtGold);
            }};
}

bool MineLogic::CheckRapid(MineState timedState)
{
    // Rapid() is handed over as the action to continue with. It checks the state and the price
    // again, so it can be run later.
    return Construction::CheckRapid(RapidFinishIn(timedState), Bind(this, &MineLogic::Rapid));
}

void MineLogic::RapidCompleteBuilding()
{
    if (RapidFinishIn(MineState::Building).Take())
        FinishBuilding();
}

void MineLogic::FinishBuilding()
{
    // This state lasts for the two events that follow and is then replaced by one of the two
    // waits.
    SetState(MineState::BuildingCompleted);
    OnBuildingComplete(this);
    // One working route is enough to go on. Without one the mine stays in WaitForBuildRoute until
    // the listener from FollowRoutes() sees a route start working.
    if (FindBy(Routes(), &RouteLogic::State, RouteState::Working))
        StartWaitingForAdministrator();
    else
        SetState(MineState::WaitForBuildRoute);
}

int MineLogic::GetAcceptableAdministratorItemId() const
{
    const auto* resource = FindItem<ResourceItem>(ItemData()->m_resourceItemId);
    // 0 stands for a resource that was not found or has no administrator, and the required count
    // is then 0 too.
    return resource ? resource->m_AdministartorItemid : 0;
}

int MineLogic::GetRequiredAdministratorsCount() const
{
    if (!GameManager::IsOnMainMap() || GetAcceptableAdministratorItemId() == 0)
        return 0;
    // The mine passes itself as the exception, because the count adds one for it.
    return MineManager::Instance()->EvaluateRequiredMineAdministratorsNumber(
        FindItem<ResourceItem>(ItemData()->m_resourceItemId), this);
}

void MineLogic::StartWaitingForAdministrator()
{
    // The state is set first, since FinishWaitingForAdministrator() does nothing in any other.
    // When no administrator is required, the mine passes through this wait at once.
    SetState(MineState::WaitAdministrator);
    if (GetRequiredAdministratorsCount() < 1)
        FinishWaitingForAdministrator();
}

void MineLogic::FinishWaitingForAdministrator()
{
    if (m_State != MineState::WaitAdministrator)
        return;
    SetState(MineState::Working);
    // The storage is set up here and in PrebuildMine(), but not after an upgrade.
    SetupInitialStorage(m_Levels.Base());
    AnnounceWorking();
}

void MineLogic::AnnounceWorking()
{
    OnStartWorking(this);
    SoundManager::Instance()->PlaySound(kFinishedSound);
}

Pay MineLogic::GetStartUpgradingPrice() const
{
    return Construction::PriceOf(NextItemData());
}

bool MineLogic::CanStartUpgrading() const
{
    // At the top level there is no next item, and the test for it must stay ahead of
    // CheckUnlock().
    return m_State == MineState::Working && NextItemData() && NextItemData()->CheckUnlock() &&
           Tools::CanWithdraw(GetStartUpgradingPrice());
}

void MineLogic::StartUpgrading()
{
    if (CanStartUpgrading())
        StartTimer(MineState::Upgrading, *NextItemData());
}

Pay MineLogic::GetRapidCompleteUpgradingPrice() const
{
    return Construction::RapidPriceOf(NextItemData(), m_RemainingTime);
}

bool MineLogic::CanRapidCompleteUpgrading() const
{
    return m_State == MineState::Upgrading && Tools::CanWithdraw(RapidPrice());
}

void MineLogic::RapidCompleteUpgrading()
{
    if (!CanRapidCompleteUpgrading())
        return;
    // The window is told to close before the payment is taken. The test above leaves it alone when
    // the upgrade is not running or cannot be paid for.
    OnCloseRapidWindow();
    if (RapidFinishIn(MineState::Upgrading).Take())
        FinishUpgrading();
}

void MineLogic::FinishUpgrading()
{
    // The level advances before the events, so listeners see the new item. What has been consumed
    // is kept: with 40 used, a capacity growing from 100 to 150 raises the remainder from 60 to
    // 110.
    m_Levels.Advance();
    SetState(MineState::UpgradingCompleted);
    OnUpgradingComplete(this);
    SetState(MineState::Working);
    AnnounceWorking();
}

int MineLogic::ResourceCapacity() const
{
    return ItemData()->m_capacity;
}

int MineLogic::RemainingResource() const
{
    return Clamp(ResourceCapacity() - m_ConsumedResource, 0, ResourceCapacity());
}

bool MineLogic::IsEmpty() const
{
    // A capacity of 0 also leaves a remainder of 0, so it is excluded here; otherwise a mine that
    // never runs out would count as empty.
    return ResourceCapacity() > 0 && RemainingResource() == 0;
}

void MineLogic::ConsumeResource(int amount)
{
    if (m_State != MineState::Working || RemainingResource() < 1)
        return;
    // No more than the remainder is taken: with 30 left, a request for 50 uses 30. A negative
    // amount counts as 0.
    m_ConsumedResource += Clamp(amount, 0, RemainingResource());
    // Comes before the event, so listeners find the mine already Decaying if this was the last of
    // it and no transport is under way.
    StartDecaying();
    OnResourceChange(this);
}

void MineLogic::Recover(int resource)
{
    // Buying back more than was used just fills the mine. With 100 of 100 used, 30 bought back
    // leave 70 used, and a decaying mine works again.
    m_ConsumedResource = std::max(0, m_ConsumedResource - resource);
    if (m_State == MineState::Decaying && RemainingResource() > 0)
    {
        SetState(MineState::Working);
        for (const auto& route : Routes())
            route->Recover();
    }
    OnResourceChange(this);
}

bool MineLogic::CanStartDecaying() const
{
    // An empty mine stays Working while a working route is occupied. The routes' OccupiedChanged
    // event asks again later.
    return m_State == MineState::Working && IsEmpty() && AreAllRoutesFree();
}

void MineLogic::StartDecaying()
{
    if (!CanStartDecaying())
        return;
    // Routes that merely start here are left alone.
    for (const auto& route : IncomingRoutes())
        route->StartDecaying();
    SetState(MineState::Decaying);
}

Pay MineLogic::GetSellPrice() const
{
    const float factor = GlobalParameters::Current().GetFloat(GlobalParameters::Type::MineSellFactor, 0.5f);
    // Based on the game money price of the current level alone and rounded up: a price of 101 at a
    // factor of 0.5 gives 51.
    return {.m_GameMoney = CeilToInt(factor * static_cast<float>(ItemData()->m_priceGame))};
}

void MineLogic::Sell()
{
    if (!CanSell())
        return;
    // The price depends on the current level, so it is paid before the state changes. Locking the
    // mine makes its group choose the next site, and in a group of one that is this mine again,
    // reset to its first level.
    Tools::Deposit(GetSellPrice(), kContext, ItemData()->m_itemId, true);
    SetState(MineState::Locked);
    Storage().Clear();
}

std::vector<Ref<RouteLogic>> MineLogic::IncomingRoutes() const
{
    return Filtered(Routes(), [&](const auto& route) { return route->TailNode() == this; });
}

bool MineLogic::AreAllRoutesFree() const
{
    // A mine without routes counts as free, and so does one whose occupied routes are not in the
    // Working state.
    return std::ranges::none_of(
        Routes(), [](const auto& route) { return route->State() == RouteState::Working && route->Occupied(); });
}

bool MineLogic::IsGroundMine() const
{
    // Looks at all its routes, not just the incoming ones, and is true when there are none.
    return std::ranges::all_of(Routes(),
                               [](const auto& route) { return route->GetTransportType() == TransportType::Train; });
}

std::vector<Ref<Contract>> MineLogic::GetActiveContracts() const
{
    std::vector<Ref<Contract>> contracts;
    for (const auto& route : Routes())
        if (const auto contract = ContractManager::Instance()->GetContract(route->Id());
            contract && route->State() == RouteState::Working)
            contracts.push_back(contract);
    return contracts;
}

Ref<Contract> MineLogic::GetCompletedContract() const
{
    for (const auto& route : IncomingRoutes())
        if (const auto contract = ContractManager::Instance()->GetContract(route->Id());
            contract && contract->State() == ContractState::WaitingForClose)
            return contract;
    return nullptr;
}

std::vector<const ContractItem*> MineLogic::GetAvailableContractsData() const
{
    return ItemManager::Instance()->GetItems<ContractItem>(ItemData()->m_contractIds);
}

std::vector<const ContractItem*> MineLogic::GetAvailableContractsData(TransportType transportType) const
{
    return Filtered(GetAvailableContractsData(),
                    [&](const ContractItem* item) { return item->m_transportType == transportType; });
}

CheckResult MineLogic::CanLinkRoute(RouteLogic& route)
{
    const auto refuse = [this](std::string_view fixKey, std::string fixWindow) {
        return CheckResult{false, LocMan::GetStr("error_mine_not_builded"), LocMan::GetStr(fixKey),
                           Construction::WindowOpener(std::move(fixWindow), this)};
    };
    // A route that does not belong to this mine is refused in any state.
    if (!Contains(Routes(), &route))
        return {.m_Message = LocMan::GetStr("default_error")};
    switch (m_State)
    {
    // No remedy is offered for these two, while the refusals below come with a button text and a
    // window to open.
    case MineState::Locked:
    case MineState::Decaying: return {.m_Message = LocMan::GetStr("error_mine_not_builded")};
    case MineState::WaitingForBuilding: return refuse("build_mine", "UIMineBuildWindow");
    case MineState::Building:
    case MineState::BuildingCompleted: return refuse("rapid_build_mine", "UIRapidWindow");
    // This includes WaitForBuildRoute, which must accept a route because the mine cannot get any
    // further without one.
    default: return CheckResult::DefaultSuccess();
    }
}

void MineLogic::Tick(float seconds)
{
    if (m_State == MineState::Building || m_State == MineState::Upgrading)
    {
        // With the timer switched off the time stands still, but listeners are still told and a
        // timer already at 0 still completes.
        if (LogicTimeManager::Instance()->MineTimerEnabled())
            Construction::CountDown(m_RemainingTime, seconds);
        OnUpdateTimer(this, m_RemainingTime);
    }
    if (CanCompleteUpgrading())
    {
        // The message is made before the upgrade is finished, while the mine still has its old
        // level and state.
        MessageManager::Instance()->EnqueueMessage(Make<PushMessageMine>(*this, PushMessageMineType::Upgrading));
        FinishUpgrading();
    }
    else if (CanCompleteBuilding())
    {
        MessageManager::Instance()->EnqueueMessage(Make<PushMessageMine>(*this, PushMessageMineType::Building));
        FinishBuilding();
    }
    OnUpdateTime(m_RemainingTime);
}

void MineLogic::Store(Dictionary& data)
{
    MapStorageObjectLogic::Store(data);
    // Until Restore() has run, the fields below hold no loaded progress, so just the base record
    // is written.
    if (!m_Initialized)
        return;
    data["upgrade_level"] = UpgradeLevel();
    data["resource"] = m_ConsumedResource;
    data["state"] = m_State;
    data["remaining_time"] = m_RemainingTime;
}

bool MineLogic::Restore(const Dictionary& data)
{
    MapStorageObjectLogic::Restore(data);
    // The level comes first because the capacity depends on it. With 140 used of 150, clamping
    // against a lower level's 100 would lose 40.
    m_Levels.SetLevel(GetInt(data, "upgrade_level"));
    // A record without this entry counts as fully used. Building or prebuilding the mine sets it
    // back to 0.
    m_ConsumedResource = Clamp(GetInt(data, "resource", ResourceCapacity()), 0, ResourceCapacity());
    m_RemainingTime = GetFloat(data, "remaining_time");
    for (const auto& route : Routes())
        route->RestoreNodeLink(this, this);
    const auto state = static_cast<MineState>(GetInt(data, "state"));
    // A number that is no known state falls back to Locked, and the group can then give the site a
    // turn.
    SetState(IsDefined(state) ? state : MineState::Locked);
    // Catches a mine that was saved as Working although it was empty and its routes are free by
    // now.
    StartDecaying();
    m_Initialized = true;

    FollowZone();
    OnRestored(this);
    // Routes are followed last, so their events do not reach a mine that is still being restored.
    FollowRoutes();
    return true;
}

void MineLogic::FollowZone()
{
    m_MapZone = GlobalMapZoneManager::Instance()->FindZoneListing(&AreaItem::m_mineGroupIds, m_GroupId);
    // A mine that belongs to no zone is open from the start.
    SetOpened(!m_MapZone || m_MapZone->Opened());
    // Not being opened implies that a zone was found, so the pointer can be used here.
    if (!m_Opened)
        m_MapZone->OpenedStateChange.Add(this, [this] { SetOpened(true); });
}

void MineLogic::FollowRoutes()
{
    for (const auto& route : Routes())
    {
        route->StateChanged.Add(this, [this](Ref<RouteLogic>, RouteState state) {
            // The state test lets the first working route start the wait for administrators;
            // routes that follow later change nothing.
            if (state == RouteState::Working && m_State == MineState::WaitForBuildRoute)
                StartWaitingForAdministrator();
        });
        // A mine that is worked out decays when its last transport has left.
        route->OccupiedChanged.Add(this, &MineLogic::StartDecaying);
    }
}

Pay MineLogic::RapidPrice() const
{
    if (m_State == MineState::Upgrading)
        return GetRapidCompleteUpgradingPrice();
    return m_State == MineState::Building ? GetRapidCompleteBuildingPrice() : Pay::Empty();
}

bool MineLogic::Rapid()
{
    // The check also explains a refusal to the player. False means that nothing was finished,
    // either because no timer runs or because the check failed.
    if (m_State == MineState::Upgrading && CheckRapidCompleteUpgrading())
        RapidCompleteUpgrading();
    else if (m_State == MineState::Building && CheckRapidCompleteBuilding())
        RapidCompleteBuilding();
    else
        return false;
    return true;
}

std::string MineLogic::TitleLabel() const
{
    return LabelOfTimer("fast_building_window_caption", "fast_upgrading_window_caption");
}

std::string MineLogic::TimerLabel() const
{
    return LabelOfTimer("fast_complete_mine_building_time_label", "fast_complete_route_building_time_label");
}

std::string MineLogic::PriceLabel() const
{
    return LabelOfTimer("fast_building_price_label", "fast_upgrading_price_label");
}

std::string MineLogic::LabelOfTimer(std::string_view whileBuilding, std::string_view whileUpgrading) const
{
    if (m_State == MineState::Building)
        return LocMan::GetStr(whileBuilding);
    // Outside the two timed states the label is empty.
    return m_State == MineState::Upgrading ? LocMan::GetStr(whileUpgrading) : "";
}

bool MineLogic::CallEvent(ComponentId componentIdentifier, UIEventId eventIdentifier, int itemId)
{
    return TestHook::Send(componentIdentifier, eventIdentifier, {{ComponentId::BuildingShield, this}});
}
