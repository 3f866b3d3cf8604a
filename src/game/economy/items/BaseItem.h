#pragma once

#include "base/Object.h"
#include "game/common/OptionalOut.h"
#include "game/common/Pay.h"
#include "game/economy/items/ItemLockParameters.h"

#include <limits>

/// The depot tab that lists an item.
enum class ItemInventoryCategory
{
    None = 0,
    Train = 1,
    Wagon = 2,
    Ship = 3,
    Air = 4,
    Administrator = 5,
    Recipes = 6
};

enum class ItemInventoryBack
{
    Default = 0,
    Gold = 1
};

/// An entry of the catalogue. ItemContainer owns it for the life of the process; everyone else holds a `const` pointer.
class BaseItem : public Object
{
public:
    enum class ItemType
    {
        Unknown = 0,
        BuildingZone = 1,
        City = 2,
        Contract = 3,
        Mine = 4,
        Quarter = 5,
        Resource = 6,
        Thing = 7,
        Transport = 8,
        Wagon = 9,
        Crate = 10,
        Area = 11,
        Bridge = 12,
        MapEvent = 13,
        Administrator = 14,
        MapBuilding = 15,
        MapQuarter = 16
    };

    static void Describe(Fields<BaseItem>& fields);

    [[nodiscard]] virtual ItemType Type() const { return ItemType::Unknown; }
    /// Whether the inventory keeps one amount for all maps rather than one for each.
    [[nodiscard]] virtual bool Shared() const { return false; }
    [[nodiscard]] virtual int InventoryAmountClamp() const { return std::numeric_limits<int>::max(); }
    /// The base of the price for finishing `m_deliveryTime` early.
    [[nodiscard]] virtual Pay GetFastDeliveryPrice() const
    {
        return {m_fastDeliveryPriceGame, m_fastDeliveryPriceReal};
    }

    // In the player's language.
    [[nodiscard]] std::string Name() const;
    [[nodiscard]] std::string Description() const;
    [[nodiscard]] std::string StatisticsName() const;
    [[nodiscard]] std::string ToString() const;
    /// By sort index, then by id: -1, 0 or 1. Null comes first.
    [[nodiscard]] int CompareTo(const BaseItem* other) const;

    [[nodiscard]] Pay GetPrice() const { return {m_priceGame, m_priceReal, m_priceItems}; }
    [[nodiscard]] Pay GetSellPrice() const;
    [[nodiscard]] bool IsPurchasable() const;
    /// The player level that it requires.
    [[nodiscard]] int PlayerLevel() const { return m_LockParametersEx.m_UserLevel; }

    /// Runs the eight checks below in their order. A quest, city or research that the game lacks does not block.
    bool CheckUnlock(OptionalOut<GameError> error = nullptr) const;
    bool CheckUnlockUserLevel(OptionalOut<GameError> error = nullptr) const;
    bool CheckUnlockClosedQuests(OptionalOut<GameError> error = nullptr) const;
    bool CheckUnlockItems(OptionalOut<GameError> error = nullptr) const;
    bool CheckUnlockTransport(OptionalOut<GameError> error = nullptr) const;
    bool CheckUnlockLocation(OptionalOut<GameError> error = nullptr) const;
    bool CheckUnlockCityLevel(OptionalOut<GameError> error = nullptr) const;
    bool CheckUnlockResearches(OptionalOut<GameError> error = nullptr) const;
    bool CheckUnlockQuartalInCity(OptionalOut<GameError> error = nullptr) const;
    [[nodiscard]] static bool CheckUnlockItemInInventory(int itemId, int amount);
    [[nodiscard]] static bool CheckUnlockEngine(int itemId, int amount);

    /// Whether it is on offer now: by date, by active quest and by the limits of event maps.
    [[nodiscard]] bool IsAvailable() const;
    bool CheckAvailability(OptionalOut<GameError> error = nullptr) const;

    /// Unique across all kinds, and also the id of its picture.
    int m_itemId = 0;
    std::string m_itemNameKey;
    std::string m_itemDescriptionKey;
    /// Its name in statistics.
    std::string m_itemDev2DevKey;
    /// Grids show items by kind id, then by sort index.
    int m_kindId = 0;
    int m_sortIndex = 0;
    int m_itemLevel = 0;
    /// The next level; 0 at the end of the chain.
    int m_upgradeItemId = 0;

    int m_priceGame = 0;
    int m_priceReal = 0;
    std::vector<ItemPrice> m_priceItems;
    /// Seconds of building, upgrading or research.
    int m_deliveryTime = 0;
    int m_fastDeliveryPriceGame = 0;
    int m_fastDeliveryPriceReal = 0;
    /// Finishing early is never free.
    bool m_AccelerateAlwaysByMoney = false;
    int m_PurchaseCooldownInSeconds = 0;
    /// The mini shop that opens when the player lacks this item.
    int m_MinishopItemId = 0;
    /// The mini shop shows the way to the item instead of selling it.
    bool m_cantBuy = true;

    /// Of one unit, as air cargo.
    int m_weight = 0;
    bool m_InventoryHide = false;
    bool m_ShopHide = false;
    /// 0 for no limit.
    int m_InventoryAmountLimit = 0;
    ItemInventoryCategory m_InventoryCategory = ItemInventoryCategory::None;
    ItemInventoryBack m_InventoryBack = ItemInventoryBack::Default;

    ItemLockParameterContainer m_LockParametersEx;
    /// If any are listed, one of them must be active.
    std::vector<int> m_AvailabilityQuests;
    // Unix seconds, both included; 0 leaves that end open.
    int m_AvailabilityBeginTimestamp = 0;
    int m_AvailabilityEndTimestamp = 0;
    std::vector<AvailabilityLocationLimitParameters> m_AvailabilityLocationLimit;

    /// A map object made from this item keeps a storage of its own.
    bool m_UseInternalStorage = true;
    std::vector<ItemPrice> m_StorageContent;
    /// Listed by that storage even when it holds none.
    std::vector<int> m_FixedStorageItemids;

    // Carried for content tools; no rule reads them.
    int m_instanceId = 0;
    int m_SocNetId = 0;
    int m_reqFriend = 0;
    int m_needExport = 0;
    std::string m_imageName;
};

/// The item order as a predicate for sorting.
[[nodiscard]] inline bool ComesBefore(const BaseItem* first, const BaseItem* second)
{
    return first->CompareTo(second) < 0;
}
