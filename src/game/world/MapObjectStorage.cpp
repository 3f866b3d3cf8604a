/*
 * Keeps amounts by item id, never below 0, and raises Change for its listeners. Add() and Take()
 * alter a single entry silently; the public methods call them and then raise the event, so a Pay
 * with many items causes one Change and not one for each.
 */
#include "game/world/MapObjectStorage.h"

#include "base/Log.h"
#include "base/Maths.h"

void MapObjectStorage::AddFixedItemIds(const std::vector<int>& itemIds)
{
    m_FixedItemIds.insert(m_FixedItemIds.end(), itemIds.begin(), itemIds.end());
}

bool MapObjectStorage::IsEmpty() const
{
    // Looks at the amounts, since an item that has run out keeps its entry and the map itself need
    // not be empty.
    return std::ranges::none_of(m_Items, [](const auto& entry) { return entry.second > 0; });
}

bool MapObjectStorage::Add(const ItemPrice& items)
{
    if (items.m_ItemId < 1 || items.m_Amount < 1)
        return false;
    int& held = m_Items[items.m_ItemId];
    // Stops at the largest int instead of overflowing: with kMaxInt - 5 held, a deposit of 10 adds
    // only 5.
    held += std::min(items.m_Amount, kMaxInt - held);
    return true;
}

bool MapObjectStorage::Take(const ItemPrice& items)
{
    if (items.m_ItemId < 1 || items.m_Amount < 1)
        return false;
    if (int* held = m_Items.Find(items.m_ItemId))
        *held = std::max(0, *held - items.m_Amount);
    // True means that the request was valid, not that anything was held, so Change is raised even
    // if the item is absent.
    return true;
}

void MapObjectStorage::Deposit(int itemId, int amount)
{
    if (Add({itemId, amount}))
        Change(this);
}

void MapObjectStorage::Withdraw(int itemId, int amount)
{
    if (Take({itemId, amount}))
        Change(this);
}

void MapObjectStorage::Deposit(const Pay& pay)
{
    for (const ItemPrice& items : pay.m_Items)
        Add(items);
    if (!pay.m_Items.empty())
        Change(this);
}

void MapObjectStorage::Withdraw(const Pay& pay)
{
    for (const ItemPrice& items : pay.m_Items)
        Take(items);
    if (!pay.m_Items.empty())
        Change(this);
}

void MapObjectStorage::Clear()
{
    m_Items.clear();
    Change(this);
}

void MapObjectStorage::Store(Dictionary& data)
{
    Dictionary items;
    for (const auto& [itemId, amount] : m_Items)
        if (amount > 0)
            items[std::to_string(itemId)] = amount;
    data["items"] = std::move(items);
}

bool MapObjectStorage::Restore(const Dictionary& data)
{
    const Dictionary* items = Extensions::TryGetDictionary(data, "items");
    if (!items)
        return true;
    // Each entry is converted in its own Guarded() call, and a negative amount becomes 0.
    for (const auto& [itemId, amount] : *items)
        Guarded(*this, [&] { m_Items[Convert::ToInt(itemId)] = std::max(0, Convert::ToInt(amount)); });
    Change(this);
    return true;
}

std::string MapObjectStorage::ToString() const
{
    std::string text = "MineStorage:";
    for (const auto& [itemId, amount] : m_Items)
        text += fmt::format("\n{}={}", itemId, amount);
    return text;
}
