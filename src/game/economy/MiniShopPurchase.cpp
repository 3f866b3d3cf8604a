/*
 * Sells an amount of a resource for gold. GoldFor() both decides whether an item is sold this way
 * and prices it, and Check() compares that price with the player's gold. Buy() repeats Check()
 * before it spends, reports and deposits, in that order, so a refused purchase changes nothing.
 */
#include "game/economy/MiniShopPurchase.h"

#include "base/Format.h"
#include "base/Maths.h"
#include "game/common/GameError.h"
#include "game/economy/Spend.h"
#include "game/economy/Tools.h"
#include "game/economy/items/ResourceItem.h"
#include "game/services/statistics/StatisticsManager.h"

namespace
{
constexpr auto kContext = GameTransactionContextType::shop;
} // namespace

std::optional<int> MiniShopPurchase::GoldFor(const BaseItem& item, int amount)
{
    const auto* resource = dynamic_cast<const ResourceItem*>(&item);
    // The last test also keeps the division below from dividing by zero.
    if (!resource || resource->m_cantBuy || resource->m_AmountPerOneGold < 1)
        return std::nullopt;
    // 25 units at 10 per gold come to 2.5, so they cost 3 gold.
    return CeilToInt(static_cast<float>(amount) / static_cast<float>(resource->m_AmountPerOneGold));
}

bool MiniShopPurchase::Check(const BaseItem& item, int amount, OptionalOut<GameError> error)
{
    const std::optional<int> gold = GoldFor(item, amount);
    if (!gold)
        return Fail(error, GameErrorCode::InvalidState);
    return Tools::CheckPayWithdraw({.m_RealMoney = *gold}, error);
}

bool MiniShopPurchase::Buy(const BaseItem& item, int amount, OptionalOut<GameError> error)
{
    if (!Check(item, amount, error))
        return false;
    // Check() has passed, so GoldFor() holds a value here.
    const Pay price{.m_RealMoney = *GoldFor(item, amount)};
    const int boughtGold = Tools::Spend(price, kContext, item.m_itemId);
    StatisticsManager::Instance()->ReportShopPurchase(ToText(item.m_itemId), item.StatisticsName(), "mini_shop", amount,
                                                      price, boughtGold);
    Tools::Deposit({.m_Items = {{item.m_itemId, amount}}}, kContext, item.m_itemId, true);
    return true;
}
