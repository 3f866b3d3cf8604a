/*
 * Restores a mine's resource in two ways that share one shape: check the cost, take it, then
 * recover the mine. A held engineer is expressed as a price of one item, so both ways go through
 * the payment helpers in Tools. Each action repeats its own check and returns false before
 * anything is taken or restored.
 */
#include "game/world/mines/MineRecovery.h"

#include "base/Maths.h"
#include "game/economy/Spend.h"
#include "game/economy/Tools.h"
#include "game/economy/items/MapItems.h"
#include "game/economy/items/SimpleItems.h"
#include "game/services/statistics/StatisticsManager.h"
#include "game/world/mines/MineLogic.h"

namespace
{
Pay OneOf(const AdministratorItem& engineer)
{
    return {0, 0, {{engineer.m_itemId, 1}}};
}
} // namespace

int MineRecovery::RestoreAmount(const AdministratorItem& engineer, const MineLogic& mine)
{
    // The percent field is multiplied as it stands, so it acts as a fraction, and of the full
    // capacity rather than of what is left: 0.25 of 30 is 7.5, which rounds up to 8.
    return CeilToInt(engineer.m_ResorePercent * static_cast<float>(mine.ResourceCapacity()));
}

bool MineRecovery::CheckWithHeld(const AdministratorItem& engineer, OptionalOut<GameError> error)
{
    return Tools::CheckPayWithdraw(OneOf(engineer), error);
}

bool MineRecovery::WithHeld(MineLogic& mine, const AdministratorItem& engineer, OptionalOut<GameError> error)
{
    if (!CheckWithHeld(engineer, error))
        return false;
    Tools::Withdraw(OneOf(engineer), GameTransactionContextType::mine, mine.ItemData()->m_itemId);
    mine.Recover(RestoreAmount(engineer, mine));
    return true;
}

bool MineRecovery::CheckBuying(const AdministratorItem& engineer, OptionalOut<GameError> error)
{
    return Tools::CheckPayWithdraw(engineer.GetPrice(), error);
}

bool MineRecovery::Buying(MineLogic& mine, const AdministratorItem& engineer, OptionalOut<GameError> error)
{
    if (!CheckBuying(engineer, error))
        return false;
    const Pay price = engineer.GetPrice();
    const int boughtGold = Tools::Spend(price, GameTransactionContextType::mine, mine.ItemData()->m_itemId);
    // Comes after the spending, because the report needs the gold amount that Spend returns.
    StatisticsManager::Instance()->ReportShopPurchase(std::to_string(engineer.m_itemId), engineer.StatisticsName(),
                                                      "shop", 1, price, boughtGold);
    mine.Recover(RestoreAmount(engineer, mine));
    return true;
}
