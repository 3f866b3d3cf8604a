/*
 * Runs a map quarter, a storage object and route node, through waiting, building, working and
 * upgrading. Tick() runs down one countdown shared by building and upgrading, and completion,
 * timed or paid for, ends in StartWorking(), which also sets up the storage. The current item
 * decides prices, durations and ID(); an upgrade replaces it with the next one. A separate lock
 * container can lock the paths of routes that start here. Restoring reads the item before the
 * state, and FinishRestoring() then brings prebuilt quarters into work.
 */
#include "game/world/buildings/MapQuarterLogic.h"

#include "base/Ranges.h"
#include "engine/scene/Fields.h"
#include "game/content/LocMan.h"
#include "game/economy/ItemManager.h"
#include "game/economy/RapidFinish.h"
#include "game/economy/Spend.h"
#include "game/economy/Tools.h"
#include "game/economy/inventory/ItemDynamicLockParametrContainer.h"
#include "game/economy/items/MapItems.h"
#include "game/fleet/contracts/ContractManager.h"
#include "game/presentation/sound/SoundManager.h"
#include "game/services/statistics/StatisticsManager.h"
#include "game/world/buildings/MapQuartersManager.h"
#include "game/world/grid/GameGrid.h"
#include "game/world/routes/RouteLogic.h"
#include "game/world/routes/RouteManager.h"
#include "game/world/zones/GlobalMapZone.h"
#include "game/world/zones/GlobalMapZoneManager.h"

REGISTER_CLASS(MapQuarterLogic);

namespace
{
constexpr auto kContext = GameTransactionContextType::mapQuarter;
}

void MapQuarterLogic::Initialize(const MapQuarterProfile& profile)
{
    MapObjectLogic::Initialize(profile);
    m_Item = FindItem<MapQuarterItem>(profile.m_BaseItemId);
    // Checked before registration, because ID() and most methods below read the item without a
    // null test.
    if (!m_Item)
        throw std::runtime_error(fmt::format("Item {} is no MapQuarterItem", profile.m_BaseItemId));
    m_GameTile = GameGrid::Current()->GetTile(profile.m_TileId);
    GetSceneObject().SetPosition(GameGrid::GetBuildingPosition(profile.m_TileId));

    MapQuartersManager::Instance()->RegisterQuarter(this);
    RouteManager::Instance()->RegisterNode(this);
    m_GlobalMapZone = GlobalMapZoneManager::Instance()->FindZoneListing(&AreaItem::m_mapBuildingIds, ID());
    if (m_GlobalMapZone)
        m_GlobalMapZone->OpenedStateChange.Add(this, [this] { OnAvailabilityChange(this); });
    m_ItemDynamicLockParametrContainer = Make<ItemDynamicLockParametrContainer>(*m_Item);
    m_ItemDynamicLockParametrContainer->OnLockParametrChange.Add(this, &MapQuarterLogic::OnLockParametrChange);
    InitializeStorage(m_Item);
}

const MapQuarterProfile& MapQuarterLogic::GetMapQuarterProfile() const
{
    return static_cast<const MapQuarterProfile&>(Profile());
}

int MapQuarterLogic::ID() const
{
    return m_Item->m_itemId;
}

std::string MapQuarterLogic::Name() const
{
    return m_Item->Name();
}

int MapQuarterLogic::TileId() const
{
    return Profile().m_TileId;
}

bool MapQuarterLogic::HasUpgrade() const
{
    // Tests the id alone; NextItemData() can still be null if that id belongs to no quarter item.
    return m_Item->m_upgradeItemId != 0;
}

const MapQuarterItem* MapQuarterLogic::NextItemData() const
{
    return FindItem<MapQuarterItem>(m_Item->m_upgradeItemId);
}

Ref<Contract> MapQuarterLogic::ActiveContract() const
{
    return ContractManager::Instance()->GetContract(Id());
}

bool MapQuarterLogic::IsLocked(bool checkDrop) const
{
    return m_ItemDynamicLockParametrContainer->Locked(checkDrop);
}

void MapQuarterLogic::OnLockParametrChange()
{
    // Reacts to locking alone; a change that leaves the quarter unlocked passes without a signal.
    if (!IsLocked(false))
        return;
    // Routes that merely pass through or end here keep their paths.
    for (const auto& route : Routes())
        if (route->HeadNode() == this)
            route->SetPathLocked(true);
    // Raised directly, since SetState() would stay silent for an unchanged state and listeners
    // would miss the lock.
    OnStateChange(this, m_State);
}

