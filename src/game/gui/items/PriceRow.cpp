/*
 * Turns a price or a list of entries into a row of resource cells, and helps a window to fit its
 * frame round a long row. FillPriceRow only puts the entries in order and hands them to
 * FillResourceRow, which builds the cells. The number of cells returned can go to
 * PriceRowOverhang, and its result to WidenFrame as the extra width.
 */
#include "game/gui/items/PriceRow.h"

#include "game/world/MapObjectStorage.h"

namespace
{
constexpr int kCellsThatFit = 3;
}

std::vector<Ref<UIResourceItem>> FillPriceRow(CellGrid& grid, const Pay& price, const PriceRowStyle& style)
{
    std::vector<ItemPrice> entries{{UIResourceItem::GOLD, price.m_RealMoney},
                                   {UIResourceItem::SILVER, price.m_GameMoney}};
    // Reversed while the list holds nothing but money, so the items keep their own order behind
    // it.
    if (style.silverFirst)
        std::ranges::reverse(entries);
    // Also done before the items join, so that an item with amount 0 is left for skipZeroAmounts
    // to decide.
    std::erase_if(entries, [](const ItemPrice& money) { return money.m_Amount < 1; });
    entries.insert(entries.end(), price.m_Items.begin(), price.m_Items.end());
    return FillResourceRow(grid, entries, style);
}

std::vector<Ref<UIResourceItem>> FillResourceRow(CellGrid& grid, std::span<const ItemPrice> entries,
                                                 const PriceRowStyle& style)
{
    SceneObject& row = grid.GetSceneObject();
    // This removes the cells of an earlier fill, so a caller must drop the references that it got
    // then.
    row.DestroyChildren();
    std::vector<Ref<UIResourceItem>> cells;
    const auto add = [&](const ItemPrice& entry) {
        const Ref<UIResourceItem> cell = cells.emplace_back(Tools::CreateResourceItem(row, style.itemTemplate));
        cell->SetEnableLack(style.markLack);
        cell->SetEnableAmount(style.markLack);
        cell->LinkMapObjectStorage(style.storage);
        cell->Init(entry);
    };
    // Tests whether a time is set, not its value: 0 seconds still gets a clock.
    if (style.seconds)
        add({UIResourceItem::CLOCK, *style.seconds});
    for (const ItemPrice& entry : entries)
        if (entry.m_Amount > 0 || !style.skipZeroAmounts)
            add(entry);
    grid.Reposition();
    return cells;
}

Ref<UIResourceItem> ShowDuration(SceneObject& holder, int seconds, std::string_view itemTemplate)
{
    holder.DestroyChildren();
    const Ref<UIResourceItem> clock = Tools::CreateResourceItem(holder, itemTemplate);
    clock->Init(UIResourceItem::CLOCK, seconds);
    return clock;
}

std::string_view PriceButtonSprite(const Pay& price)
{
    return price.m_RealMoney > 0 ? "gold_button" : "blue_button";
}

float PriceRowOverhang(const CellGrid& grid, int cellCount)
{
    // With cells 80 wide, five cells give (5 - 3) * 80 = 160, and three or fewer give 0.
    return grid.cellWidth * static_cast<float>(std::max(cellCount - kCellsThatFit, 0));
}

// Both changes are relative to the present layout, so a second call adds to the first.
void WidenFrame(std::span<const Ref<SceneObject>> widened, std::span<const Ref<SceneObject>> moved, float extra)
{
    for (const Ref<SceneObject>& sprite : widened)
        sprite->SetLocalScale(sprite->LocalScale() + Vec3(extra, 0, 0));
    for (const Ref<SceneObject>& object : moved)
    {
        const float x = object->LocalPosition().x;
        // The sign of x tells the side: with an extra of 160, an object at 100 goes to 180 and one
        // at -100 to -180. An x of exactly 0 counts as left.
        object->SetLocalX(x + (x > 0 ? extra : -extra) / 2);
    }
}
