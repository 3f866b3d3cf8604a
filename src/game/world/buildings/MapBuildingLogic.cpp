/*
 * Runs a map building through waiting, building, working and upgrading. Building and upgrading
 * share one countdown, which Tick() runs down; reaching zero, or paying for a rapid finish, leads
 * to StartWorking(). That starts the level's contract if it is free, and a closed contract starts
 * the next one while the building works. The level chain supplies the item behind prices,
 * durations, contract and ID(), so it must be set before the rest is used. State changes go
 * through SetState(), which tells the listeners.
 */
#include "game/world/buildings/MapBuildingLogic.h"

#include "engine/scene/Fields.h"
#include "game/content/profiles/MapObjectProfiles.h"
#include "game/economy/RapidFinish.h"
#include "game/economy/Spend.h"
#include "game/economy/Tools.h"
#include "game/economy/items/ContractItem.h"
#include "game/economy/items/MapItems.h"
#include "game/fleet/contracts/Contract.h"
#include "game/fleet/contracts/ContractManager.h"
#include "game/presentation/sound/SoundManager.h"
#include "game/services/statistics/StatisticsManager.h"
#include "game/world/buildings/MapBuildingsManager.h"
#include "game/world/grid/GameGrid.h"
#include "game/world/zones/GlobalMapZone.h"
#include "game/world/zones/GlobalMapZoneManager.h"

REGISTER_CLASS(MapBuildingLogic);

namespace
{
constexpr auto kContext = GameTransactionContextType::mapBuilding;
}

void MapBuildingLogic::Initialize(const MapBuildingProfile& profile)
{
    MapObjectLogic::Initialize(profile);
    // Comes before the zone lookup below, because ID() reads the current level.
    m_Levels = UpgradeChain<MapBuildingItem>(profile.m_BaseItemId);
    m_GameTile = GameGrid::Current()->GetTile(profile.m_TileId);
    GetSceneObject().SetPosition(GameGrid::GetBuildingPosition(profile.m_TileId));

    ContractManager::Instance()->OnContractRegister.Add(this, &MapBuildingLogic::OnContractRegister);
    MapBuildingsManager::Instance()->RegisterBuilding(this);
    m_GlobalMapZone = GlobalMapZoneManager::Instance()->FindZoneListing(&AreaItem::m_mapBuildingIds, ID());
    if (m_GlobalMapZone)
        m_GlobalMapZone->OpenedStateChange.Add(this, [this] { OnAvailabilityChange(this); });
    // Without its contract, which would take the place of the saved one.
    if (IsPrebuilt())
        SetState(MapBuildingState::Working);
}

int MapBuildingLogic::ID() const
{
    return ItemData()->m_itemId;
}

bool MapBuildingLogic::IsPrebuilt() const
{
    return static_cast<const MapBuildingProfile&>(Profile()).m_Prebuilded;
}

bool MapBuildingLogic::IsAvailable() const
{
    // A building that no zone lists counts as available.
    return !m_GlobalMapZone || m_GlobalMapZone->Opened();
}

void MapBuildingLogic::SetState(MapBuildingState state)
{
    // Listeners run after the new state is in place, and setting the same state again raises
    // nothing.
    if (std::exchange(m_State, state) != state)
        OnStateChange(this, state);
}

Pay MapBuildingLogic::GetStartBuildingPrice() const
{
    return ItemData()->GetPrice();
}

bool MapBuildingLogic::CanStartBuilding() const
{
    return m_State == MapBuildingState::WaitingForBuilding && Tools::CanWithdraw(GetStartBuildingPrice());
}

bool MapBuildingLogic::CheckStartBuilding(Action continueAction)
{
    return Construction::Check(m_State == MapBuildingState::WaitingForBuilding, GetStartBuildingPrice(),
                               Construction::BuildPurpose(ItemData()), std::move(continueAction));
}

void MapBuildingLogic::StartBuilding()
{
    Log::Info("StartBuilding {}", GetSceneObject().Name());
    // Tested again here, so a call made without CheckStartBuilding() cannot start a building twice
    // or without the money.
    if (!CanStartBuilding())
        return;
    const Pay price = GetStartBuildingPrice();
    // The payment is made inside this call's arguments: Spend() takes the price and its result
    // goes into the report. Dropping the report would make building free.
    StatisticsManager::Instance()->ReportBridgeBuildStart(ID(), price, Tools::Spend(price, kContext, ID()));
    // Set before the state, so that listeners to the change already read the full duration.
    m_RemainingTime = Construction::DurationOf(*ItemData());
    SetState(MapBuildingState::Building);
}

