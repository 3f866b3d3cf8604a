/*
 * Checks what inventory slots accept, keep and save, on the main map and on an event map. Items
 * arrive directly or through collected drops; on the way limits may cap them, crates open
 * themselves and glory moves on to the player. Stocks are compared across map switches, restarts
 * and restored records, since amounts belong to one map unless the item is shared.
 */
#include "EconomyTest.h"
#include "base/Json.h"
#include "game/economy/drops/DropManager.h"
#include "game/economy/inventory/IBonusItemAmountLimitProvider.h"
#include "game/economy/inventory/ItemDynamicLockParametrContainer.h"
#include "game/economy/inventory/LimitedPurchasesManager.h"
#include "game/economy/items/LocationItem.h"
#include "game/economy/items/MapItems.h"
#include "game/locations/LocationManager.h"
#include "game/shop/CrateOpenWindowData.h"

namespace
{
constexpr int kShared = 500;
constexpr int kCrate = 600;

// Offers the same extra room for coal and for the shared item, so a test can see which of the two
// limits really rises.
class Barn final : public Object, public IBonusItemAmountLimitProvider
{
public:
    int GetBonusAmount(int) const override { return room; }
    std::vector<IBonusItem> GetBonusList() const override { return {{kCoal, room}, {kShared, room}}; }

    int room = 50;
};

class Inventory : public EconomyTest
{
protected:
    Inventory() { AddItem<ResourceItem>(kShared, R"("m_Shared": true, "m_InventoryAmountLimit": 10)"); }
};
} // namespace

TEST_F(Inventory, WarehousesRaiseOnlyTheMainMapsOwnLimits)
{
    StartLevel();
    const auto barn = Make<Barn>();
    InventoryManager::Instance()->RegisterBonusAmountLimitProvider(barn);
    // Registering twice must not count twice: 100 + 50 leaves room for 150 of the 200 coal.
    InventoryManager::Instance()->RegisterBonusAmountLimitProvider(barn);
    EXPECT_EQ(Slot(kCoal).AddItems(200, true), 150);
    EXPECT_EQ(Slot(kShared).AmountLimit(), 10);

    barn->room = 70;
    // The changed room has to be announced: the limit becomes 170, and with 150 in stock 20 are
    // free.
    barn->OnBonusUpdate(barn);
    EXPECT_EQ(Slot(kCoal).GetFreeSpace(), 20);
    InventoryManager::Instance()->UnregisterBonusAmountLimitProvider(barn);
    // The stock of 150 now exceeds the limit of 100, and the free space stops at 0 rather than
    // going negative.
    EXPECT_EQ(Slot(kCoal).GetFreeSpace(), 0);

    SwitchMap(kEventMap);
    // Off the main map coal is not even held to its own 100, while the shared limit of 10 still
    // applies.
    EXPECT_EQ(Slot(kCoal).AddItems(500, true), 500);
    EXPECT_EQ(Slot(kShared).AddItems(500, true), 10);
}

TEST_F(Inventory, EachMapKeepsItsOwnAmountsAndStartItemsComeOnce)
{
    AddStartItem(kCoal, 30);
    AddItem<LocationItem>(kEventMap, R"("m_StartItems": [{"m_ItemId": 702, "m_Amount": 7}])");
    StartLevel();
    Give(kShared, 3);
    // With the 30 start coal used up, the later return to the main map can show that they are not
    // handed out again.
    Tools::Withdraw({.m_Items = {{kCoal, 30}}}, kContext, 0);
    Give(kWood, 1);
    InventoryManager::Instance()->ResetLocationData(kEventMap);

    SwitchMap(kEventMap);
    EXPECT_EQ(std::tuple(Stock(kCoal), Stock(kWood), Stock(kShared)), std::tuple(0, 7, 3));
    Give(kCoal, 5);
    SwitchMap(LocationIds::kMainMap);
    EXPECT_EQ(std::tuple(Stock(kCoal), Stock(kWood), Stock(kShared)), std::tuple(0, 1, 3));
    SwitchMap(kEventMap);
    EXPECT_EQ(Stock(kCoal), 5);
}

TEST_F(Inventory, AmountsOfIdsThatLeftTheCatalogueSurvive)
{
    StartLevel();
    // The first entry names no map and is put on 2607, and the text entry is skipped. Item 702 is
    // in the catalogue and moves from the unknown list to the normal one, while 777 goes the other
    // way.
    InventoryManager::Instance()->Restore(Json::Parse(R"({"first_run": 0,
        "inventory": [{"itemid": 777, "count": 4}, "junk", {"loc": 3103, "itemid": 99, "count": 40}],
        "unknown_inventory": [{"loc": 2607, "itemid": 702, "count": 2}]})")
                                              .AsDictionary());
    EXPECT_FALSE(Slot(777).Visible());
    EXPECT_EQ(Json::Write(RecordOf(*InventoryManager::Instance())),
              R"({"first_run":0,"inventory":[{"loc":2607,"itemid":702,"count":2},{"loc":3103,"itemid":99,"count":40}],)"
              R"("unknown_inventory":[{"loc":2607,"itemid":777,"count":4}]})");
}

