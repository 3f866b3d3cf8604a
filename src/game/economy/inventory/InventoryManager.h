#pragma once

#include "game/common/IStorable.h"
#include "game/common/Pay.h"
#include "game/core/BaseManager.h"
#include "game/economy/inventory/InventorySlot.h"

#include <unordered_map>

/// The player's items: a slot for every id. Tools::Deposit() and Tools::Withdraw() are the usual way in and out.
/// What belongs to other maps is kept aside and saved again as it was.
class InventoryManager final : public Manager<InventoryManager>, public IStorable
{
public:
    /// Passed on from the slots of the catalogue's items.
    Event<Ref<InventorySlot>, int> OnItemAdd, OnItemRemove, OnBonusChange;

    /// In catalogue order, without placeholders.
    [[nodiscard]] const std::vector<Ptr<InventorySlot>>& GetSlots() const { return m_Slots; }
    /// Never null: an id that the catalogue lacks gets a hidden placeholder, so that saved amounts survive.
    Ref<InventorySlot> GetSlot(int itemId);

    void RegisterBonusAmountLimitProvider(Ref<IBonusItemAmountLimitProvider> provider);
    void UnregisterBonusAmountLimitProvider(Ref<IBonusItemAmountLimitProvider> provider);
    /// How many more fit once the waiting drops have been collected.
    [[nodiscard]] static int AmountUntilInventoryOverload(int itemId);
    [[nodiscard]] static bool PossibleInventoryOverload(int itemId) { return AmountUntilInventoryOverload(itemId) < 1; }
    /// Whether any of them has no room.
    [[nodiscard]] static bool PossibleInventoryOverload(const std::vector<ItemPrice>& items);

    /// Makes an event map begin from its start items when it is next loaded.
    void ResetLocationData(int locationItemId);
    /// Whether this load began a new profile with the start items, which are what the player has, not news.
    [[nodiscard]] bool GaveStartItems() const { return m_GaveStartItems; }

    void Init() override;
    void OnInstanceStart() override;
    void Store(Dictionary& data) override;
    bool Restore(const Dictionary& data) override;

private:
    /// A saved amount that belongs to another map.
    struct InventorySlotDummy
    {
        int m_ItemId;
        int m_Amount;
        int m_LocaitonItemId;
    };

    [[nodiscard]] List Records(const std::vector<Ptr<InventorySlot>>& slots,
                               const std::vector<InventorySlotDummy>& dummies) const;
    void RestoreRecords(const Dictionary& data, std::string_view key, std::vector<InventorySlotDummy>& dummies);
    void GiveStartItems();

    std::vector<Ptr<InventorySlot>> m_Slots;
    std::vector<Ptr<InventorySlot>> m_UnknownSlots;
    /// Both kinds of slot.
    std::unordered_map<int, Ref<InventorySlot>> m_SlotsLookup;
    std::vector<InventorySlotDummy> m_SlotDummies;
    std::vector<InventorySlotDummy> m_UnknownSlotDummies;
    bool m_GaveStartItems = false;
    /// The loaded event map was begun anew: its own slots are no longer written, its start items wait for it.
    bool m_LoadedLocationReset = false;
};
