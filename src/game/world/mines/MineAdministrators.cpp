/*
 * Sells an administrator in one pass: the price is checked, spent and reported, and the item is
 * then put into the inventory. A refused check ends Buy() before anything is spent or reported.
 * HandOver() stands alone, so an administrator can also be given without payment.
 */
#include "game/world/mines/MineAdministrators.h"

#include "game/economy/Spend.h"
#include "game/economy/Tools.h"
#include "game/economy/items/SimpleItems.h"
#include "game/services/statistics/StatisticsManager.h"
#include "game/world/mines/MineLogic.h"

bool MineAdministrators::CheckBuy(const AdministratorItem& administrator, OptionalOut<GameError> error)
{
    return Tools::CheckPayWithdraw(administrator.GetPrice(), error);
}

bool MineAdministrators::Buy(const MineLogic& mine, const AdministratorItem& administrator,
                             OptionalOut<GameError> error)
{
    if (!CheckBuy(administrator, error))
        return false;
    const Pay price = administrator.GetPrice();
    // What Spend() returns goes into the report along with the price, so the payment has to come
    // before the report.
    const int boughtGold = Tools::Spend(price, GameTransactionContextType::shop, administrator.m_itemId);
    StatisticsManager::Instance()->ReportMineAdministratorPurchase(administrator.m_itemId, mine.GroupId(), price,
                                                                   boughtGold);
    HandOver(administrator);
    return true;
}

void MineAdministrators::HandOver(const AdministratorItem& administrator)
{
    Tools::Deposit({.m_Items = {{administrator.m_itemId, 1}}}, GameTransactionContextType::shop, administrator.m_itemId,
                   true);
}
