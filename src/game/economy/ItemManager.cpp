/*
 * Indexes the item database once in Init() and answers lookups from the result: a list in
 * catalogue order, a map by id and lists by exact class. Lookups hand out the database's own
 * pointers. Upgrade chains are not stored; Walk() follows them on each call, forward through the
 * id map and backward by searching the list.
 */
#include "game/economy/ItemManager.h"

#include "engine/scene/Fields.h"
#include "game/economy/ItemContainer.h"

REGISTER_CLASS(ItemManager);

namespace
{
/// The items that `step` leads to from `start`. A chain that loops ends before it repeats itself.
template <class Step>
ItemManager::Items Walk(const BaseItem* start, Step step)
{
    ItemManager::Items chain;
    for (const BaseItem* item = start ? step(*start) : nullptr; item; item = step(*item))
    {
        // Without this test a ring such as 1, 2, 1 would never end; from 1 it yields just 2.
        if (item == start || std::ranges::count(chain, item) > 0)
            break;
        chain.push_back(item);
    }
    return chain;
}
} // namespace

void ItemManager::Init()
{
    const auto database = ItemContainer::Instance();
    if (!database)
        return;
    for (const BaseItem* item : database->GetAllItems())
    {
        // A repeated id takes over the earlier item's place in the list, so the catalogue order
        // stays as it was.
        if (const BaseItem* earlier = std::exchange(m_itemCache[item->m_itemId], item))
            std::ranges::replace(m_Items, earlier, item);
        else
            m_Items.push_back(item);
        m_itemsCacheByType[typeid(*item)].push_back(item);
    }
}

ItemManager::Items ItemManager::GetItems(std::span<const int> ids) const
{
    Items items;
    for (const int id : ids)
        if (const BaseItem* item = GetItem(id))
            items.push_back(item);
    return items;
}

const ItemManager::Items& ItemManager::GetItems(const std::type_info& type) const
{
    // Static, so that the returned reference outlives the call.
    static const Items none;
    const auto found = m_itemsCacheByType.find(type);
    return found == m_itemsCacheByType.end() ? none : found->second;
}

ItemManager::Items ItemManager::GetUpgradeSequenceNext(const BaseItem* item) const
{
    return Walk(item, [this](const BaseItem& level) { return GetItem(level.m_upgradeItemId); });
}

ItemManager::Items ItemManager::GetUpgradeSequencePrevious(const BaseItem* item) const
{
    Items chain = Walk(item, [this](const BaseItem& level) {
        // An item knows its successor but not its predecessor, hence the search. If several
        // upgrade to the same item, the first in catalogue order wins.
        const auto found = std::ranges::find(m_Items, level.m_itemId, &BaseItem::m_upgradeItemId);
        return found == m_Items.end() ? nullptr : *found;
    });
    // Walk() went downwards: from level 3 it collected 2, 1, which becomes 1, 2.
    std::ranges::reverse(chain);
    return chain;
}

ItemManager::Items ItemManager::GetUpgradeSequenceFull(const BaseItem* item) const
{
    if (!item)
        return {};
    Items chain = GetUpgradeSequencePrevious(item);
    chain.push_back(item);
    std::ranges::copy(GetUpgradeSequenceNext(item), std::back_inserter(chain));
    return chain;
}

std::string ItemName(int itemId)
{
    const BaseItem* item = FindItem(itemId);
    return item ? item->Name() : std::to_string(itemId);
}
