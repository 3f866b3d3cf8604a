/*
 * Withdraws a price and derives the bought gold in it by comparing PurchasedMoneyReal() before and
 * after, so the first reading must precede Withdraw().
 */
#include "game/economy/Spend.h"

#include "game/core/player/PlayerProfileManager.h"
#include "game/economy/Tools.h"

int Tools::Spend(const Pay& pay, GameTransactionContextType contextType, int contextItemId)
{
    const int before = PlayerProfileManager::Instance()->PurchasedMoneyReal();
    Withdraw(pay, contextType, contextItemId);
    return std::abs(PlayerProfileManager::Instance()->PurchasedMoneyReal() - before);
}
