#pragma once

#include "game/common/ShopSections.h"
#include "game/common/TransportType.h"
#include "game/economy/items/BaseItem.h"
#include "game/economy/rewards/RewardContainer.h"

#include <functional>

class TransportItem;

/// A bundle of items that opens as soon as it reaches the inventory. The queries see its fixed content and then
/// those entries of its random table that could be paid now.
class CrateItem final : public BaseItem
{
public:
    /// Gets null for an id that the catalogue lacks.
    using Predicate = std::function<bool(const BaseItem*)>;

    static void Describe(Fields<CrateItem>& fields);

    ItemType Type() const override { return ItemType::Crate; }
    int InventoryAmountClamp() const override { return 99; }

    [[nodiscard]] bool AtLeastOneItemMatchesPredicate(const Predicate& predicate) const;
    /// False for a crate without any content.
    [[nodiscard]] bool AllItemsMatchPredicate(const Predicate& predicate) const;
    [[nodiscard]] bool ContainsTransport(TransportType type) const;
    [[nodiscard]] bool ContainsWagon() const;
    /// Whether some of the fixed content belongs to other maps than this one.
    [[nodiscard]] bool ContainsAnyLockedLocationReward() const;
    // These three pass over fixed entries without an amount.
    [[nodiscard]] const TransportItem* GetContainingTransportItem() const;
    [[nodiscard]] int GetFirstContentItemId() const;
    [[nodiscard]] std::vector<int> GetContainingItemIds() const;
    /// A bundle of the shop sells a heap of one resource, its first fixed content: that and how much; else null.
    [[nodiscard]] const ItemPrice* BundledResource() const;

    std::vector<ItemPrice> m_rewardItems;
    RewardContainer m_completeRewards;
    ShopSection m_ShopSection = ShopSection::Resources;
    bool m_ShowCollectWindow = false;
    bool m_ShowPurchasePreviewWindow = false;

private:
    [[nodiscard]] std::vector<ItemPrice> PossibleContent() const;
};
