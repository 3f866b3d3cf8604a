#pragma once

#include "game/common/IRapidObject.h"
#include "game/common/ITestScriptEntity.h"
#include "game/common/TransportType.h"
#include "game/world/MapObjectLogic.h"
#include "game/world/UpgradeChain.h"
#include "game/world/routes/IRouteNode.h"

class Contract;
class ContractItem;
class GlobalMapZone;
class MineItem;
struct MineProfile;
struct RapidFinish;

enum class MineState
{
    /// Another site of its group has the turn.
    Locked = 0,
    WaitingForBuilding = 1,
    Building = 2,
    // These two last only while their event is raised.
    BuildingCompleted = 3,
    UpgradingCompleted = 4,
    WaitForBuildRoute = 5,
    WaitAdministrator = 6,
    Working = 7,
    Upgrading = 8,
    /// Worked out: the player buys resource back or sells it.
    Decaying = 9
};

/// One mine site. Contracts on its routes carry its resource away until it is worked out. MineManager ticks and saves
/// it. An operation does nothing when its Can...() is false; the Check...() ones tell the player why.
class MineLogic final : public MapStorageObjectLogic, public IRouteNode, public IRapidObject, public ITestScriptEntity
{
public:
    Event<Ref<MineLogic>> OnResourceChange, OnBuildingComplete, OnUpgradingComplete, OnStartWorking,
        OnAvailabilityChange;
    Event<Ref<MineLogic>, MineState> OnStateChange;
    /// Unlike OnUpdateTime, only while the timer matters.
    Event<Ref<MineLogic>, float> OnUpdateTimer;
    /// Once its record has been read and its zone is known; its view binds itself then.
    Event<Ref<MineLogic>> OnRestored;

    void Initialize(const MineProfile& profile);

    [[nodiscard]] int GroupId() const { return m_GroupId; }
    [[nodiscard]] MineState State() const { return m_State; }
    [[nodiscard]] float RemainingTime() const { return m_RemainingTime; }
    [[nodiscard]] Ref<GlobalMapZone> MapZone() const { return m_MapZone; }
    /// Whether its zone is open.
    [[nodiscard]] bool IsOpened() const { return m_Opened; }
    /// Whether it has been given its administrators and not been sold since.
    [[nodiscard]] bool IsStaffed() const;

    /// Counted from 0.
    [[nodiscard]] int UpgradeLevel() const { return m_Levels.Level(); }
    [[nodiscard]] const std::vector<const MineItem*>& UpgradesItemData() const { return m_Levels.Items(); }
    /// Never null.
    [[nodiscard]] const MineItem* ItemData() const { return m_Levels.Current(); }
    [[nodiscard]] const MineItem* NextItemData() const { return m_Levels.Next(); }
    [[nodiscard]] const std::string& NameLocalizationKey() const;

    // Its turn in the group

    [[nodiscard]] bool CanUnlock() const;
    void Unlock();
    void PrebuildMine(int upgradeLevel);
    void PrebuildRoutes();

    // Building

    [[nodiscard]] Pay GetStartBuildingPrice() const;
    [[nodiscard]] bool CanStartBuilding() const;
    bool CheckStartBuilding(Action continueAction = {});
    void StartBuilding();
    [[nodiscard]] bool CanCompleteBuilding() const { return m_State == MineState::Building && m_RemainingTime <= 0; }
    [[nodiscard]] Pay GetRapidCompleteBuildingPrice() const;
    [[nodiscard]] bool CanRapidCompleteBuilding() const;
    bool CheckRapidCompleteBuilding() { return CheckRapid(MineState::Building); }
    void RapidCompleteBuilding();

    // Administrators

    /// 0 off the main map.
    [[nodiscard]] int GetRequiredAdministratorsCount() const;
    [[nodiscard]] int GetAcceptableAdministratorItemId() const;
    void StartWaitingForAdministrator();
    void FinishWaitingForAdministrator();
    [[nodiscard]] bool CanStartWorking() const
    {
        return m_State == MineState::UpgradingCompleted || m_State == MineState::WaitAdministrator;
    }

    // Upgrading