TEST_F(Inventory, CratesOpenOnArrivalAtMost99AtOnceIgnoringLimits)
{
    AddItem<CrateItem>(kCrate, R"("m_ShowCollectWindow": true, "m_rewardItems": [{"m_ItemId": 99, "m_Amount": 2}],
        "m_completeRewards": {"m_Groups": [{"m_Chance": 1, "m_Count": 1, "m_Items": [{"m_ItemId": 702, "m_Amount": 1}]}]})");
    StartLevel();
    // Of 120 crates 99 pay, giving 99 * 2 = 198 coal, past its limit of 100, and 99 wood; no crate
    // stays in stock.
    Give(kCrate, 120);
    EXPECT_EQ(std::tuple(Stock(kCrate), Stock(kCoal), Stock(kWood)), std::tuple(0, 198, 99));
    const auto shown = TakeWindow<CrateOpenWindowData>("UICrateOpenWindow");
    EXPECT_EQ(shown.allRewards, std::vector(99, Items{{kCoal, 2}, {kWood, 1}}));
    EXPECT_FALSE(shown.isInstantMode);
}

TEST_F(Inventory, ACrateThatYieldsItselfThroughAnotherOpensOnce)
{
    // 600 yields 601, which yields 600 again. That inner crate stays closed in the stock, and this
    // ends the circle.
    AddItem<CrateItem>(kCrate,
                       R"("m_rewardItems": [{"m_ItemId": 601, "m_Amount": 1}, {"m_ItemId": 702, "m_Amount": 1}])");
    AddItem<CrateItem>(601, R"("m_rewardItems": [{"m_ItemId": 600, "m_Amount": 1}])");
    StartLevel();
    Give(kCrate, 1);
    EXPECT_EQ(std::tuple(Stock(kCrate), Stock(601), Stock(kWood)), std::tuple(1, 0, 1));
}

TEST_F(Inventory, GloryLeavesTheInventoryOnArrival)
{
    AddItem<ResourceItem>(ResourceIds::kGlory);
    StartLevel();
    Give(ResourceIds::kGlory, 4);
    RestartAfter();
    EXPECT_EQ(Player().Glory(), 4);
    EXPECT_EQ(Stock(ResourceIds::kGlory), 0);
}

TEST_F(Inventory, OverflowLockCountsArrivalsAndWaitingDrops)
{
    AddItem<MapQuarterItem>(700, R"("m_LockParametersEx": {"m_ItemsOverflow": [{"m_Id": 702, "m_Value": 10}]})");
    StartLevel();
    const auto lock = Make<ItemDynamicLockParametrContainer>(*FindItem(700));
    Give(kWood, 6);
    // 6 booked and 4 still waiting make exactly the limit of 10, so the lock closes only if
    // waiting drops are counted.
    DropManager::Instance()->EmitDrop({}, Make<ItemDrop>(4, kWood, true, kContext, 0));
    EXPECT_TRUE(lock->Locked(true));
    EXPECT_FALSE(lock->Locked(false));

    // The record holds the 6 booked pieces without the waiting ones; the restored container
    // reaches 10 once the drop is collected, and reports one change.
    const Dictionary saved = RecordOf(*lock);
    EXPECT_EQ(Json::Write(saved), R"({"lock_items_overflow":[{"lock_item_id":702,"lock_item_current_ammount":6}]})");
    const auto restored = Make<ItemDynamicLockParametrContainer>(*FindItem(700));
    restored->Restore(saved);
    int changes = 0;
    restored->OnLockParametrChange.Add(restored.Get(), [&] { ++changes; });
    DropManager::Instance()->CollectRegisteredDrop();
    EXPECT_TRUE(restored->Locked(false));
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(Make<ItemDynamicLockParametrContainer>(*FindItem(kCoal))->Locked(true));
}

TEST_F(Inventory, TheFreeCrateCoolsDownAlsoWhileAwayUnlessAVideoLiftsIt)
{
    using namespace std::chrono_literals;
    AddItem<CrateItem>(3640, R"("m_ShopSection": "Details", "m_PurchaseCooldownInSeconds": 3600,
        "m_rewardItems": [{"m_ItemId": 702, "m_Amount": 1}])");
    StartLevel();
    const auto isMarked = [] {
        return LimitedPurchasesManager::Instance()
            ->GetFreeDetailsCrateTrackingController()
            ->AnyLimitedDetailsCrateAvailableForPurchase();
    };
    EXPECT_TRUE(isMarked());
    EXPECT_TRUE(Tools::PurchaseItem(FindItem(3640), kContext, "shop"));
    EXPECT_FALSE(isMarked());

    RestartAfter(30min);
    Ptr<GameError> error;
    EXPECT_FALSE(Tools::PurchaseItem(FindItem(3640), kContext, "shop", &error));
    EXPECT_EQ(error->Code(), GameErrorCode::ItemIsOnCooldown);
    // The last argument lifts the cooldown that refused the same purchase just before, with half
    // of the hour gone.
    EXPECT_TRUE(Tools::PurchaseItem(FindItem(3640), kContext, "shop", nullptr, true));
    EXPECT_EQ(Stock(kWood), 2);
    ExpectError("Limited item is on cooldown");

    // This is 89 minutes after the first purchase but 59 after the second, so the lifted purchase
    // started the hour anew; it runs out during the pause.
    RestartAfter(59min);
    EXPECT_FALSE(isMarked());
    PauseFor(2min);
    EXPECT_TRUE(isMarked());
}