void MapBuildingLogic::CheckCompleteBuild()
{
    if (m_State == MapBuildingState::Building && m_RemainingTime <= 0)
        CompleteBuilding();
}

void MapBuildingLogic::CompleteBuilding()
{
    // The state changes first, so listeners to OnBuildingComplete find the building working.
    StartWorking();
    OnBuildingComplete(this);
}

Pay MapBuildingLogic::RapidBuildingPrice() const
{
    return Construction::RapidPriceOf(ItemData(), m_RemainingTime);
}

// Gathers what an early finish needs for either timed state. The due flag is false once the
// building has left that state, for example when a timer ran out meanwhile.
RapidFinish MapBuildingLogic::RapidFinishIn(MapBuildingState timed) const
{
    const bool upgrade = timed == MapBuildingState::Upgrading;
    // An upgrade finished early is not reported.
    return {.due = m_State == timed,
            .price = upgrade ? RapidUpgradingPrice() : RapidBuildingPrice(),
            .purpose = Construction::RapidPurpose(ItemData(), upgrade),
            .context = kContext,
            .contextItemId = ID(),
            .report = upgrade ? RapidFinish::Report() : Construction::BridgeAccelerationReport(ID())};
}

bool MapBuildingLogic::CheckRapid(MapBuildingState timedState)
{
    // Rapid() is what continues afterwards; it picks its action from the state at that time, not
    // from the one checked here.
    return Construction::CheckRapid(RapidFinishIn(timedState), Bind(this, &MapBuildingLogic::Rapid));
}

void MapBuildingLogic::RapidCompleteBuilding()
{
    if (RapidFinishIn(MapBuildingState::Building).Take())
        CompleteBuilding();
}

void MapBuildingLogic::PrebuildMapBuilding()
{
    // Costs nothing and does not raise OnBuildingComplete, unlike CompleteBuilding().
    if (m_State != MapBuildingState::Working)
        StartWorking();
}

Pay MapBuildingLogic::GetStartUpgradingPrice() const
{
    return Construction::PriceOf(NextItemData());
}

bool MapBuildingLogic::CanStartUpgrading() const
{
    // The next item is null on the last level, so it is tested before its lock is read.
    return m_State == MapBuildingState::Working && NextItemData() && NextItemData()->CheckUnlock() &&
           Tools::CanWithdraw(GetStartUpgradingPrice());
}

void MapBuildingLogic::StartUpgrading()
{
    if (!CanStartUpgrading())
        return;
    Tools::Withdraw(GetStartUpgradingPrice(), kContext, ID());
    m_RemainingTime = Construction::DurationOf(*NextItemData());
    SetState(MapBuildingState::Upgrading);
    SoundManager::Instance()->PlaySound(Construction::kStartSound);
    // Closed only after the state has become Upgrading: the close handler starts a free contract
    // again when it finds the building Working, and would do so here if the order were reversed.
    if (const auto contract = ActiveContract())
        contract->ForcedClose();
}

void MapBuildingLogic::CompleteUpgrading()
{
    if (CanCompleteUpgrading())
        FinishUpgrading();
}

void MapBuildingLogic::FinishUpgrading()
{
    // The level moves up first, so StartWorking() looks at the new level's contract.
    m_Levels.Advance();
    StartWorking();
}

Pay MapBuildingLogic::RapidUpgradingPrice() const
{
    return Construction::RapidPriceOf(NextItemData(), m_RemainingTime);
}

bool MapBuildingLogic::CanRapidCompleteUpgrading() const
{
    return m_State == MapBuildingState::Upgrading && Tools::CanWithdraw(RapidUpgradingPrice());
}

void MapBuildingLogic::RapidCompleteUpgrading()
{
    if (RapidFinishIn(MapBuildingState::Upgrading).Take())
        FinishUpgrading();
}

const ContractItem* MapBuildingLogic::GetContractItem() const
{
    return FindItem<ContractItem>(ItemData()->m_contractId);
}

void MapBuildingLogic::StartWorking()
{
    // Runs before the state change, so its listeners can already find the free contract.
    StartContractIfFree();
    SetState(MapBuildingState::Working);
}

