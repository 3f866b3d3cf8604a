#pragma once

#include "game/content/PrefabData.h"
#include "game/economy/items/BaseItem.h"

#include <algorithm>
#include <any>
#include <span>
#include <typeindex>
#include <unordered_map>

/// The catalogue: looks up the items of ItemContainer by id, by class and along upgrade chains.
class ItemManager final : public PrefabData<ItemManager>
{
public:
    using Items = std::vector<const BaseItem*>;

    void Init() override;

    /// Null when there is no such item, or it is no T.
    template <class T = BaseItem>
    [[nodiscard]] const T* GetItem(int itemId) const
    {
        const auto found = m_itemCache.find(itemId);
        return found == m_itemCache.end() ? nullptr : dynamic_cast<const T*>(found->second);
    }

    /// One item for each id, in catalogue order.
    [[nodiscard]] const Items& GetItems() const { return m_Items; }
    /// In the order of the ids; unknown ones are skipped.
    [[nodiscard]] Items GetItems(std::span<const int> ids) const;
    /// The items of exactly this class, not of its subclasses.
    [[nodiscard]] const Items& GetItems(const std::type_info& type) const;
    template <class T>
    [[nodiscard]] const std::vector<const T*>& GetItems() const;
    /// In catalogue order, not in that of the ids.
    template <class T>
    [[nodiscard]] std::vector<const T*> GetItems(std::span<const int> ids) const;

    // The levels after, before and around an item, lowest first. Empty for null.
    [[nodiscard]] Items GetUpgradeSequenceNext(const BaseItem* item) const;
    [[nodiscard]] Items GetUpgradeSequencePrevious(const BaseItem* item) const;
    [[nodiscard]] Items GetUpgradeSequenceFull(const BaseItem* item) const;

private:
    Items m_Items;
    std::unordered_map<int, const BaseItem*> m_itemCache;
    std::unordered_map<std::type_index, Items> m_itemsCacheByType;
    /// The same lists with their real element types, made on first use.
    mutable std::unordered_map<std::type_index, std::any> m_TypedItems;
};

/// The short way to one item: null when there is no such item, or it is no T.
template <class T = BaseItem>
[[nodiscard]] const T* FindItem(int itemId)
{
    return ItemManager::Instance()->GetItem<T>(itemId);
}

/// The item's name in the player's language; its id when the catalogue lacks it.
[[nodiscard]] std::string ItemName(int itemId);

template <class T>
const std::vector<const T*>& ItemManager::GetItems() const
{
    std::any& cached = m_TypedItems[typeid(T)];
    if (!cached.has_value())
    {
        auto& typed = cached.emplace<std::vector<const T*>>();
        for (const BaseItem* item : GetItems(typeid(T)))
            typed.push_back(static_cast<const T*>(item));
    }
    return *std::any_cast<std::vector<const T*>>(&cached);
}

template <class T>
std::vector<const T*> ItemManager::GetItems(std::span<const int> ids) const
{
    std::vector<const T*> items;
    for (const T* item : GetItems<T>())
        if (std::ranges::count(ids, item->m_itemId) > 0)
            items.push_back(item);
    return items;
}

template <class T>
std::optional<ItemPrice> Pay::GetFirstItemPrice() const
{
    for (const ItemPrice& item : m_Items)
        if (item.m_Amount > 0 && FindItem<T>(item.m_ItemId))
            return item;
    return std::nullopt;
}
