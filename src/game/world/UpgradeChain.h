#pragma once

#include "base/Maths.h"
#include "base/Ranges.h"
#include "game/economy/ItemManager.h"

/// The levels of a mine or map building, and the one that it has reached.
template <class Item>
class UpgradeChain
{
public:
    /// Also ends a chain that loops.
    static constexpr int kMaxLevels = 11;

    UpgradeChain() = default;
    /// Throws when the first level is no such item.
    explicit UpgradeChain(int baseItemId)
    {
        for (const Item* item = FindItem<Item>(baseItemId); item && CountOf(m_Items) < kMaxLevels;
             item = FindItem<Item>(item->m_upgradeItemId))
            m_Items.push_back(item);
        if (m_Items.empty())
            throw std::runtime_error("Item " + std::to_string(baseItemId) + " is no " + ClassNameOf<Item>());
    }

    [[nodiscard]] const std::vector<const Item*>& Items() const { return m_Items; }
    [[nodiscard]] const Item* Base() const { return m_Items.at(0); }
    [[nodiscard]] const Item* Current() const { return m_Items.at(m_Level); }
    /// Null at the top.
    [[nodiscard]] const Item* Next() const { return m_Level + 1 < CountOf(m_Items) ? m_Items[m_Level + 1] : nullptr; }

    [[nodiscard]] int Level() const { return m_Level; }
    /// A level beyond the chain, as from a profile older than the catalogue, becomes the nearest one.
    void SetLevel(int level) { m_Level = Clamp(level, 0, CountOf(m_Items) - 1); }
    void Advance() { SetLevel(m_Level + 1); }

private:
    std::vector<const Item*> m_Items;
    int m_Level = 0;
};