Ptr<Contract> MapBuildingLogic::CreateContract()
{
    const ContractItem* item = GetContractItem();
    return item ? Make<Contract>(ContractData(*this, *item)) : nullptr;
}

Ref<Contract> MapBuildingLogic::ActiveContract() const
{
    return ContractManager::Instance()->GetContract(Id());
}

void MapBuildingLogic::StartContractIfFree()
{
    // The trial contract serves to read the price and is then dropped; StartContract() makes its
    // own. A contract with a price waits for a direct call to StartContract().
    if (const auto trial = CreateContract(); trial && trial->GetStartPrice().IsEmpty() && !ActiveContract())
        StartContract();
}

void MapBuildingLogic::StartContract()
{
    if (ActiveContract())
    {
        Log::Warning("Cannot Start Contract. Contract is running");
        return;
    }
    const auto contract = CreateContract();
    if (!contract || !Tools::CanWithdraw(contract->GetStartPrice()))
        return;
    const Pay price = contract->GetStartPrice();
    // As with building, Spend() in the arguments is what takes the money.
    StatisticsManager::Instance()->ReportContractStart(contract->ID(), price, Tools::Spend(price, kContext, ID()));
    ContractManager::Instance()->RegisterContract(contract);
    contract->Execute();
}

void MapBuildingLogic::OnContractRegister(Ref<Contract> contract)
{
    // The manager's event covers other buildings' contracts too, so those are passed over by
    // object id.
    if (contract->Id() != Id())
        return;
    // The manager subscribed first, so it has let go of this contract by then.
    contract->OnClose.Add(this, [this] {
        if (m_State == MapBuildingState::Working)
            StartContractIfFree();
    });
}

void MapBuildingLogic::FinishRestoring()
{
    // A prebuilt building still upgrading gets its contract later, from StartWorking(). OnRestored
    // is raised for the others as well.
    if (IsPrebuilt() && m_State == MapBuildingState::Working)
        StartContractIfFree();
    OnRestored();
}

void MapBuildingLogic::Tick(float seconds)
{
    if (m_State != MapBuildingState::Building && m_State != MapBuildingState::Upgrading)
        return;
    Construction::CountDown(m_RemainingTime, seconds);
    // Listeners hear the last time value before the completion that may follow.
    OnUpdateTime(m_RemainingTime);
    // Both calls test their own state, so at most one completes: after a finished upgrade the
    // state is Working and the second does nothing.
    CompleteUpgrading();
    CheckCompleteBuild();
}

void MapBuildingLogic::Store(Dictionary& data)
{
    data["id"] = Id();
    data["state"] = m_State;
    data["remaining_time"] = m_RemainingTime;
    data["upgrade_level"] = UpgradeLevel();
}

bool MapBuildingLogic::Restore(const Dictionary& data)
{
    // Level and time are read before the state, since listeners to the state change may ask for
    // both.
    m_Levels.SetLevel(GetInt(data, "upgrade_level"));
    m_RemainingTime = GetFloat(data, "remaining_time");
    const auto state = static_cast<MapBuildingState>(GetInt(data, "state"));
    // A prebuilt building saved as 0 or 1 comes back as Working, while a saved 4 stays Upgrading
    // and goes on counting down.
    SetState(IsPrebuilt() && state != MapBuildingState::Upgrading ? MapBuildingState::Working : state);
    return true;
}

Pay MapBuildingLogic::RapidPrice() const
{
    if (m_State == MapBuildingState::Upgrading)
        return RapidUpgradingPrice();
    return m_State == MapBuildingState::Building ? RapidBuildingPrice() : Pay::Empty();
}

bool MapBuildingLogic::Rapid()
{
    // A failed check falls through to the final else, so false means that nothing was finished.
    if (m_State == MapBuildingState::Upgrading && CheckRapidCompleteUpgrading())
        RapidCompleteUpgrading();
    else if (m_State == MapBuildingState::Building && CheckRapidCompleteBuilding())
        RapidCompleteBuilding();
    else
        return false;
    return true;
}

bool MapBuildingLogic::CallEvent(ComponentId componentIdentifier, UIEventId eventIdentifier, int itemId)
{
    // Without a subscriber the event counts as unhandled.
    if (componentIdentifier != ComponentId::BuildingShield || !OnShieldTestEvent.HasSubscribers())
        return false;
    OnShieldTestEvent(eventIdentifier);
    return true;
}
