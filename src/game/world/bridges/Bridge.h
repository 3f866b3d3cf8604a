#pragma once

#include "engine/scene/Component.h"
#include "game/common/IStorable.h"
#include "game/common/ITestScriptEntity.h"
#include "game/world/Construction.h"
#include "game/world/grid/GameTile.h"

class BridgeItem;
class GlobalMapZone;
struct BridgeProfile;
struct RapidFinish;

enum class BridgeState
{
    WaitingForBuild = 0,
    Building = 1,
    Working = 2
};

/// A bridge or tunnel, built once. No railway across its tiles can be built before it. BridgeManager ticks and saves
/// it; its BridgeView shows it.
class Bridge final : public Component, public RapidBuildObject, public IStorable, public ITestScriptEntity
{
public:
    static void Describe(Fields<Bridge>& fields);

    Event<Ref<Bridge>, BridgeState> OnStateChange;
    /// Once its zone is known, and when that zone opens.
    Event<> OnAvailabilityChange;

    /// Throws when the profile names no bridge item.
    void Initialize(const BridgeProfile& profile);

    [[nodiscard]] const BridgeProfile* Profile() const { return m_BridgeProfile; }
    [[nodiscard]] int Id() const;
    [[nodiscard]] int ItemId() const;
    [[nodiscard]] const BridgeItem* ItemData() const { return m_ItemData; }
    [[nodiscard]] bool IsTunnel() const;
    [[nodiscard]] Ref<GameTile> Tile() const { return m_Tile; }
    [[nodiscard]] Ref<GlobalMapZone> MapZone() const { return m_MapZone; }
    [[nodiscard]] float RemainingTime() const { return m_RemainingTime; }
    [[nodiscard]] BridgeState State() const { return m_State; }
    /// It is not shown then, and takes no taps.
    [[nodiscard]] bool IsInClosedZone() const;
    void SetState(BridgeState state);

    bool CheckStartBuilding(Action continueAction = {});
    void StartBuilding();
    void CompleteBuilding();
    bool CheckRapidCompleteBuilding();
    void RapidCompleteBuilding();

    void Tick(float seconds);
    void Store(Dictionary& data) override;
    bool Restore(const Dictionary& data) override;

    float Timer() const override { return m_RemainingTime; }
    Pay RapidPrice() const override;
    bool Rapid() override;
    int ID() const override { return Id(); }

    /// A tap on the map, which its closed zone keeps from it.
    void OnClick();
    /// The window that fits its state, as a tap on its shield opens it.
    void OpenWindow();
    bool CallEvent(ComponentId componentIdentifier, UIEventId eventIdentifier, int itemId) override;

private:
    [[nodiscard]] RapidFinish RapidFinishOfBuilding() const;
    void TakeTiles();

    std::vector<NeighborTile> m_additionalTiles;

    const BridgeProfile* m_BridgeProfile = nullptr;
    const BridgeItem* m_ItemData = nullptr;
    Ref<GameTile> m_Tile;
    Ref<GlobalMapZone> m_MapZone;
    BridgeState m_State = BridgeState::WaitingForBuild;
    float m_RemainingTime = 0;
};
