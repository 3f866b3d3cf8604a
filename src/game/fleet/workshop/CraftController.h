#pragma once

#include "game/common/OptionalOut.h"
#include "game/common/Pay.h"

class RecipeItem;

struct CraftResult
{
    [[nodiscard]] std::string ToString() const;

    const RecipeItem* m_Item = nullptr;
    Pay m_FixedReward;
    Pay m_RandomReward;
    /// The sum of the two.
    Pay m_ResultReward;
};

/// Crafts recipes. GameManager owns it.
class CraftController final : public Object
{
public:
    bool CheckCraftRecipe(const RecipeItem* recipe, int count, OptionalOut<GameError> error = nullptr) const;
    /// Rolls the random reward once for each time. Nothing when the check fails.
    std::optional<CraftResult> CraftRecipe(const RecipeItem* recipe, int count, OptionalOut<GameError> error = nullptr);
};
