/*
 * Sells a zone for one of its two prices: the check runs first and changes nothing, then the price
 * is spent, the sale reported and the zone opened.
 */
#include "game/world/zones/ZoneOpening.h"

#include "game/common/GameError.h"
#include "game/economy/Spend.h"
#include "game/economy/Tools.h"
#include "game/economy/items/MapItems.h"
#include "game/services/statistics/StatisticsManager.h"
#include "game/world/zones/GlobalMapZone.h"

Pay ZoneOpening::PriceIn(const AreaItem& area, bool gold)
{
    // With m_priceGame 500 and m_priceReal 20, gold gives Pay{0, 20} and silver Pay{500, 0}.
    return gold ? Pay{0, area.m_priceReal} : Pay{area.m_priceGame, 0};
}

bool ZoneOpening::CheckBuy(const GlobalMapZone& zone, const Pay& price, OptionalOut<GameError> error)
{
    // Tested before the money, so a zone that cannot open reports InvalidState even to a player
    // who is short.
    if (!zone.CanOpen(false))
        return Fail(error, GameErrorCode::InvalidState);
    return Tools::CheckPayWithdraw(price, error);
}

bool ZoneOpening::Buy(GlobalMapZone& zone, const Pay& price, OptionalOut<GameError> error)
{
    if (!CheckBuy(zone, price, error))
        return false;
    const int areaId = zone.Item()->m_itemId;
    const int boughtGold = Tools::Spend(price, GameTransactionContextType::zone, areaId);
    StatisticsManager::Instance()->ReportMapZoneOpen(areaId, price, boughtGold);
    zone.Open();
    return true;
}
