/*
 * Checks the event's state and the player's means, then takes the price and hands over to
 * MapEvent::AcceptEvent().
 */
#include "game/world/events/MapEventStart.h"

#include "game/common/GameError.h"
#include "game/economy/Spend.h"
#include "game/economy/Tools.h"
#include "game/economy/items/MapItems.h"
#include "game/services/statistics/StatisticsManager.h"
#include "game/world/events/MapEvent.h"

bool MapEventStart::CheckAccept(const MapEvent& event, OptionalOut<GameError> error)
{
    if (event.State() != MapEvent::ShieldState::WaitForClick)
        return Fail(error, GameErrorCode::InvalidState);
    return Tools::CheckPayWithdraw(event.ItemData()->GetPrice(), error);
}

bool MapEventStart::Accept(MapEvent& event, OptionalOut<GameError> error)
{
    // A failed check leaves both the balance and the event as they were.
    if (!CheckAccept(event, error))
        return false;
    const MapEventItem& item = *event.ItemData();
    const Pay price = item.GetPrice();
    // Paid before AcceptEvent(), because that call may open the result window at once.
    const int boughtGold = Tools::Spend(price, GameTransactionContextType::mapEvent, item.m_itemId);
    StatisticsManager::Instance()->ReportMapEventStart(item.m_itemId, price, boughtGold);
    event.AcceptEvent();
    return true;
}
