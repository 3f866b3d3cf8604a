/*
 * Tries to open three zones and checks what holds each back: the player's level or the lack of an
 * open neighbour. Zone 602 holds a mine group, a bridge and a building, which stay hidden until it
 * opens.
 */
#include "SmallMapTest.h"

using ZonesTest = SmallMapTest;

TEST_F(ZonesTest, ZonesOpenOutwardsAndRevealWhatTheyHold)
{
    AddItem<AreaItem>(601);
    AddItem<AreaItem>(602, R"("m_priceGame": 5, "m_LockParametersEx": {"m_UserLevel": 2},
        "m_mineGroupIds": [1], "m_bridgeItemIds": [530], "m_mapBuildingIds": [510])");
    AddItem<AreaItem>(603, R"("m_priceGame": 5)");
    for (const int zone : {601, 602, 603})
        PlaceZone(zone);
    PlaceMine(7001, 1, kMineItem);
    PlaceBridge(9001, kBridgeItem, 100);
    PlaceBuilding(9002, kBuildingItem);
    StartLevel();
    const auto shown = [] {
        return Mine(7001).IsAvailable() + BridgeOf(9001).IsActiveInHierarchy() + Building(9002).IsAvailable();
    };
    EXPECT_TRUE(Zone(601).Opened()) << "it is free";

    // Zone 603 is in stock but has to wait for 602. Once that is open, 603 opens without a call
    // and the stock is used up.
    Give(603, 1);
    Zone(602).Open();
    RunFor(2);
    EXPECT_FALSE(Zone(602).Opened()) << "the player's level is too low";
    EXPECT_FALSE(Zone(603).Opened()) << "no neighbour is open";
    EXPECT_EQ(shown(), 0);

    Player().AddExperience(100);
    Zone(602).Open();
    EXPECT_EQ(shown(), 3);
    RestartAfter();
    RunFor(2);
    EXPECT_EQ(shown(), 3);
    EXPECT_TRUE(Zone(603).Opened());
    EXPECT_EQ(Stock(603), 0);
}
