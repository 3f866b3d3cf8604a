/*
 * Exchanges the price of a recipe for its rewards, for one or more crafts at once. CraftRecipe
 * repeats the whole check before it spends anything, then rolls and deposits the rewards and
 * reports the craft.
 */
#include "game/fleet/workshop/CraftController.h"

#include "base/Format.h"
#include "game/common/GameError.h"
#include "game/economy/Spend.h"
#include "game/economy/Tools.h"
#include "game/economy/items/RecipeItems.h"
#include "game/services/statistics/StatisticsManager.h"

namespace
{
Pay Times(const Pay& pay, int count)
{
    return Pay::Multiply(pay, static_cast<float>(count));
}
} // namespace

std::string CraftResult::ToString() const
{
    return Format("[CraftResult m_ResultReward={0}]", m_ResultReward.ToString());
}

bool CraftController::CheckCraftRecipe(const RecipeItem* recipe, int count, OptionalOut<GameError> error) const
{
    if (!recipe)
        return Fail(error, GameErrorCode::InvalidItem);
    if (count < 1)
        return Fail(error, GameErrorCode::InvalidArgument);
    // The tests stop at the first failure, so the error names that one. The funds are checked for
    // the full count, just as they are spent.
    return recipe->CheckAvailability(error) && recipe->CheckUnlock(error) &&
           Tools::CheckPayWithdraw(Times(recipe->GetStartCraftPay(), count), error);
}

std::optional<CraftResult> CraftController::CraftRecipe(const RecipeItem* recipe, int count,
                                                        OptionalOut<GameError> error)
{
    if (!CheckCraftRecipe(recipe, count, error))
        return std::nullopt;
    constexpr auto kContext = GameTransactionContextType::CraftRecipe;
    const Pay price = Times(recipe->GetStartCraftPay(), count);
    const int boughtGold = Tools::Spend(price, kContext, recipe->m_itemId);

    const Pay fixed = Times(recipe->GetFixedReward(), count);
    Pay random;
    // The fixed reward is multiplied but the random one is rolled afresh: a count of 3 gives three
    // times the fixed reward plus the sum of three rolls, which may differ.
    for (int roll = 0; roll < count; ++roll)
        random = Pay::Add(random, recipe->CreateRandomReward());
    const Pay reward = Pay::Add(fixed, random);
    Tools::Deposit(reward, kContext, recipe->m_itemId, true);
    StatisticsManager::Instance()->ReportCraft(recipe, price, boughtGold);
    return CraftResult{recipe, fixed, random, reward};
}