void MapQuarterLogic::SetState(MapQuarterState state)
{
    // The exchange yields the old state, so a repeated state raises no event.
    if (std::exchange(m_State, state) != state)
        OnStateChange(this, state);
}

Pay MapQuarterLogic::GetStartBuildingPrice() const
{
    return m_Item->GetPrice();
}

bool MapQuarterLogic::CanStartBuilding() const
{
    return m_State == MapQuarterState::WaitingForBuilding && Tools::CanWithdraw(GetStartBuildingPrice());
}

bool MapQuarterLogic::CheckStartBuilding(Action continueAction)
{
    return Construction::Check(m_State == MapQuarterState::WaitingForBuilding, GetStartBuildingPrice(),
                               Construction::BuildPurpose(m_Item), std::move(continueAction));
}

void MapQuarterLogic::StartBuilding()
{
    Log::Info("StartBuilding {}", GetSceneObject().Name());
    if (!CanStartBuilding())
        return;
    const Pay price = GetStartBuildingPrice();
    // Spend() runs while the arguments are worked out, so this line takes the price as well as
    // reporting it.
    StatisticsManager::Instance()->ReportBridgeBuildStart(ID(), price, Tools::Spend(price, kContext, ID()));
    // Listeners to the state change can read the new duration at once.
    m_RemainingTime = Construction::DurationOf(*m_Item);
    SetState(MapQuarterState::Building);
}

void MapQuarterLogic::CheckCompleteBuild()
{
    if (m_State == MapQuarterState::Building && m_RemainingTime <= 0)
        CompleteBuilding();
}

void MapQuarterLogic::CompleteBuilding()
{
    StartWorking();
    OnBuildingComplete(this);
}

void MapQuarterLogic::StartWorking()
{
    // Listeners hear of Working before the storage is set up; those that need the storage can wait
    // for OnBuildingComplete or OnUpgradingComplete.
    SetState(MapQuarterState::Working);
    SetupInitialStorage(m_Item);
}

Pay MapQuarterLogic::RapidBuildingPrice() const
{
    return Construction::RapidPriceOf(m_Item, m_RemainingTime);
}

// The price, purpose and report all follow the state asked about, while the due flag compares it
// with the current one, so a finish prepared for a state that has passed is no longer due.
RapidFinish MapQuarterLogic::RapidFinishIn(MapQuarterState timed) const
{
    const bool upgrade = timed == MapQuarterState::Upgrading;
    // An upgrade finished early is not reported.
    return {.due = m_State == timed,
            .price = upgrade ? RapidUpgradingPrice() : RapidBuildingPrice(),
            .purpose = Construction::RapidPurpose(m_Item, upgrade),
            .context = kContext,
            .contextItemId = ID(),
            .report = upgrade ? RapidFinish::Report() : Construction::BridgeAccelerationReport(ID())};
}

bool MapQuarterLogic::CheckRapidCompleteBuilding()
{
    return Construction::CheckRapid(RapidFinishIn(MapQuarterState::Building), Bind(this, &MapQuarterLogic::Rapid));
}

void MapQuarterLogic::RapidCompleteBuilding()
{
    if (RapidFinishIn(MapQuarterState::Building).Take())
        CompleteBuilding();
}

bool MapQuarterLogic::RapidBuilding()
{
    // The timer may run out while the player is in the mini shop.
    if (!RapidFinishIn(MapQuarterState::Building).Check(Bind(this, &MapQuarterLogic::RapidBuilding)))
        return false;
    // Asks for the finish afresh, with the price for the time left now.
    RapidCompleteBuilding();
    return true;
}

void MapQuarterLogic::StartUpgrading()
{
    const MapQuarterItem* next = NextItemData();
    // The withdrawal stands last, so money is taken only when the quarter works and has a next
    // item; if it fails, nothing changes.
    if (m_State != MapQuarterState::Working || !next || !Tools::Withdraw(next->GetPrice(), kContext, ID()))
        return;
    m_RemainingTime = Construction::DurationOf(*next);
    SetState(MapQuarterState::Upgrading);
    SoundManager::Instance()->PlaySound(Construction::kStartSound);
}

Pay MapQuarterLogic::RapidUpgradingPrice() const
{
    return Construction::RapidPriceOf(NextItemData(), m_RemainingTime);
}

