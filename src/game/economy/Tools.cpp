/*
 * Moves money and items between the player and the game. The paying side rests on
 * GetWithdrawLack(): CanWithdraw(), CheckWithdraw() and CheckPayWithdraw() differ in how they
 * answer a lack, with a bool, with windows or with an error. Withdraw() tests again before it
 * takes anything, and Deposit() is its counterpart; both report the transaction. PurchaseItem()
 * chains these steps, while the rapid price functions just calculate, with limits from
 * GlobalParameters.
 */
#include "game/economy/Tools.h"

#include "base/Maths.h"
#include "game/city/CityReputationManager.h"
#include "game/city/CityScreenLogic.h"
#include "game/city/CityScreenManager.h"
#include "game/common/GameError.h"
#include "game/common/ids/CrateIds.h"
#include "game/content/GlobalParameters.h"
#include "game/core/GameManager.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/economy/ItemManager.h"
#include "game/economy/Shortage.h"
#include "game/economy/Spend.h"
#include "game/economy/drops/Drop.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/inventory/LimitedPurchasesManager.h"
#include "game/economy/items/ResourceItem.h"
#include "game/locations/LocationManager.h"
#include "game/services/statistics/StatisticsManager.h"
#include "game/world/MapObjectStorage.h"

namespace
{
using Parameter = GlobalParameters::Type;

int Get(Parameter parameter)
{
    return GlobalParameters::Current().GetInt(parameter);
}

InventorySlot& SlotOf(int itemId)
{
    return *InventoryManager::Instance()->GetSlot(itemId);
}

void DepositItems(const std::vector<ItemPrice>& items, bool unlimited, int targetLocationId)
{
    if (items.empty())
        return;
    // A target of 0 or the current location is served at once. Otherwise the items are queued
    // together with their `unlimited` flag, so that the limit rule chosen now still goes with
    // them.
    if (targetLocationId > 0 && targetLocationId != GameManager::LocationItemId())
        return LocationManager::Instance()->PendingPaysController().PendingPays().push_back(
            {targetLocationId, true, {.m_Items = items}, unlimited});
    for (const auto [itemId, amount] : items)
    {
        // AddItems() takes the opposite flag: whether to respect the limit.
        SlotOf(itemId).AddItems(amount, !unlimited);
        SlotOf(itemId).Use();
    }
}

// The order of the parts is the order of preference: a price without the preferred part falls back
// to the next one, and is empty only when no part is given.
Pay FirstGiven(std::initializer_list<Pay> parts)
{
    for (const Pay& part : parts)
        if (!part.IsEmpty() || !part.m_Items.empty())
            return part;
    return {};
}
} // namespace

bool Tools::CanWithdraw(const Pay& pay)
{
    return GetWithdrawLack(pay).IsEmpty();
}

Pay Tools::GetWithdrawLack(const Pay& pay, const MapObjectStorage* storage)
{
    const auto player = PlayerProfileManager::Instance();
    // Clamped at 0, so a surplus of one currency never shows up as a negative lack: 130 silver
    // against a price of 100 gives 0, not -30.
    Pay lack{std::max(0, pay.m_GameMoney - player->MoneyGame()), std::max(0, pay.m_RealMoney - player->MoneyReal())};
    // Merged, or a price that lists an item twice could be paid with the larger of its amounts.
    for (const auto [itemId, amount] : Pay::Add(pay.Clone(), {}).m_Items)
    {
        const int stored = storage ? storage->GetItemsAmount(itemId) : 0;
        // With 8 needed, 5 in the inventory and 2 in the storage, 1 is missing. Listed as 5 and 3
        // without merging, the same 8 would seem covered by those 7.
        if (const int missing = amount - SlotOf(itemId).Amount() - stored; missing > 0)
            lack.m_Items.push_back({itemId, missing});
    }
    return lack;
}

bool Tools::CheckWithdraw(const Pay& pay, Action continueAction, const LackFallback& lackFallbackOverride,
                          Any minishopSearchObject)
{
    return CheckWithdraw(pay, ShopPurpose{}, std::move(continueAction), lackFallbackOverride,
                         std::move(minishopSearchObject));
}

