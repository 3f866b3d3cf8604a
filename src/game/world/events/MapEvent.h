#pragma once

#include "engine/scene/Component.h"
#include "game/common/IHoverable.h"
#include "game/common/ITestScriptEntity.h"
#include "game/common/ITickable.h"

class Contract;
class MapEventItem;
class RouteLogic;
class Sprite;
class TransportLogic;
class UISprite;

/// Something that holds up a train or ship halfway along its route, with the shield that stands over it meanwhile.
/// The player pays to deal with it, for a reward or a loss, or lets it pass. MapEventsManager makes and removes it.
class MapEvent final : public Component, public ITickable, public IHoverable, public ITestScriptEntity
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

    static constexpr std::string_view kVideoSlot = "map_event_offer";

    static void Describe(Fields<MapEvent>& fields);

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

    /// Its window has taken the price. Lets the transport go and opens the result window.
    void AcceptEvent();
    /// For the result window. Only the first call pays or takes anything.
    void ApplyResult(bool isSuccess);
    void DiscardEvent();

    void Tick(float deltaTime) override;
    void OnClick();
    void OnHover(bool hover) override;
    bool CallEvent(ComponentId componentIdentifier, UIEventId eventIdentifier, int itemId) override;

    /// Set while its window is open, so that it does not run out.
    bool Hold = false;

private:
    void AfterLateFrame() override { FollowTransport(); }

    void SetState(ShieldState state);
    void FollowTransport();
    void StopTransport();
    /// 1 speeds it up, -1 brakes it.
    void Accelerate(float direction);
    void ShowResult(bool isSuccess);
    void GiveReward();
    void TakeLoss();
    void Finish();

    Ref<Sprite> m_Attention, m_Work;
    Ref<UISprite> m_RedBackground, m_BlueBackground;

    const MapEventItem* m_ItemData = nullptr;
    Ref<RouteLogic> m_Route;
    Ref<Contract> m_ActiveContract;
    Ref<TransportLogic> m_Transport;
    ShieldState m_State = ShieldState::WaitForActivate;
    float m_ElapsedTime = 0;
    bool m_ResultApplyed = false;
};
