/*
 * Tallies what is added to inventory slots against a maximum for each item, and reports a lock
 * once every tally is full. A slot's OnItemAdd feeds its counter's AddItem; a full counter raises
 * OnItemOverflow, which the container passes on as OnLockParametrChange. Taking items out of a
 * slot does not lower a tally.
 */
#include "game/economy/inventory/ItemDynamicLockParametrContainer.h"

#include "game/economy/drops/DropManager.h"
#include "game/economy/inventory/InventoryManager.h"

#include <algorithm>

namespace
{
// These keys are part of the saved data: after a change to one, Restore no longer finds what was
// stored under the old key.
constexpr const char* kCountersKey = "lock_items_overflow";
constexpr const char* kItemKey = "lock_item_id";
constexpr const char* kAmountKey = "lock_item_current_ammount";
} // namespace

ItemOverflowLockParametr::ItemOverflowLockParametr(InventorySlot& slot, int maxAmount)
    : m_LockItemId(slot.ItemId()), m_LockItemMaxAmount(maxAmount)
{
    slot.OnItemAdd.Add(this, [this](Ref<InventorySlot>, int amount) { AddItem(amount); });
}

void ItemOverflowLockParametr::AddItem(int amount)
{
    m_LockItemCurrentAmount += amount;
    if (Locked(false))
        OnItemOverflow(this);
}

bool ItemOverflowLockParametr::Locked(bool checkDrop) const
{
    const int waiting = checkDrop ? DropManager::Instance()->GetDropAmountByItemId(m_LockItemId) : 0;
    // With a maximum of 10, 7 received and 3 waiting in drops, this is true only when drops are
    // counted.
    return m_LockItemCurrentAmount + waiting >= m_LockItemMaxAmount;
}

ItemDynamicLockParametrContainer::ItemDynamicLockParametrContainer(const BaseItem& item)
{
    for (const auto [itemId, maxAmount] : item.m_LockParametersEx.m_ItemsOverflow)
    {
        const auto counter = Make<ItemOverflowLockParametr>(*InventoryManager::Instance()->GetSlot(itemId), maxAmount);
        counter->OnItemOverflow.Add(this, [this] { OnLockParametrChange(this); });
        m_LockItemsOverflow.push_back(counter);
    }
}

bool ItemDynamicLockParametrContainer::Locked(bool checkDrop) const
{
    // all_of is true for an empty list, so without the first test an item with no counters would
    // be locked.
    return !m_LockItemsOverflow.empty() &&
           std::ranges::all_of(m_LockItemsOverflow, [=](const auto& counter) { return counter->Locked(checkDrop); });
}

void ItemDynamicLockParametrContainer::Store(Dictionary& data)
{
    List records;
    for (const auto& counter : m_LockItemsOverflow)
        records.emplace_back(
            Dictionary{{kItemKey, counter->m_LockItemId}, {kAmountKey, counter->m_LockItemCurrentAmount}});
    if (!records.empty())
        data[kCountersKey] = std::move(records);
}

bool ItemDynamicLockParametrContainer::Restore(const Dictionary& data)
{
    // Going through AddItem means that a counter restored to its maximum raises its events.
    // Records whose item has no counter are ignored.
    for (const Dictionary& record : GetRecords(data, kCountersKey))
        for (const auto& counter : m_LockItemsOverflow)
            if (counter->m_LockItemId == GetInt(record, kItemKey))
                counter->AddItem(GetInt(record, kAmountKey));
    return true;
}