bool Tools::CheckWithdraw(const Pay& pay, const ShopPurpose& purpose, Action continueAction,
                          const LackFallback& lackFallbackOverride, Any minishopSearchObject)
{
    const Pay lack = GetWithdrawLack(pay);
    if (lack.IsEmpty())
        return true;
    // Money comes first: while any is missing, the mini shop stays closed and the lacking items go
    // unmentioned. Only one window opens for each check, and the fallback below is reached just
    // when neither of these two applies.
    if (Shortage::ShowMissingMoney(lack, purpose.m_NameKey, purpose.m_DetailNameKey) ||
        Shortage::OfferMissingItems(pay, lack, std::move(continueAction), {}, std::move(minishopSearchObject)))
        return false;
    if (lackFallbackOverride)
        lackFallbackOverride(lack.m_Items);
    else
        Shortage::ListMissingItems(lack);
    return false;
}

bool Tools::CheckPayWithdraw(const Pay& pay, OptionalOut<GameError> error)
{
    const Pay lack = GetWithdrawLack(pay);
    // The error carries both the full price and the lack, so its handler need not work them out
    // again.
    return lack.IsEmpty() || Fail<InsufficientFundsError>(error, pay.Clone(), lack);
}

bool Tools::Withdraw(const Pay& pay, GameTransactionContextType contextType, int contextItemId)
{
    // Tested before the first change, because the steps below cannot be rolled back.
    if (!CanWithdraw(pay))
        return false;
    PlayerProfileManager::Instance()->SpendMoney(pay.m_GameMoney, pay.m_RealMoney);
    for (const auto [itemId, amount] : pay.m_Items)
        if (amount > 0)
            SlotOf(itemId).RemoveItems(amount);
    // The first argument tells the direction: false for what the player pays, true in Deposit()
    // for what he gets.
    StatisticsManager::Instance()->ReportGameTransaction(false, pay, contextType, contextItemId);
    return true;
}

void Tools::Deposit(const Pay& pay, GameTransactionContextType contextType, int contextItemId, bool unlimited,
                    int targetLocationId)
{
    // Money, experience and reputation arrive at once even if `targetLocationId` makes the items
    // wait, and the report below covers the whole Pay without waiting for them.
    PlayerProfileManager::Instance()->AddMoney(pay.m_GameMoney, pay.m_RealMoney, 0);
    PlayerProfileManager::Instance()->AddExperience(pay.m_Experience);
    // An award for a city that CityScreenManager does not return is dropped.
    for (const CityReputation& award : pay.m_CityReputations)
        if (const auto city = CityScreenManager::Instance()->GetCity(award.m_CityItemId))
            city->AddReputation(award.m_Amount);
    DepositItems(pay.m_Items, unlimited, targetLocationId);
    StatisticsManager::Instance()->ReportGameTransaction(true, pay, contextType, contextItemId);
}

Pay Tools::EvaluateRapidPrice(const Pay& basePay, float remainingTime, float baseTime, bool onlyPaidRapid)
{
    // The part is chosen by the time left alone; `baseTime` enters only through the factor.
    return Pay::Multiply(ExtractRapidPrice(basePay, remainingTime, onlyPaidRapid),
                         GetRapidFactor(remainingTime, baseTime));
}

Pay Tools::ExtractRapidPrice(const Pay& basePay, float remainingTime, bool onlyPaidRapid)
{
    const Pay silver{.m_GameMoney = basePay.m_GameMoney};
    const Pay gold{.m_RealMoney = basePay.m_RealMoney};
    const Pay items{.m_Items = basePay.m_Items};
    // The limits are in minutes and the time in seconds. The comparison is strict: 300 seconds are
    // not below a limit of 5 minutes and fall into the next, dearer range.
    const auto below = [&](Parameter minutes) { return remainingTime / 60 < static_cast<float>(Get(minutes)); };
    if (below(Parameter::ChangeResourceFree) && !onlyPaidRapid)
        return {};
    // With `onlyPaidRapid` the free range is priced like the items range. Testing the free limit
    // again keeps that true even if it is set higher than the limit for items.
    if (below(Parameter::ChangeResourceFree) || below(Parameter::ChangeResourceCoal))
        return FirstGiven({items, silver, gold});
    return below(Parameter::ChangeResourceSilver) ? FirstGiven({silver, gold, items})
                                                  : FirstGiven({gold, silver, items});
}

