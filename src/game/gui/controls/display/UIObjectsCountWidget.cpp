/*
 * Counts the units or the stock that match the widget's item and writes the number, after a
 * prefix, into a label. The item's type picks the source: the fleet's lists for engines and
 * wagons, the inventory slot for the rest. The same choice decides which events are listened to,
 * so count and events must be kept in step. When the item changes, the handlers come off the old
 * item's events, the label is written, and handlers go onto the new item's.
 */
#include "game/gui/controls/display/UIObjectsCountWidget.h"

#include "engine/scene/Fields.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/inventory/InventorySlot.h"
#include "game/economy/items/BaseItem.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/fleet/units/TransportWagon.h"
#include "toolkit/widgets/UILabel.h"

#include <algorithm>

namespace
{
using ItemType = BaseItem::ItemType;

/// Null for engines and wagons, which are not kept in the inventory.
Ref<InventorySlot> SlotOf(const BaseItem& item)
{
    const Ref<InventoryManager> inventory = InventoryManager::Instance();
    const bool isStock = item.Type() != ItemType::Transport && item.Type() != ItemType::Wagon;
    return inventory && isStock ? inventory->GetSlot(item.m_itemId) : nullptr;
}

// Engines and wagons are counted one by one by ID, while stock is read from its slot. With no
// fleet manager an engine falls through to SlotOf, which gives null for it, and so counts as 0.
int CountOwned(const BaseItem& item)
{
    const auto countIn = [&](const auto& units) {
        return static_cast<int>(
            std::ranges::count_if(units, [&](const auto& unit) { return unit->ID() == item.m_itemId; }));
    };
    const Ref<TransportManager> fleet = TransportManager::Instance();
    if (fleet && item.Type() == ItemType::Transport)
        return countIn(fleet->Engines());
    if (fleet && item.Type() == ItemType::Wagon)
        return countIn(fleet->Wagons());
    const Ref<InventorySlot> slot = SlotOf(item);
    return slot ? slot->Amount() : 0;
}

/// Visits the events that can change the count.
template <class Visit>
void ForEachCountEvent(const BaseItem* item, Visit visit)
{
    if (!item)
        return;
    const Ref<TransportManager> fleet = TransportManager::Instance();
    if (fleet && item->Type() == ItemType::Transport)
    {
        visit(fleet->OnEngineRegister);
        visit(fleet->OnEngineUnregister);
    }
    else if (fleet && item->Type() == ItemType::Wagon)
    {
        visit(fleet->OnWagonRegister);
        visit(fleet->OnWagonUnregister);
    }
    else if (const Ref<InventorySlot> slot = SlotOf(*item))
        visit(slot->OnAmountChange);
}
} // namespace

void UIObjectsCountWidget::Describe(Fields<UIObjectsCountWidget>& fields)
{
    fields.Required("m_CountLabel", &UIObjectsCountWidget::m_CountLabel);
    fields.Optional("m_CountPrefix", &UIObjectsCountWidget::m_CountPrefix);
}
REGISTER_CLASS(UIObjectsCountWidget);

// Data() must still be the old item here, since its type and slot lead to the events that hold
// this widget's handlers.
void UIObjectsCountWidget::OnDataChanging()
{
    ForEachCountEvent(Data(), [this](auto& event) { event.RemoveAll(this); });
}

void UIObjectsCountWidget::OnDataChanged()
{
    Refresh();
    ForEachCountEvent(Data(), [this](auto& event) { event.Add(this, &UIObjectsCountWidget::Refresh); });
}

void UIObjectsCountWidget::Refresh()
{
    // With no item the label shows the prefix and 0.
    if (m_CountLabel)
        m_CountLabel->SetText(m_CountPrefix + std::to_string(Data() ? CountOwned(*Data()) : 0));
}
