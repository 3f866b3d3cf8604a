#pragma once

#include "engine/scene/Component.h"
#include "game/common/ITestScriptEntity.h"
#include "game/common/ITickable.h"

class Contract;
class MapEventItem;
class RouteLogic;
class TransportLogic;

/// Something that holds up a train or ship halfway along its route. The player pays to deal with it, for a reward or a
/// loss, or lets it pass. MapEventsManager makes it from its template, whose MapEventSign shows it, and removes it.
class MapEvent final : public Component, public ITickable, public ITestScriptEntity
{
public:
    enum class ShieldState
    {
        /// The transport is being stopped.
        WaitForActivate = 0,
        WaitForClick = 1,
        /// Accepted; its result has not been applied yet.
        WaitForFinish = 2
    };

    static void Describe(Fields<MapEvent>& fields);

    Event<Ref<MapEvent>> StateChanged;
    /// When it is accepted.
    Event<Ref<MapEvent>> Processed;
    /// However it ends.
    Event<Ref<MapEvent>> Finished;

    void Initialize(const MapEventItem& item, RouteLogic& route);

    [[nodiscard]] const MapEventItem* ItemData() const { return m_ItemData; }
    [[nodiscard]] Ref<RouteLogic> Route() const { return m_Route; }
    [[nodiscard]] Ref<Contract> ActiveContract() const { return m_ActiveContract; }
    [[nodiscard]] Ref<TransportLogic> Transport() const { return m_Transport; }
    [[nodiscard]] ShieldState State() const { return m_State; }
    [[nodiscard]] float ElapsedTime() const { return m_ElapsedTime; }
    /// Where the transport is on its route.
    [[nodiscard]] Vec3 Place() const;

    /// Its window has taken the price. Lets the transport go and opens the result window.
    void AcceptEvent();
    /// For the result window. Only the first call pays or takes anything.
    void ApplyResult(bool isSuccess);
    void DiscardEvent();

    void Tick(float deltaTime) override;
    void OnClick();
    bool CallEvent(ComponentId componentIdentifier, UIEventId eventIdentifier, int itemId) override;

    /// Set while its window is open, so that it does not run out.
    bool Hold = false;

private:
    void SetState(ShieldState state);
    void StopTransport();
    /// 1 speeds it up, -1 brakes it.
    void Accelerate(float direction);
    void ShowResult(bool isSuccess);
    void GiveReward();
    void TakeLoss();
    void Finish();

    const MapEventItem* m_ItemData = nullptr;
    Ref<RouteLogic> m_Route;
    Ref<Contract> m_ActiveContract;
    Ref<TransportLogic> m_Transport;
    ShieldState m_State = ShieldState::WaitForActivate;
    float m_ElapsedTime = 0;
    /// Where it held up the transport, for the reward.
    Vec3 m_AcceptedAt{};
    bool m_ResultApplyed = false;
};
