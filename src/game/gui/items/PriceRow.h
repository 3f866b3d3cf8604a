#pragma once

#include "game/common/Pay.h"
#include "game/gui/items/UIResourceItem.h"
#include "toolkit/widgets/layout/UIGrid.h"

#include <span>

/// How one window's price row differs from the usual: gold, silver, then every item, with what is lacking marked.
struct PriceRowStyle
{
    /// Puts a clock first.
    std::optional<int> seconds;
    bool silverFirst = false;
    /// Leaves out items of which none are asked. Money of 0 is never shown.
    bool skipZeroAmounts = false;
    /// Off for a reward. What the player lacks is shown as have/need where that is short enough, else in red.
    bool markLack = true;
    /// Its contents count as the player's.
    Ref<MapObjectStorage> storage;
    std::string_view itemTemplate = "ResourceItem";
};

/// Replaces the grid's children by one item for each part of the price, and lays them out.
std::vector<Ref<UIResourceItem>> FillPriceRow(CellGrid& grid, const Pay& price, const PriceRowStyle& style = {});
/// The same for any list of item ids and UIResourceItem's own ids, such as a reward with experience.
std::vector<Ref<UIResourceItem>> FillResourceRow(CellGrid& grid, std::span<const ItemPrice> entries,
                                                 const PriceRowStyle& style = {});

/// Replaces the holder's children by a clock.
Ref<UIResourceItem> ShowDuration(SceneObject& holder, int seconds, std::string_view itemTemplate = "ResourceItem");

/// The face of the button that pays the price: gold if that holds gold, else blue.
[[nodiscard]] std::string_view PriceButtonSprite(const Pay& price);

/// How much wider than its layout a frame must be for a row of more than three cells.
[[nodiscard]] float PriceRowOverhang(const CellGrid& grid, int cellCount);
/// Widens sprites by `extra`, and moves the objects beside them outwards by half of it.
void WidenFrame(std::span<const Ref<SceneObject>> widened, std::span<const Ref<SceneObject>> moved, float extra);
