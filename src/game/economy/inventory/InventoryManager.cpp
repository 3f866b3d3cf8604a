/*
 * Keeps the amount of each item in a slot, and loads and saves those amounts for several maps at
 * once. Init() makes a slot for each catalogue item, and OnInstanceStart() ties the slots to
 * saving and to the manager's events. Restore() puts the records of the loaded map and of shared
 * items into slots and sets the others aside as dummies; Store() writes both back together. An
 * amount thus survives while another map is being played. Init() has to precede any lookup of a
 * catalogue id, or GetSlot() would make a placeholder for it.
 */
#include "game/economy/inventory/InventoryManager.h"

#include "engine/scene/Fields.h"
#include "game/content/DynamicContentProvider.h"
#include "game/core/GameManager.h"
#include "game/economy/ItemManager.h"
#include "game/economy/drops/DropManager.h"
#include "game/economy/inventory/IBonusItemAmountLimitProvider.h"
#include "game/economy/inventory/InventoryManagerSettings.h"
#include "game/economy/items/LocationItem.h"

REGISTER_CLASS(InventoryManager);

namespace
{
constexpr const char* FIELD_INVENTORY = "inventory";
constexpr const char* FIELD_UNKNOWN_INVENTORY = "unknown_inventory";
constexpr const char* FIELD_ITEM_ID = "itemid";
constexpr const char* FIELD_COUNT = "count";
constexpr const char* FIELD_FIRST_RUN = "first_run";
constexpr const char* FIELD_LOCATION_ITEM_ID = "loc";
} // namespace

void InventoryManager::Init()
{
    for (const BaseItem* item : ItemManager::Instance()->GetItems())
        m_SlotsLookup[item->m_itemId] = m_Slots.emplace_back(Make<InventorySlot>(*item));
}

void InventoryManager::OnInstanceStart()
{
    const auto storeAndRaise = [](const auto& event) {
        // Each handler asks for a save before it raises the event, so the request precedes
        // whatever the listeners do. The event is captured by reference, so listeners added later
        // are reached too.
        return [&event](Ref<InventorySlot> slot, int amount) {
            GameManager::Instance()->Store();
            event(slot, amount);
        };
    };
    for (const auto& slot : m_Slots)
    {
        slot->OnItemAdd.Add(this, storeAndRaise(OnItemAdd));
        slot->OnItemRemove.Add(this, storeAndRaise(OnItemRemove));
        // Passed by reference for the same reason as above. A changed bonus asks for no save,
        // since records hold amounts and not limits.
        slot->OnBonusChange.Add(this, std::cref(OnBonusChange));
    }
}

Ref<InventorySlot> InventoryManager::GetSlot(int itemId)
{
    // The lookup inserts an empty entry for a new id, and the reference lets the placeholder made
    // below fill it, so the next call finds the same slot.
    Ref<InventorySlot>& slot = m_SlotsLookup[itemId];
    if (!slot)
    {
        const auto placeholder = Make<BaseItem>();
        placeholder->m_itemId = itemId;
        placeholder->m_InventoryHide = true;
        slot = m_UnknownSlots.emplace_back(Make<InventorySlot>(*placeholder));
    }
    return slot;
}

void InventoryManager::RegisterBonusAmountLimitProvider(Ref<IBonusItemAmountLimitProvider> provider)
{
    // Ids outside the catalogue are skipped, as GetSlot() would create a placeholder for them.
    for (const IBonusItem& bonus : provider->GetBonusList())
        if (FindItem(bonus.m_ItemId))
            GetSlot(bonus.m_ItemId)->RegisterBonusAmountLimitProvider(provider);
}

void InventoryManager::UnregisterBonusAmountLimitProvider(Ref<IBonusItemAmountLimitProvider> provider)
{
    // Every slot is asked, since an upgrade may have changed the provider's list.
    for (const auto& slot : m_Slots)
        slot->UnregisterBonusAmountLimitProvider(provider);
}

bool InventoryManager::PossibleInventoryOverload(const std::vector<ItemPrice>& items)
{
    // The amounts in the list play no part: with room for 3, an entry that asks for 10 is no
    // overload here. Callers that need the whole amount to fit must compare it with
    // AmountUntilInventoryOverload().
    return std::ranges::any_of(items, [](const ItemPrice& item) { return PossibleInventoryOverload(item.m_ItemId); });
}

