/*
 * Merges inventory entries into proxies that answer as one entry. Both builders sort the entries
 * into keyed groups, and GroupOf() turns each group into a proxy that keeps its members.
 */
#include "game/gui/items/inventory/InventoryItemProxy.h"

#include "base/OrderedMap.h"
#include "base/Ranges.h"
#include "game/fleet/units/TransportWagon.h"

namespace
{
// Needs at least one member, as the first one speaks for the item, name and busy state. Amounts
// are summed: 2 and 3 give 5. The other flags keep their defaults until the caller sets them.
template <class Member>
Ptr<InventoryItemProxy> GroupOf(const std::vector<Ptr<Member>>& members)
{
    const Ptr<InventoryItemProxy> group = Make<InventoryItemProxy>();
    group->InventoryItems.assign(members.begin(), members.end());
    group->m_Item = members.front()->Item();
    group->m_Name = members.front()->Name();
    group->m_Occupied = members.front()->Occupied();
    group->m_Amount = SumOf(members, &Member::Amount);
    return group;
}
} // namespace

std::vector<Ptr<InventoryItemProxy>> InventoryItemProxy::GroupByItem(const std::vector<Ptr<IInventoryItem>>& items)
{
    OrderedMap<std::pair<const BaseItem*, bool>, std::vector<Ptr<IInventoryItem>>> groups;
    // Null entries are skipped before a group is made, so no group is empty.
    for (const Ptr<IInventoryItem>& item : items)
        if (item)
            groups[std::pair(item->Item(), item->Occupied())].push_back(item);
    return Mapped(groups, [](const auto& group) { return GroupOf(group.second); });
}

std::vector<Ptr<InventoryItemProxy>> WagonProxyGroupBuilder::GroupWagonsByItemIdAndDurabilityClass(
    const std::vector<Ptr<TransportWagon>>& wagons)
{
    OrderedMap<std::pair<int, int>, std::vector<Ptr<TransportWagon>>> groups;
    for (const Ptr<TransportWagon>& wagon : wagons)
        if (!wagon->Occupied() && !wagon->Broken())
            groups[std::pair(wagon->ID(), wagon->GetDurabilityClass())].push_back(wagon);
    return Mapped(groups, [](auto group) {
        // Sorts before GroupOf() so that the least damaged wagon becomes the front: damages 30,
        // 10, 20 become 10, 20, 30. Equal ones keep their order.
        std::ranges::stable_sort(group.second, {}, &TransportWagon::CurrentDamage);
        return GroupOf(group.second);
    });
}
