#pragma once

#include "base/Any.h"
#include "base/Event.h"
#include "game/common/GameTransactionContextType.h"
#include "game/common/OptionalOut.h"
#include "game/common/Pay.h"
#include "game/common/ToolsFormat.h"

#include <span>

class BaseItem;
class Drop;
class MapObjectStorage;

/// The way in which the game takes a Pay from the player or gives him one. A paid action checks its price, withdraws
/// it, reports itself and only then acts. ToolsRules.h and the Tools headers in game/common hold the rest of Tools.
namespace Tools
{
using LackFallback = std::function<void(const std::vector<ItemPrice>& lack)>;

/// What a price buys, as the screen for missing money names it: a "shop_purpose_..." text key and the name key of the
/// thing itself. Either may be empty.
struct ShopPurpose
{
    std::string m_NameKey;
    std::string m_DetailNameKey;
};

[[nodiscard]] bool CanWithdraw(const Pay& pay);
/// What the player is short of. A storage, if given, contributes its items.
[[nodiscard]] Pay GetWithdrawLack(const Pay& pay, const MapObjectStorage* storage = nullptr);
/// Like CanWithdraw(), but shows the player how to get what is missing. `continueAction` runs if he then buys it in
/// the mini shop; the fallback answers a lack of items that no mini shop offers.
bool CheckWithdraw(const Pay& pay, Action continueAction = {}, const LackFallback& lackFallbackOverride = {},
                   Any minishopSearchObject = {});
bool CheckWithdraw(const Pay& pay, const ShopPurpose& purpose, Action continueAction = {},
                   const LackFallback& lackFallbackOverride = {}, Any minishopSearchObject = {});
/// Like CanWithdraw(), but leaves an InsufficientFundsError.
bool CheckPayWithdraw(const Pay& pay, OptionalOut<GameError> error = nullptr);

/// Takes all of the money and items, or nothing.
bool Withdraw(const Pay& pay, GameTransactionContextType contextType, int contextItemId);
/// Items beyond an inventory limit are lost unless `unlimited`. Items for another map wait until that is loaded.
void Deposit(const Pay& pay, GameTransactionContextType contextType, int contextItemId, bool unlimited,
             int targetLocationId = 0);

/// The price of finishing a timer now: one part of `basePay`, scaled by the time that is left. Times are in seconds.
[[nodiscard]] Pay EvaluateRapidPrice(const Pay& basePay, float remainingTime, float baseTime, bool onlyPaidRapid);
/// The longer the wait, the dearer the part: nothing, items, silver, gold.
[[nodiscard]] Pay ExtractRapidPrice(const Pay& basePay, float remainingTime, bool onlyPaidRapid);
/// The remaining time is rounded up to whole steps, so the factor can exceed 1.
[[nodiscard]] float GetRapidFactor(float remainingTime, float baseTime);

/// `dueToAd`: the player has watched a video, which lifts the cooldown of the basic part crate.
bool CheckPurchaseItem(const BaseItem* item, OptionalOut<GameError> error = nullptr, bool dueToAd = false);
bool PurchaseItem(const BaseItem* item, GameTransactionContextType contextType, std::string_view statisticsPurchaseType,
                  OptionalOut<GameError> error = nullptr, bool dueToAd = false);
[[nodiscard]] bool IsItemBasicPartCrate(const BaseItem* item);

/// Reputations make no drop, and experience only on the main map.
[[nodiscard]] std::vector<Ptr<Drop>> CreateDropFromPay(const Pay& pay, bool dropLimitAmount,
                                                       GameTransactionContextType contextType, int itemId);
/// The reputation that delivering the items to the city earns; 0 off the main map.
[[nodiscard]] int GetReputationAmount(int cityItemId, std::span<const ItemPrice> items, float reputationFactor);
} // namespace Tools