int InventoryManager::AmountUntilInventoryOverload(int itemId)
{
    // With 10 free and 7 waiting, 3 more fit. With 5 free and 7 waiting the result is 0 rather
    // than -2.
    return std::max(0, Instance()->GetSlot(itemId)->GetFreeSpace() -
                           DropManager::Instance()->GetDropAmountByItemId(itemId));
}

void InventoryManager::ResetLocationData(int locationItemId)
{
    // Old records go first, so the start items added below replace what was left of the last run
    // instead of joining it.
    for (auto* dummies : {&m_SlotDummies, &m_UnknownSlotDummies})
        std::erase_if(*dummies,
                      [&](const InventorySlotDummy& dummy) { return dummy.m_LocaitonItemId == locationItemId; });
    // The switch to the map stores first, and the loaded map's slots would write the last run back.
    if (locationItemId != LocationIds::kMainMap && locationItemId == GameManager::LocationItemId())
        m_LoadedLocationReset = true;
    // The start items become dummies even when this map is loaded. They reach slots once they have
    // been stored and a later Restore() runs on that map.
    if (const auto* location = FindItem<LocationItem>(locationItemId))
        for (const auto [itemId, amount] : location->m_StartItems)
            m_SlotDummies.push_back({itemId, amount, locationItemId});
}

void InventoryManager::Store(Dictionary& data)
{
    // Its absence marks a new profile, so writing it keeps the next Restore() from giving the
    // start items again.
    data[FIELD_FIRST_RUN] = 0;
    data[FIELD_INVENTORY] = Records(m_Slots, m_SlotDummies);
    data[FIELD_UNKNOWN_INVENTORY] = Records(m_UnknownSlots, m_UnknownSlotDummies);
}

List InventoryManager::Records(const std::vector<Ptr<InventorySlot>>& slots,
                               const std::vector<InventorySlotDummy>& dummies) const
{
    List records;
    const auto add = [&](int location, int itemId, int amount) {
        // Empty slots leave no record.
        if (amount > 0)
            records.emplace_back(
                Dictionary{{FIELD_LOCATION_ITEM_ID, location}, {FIELD_ITEM_ID, itemId}, {FIELD_COUNT, amount}});
    };
    for (const auto& slot : slots)
        if (slot->Shared() || !m_LoadedLocationReset)
            add(slot->Shared() ? 0 : GameManager::LocationItemId(), slot->ItemId(), slot->Amount());
    for (const InventorySlotDummy& dummy : dummies)
        add(dummy.m_LocaitonItemId, dummy.m_ItemId, dummy.m_Amount);
    return records;
}

bool InventoryManager::Restore(const Dictionary& data)
{
    RestoreRecords(data, FIELD_INVENTORY, m_SlotDummies);
    RestoreRecords(data, FIELD_UNKNOWN_INVENTORY, m_UnknownSlotDummies);
    // A missing field reads as 1, which means a first run. The start items are given on the main
    // map alone, and after the records have been read.
    m_GaveStartItems = GetInt(data, FIELD_FIRST_RUN, 1) == 1 && GameManager::IsOnMainMap();
    if (m_GaveStartItems)
        GiveStartItems();
    return true;
}

void InventoryManager::RestoreRecords(const Dictionary& data, std::string_view key,
                                      std::vector<InventorySlotDummy>& dummies)
{
    for (const Dictionary& record : GetRecords(data, key))
    {
        // A record without a location counts as one of the main map.
        const int location = GetInt(record, FIELD_LOCATION_ITEM_ID, LocationIds::kMainMap);
        const int itemId = GetInt(record, FIELD_ITEM_ID);
        const int amount = GetInt(record, FIELD_COUNT);
        const BaseItem* item = FindItem(itemId);
        // GetSlot() picks the slot by id, not by the list the record came from. An unknown id that
        // the catalogue has since gained therefore moves into its proper slot, and the next
        // Store() writes it among the known items. Dummies stay in the list they were read from.
        if (location == GameManager::LocationItemId() || (item && item->Shared()))
            GetSlot(itemId)->RestoreAmount(amount);
        else
            dummies.push_back({itemId, amount, location});
    }
}

void InventoryManager::GiveStartItems()
{
    // Without settings the slots are left as they are.
    if (const auto settings = DynamicContentProvider::Load<InventoryManagerSettings>(InventoryManagerSettings::kPath))
        for (const InventoryStartItemInfo& start : settings->m_startItems)
            GetSlot(start.m_itemId)->RestoreAmount(start.m_amount);
}
