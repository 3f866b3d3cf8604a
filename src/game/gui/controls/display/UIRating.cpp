/*
 * Shows a rating by fading the stars past it, while a separate maximum decides how many stars are
 * switched on. Both go by a star's place in the stored list.
 */
#include "game/gui/controls/display/UIRating.h"

#include "engine/scene/Fields.h"
#include "game/gui/controls/display/UISpritePlus.h"
#include "game/gui/controls/lists/UIGridPlus.h"
#include "toolkit/widgets/layout/NameOrder.h"

namespace
{
constexpr float kDimmedAlpha = 0.5f;

// With a rating of 3 and five stars, places 0 to 2 get alpha 1 and places 3 and 4 get 0.5.
void DimBeyond(const auto& stars, int rating)
{
    for (int index = 0; const auto& star : stars)
        star->SetAlpha(index++ < rating ? 1 : kDimmedAlpha);
}
} // namespace

REGISTER_CLASS(UIRating);
REGISTER_CLASS(UIRatingOld);

const std::vector<Ref<UISpritePlus>>& UIRating::Stars()
{
    // The list is kept once found, so stars that SetMaxRating switches off stay in it and can be
    // switched on again. While it is empty, each call searches anew.
    if (m_RatingItems.empty())
        m_RatingItems = GetComponentsInChildren<UISpritePlus>();
    return m_RatingItems;
}

void UIRating::SetRating(int rating)
{
    DimBeyond(Stars(), rating);
}

void UIRating::SetMaxRating(int maxRating)
{
    for (int index = 0; const Ref<UISpritePlus>& star : Stars())
        star->SetActive(index++ < maxRating);
    if (const Ref<UIGridPlus> grid = GetComponent<UIGridPlus>())
        grid->repositionNow = true;
}

void UIRating::SetSprite(std::string_view name)
{
    for (const Ref<UISpritePlus>& star : Stars())
        star->SetSpriteName(name);
}

void UIRatingOld::WhenCreated()
{
    m_RatingItems = ComponentsByName<UISprite>(GetSceneObject());
}

void UIRatingOld::SetRating(int rating)
{
    DimBeyond(m_RatingItems, rating);
}