    [[nodiscard]] Pay GetStartUpgradingPrice() const;
    [[nodiscard]] bool CanStartUpgrading() const;
    void StartUpgrading();
    [[nodiscard]] bool CanCompleteUpgrading() const { return m_State == MineState::Upgrading && m_RemainingTime <= 0; }
    [[nodiscard]] Pay GetRapidCompleteUpgradingPrice() const;
    [[nodiscard]] bool CanRapidCompleteUpgrading() const;
    bool CheckRapidCompleteUpgrading() { return CheckRapid(MineState::Upgrading); }
    void RapidCompleteUpgrading();

    // Its resource

    /// 0 for a mine that is never worked out.
    [[nodiscard]] int ResourceCapacity() const;
    [[nodiscard]] int ConsumedResource() const { return m_ConsumedResource; }
    [[nodiscard]] int RemainingResource() const;
    [[nodiscard]] bool IsEmpty() const;
    void ConsumeResource(int amount);
    void Recover(int resource);
    [[nodiscard]] bool CanStartDecaying() const;
    void StartDecaying();
    void OnAllResourceConsumedAway() { StartDecaying(); }
    [[nodiscard]] bool CanSell() const { return m_State == MineState::Decaying; }
    [[nodiscard]] Pay GetSellPrice() const;
    void Sell();

    // Routes and contracts

    /// The routes of which it is the tail.
    [[nodiscard]] std::vector<Ref<RouteLogic>> IncomingRoutes() const;
    [[nodiscard]] bool AreAllRoutesFree() const;
    /// Whether only railways lead to it.
    [[nodiscard]] bool IsGroundMine() const;
    [[nodiscard]] std::vector<Ref<Contract>> GetActiveContracts() const;
    /// The first whose reward waits here.
    [[nodiscard]] Ref<Contract> GetCompletedContract() const;
    [[nodiscard]] bool IsAnyCompletedContractExists() const { return static_cast<bool>(GetCompletedContract()); }
    [[nodiscard]] std::vector<const ContractItem*> GetAvailableContractsData() const;
    [[nodiscard]] std::vector<const ContractItem*> GetAvailableContractsData(TransportType transportType) const;

    void Tick(float seconds);
    void Store(Dictionary& data) override;
    bool Restore(const Dictionary& data) override;

    int Id() const override { return MapObjectLogic::Id(); }
    std::string Name() const override;
    int TileId() const override;
    bool IsAvailable() const override { return m_Opened && m_State != MineState::Locked; }
    bool IsBuilt() const override { return m_State >= MineState::BuildingCompleted; }
    CheckResult CanLinkRoute(RouteLogic& route) override;
    Ref<Object> LinkRoute(RouteLogic& route) override { return CanLinkRoute(route) ? this : nullptr; }

    float Timer() const override { return m_RemainingTime; }
    Pay RapidPrice() const override;
    bool Rapid() override;
    std::string TitleLabel() const override;
    std::string TimerLabel() const override;
    std::string PriceLabel() const override;
    int ID() const override { return Id(); }
    void InvokeOnCloseRapidWindow() { OnCloseRapidWindow(); }

    bool CallEvent(ComponentId componentIdentifier, UIEventId eventIdentifier, int itemId) override;

private:
    void SetState(MineState state);
    void SetOpened(bool opened);
    void StartTimer(MineState state, const MineItem& item);
    [[nodiscard]] RapidFinish RapidFinishIn(MineState timed) const;
    void FinishBuilding();
    void FinishUpgrading();
    void AnnounceWorking();
    bool CheckRapid(MineState timedState);
    [[nodiscard]] bool AreOtherMinesLocked() const;
    [[nodiscard]] std::string LabelOfTimer(std::string_view whileBuilding, std::string_view whileUpgrading) const;
    void FollowZone();
    void FollowRoutes();

    UpgradeChain<MineItem> m_Levels;
    Ref<GlobalMapZone> m_MapZone;
    int m_GroupId = 0;
    int m_ConsumedResource = 0;
    float m_RemainingTime = 0;
    MineState m_State = MineState::Locked;
    bool m_Opened = false;
    bool m_Initialized = false;
};
