#pragma once

#include "game/common/ITestScriptEntity.h"
#include "game/world/Construction.h"
#include "game/world/MapObjectLogic.h"
#include "game/world/UpgradeChain.h"

class Contract;
class ContractItem;
class GameTile;
class GlobalMapZone;
class MapBuildingItem;
struct MapBuildingProfile;
struct RapidFinish;

enum class MapBuildingState
{
    WaitingForBuilding = 0,
    Building = 1,
    /// Never entered.
    BuildingCompleted = 2,
    Working = 3,
    Upgrading = 4
};

/// A building on the map that runs the one contract of its level, over and over when that is free.
/// An operation does nothing when its Can...() is false; the Check...() ones tell the player why.
class MapBuildingLogic final : public MapObjectLogic,
                               public IStorable,
                               public RapidBuildObject,
                               public ITestScriptEntity
{
public:
    Event<Ref<MapBuildingLogic>, MapBuildingState> OnStateChange;
    Event<Ref<MapBuildingLogic>> OnBuildingComplete, OnAvailabilityChange;
    /// Once the map buildings' records have been read.
    Event<> OnRestored;
    /// What the test hook sends to its shield; its view hands it on.
    Event<UIEventId> OnShieldTestEvent;

    /// Throws when the profile names no map building item.
    void Initialize(const MapBuildingProfile& profile);

    [[nodiscard]] MapBuildingState State() const { return m_State; }
    [[nodiscard]] float RemainingTime() const { return m_RemainingTime; }
    /// Whether its zone is open.
    [[nodiscard]] bool IsAvailable() const;
    [[nodiscard]] Ref<GlobalMapZone> MapZone() const { return m_GlobalMapZone; }
    [[nodiscard]] Ref<GameTile> GetGameTile() const { return m_GameTile; }

    [[nodiscard]] int UpgradeLevel() const { return m_Levels.Level(); }
    [[nodiscard]] const std::vector<const MapBuildingItem*>& UpgradesItemData() const { return m_Levels.Items(); }
    /// Never null.
    [[nodiscard]] const MapBuildingItem* ItemData() const { return m_Levels.Current(); }
    [[nodiscard]] const MapBuildingItem* NextItemData() const { return m_Levels.Next(); }

    [[nodiscard]] Pay GetStartBuildingPrice() const;
    [[nodiscard]] bool CanStartBuilding() const;
    bool CheckStartBuilding(Action continueAction = {});
    void StartBuilding();
    void CheckCompleteBuild();
    void CompleteBuilding();
    [[nodiscard]] Pay RapidBuildingPrice() const;
    bool CheckRapidCompleteBuilding() { return CheckRapid(MapBuildingState::Building); }
    void RapidCompleteBuilding();
    void PrebuildMapBuilding();

    [[nodiscard]] Pay GetStartUpgradingPrice() const;
    [[nodiscard]] bool CanStartUpgrading() const;
    /// Gives up the running contract and its reward.
    void StartUpgrading();
    [[nodiscard]] bool CanCompleteUpgrading() const
    {
        return m_State == MapBuildingState::Upgrading && m_RemainingTime <= 0;
    }
    void CompleteUpgrading();
    [[nodiscard]] Pay RapidUpgradingPrice() const;
    [[nodiscard]] Pay GetRapidCompleteUpgradingPrice() const { return RapidUpgradingPrice(); }
    [[nodiscard]] bool CanRapidCompleteUpgrading() const;
    bool CheckRapidCompleteUpgrading() { return CheckRapid(MapBuildingState::Upgrading); }
    void RapidCompleteUpgrading();

    /// Null when the level names none.
    [[nodiscard]] const ContractItem* GetContractItem() const;
    /// The level's contract, not yet started, from which to read its price and reward; null without an item.
    [[nodiscard]] Ptr<Contract> CreateContract();
    [[nodiscard]] Ref<Contract> ActiveContract() const;
    void StartWorking();
    /// Pays for the contract and starts it.
    void StartContract();
    /// Starts a prebuilt building's free contract unless the profile brought one back.
    void FinishRestoring();

    void Tick(float seconds);
    void Store(Dictionary& data) override;
    bool Restore(const Dictionary& data) override;

    float Timer() const override { return m_RemainingTime; }
    Pay RapidPrice() const override;
    bool Rapid() override;
    /// The item id of its level, not Id().
    int ID() const override;

    bool CallEvent(ComponentId componentIdentifier, UIEventId eventIdentifier, int itemId) override;

private:
    [[nodiscard]] bool IsPrebuilt() const;
    void SetState(MapBuildingState state);
    [[nodiscard]] RapidFinish RapidFinishIn(MapBuildingState timed) const;
    bool CheckRapid(MapBuildingState timedState);
    void FinishUpgrading();
    void StartContractIfFree();
    void OnContractRegister(Ref<Contract> contract);

    UpgradeChain<MapBuildingItem> m_Levels;
    Ref<GlobalMapZone> m_GlobalMapZone;
    Ref<GameTile> m_GameTile;
    MapBuildingState m_State = MapBuildingState::WaitingForBuilding;
    float m_RemainingTime = 0;
};
