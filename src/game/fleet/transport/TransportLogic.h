#pragma once

#include "base/Event.h"
#include "game/common/IStorable.h"
#include "game/common/ITestScriptEntity.h"

class Contract;
class RouteLogic;
class TransportEngine;
class TransportWagon;

enum class TransportState
{
    Idle = 0,
    Working = 1,
    /// Only in old saves.
    WaitingForContractClose = 2
};

/// A train or ship that shuttles along its route while a contract runs, and completes the contract at the first end
/// that it reaches afterwards. Distances are fractions of the route's length. TransportManager owns it.
class TransportLogic final : public Object, public IStorable, public ITestScriptEntity
{
public:
    /// It has let go of its units, and its view is to go.
    Event<Ref<TransportLogic>> OnBrake;
    Event<TransportState> OnStateChange;
    /// What the test hook sends to the transport itself; its view hands it on to the engine's model.
    Event<UIEventId> OnOwnTestEvent;

    /// Occupies the route and the units.
    void Initialize(int id, Ref<TransportEngine> engine, const std::vector<Ref<TransportWagon>>& wagons,
                    Ref<RouteLogic> route, Ref<Contract> contract, bool reverse, TransportState state,
                    int locationItemId);

    /// The same as its route's and its contract's.
    [[nodiscard]] int Id() const { return m_Id; }
    [[nodiscard]] int LocationItemId() const { return m_LocationItemId; }
    [[nodiscard]] TransportState State() const { return m_transportState; }
    [[nodiscard]] Ref<TransportEngine> Engine() const { return m_Engine; }
    [[nodiscard]] const std::vector<Ptr<TransportWagon>>& Wagons() const { return m_Wagons; }
    [[nodiscard]] Ref<RouteLogic> Route() const { return m_Route; }
    [[nodiscard]] Ref<Contract> GetContract() const { return m_Contract; }

    /// On the way from the route's end to its start.
    [[nodiscard]] bool Reverse() const { return m_Reverse; }
    /// Where the head is: from 0 to 1 + AdvanceSize() on each pass.
    [[nodiscard]] float Advance() const { return m_Advance; }
    /// The length of the engine and its wagons.
    [[nodiscard]] float AdvanceSize() const { return m_AdvanceSize; }
    /// The top speed.
    [[nodiscard]] float AdvanceSpeed() const { return m_AdvanceSpeed; }
    [[nodiscard]] float CurrentMoveSpeed() const { return m_CurrentMoveSpeed; }
    /// A negative one stops the transport, but never sends it backwards.
    [[nodiscard]] float Acceleration() const { return m_Acceleration; }
    void SetAcceleration(float acceleration) { m_Acceleration = acceleration; }

    void Tick(float deltaTime);
    void Move(float deltaTime);
    void SetState(TransportState state);
    /// Frees the route, and wears and frees the units.
    void Brake();
    void DestroyTransport() { OnBrake(this); }

    bool CallEvent(ComponentId componentIdentifier, UIEventId eventIdentifier, int itemId) override;
    void Store(Dictionary& data) override;
    /// No position is saved: it comes back anywhere on its route.
    bool Restore(const Dictionary& data) override;

private:
    void Finish();
    void Hurry();

    int m_Id = 0;
    int m_LocationItemId = 0;
    TransportState m_transportState = TransportState::Idle;
    // Shared, because hired units leave the fleet and a contract may close while the transport is still listed.
    Ptr<TransportEngine> m_Engine;
    std::vector<Ptr<TransportWagon>> m_Wagons;
    Ptr<Contract> m_Contract;
    Ref<RouteLogic> m_Route;

    bool m_Reverse = false;
    float m_Advance = 0;
    float m_AdvanceSize = 0;
    float m_AdvanceSpeed = 0;
    float m_CurrentMoveSpeed = 0;
    float m_Acceleration = 0;
};
