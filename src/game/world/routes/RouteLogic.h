#pragma once

#include "game/common/IRapidObject.h"
#include "game/common/SaveTable.h"
#include "game/common/TransportType.h"
#include "game/world/MapObjectLogic.h"
#include "game/world/routes/IRouteNode.h"
#include "game/world/routes/RoutePath.h"

class Bridge;

enum class RouteState
{
    WaitingForBuilding = 0,
    Building = 1,
    Working = 2,
    /// Its mine is worked out.
    Decaying = 3,
    Upgrading = 4
};

/// A way between two ends on which one transport at a time runs. The kinds in RouteKinds.h supply prices, durations
/// and levels. An operation does nothing when its state or price forbids it; the checks tell the player why.
struct RapidFinish;

class RouteLogic : public MapObjectLogic, public IStorable, public IRapidObject
{
public:
    Event<Ref<RouteLogic>, RouteState> StateChanged;
    Event<Ref<RouteLogic>, bool> OccupiedChanged;

    virtual void Initialize(const RouteProfile& profile);

    [[nodiscard]] const RouteProfile& GetRouteProfile() const { return static_cast<const RouteProfile&>(Profile()); }
    /// True once it has been restored and knows its ends.
    [[nodiscard]] bool Initialized() const { return m_Initialized; }
    [[nodiscard]] RouteState State() const { return m_State; }
    [[nodiscard]] bool IsUnderConstruction() const
    {
        return m_State == RouteState::Building || m_State == RouteState::Upgrading;
    }
    [[nodiscard]] int Level() const { return m_Level; }
    [[nodiscard]] float RemainingTime() const { return m_RemainingTime; }
    [[nodiscard]] float DurationTime() const { return m_DurationTime; }
    /// The share of the timer that has run.
    [[nodiscard]] float Progress() const;
    /// Whether a transport is on it.
    [[nodiscard]] bool Occupied() const { return m_Occupied; }
    void SetOccupied(bool occupied);
    /// The map quarter at its head takes no more.
    [[nodiscard]] bool PathLocked() const { return m_PathLocked; }
    void SetPathLocked(bool locked) { m_PathLocked = locked; }
    [[nodiscard]] std::string ToString() const;

    // Never null: an end that is not on the map is a RouteFakeNode.
    [[nodiscard]] Ref<IRouteNode> HeadNode() const { return m_HeadNode ? m_HeadNode : Ref<IRouteNode>(m_HeadNodeFake); }
    [[nodiscard]] Ref<IRouteNode> TailNode() const { return m_TailNode ? m_TailNode : Ref<IRouteNode>(m_TailNodeFake); }
    [[nodiscard]] bool AreEndsAvailable() const { return HeadNode()->IsAvailable() && TailNode()->IsAvailable(); }
    [[nodiscard]] Ref<Object> HeadLink() const { return m_HeadLink; }
    [[nodiscard]] Ref<Object> TailLink() const { return m_TailLink; }
    /// For an end that is being restored.
    void RestoreNodeLink(Ref<IRouteNode> node, Ref<Object> link);

    // Geometry

    [[nodiscard]] virtual TransportType GetTransportType() const = 0;
    [[nodiscard]] const RoutePath& Path() const { return m_Path; }
    /// Never 0, so that speeds can be divided by it.
    [[nodiscard]] float Length() const;
    /// With `reverse` the advance counts from the tail and the heading is turned about.
    [[nodiscard]] RoutePoint GetPoint(float advance, bool reverse = false) const;
    [[nodiscard]] virtual Vec3 GetShieldPoint(float advance, bool reverse) const;
    /// Those that must work before it can be built.
    [[nodiscard]] virtual std::vector<Ref<Bridge>> FindBridges() const { return {}; }

    // Prices and durations. Each is empty or 0 outside the states in which it applies.

    [[nodiscard]] virtual int GetBuildingLevel() const { return 0; }
    [[nodiscard]] virtual int GetMaxLevel() const { return 0; }
    [[nodiscard]] virtual int GetSegmentsCount() const { return 0; }
    [[nodiscard]] virtual Pay GetStartBuildingPrice() const = 0;
    [[nodiscard]] virtual Pay GetRapidFinishBuildingPrice() const = 0;
    [[nodiscard]] virtual Pay GetStartUpgradingPrice() const = 0;
    [[nodiscard]] virtual Pay GetRapidFinishUpgradingPrice() const = 0;
    [[nodiscard]] virtual float GetBuildingDuration() const = 0;
    [[nodiscard]] virtual float GetUpgradingDuration() const = 0;

    // Building and upgrading

    /// The state and both ends, but not the price or the bridges.
    [[nodiscard]] CheckResult CheckStartBuilding();
    bool CheckRapidFinishBuilding(Action continueAction = {});
    bool CheckStartUpgrading(Action continueAction = {});
    bool CheckRapidFinishUpgrading(Action continueAction = {});
    void StartBuilding();
    void FinishBuilding();
    void RapidFinishBuilding();
    void StartUpgrading();
    void FinishUpgrading();
    void RapidFinishUpgrading();
    /// Only from the top level.
    void Downgrade();
    void ForceWorkingState();

    // Driven by the mine at the tail.
    void StartDecaying();
    void Recover();
    /// Makes a decaying route unbuilt.
    void FinishDecaying();

    void Tick(float deltaTime);
    void Store(Dictionary& data) override { Persist(SaveTable::Writing(data)); }
    bool Restore(const Dictionary& data) override;

    float Timer() const override { return m_RemainingTime; }
    Pay RapidPrice() const override;
    bool Rapid() override;
    std::string TitleLabel() const override;
    std::string TimerLabel() const override;
    std::string PriceLabel() const override;
    int ID() const override { return Id(); }

protected:
    virtual void Persist(SaveTable table);
    /// While a decaying neighbour can still be read.
    virtual void OnStartBuilding() {}

    RoutePath m_Path;

private:
    [[nodiscard]] RapidFinish RapidFinishIn(RouteState timed) const;
    void Enter(RouteState state);
    [[nodiscard]] std::string LabelOfTimer(std::string_view whileBuilding, std::string_view whileUpgrading) const;

    Ref<IRouteNode> m_HeadNode, m_TailNode;
    Ptr<RouteFakeNode> m_HeadNodeFake = Make<RouteFakeNode>(), m_TailNodeFake = Make<RouteFakeNode>();
    Ref<Object> m_HeadLink, m_TailLink;
    RouteState m_State = RouteState::WaitingForBuilding;
    float m_RemainingTime = 0;
    float m_DurationTime = 0;
    int m_Level = 0;
    bool m_Occupied = false;
    bool m_PathLocked = false;
    bool m_Initialized = false;
};
