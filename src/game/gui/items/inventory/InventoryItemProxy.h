#pragma once

#include "base/Any.h"
#include "game/common/Pay.h"
#include "game/economy/inventory/IInventoryItem.h"

class TransportWagon;

/// Several inventory entries that one card shows as a group. The card or its window owns it.
class InventoryItemProxy final : public Object, public IInventoryItem
{
public:
    /// By item and by whether they are busy, in the order of their first members.
    [[nodiscard]] static std::vector<Ptr<InventoryItemProxy>> GroupByItem(
        const std::vector<Ptr<IInventoryItem>>& items);
    template <class Range>
    [[nodiscard]] static std::vector<Ptr<InventoryItemProxy>> GroupByItem(const Range& items)
    {
        return GroupByItem(std::vector<Ptr<IInventoryItem>>(items.begin(), items.end()));
    }

    const BaseItem* Item() const override { return m_Item; }
    std::string Name() const override { return m_Name; }
    int Amount() const override { return m_Amount; }
    bool Usable() const override { return m_Usable; }
    bool Occupied() const override { return m_Occupied; }
    bool Exploitable() const override { return m_Exploitable; }
    bool Broken() const override { return m_Broken; }
    std::optional<ItemPrice> Use() override { return std::nullopt; }

    std::vector<Ptr<IInventoryItem>> InventoryItems;
    // Whoever makes the group sets what it answers.
    const BaseItem* m_Item = nullptr;
    std::string m_Name;
    int m_Amount = 0;
    bool m_Usable = false, m_Occupied = false, m_Broken = false, m_Exploitable = false;
    Any m_UserData;
};

namespace WagonProxyGroupBuilder
{
/// Leaves out the busy and the broken. Each group lists its least damaged wagon first.
[[nodiscard]] std::vector<Ptr<InventoryItemProxy>> GroupWagonsByItemIdAndDurabilityClass(
    const std::vector<Ptr<TransportWagon>>& wagons);
} // namespace WagonProxyGroupBuilder
