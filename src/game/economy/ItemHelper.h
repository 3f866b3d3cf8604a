#pragma once

#include "game/common/ShopSections.h"
#include "game/common/TransportType.h"
#include "game/economy/ItemManager.h"
#include "game/economy/items/ContractItem.h"

enum class ComponentId;

/// Where an item is found in the interface, and which contract of a list to offer.
namespace ItemHelper
{
[[nodiscard]] std::optional<CraftWindowSection> GetCraftSection(const BaseItem* item);
[[nodiscard]] std::optional<CraftWindowSection> GetCraftSection(TransportType type);
[[nodiscard]] std::optional<ShopSection> GetShopSection(const BaseItem* item);
/// What the shop lists in a section, sorted; locked items too.
[[nodiscard]] std::vector<const BaseItem*> GetItemsToDisplay(ShopSection section);
[[nodiscard]] ComponentId ItemTypeToComponentId(const BaseItem& item);
/// The point of the HUD to which a collected item flies.
[[nodiscard]] std::string GetDropCollectionPointKey(const BaseItem* item);

// Of equal levels the first is the lowest and the last the highest. Null when that item is no contract.
[[nodiscard]] const ContractItem* GetLowLevelContract(std::span<const int> contractIds);
[[nodiscard]] const ContractItem* GetHighLevelContract(std::span<const int> contractIds);
/// Whether each item of the reward has a limit, and would stay below it in an empty warehouse.
[[nodiscard]] bool IsEnoughStoreSpace(const ContractItem& contract);
/// The class of quarter that serves a kind of transport; null when there is none.
[[nodiscard]] const std::type_info* TransportTypeToQuarterType(TransportType type);
} // namespace ItemHelper

/// Questions about the items of class T in a contract's assured reward.
namespace ContractUtility
{
template <class T>
[[nodiscard]] int GetItemsCountFromReward(const ContractItem& contractItem)
{
    return static_cast<int>(std::ranges::count_if(contractItem.m_rewardItems, FindItem<T>, &ItemPrice::m_ItemId));
}

template <class T>
[[nodiscard]] const T* GetFirstItemFromReward(const ContractItem* contractItem)
{
    if (contractItem)
        for (const ItemPrice& reward : contractItem->m_rewardItems)
            if (const T* item = FindItem<T>(reward.m_ItemId))
                return item;
    return nullptr;
}
} // namespace ContractUtility
