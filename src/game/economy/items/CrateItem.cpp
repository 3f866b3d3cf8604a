/*
 * Answers what a crate may hold, for code that shows, filters or sells it. Most queries start from
 * PossibleContent, which builds one list from the fixed items and the random table, and then look
 * up each id in the catalogue. The list is built anew on each call, so the answers follow the
 * current amounts in the table. The lock check and the bundle query read the fixed items alone.
 */
#include "game/economy/items/CrateItem.h"

#include "engine/scene/Fields.h"
#include "game/economy/ItemManager.h"
#include "game/economy/items/FleetItems.h"
#include "game/economy/items/ResourceItem.h"

#include <algorithm>

void CrateItem::Describe(Fields<CrateItem>& fields)
{
    fields.Optional("m_rewardItems", &CrateItem::m_rewardItems);
    fields.Optional("m_completeRewards", &CrateItem::m_completeRewards);
    fields.Optional("m_ShopSection", &CrateItem::m_ShopSection);
    fields.Optional("m_ShowCollectWindow", &CrateItem::m_ShowCollectWindow);
    fields.Optional("m_ShowPurchasePreviewWindow", &CrateItem::m_ShowPurchasePreviewWindow);
}
REGISTER_CLASS(CrateItem);

std::vector<ItemPrice> CrateItem::PossibleContent() const
{
    // Fixed entries come first and are copied even with amount 0, so the predicate queries see
    // those too, while GetContainingItemIds drops them.
    std::vector<ItemPrice> content = m_rewardItems;
    for (const RewardContainerGroup& group : m_completeRewards.m_Groups)
        for (const RewardContainerItem& item : group.m_Items)
            if (item.Amount() > 0)
                content.push_back({item.m_ItemId, item.m_Amount});
    return content;
}

bool CrateItem::AtLeastOneItemMatchesPredicate(const Predicate& predicate) const
{
    // An id may occur twice, and the predicate then can run for both entries. It must also cope
    // with null.
    return std::ranges::any_of(PossibleContent(),
                               [&](const ItemPrice& entry) { return predicate(FindItem(entry.m_ItemId)); });
}

bool CrateItem::AllItemsMatchPredicate(const Predicate& predicate) const
{
    // Without this check an empty crate would match every predicate, since no item in it could
    // fail.
    if (m_rewardItems.empty() && m_completeRewards.m_Groups.empty())
        return false;
    // All match exactly when none fails, so the search is for one item that the negated predicate
    // accepts. An unknown id reaches the predicate as null here too.
    return !AtLeastOneItemMatchesPredicate(std::not_fn(predicate));
}

bool CrateItem::ContainsTransport(TransportType type) const
{
    return AtLeastOneItemMatchesPredicate([type](const BaseItem* item) {
        // dynamic_cast turns null into null, so an unknown id simply doesn't match.
        const auto* engine = dynamic_cast<const TransportItem*>(item);
        return engine && engine->m_transportType == type;
    });
}

bool CrateItem::ContainsWagon() const
{
    return AtLeastOneItemMatchesPredicate([](const BaseItem* item) { return item && item->Type() == ItemType::Wagon; });
}

bool CrateItem::ContainsAnyLockedLocationReward() const
{
    return std::ranges::any_of(m_rewardItems, [](const ItemPrice& entry) {
        const BaseItem* item = FindItem(entry.m_ItemId);
        return item && !item->CheckUnlockLocation();
    });
}

const TransportItem* CrateItem::GetContainingTransportItem() const
{
    // The ids keep the order of the content, so an engine in the fixed items wins over one in the
    // random table.
    for (const int itemId : GetContainingItemIds())
        if (const auto* engine = FindItem<TransportItem>(itemId))
            return engine;
    return nullptr;
}

const ItemPrice* CrateItem::BundledResource() const
{
    // The pointer leads into m_rewardItems and lasts only as long as the crate and that vector
    // stay unchanged. The test for empty has to come before front().
    return !m_rewardItems.empty() && FindItem<ResourceItem>(m_rewardItems.front().m_ItemId) ? &m_rewardItems.front()
                                                                                            : nullptr;
}

int CrateItem::GetFirstContentItemId() const
{
    const std::vector<int> ids = GetContainingItemIds();
    // 0 stands for a crate without content, so check for it before looking up the id.
    return ids.empty() ? 0 : ids.front();
}

std::vector<int> CrateItem::GetContainingItemIds() const
{
    std::vector<int> ids;
    // Keeps the first occurrence of each id: {7, 2}, {9, 0}, {7, 1}, {4, 3} gives 7, 4.
    for (const auto [itemId, amount] : PossibleContent())
        if (amount > 0 && std::ranges::count(ids, itemId) == 0)
            ids.push_back(itemId);
    return ids;
}
