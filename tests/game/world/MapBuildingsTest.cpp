/*
 * Checks on the small map how buildings run their contracts and how a quarter's storage is filled
 * and spent. Buildings are placed before the level starts and looked up by id afterwards. Restarts
 * with time passing take the place of the player's absence.
 */
#include "SmallMapTest.h"

#include "game/economy/Tools.h"
#include "game/economy/drops/DropManager.h"
#include "game/fleet/contracts/Contract.h"
#include "game/fleet/contracts/ContractRewardUtility.h"

using MapBuildingsTest = SmallMapTest;

TEST_F(MapBuildingsTest, AFreeContractSurvivesRestartsStartsAgainAndFollowsTheLevel)
{
    PlaceBuilding(9001, kBuildingItem, 0, kPrebuilt);
    StartLevel();
    // Asked for anew each time, because restarts and collected rewards come between the uses.
    const auto contract = [] { return Building(9001).ActiveContract(); };
    RestartAfter(5min);
    EXPECT_NEAR(contract()->RemainingTime(), 300, 5);

    RestartAfter(1h);
    RestartAfter();
    contract()->Complete();
    ASSERT_TRUE(ContractRewardUtility::CollectContractReward(contract(), {}, ContractRewardCollectionDropMode::Silent,
                                                             ContractRewardCollectionExcessMode::SellExcess));
    // The player starts with 1000 and the reward is 7. Collecting also starts the free contract
    // again at its full 600 seconds.
    EXPECT_EQ(Player().MoneyGame(), 1007);
    EXPECT_EQ(contract()->RemainingTime(), 600);

    Building(9001).StartUpgrading();
    RestartAfter();
    EXPECT_FALSE(contract());
    EXPECT_TRUE(Building(9001).Rapid());
    EXPECT_EQ(contract()->ID(), kFreeContract + 1);
}

TEST_F(MapBuildingsTest, AContractWithAPriceWaitsForThePlayer)
{
    AddItem<MapBuildingItem>(560, R"("m_contractId": 561)");
    AddItem<ContractItem>(561, R"("m_transportType": "MapBuilding", "m_duration": 60, "m_startMoneyGame": 30)");
    PlaceBuilding(9001, 560, 0, kPrebuilt);
    StartLevel();
    EXPECT_FALSE(Building(9001).ActiveContract());
    Building(9001).StartContract();
    // The second call must not charge again: 1000 - 30 leaves 970, not 940.
    Building(9001).StartContract();
    EXPECT_TRUE(Building(9001).ActiveContract());
    EXPECT_EQ(Player().MoneyGame(), 970);
}

TEST_F(MapBuildingsTest, AQuartersStorageTakesDeliveriesAndCountsTowardsPrices)
{
    StartLevel();
    MapObjectStorage& storage = MapQuarter(kDepot).Storage();
    Make<MapObjectsTransferItemDrop>(10, kCoal, kDepot)->Collect();
    const Pay price{.m_Items = {{kCoal, 25}}};
    // The delivery covers 10 of the 25 coal and 5 more are found outside it, which leaves 10
    // lacking.
    EXPECT_THAT(Tools::GetWithdrawLack(price, &storage).m_Items, testing::ElementsAre(ItemPrice{kCoal, 10}));
    // The price is more than the storage holds, so it gives up what it has, and its record then
    // keeps no entry of zero.
    storage.Withdraw(price);
    EXPECT_TRUE(storage.IsEmpty());
    EXPECT_EQ(Json::Write(RecordOf(storage)), R"({"items":{}})");
}
