/*
 * Picks and sorts the catalogue items that the workshop shows in a section, and finds the section
 * that belongs to an item id. GetItems chooses a filter by section, the collecting templates drop
 * what is hidden or unavailable, and one sort at the end puts the list in order. The results are
 * pointers to the catalogue's items, and nothing is remembered between calls.
 */
#include "game/windows/fleet/craft/CraftWindowDataSource.h"

#include "game/economy/ItemHelper.h"
#include "game/economy/ItemManager.h"
#include "game/economy/items/FleetItems.h"
#include "game/economy/items/RecipeItems.h"

#include <algorithm>

namespace
{
bool IsAssemblable(const BaseItem* item)
{
    // The cast gives null for null and for what is not a device, so both answer false.
    const auto* device = dynamic_cast<const DeviceItem*>(item);
    return device && device->IsAssemblable();
}

bool IsShown(const BaseItem& item)
{
    return !item.m_ShopHide && !item.m_InventoryHide && item.CheckAvailability();
}

/// The items of exactly that class that pass, in catalogue order.
template <class T, class Filter>
void Collect(std::vector<const BaseItem*>& into, Filter filter)
{
    for (const T* item : ItemManager::Instance()->GetItems<T>())
        if (IsShown(*item) && filter(*item))
            into.push_back(item);
}

/// What can be assembled, and after it what can only be bought.
template <class T, class Filter>
void CollectDevices(std::vector<const BaseItem*>& into, Filter ofTheSection)
{
    // The two filters exclude each other, so no item passes both. One that can be neither
    // assembled nor bought is left out.
    Collect<T>(into, [&](const T& item) { return ofTheSection(item) && item.IsAssemblable(); });
    Collect<T>(into,
               [&](const T& item) { return ofTheSection(item) && !item.IsAssemblable() && item.IsPurchasable(); });
}

void CollectEngines(std::vector<const BaseItem*>& into, TransportType type)
{
    CollectDevices<TransportItem>(into, [type](const TransportItem& item) { return item.m_transportType == type; });
}
} // namespace

bool CraftWindowDataSource::DataComparer::operator()(const BaseItem* x, const BaseItem* y) const
{
    // When just one of the two can be assembled, it goes first whatever CompareTo says.
    if (IsAssemblable(x) != IsAssemblable(y))
        return IsAssemblable(x);
    return x->CompareTo(y) < 0;
}

std::vector<const BaseItem*> CraftWindowDataSource::GetItems(CraftWindowSection section)
{
    std::vector<const BaseItem*> items;
    switch (section)
    {
    case CraftWindowSection::Recipe: Collect<RecipeItem>(items, [](const RecipeItem&) { return true; }); break;
    case CraftWindowSection::Train: CollectEngines(items, TransportType::Train); break;
    case CraftWindowSection::Water: CollectEngines(items, TransportType::Water); break;
    case CraftWindowSection::Air: CollectEngines(items, TransportType::Air); break;
    case CraftWindowSection::Wagon: CollectDevices<WagonItem>(items, [](const WagonItem&) { return true; }); break;
    }
    // The sort is stable, so items that compare as equal stay in the order in which they were
    // collected.
    std::ranges::stable_sort(items, DataComparer());
    return items;
}

CraftWindowSection CraftWindowDataSource::SectionOf(int itemId)
{
    const BaseItem* item = FindItem(itemId);
    // An ingredient is sent to the section of the recipes, and this is settled before the helper
    // is asked.
    if (dynamic_cast<const RecipeItem*>(item) || dynamic_cast<const RecipeIngredientItem*>(item))
        return CraftWindowSection::Recipe;
    return ItemHelper::GetCraftSection(item).value_or(CraftWindowSection::Train);
}
