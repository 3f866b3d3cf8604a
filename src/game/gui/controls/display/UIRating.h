#pragma once

#include "engine/scene/Component.h"

class UISprite;
class UISpritePlus;

/// A row of stars: every UISpritePlus that is active below it when it is created, in tree order.
class UIRating final : public Component
{
public:
    /// Dims the stars beyond the rating.
    void SetRating(int rating);
    /// Hides the stars beyond it.
    void SetMaxRating(int maxRating);
    void SetDefaultSprite() { SetSprite("raiting"); }
    void SetGoldSprite() { SetSprite("rating_gold"); }

private:
    void WhenCreated() override { (void)Stars(); }
    void SetSprite(std::string_view name);
    /// An owner may fill a row that has not been shown yet.
    [[nodiscard]] const std::vector<Ref<UISpritePlus>>& Stars();

    std::vector<Ref<UISpritePlus>> m_RatingItems;
};

/// A row of stars that are widgets, counted by name.
class UIRatingOld final : public Component
{
public:
    void SetRating(int rating);

private:
    void WhenCreated() override;

    std::vector<Ref<UISprite>> m_RatingItems;
};
