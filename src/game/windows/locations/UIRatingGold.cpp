/*
 * Turns numbers into rows of marks: a rating switches on that many leading marks, and the sprites
 * of a row can be swapped. FillRaitingsTable reads a catalogue item and drives three such rows, so
 * that an unrated item leaves the wagon and star rows without marks.
 */
#include "game/windows/locations/UIRatingGold.h"

#include "engine/scene/Fields.h"
#include "game/economy/items/FleetItems.h"
#include "toolkit/widgets/UISprite.h"
#include "toolkit/widgets/layout/UIGrid.h"

#include <algorithm>

void UIRatingGold::UIRatingGoldItem::Describe(Fields<UIRatingGoldItem>& fields)
{
    fields.Required("m_sprite", &UIRatingGoldItem::m_sprite);
    fields.Optional("m_background", &UIRatingGoldItem::m_background);
    fields.Required("m_item", &UIRatingGoldItem::m_item);
}

void UIRatingGold::Describe(Fields<UIRatingGold>& fields)
{
    fields.Required("m_RatingItems", &UIRatingGold::m_RatingItems);
    fields.Optional("m_grid", &UIRatingGold::m_grid);
}
REGISTER_CLASS(UIRatingGold);

// Keeps no rating of its own; the marks' active state is the result. With five marks, 3 shows
// indexes 0 to 2, 0 or less shows none and 7 shows all five.
void UIRatingGold::SetRating(int rating)
{
    for (int index = 0; const UIRatingGoldItem& mark : m_RatingItems)
        mark.m_item->SetActive(index++ < rating);
    // Laid out after the switching, so that the grid works with the new set of active marks.
    if (m_grid)
        m_grid->Reposition();
}

void UIRatingGold::ChangeSprite(std::string_view spriteName)
{
    for (const UIRatingGoldItem& mark : m_RatingItems)
        mark.m_sprite->SetSpriteName(spriteName);
}

void UIRatingGold::ChangeBackgroundSprite(std::string_view spriteName)
{
    for (const UIRatingGoldItem& mark : m_RatingItems)
        if (mark.m_background)
            mark.m_background->SetSpriteName(spriteName);
}

int UIRatingGold::ShownMarks() const
{
    return static_cast<int>(
        std::ranges::count_if(m_RatingItems, [](const UIRatingGoldItem& mark) { return mark.m_item->IsActive(); }));
}

void FillRaitingsTable(const BaseItem& item, UIRatingGold& level, UIRatingGold& wagons, UIRatingGold& stars)
{
    level.SetRating(item.m_itemLevel);
    const auto* device = dynamic_cast<const DeviceItem*>(&item);
    // The null check comes first, since the leasehold test would otherwise dereference null for an
    // item that is no DeviceItem.
    const bool rated = device && !device->m_Leasehold &&
                       (item.Type() == BaseItem::ItemType::Transport || item.Type() == BaseItem::ItemType::Wagon);
    const auto* engine = dynamic_cast<const TransportItem*>(&item);
    const bool train = engine && engine->m_transportType == TransportType::Train;
    if (rated && !train)
        wagons.ChangeSprite("tooltip_stuff");
    // The unrated case is settled first, as both pointers may be null there.
    wagons.SetRating(!rated ? 0 : train ? engine->m_WagonCountLimit : device->m_Capacity);
    stars.SetRating(rated ? device->GetStarsRating() : 0);
}
