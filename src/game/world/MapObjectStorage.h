#pragma once

#include "base/Event.h"
#include "game/common/IStorable.h"
#include "game/common/Pay.h"

/// The items that a mine or map quarter holds, without a limit. That object owns and saves it.
class MapObjectStorage final : public Object, public IStorable
{
public:
    Event<Ref<MapObjectStorage>> Change;

    /// Amounts by item id. An item that has run out stays with 0.
    [[nodiscard]] const OrderedMap<int, int>& Items() const { return m_Items; }
    /// Shown even when it holds none of them.
    [[nodiscard]] const std::vector<int>& FixedItemIds() const { return m_FixedItemIds; }
    void AddFixedItemIds(const std::vector<int>& itemIds);
    [[nodiscard]] int GetItemsAmount(int itemId) const { return m_Items.Get(itemId); }
    [[nodiscard]] bool IsEmpty() const;

    // Of a Pay only the items count. A withdrawal takes as much as there is.
    void Deposit(int itemId, int amount);
    void Deposit(const Pay& pay);
    void Withdraw(int itemId, int amount);
    void Withdraw(const Pay& pay);
    void Clear();

    void Store(Dictionary& data) override;
    bool Restore(const Dictionary& data) override;
    [[nodiscard]] std::string ToString() const;

private:
    bool Add(const ItemPrice& items);
    bool Take(const ItemPrice& items);

    OrderedMap<int, int> m_Items;
    std::vector<int> m_FixedItemIds;
};
