#pragma once

#include "base/Event.h"
#include "game/common/Pay.h"

/// An item whose inventory limit is raised, and by how much.
using IBonusItem = ItemPrice;

/// Raises inventory limits on the main map, as a warehouse does, once it has registered with InventoryManager.
class IBonusItemAmountLimitProvider
{
public:
    virtual ~IBonusItemAmountLimitProvider() = default;

    /// To be raised whenever an amount may have changed.
    Event<Ref<IBonusItemAmountLimitProvider>> OnBonusUpdate;

    [[nodiscard]] virtual int GetBonusAmount(int itemId) const = 0;
    [[nodiscard]] virtual std::vector<IBonusItem> GetBonusList() const = 0;
};