bool MapQuarterLogic::RapidUpgrading()
{
    const RapidFinish finish = RapidFinishIn(MapQuarterState::Upgrading);
    // The same finish is checked and then taken, so both use one price; the quarter stays in its
    // state if either fails.
    if (!finish.Check(Bind(this, &MapQuarterLogic::Rapid)) || !finish.Take())
        return false;
    CompleteUpgrading();
    return true;
}

void MapQuarterLogic::CompleteUpgrading()
{
    // Replaced before StartWorking(), which sets up storage for the new item. With no next item
    // the current one stays.
    if (const MapQuarterItem* next = NextItemData())
        m_Item = next;
    // A paid finish can leave time on the clock, so it is cleared here.
    m_RemainingTime = 0;
    StartWorking();
    OnUpgradingComplete(this);
}

Pay MapQuarterLogic::RapidPrice() const
{
    if (m_State == MapQuarterState::Upgrading)
        return RapidUpgradingPrice();
    return m_State == MapQuarterState::Building ? RapidBuildingPrice() : Pay::Empty();
}

bool MapQuarterLogic::Rapid()
{
    if (m_State == MapQuarterState::Upgrading)
        return RapidUpgrading();
    if (m_State == MapQuarterState::Building)
        return RapidBuilding();
    Log::Warning(Format("No handler for state = {0}", m_State));
    return false;
}

CheckResult MapQuarterLogic::CanLinkRoute(RouteLogic& route)
{
    // Builds a refusal whose message stays the same while the suggested remedy and the window it
    // opens differ by state.
    const auto refuse = [this](std::string_view fixKey, std::string fixWindow) {
        return CheckResult{false, LocMan::GetStr("error_map_quarter_not_builded"), LocMan::GetStr(fixKey),
                           Construction::WindowOpener(std::move(fixWindow), this)};
    };
    if (m_State == MapQuarterState::WaitingForBuilding)
        return refuse("build_map_quarter", "UIMapQuarterBuildWindow");
    if (m_State == MapQuarterState::Building)
        return refuse("rapid_build_map_quarter", "UIRapidWindow");
    // An upgrading quarter accepts routes just as a working one does.
    return CheckResult::DefaultSuccess();
}

void MapQuarterLogic::Tick(float seconds)
{
    if (m_State != MapQuarterState::Building && m_State != MapQuarterState::Upgrading)
        return;
    Construction::CountDown(m_RemainingTime, seconds);
    OnUpdateTime(m_RemainingTime);
    // After this the state is Working, so the build check below does nothing; a quarter under
    // construction skips this and is completed there.
    if (m_State == MapQuarterState::Upgrading && m_RemainingTime <= 0)
        CompleteUpgrading();
    CheckCompleteBuild();
}

void MapQuarterLogic::Store(Dictionary& data)
{
    MapStorageObjectLogic::Store(data);
    data["id"] = Id();
    data["state"] = m_State;
    data["remaining_time"] = m_RemainingTime;
    data["dynamic_lock_parametr"] = RecordOf(*m_ItemDynamicLockParametrContainer);
    // ID() is the current item's id, which is how an upgraded level is saved.
    data["item_id"] = ID();
}

bool MapQuarterLogic::Restore(const Dictionary& data)
{
    MapStorageObjectLogic::Restore(data);
    // Precedes the state change, whose listeners may read prices or the name from the item.
    RestoreItem(GetInt(data, "item_id"));
    m_RemainingTime = GetFloat(data, "remaining_time");
    SetState(static_cast<MapQuarterState>(GetInt(data, "state")));
    // The lock container alone decides the result; the results of the earlier steps are not passed
    // on.
    return m_ItemDynamicLockParametrContainer->Restore(GetData(data, "dynamic_lock_parametr"));
}

void MapQuarterLogic::RestoreItem(int itemId)
{
    const auto* stored = FindItem<MapQuarterItem>(itemId);
    // Accepts an item that follows the current one in its upgrade sequence. With a sequence 10,
    // 11, 12 and current item 10, a saved 12 is taken, while a saved 7 leaves 10 in place.
    if (stored && Contains(ItemManager::Instance()->GetUpgradeSequenceNext(m_Item), stored))
        m_Item = stored;
}

void MapQuarterLogic::FinishRestoring()
{
    // A prebuilt quarter saved while waiting or building goes straight to work. One already
    // working is left alone, so its restored storage is not set up a second time, and an upgrade
    // keeps its countdown.
    if (GetMapQuarterProfile().m_Prebuilded && m_State != MapQuarterState::Working &&
        m_State != MapQuarterState::Upgrading)
        StartWorking();
}