float Tools::GetRapidFactor(float remainingTime, float baseTime)
{
    // At least 1, since a step of 0 would divide by zero below.
    const int step = std::max(1, Get(Parameter::ResourceRefreshRates));
    // With a step of 60, 130 seconds left count as 180; for a base time of 600 the factor is 0.3.
    // With 100 seconds left of 100 it is 120 / 100 = 1.2.
    return static_cast<float>(step * CeilToInt(remainingTime / static_cast<float>(step))) / baseTime;
}

bool Tools::CheckPurchaseItem(const BaseItem* item, OptionalOut<GameError> error, bool dueToAd)
{
    if (!item)
        return Fail(error, GameErrorCode::InvalidItem);
    // The first check that fails ends the chain, so `error` tells of that one and the price is
    // looked at last.
    if (!item->CheckAvailability(error) || !item->CheckUnlock(error) || !CheckPayWithdraw(item->GetPrice(), error))
        return false;
    const bool coolingDown = LimitedPurchasesManager::IsPurchasingLimited(*item) &&
                             LimitedPurchasesManager::Instance()->GetCurrentPurchasingCooldownInSeconds(*item) > 0;
    // Passes without a cooldown, or with one if the video was watched for the basic part crate.
    // For other items `dueToAd` changes nothing.
    return !coolingDown || (dueToAd && IsItemBasicPartCrate(item)) || Fail<ItemIsOnCooldownError>(error, item);
}

bool Tools::PurchaseItem(const BaseItem* item, GameTransactionContextType contextType,
                         std::string_view statisticsPurchaseType, OptionalOut<GameError> error, bool dueToAd)
{
    if (!CheckPurchaseItem(item, error, dueToAd))
        return false;
    // The check above has rejected null and an unaffordable price. The item is handed over after
    // the payment and the purchase registered last, so a refused attempt does not count against
    // the item's purchase limit.
    const int purchasedGold = Spend(item->GetPrice(), contextType, item->m_itemId);
    StatisticsManager::Instance()->ReportShopPurchase(std::to_string(item->m_itemId), item->StatisticsName(),
                                                      std::string(statisticsPurchaseType), 1, item->GetPrice(),
                                                      purchasedGold);
    // Unlimited, as the player has paid and must not lose the item to a full inventory.
    Deposit({.m_Items = {{item->m_itemId, 1}}}, contextType, item->m_itemId, true);
    LimitedPurchasesManager::Instance()->RegisterPurchase(*item);
    return true;
}

bool Tools::IsItemBasicPartCrate(const BaseItem* item)
{
    return item && item->m_itemId == CrateIds::kBasicParts;
}

std::vector<Ptr<Drop>> Tools::CreateDropFromPay(const Pay& pay, bool dropLimitAmount,
                                                GameTransactionContextType contextType, int itemId)
{
    std::vector<Ptr<Drop>> drops;
    if (pay.m_RealMoney > 0)
        drops.emplace_back(Make<RealMoneyDrop>(pay.m_RealMoney, contextType, itemId));
    if (pay.m_GameMoney > 0)
        drops.emplace_back(Make<GameMoneyDrop>(pay.m_GameMoney, contextType, itemId));
    if (pay.m_Experience > 0 && GameManager::IsOnMainMap())
        drops.emplace_back(Make<ExperienceDrop>(pay.m_Experience));
    // Each entry becomes a drop of its own; unlike the money above, its amount is not tested.
    for (const ItemPrice& item : pay.m_Items)
        drops.emplace_back(Make<ItemDrop>(item.m_Amount, item.m_ItemId, dropLimitAmount, contextType, itemId));
    return drops;
}

int Tools::GetReputationAmount(int cityItemId, std::span<const ItemPrice> items, float reputationFactor)
{
    if (items.empty() || cityItemId == 0 || !GameManager::IsOnMainMap())
        return 0;
    const int wanted = CityReputationManager::Instance()->GetCityReputation(cityItemId).m_ResourceId;
    int sum = 0;
    // Suppose the city wants a resource with coefficient 3 and ReputationCoeff is 2: 5 of it count
    // 5 * 2 * 3 = 30. 4 of another with coefficient 1 add 4, and a factor of 1.5 turns the 34 into
    // 51. Items that are no resources add nothing.
    for (const auto [itemId, amount] : items)
        if (const auto* resource = FindItem<ResourceItem>(itemId))
            sum += amount * (itemId == wanted ? Get(Parameter::ReputationCoeff) : 1) * resource->m_ReputationCoeff;
    return RoundToInt(static_cast<float>(sum) * reputationFactor);
}
