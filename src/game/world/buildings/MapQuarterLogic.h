#pragma once

#include "game/world/Construction.h"
#include "game/world/MapObjectLogic.h"
#include "game/world/routes/IRouteNode.h"

class Contract;
class GameTile;
class GlobalMapZone;
class ItemDynamicLockParametrContainer;
class MapQuarterItem;
struct MapQuarterProfile;
struct RapidFinish;

enum class MapQuarterState
{
    WaitingForBuilding = 0,
    Building = 1,
    /// Never entered.
    BuildingCompleted = 2,
    Working = 3,
    Upgrading = 4
};

/// A quarter that stands on the map. Routes may end at it, and its windows start the contracts that its item lists.
class MapQuarterLogic final : public MapStorageObjectLogic, public RapidBuildObject, public IRouteNode
{
public:
    /// Also, with the unchanged state, when it becomes locked.
    Event<Ref<MapQuarterLogic>, MapQuarterState> OnStateChange;
    Event<Ref<MapQuarterLogic>> OnBuildingComplete, OnUpgradingComplete, OnAvailabilityChange;

    /// Throws when the profile names no map quarter item.
    void Initialize(const MapQuarterProfile& profile);

    [[nodiscard]] const MapQuarterProfile& GetMapQuarterProfile() const;
    [[nodiscard]] MapQuarterState State() const { return m_State; }
    [[nodiscard]] float RemainingTime() const { return m_RemainingTime; }
    [[nodiscard]] Ref<GlobalMapZone> MapZone() const { return m_GlobalMapZone; }
    [[nodiscard]] Ref<GameTile> GetGameTile() const { return m_GameTile; }
    /// Never null.
    [[nodiscard]] const MapQuarterItem* ItemData() const { return m_Item; }
    [[nodiscard]] const MapQuarterItem* NextItemData() const;
    [[nodiscard]] bool HasUpgrade() const;
    [[nodiscard]] Ref<Contract> ActiveContract() const;
    /// Whether it has yielded all that it may. `checkDrop` also counts what is waiting in drops.
    [[nodiscard]] bool IsLocked(bool checkDrop) const;

    [[nodiscard]] Pay GetStartBuildingPrice() const;
    [[nodiscard]] bool CanStartBuilding() const;
    bool CheckStartBuilding(Action continueAction = {});
    void StartBuilding();
    void CheckCompleteBuild();
    void CompleteBuilding();
    /// Also resets the storage.
    void StartWorking();
    [[nodiscard]] Pay RapidBuildingPrice() const;
    bool CheckRapidCompleteBuilding();
    void RapidCompleteBuilding();
    bool RapidBuilding();

    /// The next level's locks are for Tools::CheckMapQuarterUpgradePossible() to test.
    void StartUpgrading();
    [[nodiscard]] Pay RapidUpgradingPrice() const;
    bool RapidUpgrading();
    void CompleteUpgrading();

    void Tick(float seconds);
    void Store(Dictionary& data) override;
    bool Restore(const Dictionary& data) override;
    /// Puts a prebuilt quarter to work.
    void FinishRestoring();

    float Timer() const override { return m_RemainingTime; }
    Pay RapidPrice() const override;
    bool Rapid() override;
    /// The item id of its level, not Id().
    int ID() const override;

    int Id() const override { return MapObjectLogic::Id(); }
    std::string Name() const override;
    int TileId() const override;
    bool IsAvailable() const override { return true; }
    /// Already while it is being built.
    bool IsBuilt() const override { return m_State != MapQuarterState::WaitingForBuilding; }
    CheckResult CanLinkRoute(RouteLogic& route) override;
    Ref<Object> LinkRoute(RouteLogic& route) override { return CanLinkRoute(route) ? this : nullptr; }

private:
    [[nodiscard]] RapidFinish RapidFinishIn(MapQuarterState timed) const;
    void SetState(MapQuarterState state);
    void RestoreItem(int itemId);
    void OnLockParametrChange();

    const MapQuarterItem* m_Item = nullptr;
    Ref<GlobalMapZone> m_GlobalMapZone;
    Ref<GameTile> m_GameTile;
    /// That of its first level, whatever level it has.
    Ptr<ItemDynamicLockParametrContainer> m_ItemDynamicLockParametrContainer;
    MapQuarterState m_State = MapQuarterState::WaitingForBuilding;
    float m_RemainingTime = 0;
};
