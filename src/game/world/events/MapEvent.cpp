/*
 * Runs one hold-up from braking to its end. Tick brakes the transport until it stands, which moves
 * the event from WaitForActivate to WaitForClick, and later discards it if nobody answers in time.
 * AcceptEvent moves it on to WaitForFinish, lets the transport go and has the result shown;
 * ApplyResult then pays or takes. Both ApplyResult and DiscardEvent end in Finish, which raises
 * Finished.
 */
#include "game/world/events/MapEvent.h"

#include "engine/scene/Fields.h"
#include "game/core/GameManager.h"
#include "game/core/RandomManager.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/economy/Spend.h"
#include "game/economy/Tools.h"
#include "game/economy/drops/DropManager.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/items/MapItems.h"
#include "game/fleet/contracts/Contract.h"
#include "game/fleet/contracts/ContractManager.h"
#include "game/fleet/transport/TransportLogic.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/gui/messages/MessageManager.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/presentation/sound/SoundManager.h"
#include "game/services/RIDuzVideoAdsManager.h"
#include "game/services/statistics/StatisticsManager.h"
#include "game/windows/city/map/UIMapEventResultWindowContext.h"
#include "game/world/routes/RouteLogic.h"
#include "game/world/routes/RouteManager.h"

REGISTER_CLASS(MapEvent);

namespace
{
constexpr auto kContext = GameTransactionContextType::mapEvent;
/// The stretch of the route on which the transport is braked.
constexpr float kBrakeFrom = 0.3f, kBrakeUntil = 0.7f;
} // namespace

void MapEvent::Describe(Fields<MapEvent>& fields)
{
    // Binds the message name to the method, so that the tap GameGrid::OnClick sends by name
    // arrives here.
    fields.Message("OnClick", &MapEvent::OnClick);
}

void MapEvent::Initialize(const MapEventItem& item, RouteLogic& route)
{
    m_ItemData = &item;
    m_Route = route;
    m_Transport = TransportManager::Instance()->GetTransport(route.Id());
    m_ActiveContract = ContractManager::Instance()->GetContract(route.Id());
    m_ActiveContract->OnExecutionComplete.Add(this, [this] {
        // Once the event is accepted, the end of the contract must not discard it, because the
        // result window still has to apply the result.
        if (m_State != ShieldState::WaitForFinish)
            DiscardEvent();
    });
    SetState(ShieldState::WaitForActivate);
}

void MapEvent::SetState(ShieldState state)
{
    m_State = state;
    // The waiting time counts from the moment the transport stands, without the seconds spent
    // braking.
    if (state == ShieldState::WaitForClick)
        m_ElapsedTime = 0;
    StateChanged(this);
}

Vec3 MapEvent::Place() const
{
    // Without a transport, the middle of the route stands in.
    return m_Transport ? m_Route->GetPoint(m_Transport->Advance(), m_Transport->Reverse()).m_Position
                       : m_Route->GetPoint(0.5f).m_Position;
}

void MapEvent::Tick(float deltaTime)
{
    m_ElapsedTime += deltaTime;
    if (m_State == ShieldState::WaitForActivate)
        StopTransport();
    else if (m_State == ShieldState::WaitForClick && m_ElapsedTime > m_ItemData->m_Duration && !Hold)
        DiscardEvent();
}

void MapEvent::StopTransport()
{
    if (!m_Transport)
        return;
    // Braking is repeated each tick inside the stretch. A transport at 0.1 rolls on to 0.3 first,
    // and one already past 0.7 is not braked.
    if (m_Transport->Advance() > kBrakeFrom && m_Transport->Advance() < kBrakeUntil)
        Accelerate(-1);
    if (m_Transport->CurrentMoveSpeed() > 0)
        return;
    SetState(ShieldState::WaitForClick);
    SoundManager::Instance()->PlaySound("sfx_002");
}

void MapEvent::Accelerate(float direction)
{
    // Advance() is a share of the route, so the engine's acceleration is divided by the length: 10
    // on a route of length 200 gives 0.05.
    if (m_Transport && m_Transport->Engine())
        m_Transport->SetAcceleration(direction * m_Transport->Engine()->AccelerationSpeed() / m_Route->Length());
}

