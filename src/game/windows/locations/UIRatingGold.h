#pragma once

#include "engine/scene/Component.h"

class BaseItem;
class CellGrid;
class UISprite;

/// A row of rating marks, of which the first so many show: the level, the wagons and the stars of a vehicle that the
/// gift train and premium engine windows present.
class UIRatingGold final : public Component
{
public:
    /// One mark, as the layout gives it.
    struct UIRatingGoldItem
    {
        static void Describe(Fields<UIRatingGoldItem>& fields);

        Ref<UISprite> m_sprite;
        /// Behind the mark; optional.
        Ref<UISprite> m_background;
        Ref<SceneObject> m_item;
    };

    static void Describe(Fields<UIRatingGold>& fields);

    /// Shows the first `rating` marks and hides the others.
    void SetRating(int rating);
    void ChangeSprite(std::string_view spriteName);
    void ChangeBackgroundSprite(std::string_view spriteName);

    [[nodiscard]] int ShownMarks() const;
    [[nodiscard]] const std::vector<UIRatingGoldItem>& RatingItems() const { return m_RatingItems; }

private:
    std::vector<UIRatingGoldItem> m_RatingItems;
    Ref<CellGrid> m_grid;
};

/// The level of any catalogue item; the wagons (for what is no train, the capacity, drawn as goods) and the stars of
/// an engine or a wagon that is not leasehold; none of the latter two for anything else.
void FillRaitingsTable(const BaseItem& item, UIRatingGold& level, UIRatingGold& wagons, UIRatingGold& stars);
