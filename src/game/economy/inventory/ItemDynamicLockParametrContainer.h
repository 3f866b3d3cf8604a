#pragma once

#include "base/Event.h"
#include "game/common/IStorable.h"

class BaseItem;
class InventorySlot;

/// Counts how much of one item has reached the inventory.
class ItemOverflowLockParametr final : public Object
{
public:
    ItemOverflowLockParametr(InventorySlot& slot, int maxAmount);

    /// On every addition from the one that reaches the maximum.
    Event<Ref<ItemOverflowLockParametr>> OnItemOverflow;

    void AddItem(int amount);
    /// `checkDrop` also counts what is waiting in drops.
    [[nodiscard]] bool Locked(bool checkDrop) const;

    const int m_LockItemId;
    const int m_LockItemMaxAmount;
    int m_LockItemCurrentAmount = 0;
};

/// Locks a map quarter once it has yielded all that its item's `m_ItemsOverflow` allows. The quarter owns and saves it.
class ItemDynamicLockParametrContainer final : public Object, public IStorable
{
public:
    explicit ItemDynamicLockParametrContainer(const BaseItem& item);

    /// Whenever one of the counters overflows.
    Event<Ref<ItemDynamicLockParametrContainer>> OnLockParametrChange;

    /// Whether there are counters and all of them are full.
    [[nodiscard]] bool Locked(bool checkDrop) const;

    void Store(Dictionary& data) override;
    /// Adds the saved amounts to those counted so far.
    bool Restore(const Dictionary& data) override;

private:
    std::vector<Ptr<ItemOverflowLockParametr>> m_LockItemsOverflow;
};