void MapEvent::AcceptEvent()
{
    // Noted before the transport is let go, since the reward drops here later, when the transport
    // may be far away.
    m_AcceptedAt = Place();
    SetState(ShieldState::WaitForFinish);
    const auto videos = RIDuzVideoAdsManager::GetInstance();
    // Only an event without an ad rolls its chance. With an ad, the callbacks of the video decide,
    // and if no video can be shown the result is a failure.
    if (!m_ItemData->m_ShowAd)
        ShowResult(RandomManager::Instance()->Roll("MapEventResult", m_ItemData->m_SuccessProbabilty));
    else if (videos->canShowVideo(RIDuzVideoAdsManager::SLOT_NAME_MAP_EVENT_OFFER_ID))
    {
        const auto fail = Bind(this, [this] { ShowResult(false); });
        videos->ShowVideoAd(RIDuzVideoAdsManager::SLOT_NAME_MAP_EVENT_OFFER_ID, {}, {},
                            Bind(this, [this] { ShowResult(true); }), fail, fail);
    }
    else
        ShowResult(false);
    // Does not wait for a video or the result window, so the transport is already moving while
    // they are open.
    Accelerate(1);
    Processed(this);
}

void MapEvent::ShowResult(bool isSuccess)
{
    WindowsManager::Instance()->OpenWindow("UIMapEventResultWindow", UIMapEventResultWindowContext{this, isSuccess});
    SoundManager::Instance()->PlaySound(isSuccess ? "sfx_012" : "sfx_004");
}

void MapEvent::ApplyResult(bool isSuccess)
{
    // exchange sets the flag and returns its old value: the first call sees false and pays, a
    // later one sees true and goes straight to Finish().
    if (!std::exchange(m_ResultApplyed, true))
        isSuccess ? GiveReward() : TakeLoss();
    Finish();
}

void MapEvent::GiveReward()
{
    const MapEventItem& item = *m_ItemData;
    const Pay reward{item.m_SuccessMoenyGame, item.m_SuccessMoenyReal, item.m_SuccessItems, item.m_SuccessExpereince};
    DropManager::Instance()->EmitDrop(m_AcceptedAt, Tools::CreateDropFromPay(reward, false, kContext, item.m_itemId));
}

void MapEvent::TakeLoss()
{
    const MapEventItem& item = *m_ItemData;
    const auto player = PlayerProfileManager::Instance();
    // The loss is capped at what the player has: m_FailureMoneyGame of 500 against a balance of
    // 200 takes 200. Items are capped likewise, and those the player has none of are left out.
    Pay loss{std::min(item.m_FailureMoneyGame, player->MoneyGame()),
             std::min(item.m_FailureMoneyReal, player->MoneyReal())};
    for (const auto [itemId, most] : item.m_FailureItems)
        if (const int amount = std::min(most, InventoryManager::Instance()->GetSlot(itemId)->Amount()); amount > 0)
            loss.m_Items.push_back({itemId, amount});
    if (Tools::CanWithdraw(loss))
        StatisticsManager::Instance()->ReportMapEventFailure(item.m_itemId, loss,
                                                             Tools::Spend(loss, kContext, item.m_itemId));
}

void MapEvent::DiscardEvent()
{
    Accelerate(1);
    Finish();
}

void MapEvent::Finish()
{
    // The contract may outlive the event, so its handler has to go, even when this call comes from
    // that very handler.
    if (m_ActiveContract)
        m_ActiveContract->OnExecutionComplete.RemoveAll(this);
    MessageManager::Instance()->DiscardMessage(m_ItemData->m_itemId);
    // Comes last, because MapEventsManager destroys the event when it handles this.
    Finished(this);
}

void MapEvent::OnClick()
{
    if (m_State == ShieldState::WaitForClick && !RouteManager::Instance()->SelectionModeActive())
        WindowsManager::Instance()->OpenWindow("UIMapEventWindow", this);
}

bool MapEvent::CallEvent(ComponentId componentIdentifier, UIEventId eventIdentifier, int itemId)
{
    return TestHook::Send(componentIdentifier, eventIdentifier, {{ComponentId::Own, this}});
}
