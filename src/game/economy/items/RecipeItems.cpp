/*
 * Binds the data fields of recipes and their ingredients to named keys and registers both classes,
 * then answers whether a recipe can yield a given item.
 */
#include "game/economy/items/RecipeItems.h"

#include "engine/scene/Fields.h"

#include <algorithm>

void RecipeItem::Describe(Fields<RecipeItem>& fields)
{
    fields.Optional("m_StartPriceSilver", &RecipeItem::m_StartPriceSilver);
    fields.Optional("m_StartPriceGold", &RecipeItem::m_StartPriceGold);
    fields.Optional("m_StartPriceItems", &RecipeItem::m_StartPriceItems);
    fields.Optional("m_RewardItemsFixed", &RecipeItem::m_RewardItemsFixed);
    fields.Optional("m_RewardItemsRandom", &RecipeItem::m_RewardItemsRandom);
}
REGISTER_CLASS(RecipeItem);

void RecipeIngredientItem::Describe(Fields<RecipeIngredientItem>& fields)
{
    fields.Optional("m_HealPoints", &RecipeIngredientItem::m_HealPoints);
}
REGISTER_CLASS(RecipeIngredientItem);

bool RecipeItem::ContainsItem(int itemId) const
{
    // A fixed product counts whatever its amount; a random one counts only in a group with a
    // chance above 0, even while a quest locks that group.
    return std::ranges::count(m_RewardItemsFixed, itemId, &ItemPrice::m_ItemId) > 0 ||
           m_RewardItemsRandom.ContainsItem(itemId);
}
