/*
 * Maps items to the places in the interface where they belong, and picks contracts by level. The
 * mappings go by the class of the item, its Type or its transport type, and those that return an
 * optional use nullopt for items without a place. The two contract pickers share one sorted list
 * and take opposite ends of it.
 */
#include "game/economy/ItemHelper.h"

#include "game/city/quarters/TransportQuarters.h"
#include "game/common/DropCollectPoint.h"
#include "game/common/ITestScriptEntity.h"
#include "game/economy/PayHelper.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/items/CrateItem.h"
#include "game/economy/items/FleetItems.h"
#include "game/economy/items/SimpleItems.h"

using ItemType = BaseItem::ItemType;

namespace
{
ItemManager::Items ByLevel(std::span<const int> ids)
{
    auto items = ItemManager::Instance()->GetItems(ids);
    // The sort is stable, so equal levels keep the order of the ids. Ids 11, 12, 13 with levels 2,
    // 1, 1 become 12, 13, 11: the lowest is 12 and the highest 11.
    std::ranges::stable_sort(items, {}, &BaseItem::m_itemLevel);
    return items;
}

bool IsOnSale(const BaseItem& item)
{
    // Either hide flag is enough to keep an item out of the shop.
    return !item.m_InventoryHide && !item.m_ShopHide && item.IsAvailable() && item.CheckUnlockLocation();
}
} // namespace

std::optional<CraftWindowSection> ItemHelper::GetCraftSection(const BaseItem* item)
{
    // A null item fails both casts and ends as nullopt, so callers need not test for it.
    if (const auto* engine = dynamic_cast<const TransportItem*>(item))
        return GetCraftSection(engine->m_transportType);
    return dynamic_cast<const WagonItem*>(item) ? std::optional(CraftWindowSection::Wagon) : std::nullopt;
}

std::optional<CraftWindowSection> ItemHelper::GetCraftSection(TransportType type)
{
    switch (type)
    {
    case TransportType::Train: return CraftWindowSection::Train;
    case TransportType::Water: return CraftWindowSection::Water;
    case TransportType::Air: return CraftWindowSection::Air;
    default: return std::nullopt;
    }
}

std::optional<ShopSection> ItemHelper::GetShopSection(const BaseItem* item)
{
    // Null is treated as Unknown and falls through to the default.
    switch (item ? item->Type() : ItemType::Unknown)
    {
    case ItemType::Resource: return ShopSection::Resources;
    // The static_cast relies on Type being Crate for CrateItem objects only.
    case ItemType::Crate: return static_cast<const CrateItem*>(item)->m_ShopSection;
    case ItemType::Administrator: return ShopSection::Administrator;
    default: return std::nullopt;
    }
}

std::vector<const BaseItem*> ItemHelper::GetItemsToDisplay(ShopSection section)
{
    std::vector<const BaseItem*> items;
    // Administrators appear only in their own section, while crates name theirs. Plain resources
    // are not listed at all, even for the Resources section.
    for (const AdministratorItem* administrator : ItemManager::Instance()->GetItems<AdministratorItem>())
        if (section == ShopSection::Administrator && IsOnSale(*administrator))
            items.push_back(administrator);
    for (const CrateItem* crate : ItemManager::Instance()->GetItems<CrateItem>())
        if (crate->m_ShopSection == section && IsOnSale(*crate) && !crate->ContainsAnyLockedLocationReward())
            items.push_back(crate);
    // Administrators were added before crates, and the stable sort keeps that order wherever
    // ComesBefore ranks two items equally.
    std::ranges::stable_sort(items, ComesBefore);
    return items;
}

ComponentId ItemHelper::ItemTypeToComponentId(const BaseItem& item)
{
    if (const auto* engine = dynamic_cast<const TransportItem*>(&item))
    {
        if (engine->m_transportType == TransportType::Air)
            return ComponentId::SelectCategoryAir;
        // Any engine that is neither Air nor Water counts as a train here, unlike in
        // GetCraftSection.
        return engine->m_transportType == TransportType::Water ? ComponentId::SelectCategoryWater
                                                               : ComponentId::SelectCategoryTrains;
    }
    if (item.Type() == ItemType::Crate)
        return ComponentId::SelectCategoryCrate;
    return item.Type() == ItemType::Wagon ? ComponentId::SelectCategoryWagons : ComponentId::SelectCategorySpecial;
}

std::string ItemHelper::GetDropCollectionPointKey(const BaseItem* item)
{
    // A crate is judged by its first content item. This is done once, so a crate inside a crate
    // goes to the water point, as does an item that is not found.
    if (const auto* crate = dynamic_cast<const CrateItem*>(item))
        item = FindItem(crate->GetFirstContentItemId());
    return std::string(item && item->Type() == ItemType::Resource ? DropCollectPoint::RESOURCE_COLLECT_POINT_KEY
                                                                  : DropCollectPoint::WATER_COLLECT_POINT_KEY);
}

const ContractItem* ItemHelper::GetLowLevelContract(std::span<const int> contractIds)
{
    const auto items = ByLevel(contractIds);
    return items.empty() ? nullptr : dynamic_cast<const ContractItem*>(items.front());
}

const ContractItem* ItemHelper::GetHighLevelContract(std::span<const int> contractIds)
{
    const auto items = ByLevel(contractIds);
    return items.empty() ? nullptr : dynamic_cast<const ContractItem*>(items.back());
}

bool ItemHelper::IsEnoughStoreSpace(const ContractItem& contract)
{
    // The reward is scaled by the largest transport factor first, so the test covers the biggest
    // possible delivery.
    const Pay reward = Pay::Multiply(contract.GetAssuredReward(), PayHelper::GetMaxTransportFactor(contract));
    return std::ranges::all_of(reward.m_Items, [](const ItemPrice& item) {
        const auto slot = InventoryManager::Instance()->GetSlot(item.m_ItemId);
        // Reaching the limit already fails: with a limit of 50, 49 passes and 50 does not. A
        // reward without items passes.
        return slot->AmountLimitEnabled() && item.m_Amount < slot->AmountLimit();
    });
}

// The type_info objects live as long as the program, so the pointer needs no owner.
const std::type_info* ItemHelper::TransportTypeToQuarterType(TransportType type)
{
    switch (type)
    {
    case TransportType::Train: return &typeid(TrainQuarterLogic);
    case TransportType::Water: return &typeid(WaterQuarterLogic);
    case TransportType::Air: return &typeid(AirQuarterLogic);
    default: return nullptr;
    }
}
