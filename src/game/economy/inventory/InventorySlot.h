#pragma once

#include "game/economy/inventory/IInventoryItem.h"
#include "game/economy/items/BaseItem.h"

class CrateItem;
class IBonusItemAmountLimitProvider;

/// How much of one item the player holds on this map. InventoryManager owns it.
class InventorySlot final : public Object, public IInventoryItem
{
public:
    explicit InventorySlot(const BaseItem& item) : m_Item(item) {}

    /// With the amount that came or went; OnAmountChange follows.
    Event<Ref<InventorySlot>, int> OnItemAdd, OnItemRemove;
    Event<Ref<InventorySlot>> OnAmountChange;
    /// The limit may have changed. The amount is always 0.
    Event<Ref<InventorySlot>, int> OnBonusChange;

    const BaseItem* Item() const override { return m_Item.Get(); }
    std::string Name() const override { return m_Item->Name(); }
    int Amount() const override { return m_Amount; }
    bool Usable() const override { return m_Item->Type() == BaseItem::ItemType::Crate; }
    bool Occupied() const override { return false; }
    bool Exploitable() const override { return true; }
    bool Broken() const override { return false; }
    /// Opens all the crates that it holds.
    std::optional<ItemPrice> Use() override;

    [[nodiscard]] int ItemId() const { return m_Item->m_itemId; }
    [[nodiscard]] bool Shared() const { return m_Item->Shared(); }
    [[nodiscard]] int SortIndex() const { return m_Item->m_sortIndex; }
    [[nodiscard]] bool Visible() const { return !m_Item->m_InventoryHide; }
    [[nodiscard]] int CompareTo(const InventorySlot& other) const { return SortIndex() - other.SortIndex(); }

    /// The largest integer when there is no limit.
    [[nodiscard]] int AmountLimit() const;
    /// Items that are kept for each map are limited only on the main one.
    [[nodiscard]] bool AmountLimitEnabled() const;
    [[nodiscard]] int EvaluateAmountLimit() const;
    void InvalidateAmountLimit() { m_AmountLimit.reset(); }
    [[nodiscard]] int GetFreeSpace() const;
    bool RegisterBonusAmountLimitProvider(Ref<IBonusItemAmountLimitProvider> provider);
    bool UnregisterBonusAmountLimitProvider(Ref<IBonusItemAmountLimitProvider> provider);

    /// Returns what the limit let in, even if the item's own clamp then kept less.
    int AddItems(int amount, bool limit);
    int AddItemsUnlimited(int amount) { return AddItems(amount, false); }
    void RemoveItems(int amount);
    /// Replaces the amount without an event, unless the new one is 0 or less.
    void RestoreAmount(int amount);

private:
    void AnnounceBonusChange();
    std::vector<ItemPrice> OpenOne(const CrateItem& crate);

    /// Owning, for the sake of placeholder items, which are in no catalogue.
    Ptr<const BaseItem> m_Item;
    int m_Amount = 0;
    std::vector<Ref<IBonusItemAmountLimitProvider>> m_BonusAmountLimitProviders;
    mutable std::optional<int> m_AmountLimit;
    bool m_Opening = false;
};
