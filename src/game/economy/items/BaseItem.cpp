/*
 * Maps the catalogue's data fields to members and derives an item's texts, sort order, resale
 * value and whether it has a price. Nothing here changes the item, and each result is worked out
 * afresh from the members at every call. The rules for unlocking and availability are implemented
 * apart from these.
 */
#include "game/economy/items/BaseItem.h"

#include "base/Format.h"
#include "base/Maths.h"
#include "engine/scene/Fields.h"
#include "game/content/GlobalParameters.h"
#include "game/content/LocMan.h"

#include <algorithm>

// Each string is the name used in the data, so a member can be renamed freely as long as its
// string stays. A new member is not loaded until it is added here. Only the id has to be present.
void BaseItem::Describe(Fields<BaseItem>& fields)
{
    fields.Required("m_itemId", &BaseItem::m_itemId);
    fields.Optional("m_itemNameKey", &BaseItem::m_itemNameKey);
    fields.Optional("m_itemDescriptionKey", &BaseItem::m_itemDescriptionKey);
    fields.Optional("m_itemDev2DevKey", &BaseItem::m_itemDev2DevKey);
    fields.Optional("m_kindId", &BaseItem::m_kindId);
    fields.Optional("m_sortIndex", &BaseItem::m_sortIndex);
    fields.Optional("m_itemLevel", &BaseItem::m_itemLevel);
    fields.Optional("m_upgradeItemId", &BaseItem::m_upgradeItemId);
    fields.Optional("m_priceGame", &BaseItem::m_priceGame);
    fields.Optional("m_priceReal", &BaseItem::m_priceReal);
    fields.Optional("m_priceItems", &BaseItem::m_priceItems);
    fields.Optional("m_deliveryTime", &BaseItem::m_deliveryTime);
    fields.Optional("m_fastDeliveryPriceGame", &BaseItem::m_fastDeliveryPriceGame);
    fields.Optional("m_fastDeliveryPriceReal", &BaseItem::m_fastDeliveryPriceReal);
    fields.Optional("m_AccelerateAlwaysByMoney", &BaseItem::m_AccelerateAlwaysByMoney);
    fields.Optional("m_PurchaseCooldownInSeconds", &BaseItem::m_PurchaseCooldownInSeconds);
    fields.Optional("m_MinishopItemId", &BaseItem::m_MinishopItemId);
    fields.Optional("m_cantBuy", &BaseItem::m_cantBuy);
    fields.Optional("m_weight", &BaseItem::m_weight);
    fields.Optional("m_InventoryHide", &BaseItem::m_InventoryHide);
    fields.Optional("m_ShopHide", &BaseItem::m_ShopHide);
    fields.Optional("m_InventoryAmountLimit", &BaseItem::m_InventoryAmountLimit);
    fields.Optional("m_InventoryCategory", &BaseItem::m_InventoryCategory);
    fields.Optional("m_InventoryBack", &BaseItem::m_InventoryBack);
    fields.Optional("m_LockParametersEx", &BaseItem::m_LockParametersEx);
    fields.Optional("m_AvailabilityQuests", &BaseItem::m_AvailabilityQuests);
    fields.Optional("m_AvailabilityBeginTimestamp", &BaseItem::m_AvailabilityBeginTimestamp);
    fields.Optional("m_AvailabilityEndTimestamp", &BaseItem::m_AvailabilityEndTimestamp);
    fields.Optional("m_AvailabilityLocationLimit", &BaseItem::m_AvailabilityLocationLimit);
    fields.Optional("m_UseInternalStorage", &BaseItem::m_UseInternalStorage);
    fields.Optional("m_StorageContent", &BaseItem::m_StorageContent);
    fields.Optional("m_FixedStorageItemids", &BaseItem::m_FixedStorageItemids);
    fields.Optional("m_instanceId", &BaseItem::m_instanceId);
    fields.Optional("m_SocNetId", &BaseItem::m_SocNetId);
    fields.Optional("m_reqFriend", &BaseItem::m_reqFriend);
    fields.Optional("m_needExport", &BaseItem::m_needExport);
    fields.Optional("m_imageName", &BaseItem::m_imageName);
}
REGISTER_CLASS(BaseItem);

std::string BaseItem::Name() const
{
    return LocMan::GetStr(m_itemNameKey);
}

std::string BaseItem::Description() const
{
    return LocMan::GetStr(m_itemDescriptionKey);
}

std::string BaseItem::StatisticsName() const
{
    // The key "truck" with id 42 gives "truck(42)"; the id tells apart items that share a key or
    // have none.
    return Format("{0}({1})", m_itemDev2DevKey, m_itemId);
}

std::string BaseItem::ToString() const
{
    // Type() is virtual, so a derived item shows its own kind even though the label stays
    // BaseItem.
    return Format("[BaseItem: Type={0}, ItemId={1}]", Type(), m_itemId);
}

int BaseItem::CompareTo(const BaseItem* other) const
{
    if (!other)
        return 1;
    // The id decides only between equal sort indexes: index 5 with id 20 comes after index 5 with
    // id 12, giving 1. Comparing instead of subtracting avoids overflow, and as ids are unique, 0
    // means the same item.
    const auto order = std::pair(m_sortIndex, m_itemId) <=> std::pair(other->m_sortIndex, other->m_itemId);
    return (order > 0) - (order < 0);
}

Pay BaseItem::GetSellPrice() const
{
    const float factor = GlobalParameters::Current().GetFloat(GlobalParameters::Type::TransportSellFactor);
    const float rate = GlobalParameters::Current().GetFloat(GlobalParameters::Type::RealToGameMoneyRate);
    // The real price is turned into game money by the rate, and the sum is rounded down once, at
    // the end. With a factor of 0.5, a rate of 100, a game price of 301 and a real price of 2,
    // that is 150.5 + 100 = 250.5, so 250. The price in items does not count.
    return {FloorToInt(factor * static_cast<float>(m_priceGame) + factor * (rate * static_cast<float>(m_priceReal)))};
}

bool BaseItem::IsPurchasable() const
{
    // One positive price of any sort is enough. In the item list an entry needs both a positive id
    // and a positive amount, so item 7 with amount 0 does not count. An item with no price at all
    // gives false.
    return m_priceGame > 0 || m_priceReal > 0 || std::ranges::any_of(m_priceItems, [](const ItemPrice& item) {
               return item.m_ItemId > 0 && item.m_Amount > 0;
           });
}
