// The containers that make the map's objects from their profiles while the level starts.
#include "SmallMapTest.h"

#include "game/content/profiles/MapObjectProfiles.h"
#include "game/presentation/map/containers/MapContainers.h"
#include "game/presentation/map/containers/MineContainer.h"
#include "game/presentation/map/objects/MineMapSprite.h"
#include "game/presentation/map/routes/RouteView.h"
#include "game/world/bridges/BridgeManager.h"
#include "game/world/buildings/MapBuildingsManager.h"
#include "game/world/buildings/MapQuartersManager.h"

namespace
{
// The containers read profiles and templates while the level starts, so a test adds its content
// before StartLevel and looks at the result after it.
class MapContainers : public SmallMapTest
{
protected:
    // No test here adds an item or a template for this id, so a bridge or building placed with it
    // cannot be made.
    static constexpr int kBareItem = 999;

    /// A template that has none of the components that its kind needs.
    void AddBareTemplate(const std::string& path) { AddAsset(path + ".template", R"({"components": []})"); }

    // Adds the profile of one placed object with an item of the caller's choice. The list's name
    // and the item's field differ from kind to kind, and every object added this way lands on tile
    // (3, 8).
    void AddProfileOf(std::string_view path, std::string_view className, int id, std::string_view itemField, int itemId)
    {
        AddProfile(path, className, className == "BridgeProfileData" ? "m_BridgeProfiles" : "m_ProfileList",
                   {{"m_Id", id},
                    {"m_TileId", TileAt(3, 8)},
                    {"m_InstanceItemId", m_PlacingOnMap},
                    {std::string(itemField), itemId}});
    }

    static MineContainer& Mines() { return *Game().m_mineContainer; }
    static RouteContainer& Routes() { return *Game().m_routeContainer; }
};
} // namespace

// Five faults are placed beside sound objects: two bridges, two buildings and a quarter. Each must
// cost one logged error and its own object, without stopping the rest.
TEST_F(MapContainers, AnObjectWhoseContentIsFaultyIsLoggedAndLeftOutWhileTheRestOfTheMapComesUp)
{
    PlaceWorkingMine(7001, 4);
    PlaceBridge(9001, kBridgeItem, TileAt(2, 6));
    PlaceBuilding(9101, kBuildingItem, TileAt(4, 6));
    PlaceMapQuarter(9201, kQuarterItem, TileAt(4, 8));

    // A bridge's template goes by its item, which it lacks here, and another's has no Bridge on it.
    AddProfileOf(BridgeProfileData::kPath, "BridgeProfileData", 9002, "m_ItemId", kBareItem);
    // The number is the item's id, here kBridgeItem + 1, padded to six digits. The path of a
    // building further down has no padding.
    AddBareTemplate("Prefabs/Bridges/Bridge-000531");
    AddProfileOf(BridgeProfileData::kPath, "BridgeProfileData", 9003, "m_ItemId", kBridgeItem + 1);
    AddProfileOf(MapBuildingProfileData::kPath, "MapBuildingProfileData", 9102, "m_BaseItemId", kBareItem);
    AddBareTemplate("Prefabs/MapBuildings/Building_511");
    AddProfileOf(MapBuildingProfileData::kPath, "MapBuildingProfileData", 9103, "m_BaseItemId", kBuildingItem + 1);
    // A quarter of its own look that is only half there.
    AddAsset("Prefabs/MapQuarters/MapQuarter_000521.template", R"({"components": [{"type": "MapQuarterLogic"}]})");
    // This quarter finds a template under its own number, so it does not use the shared one that
    // the depot is made from.
    PlaceMapQuarter(9202, kQuarterItem + 1, TileAt(5, 8));
    // A route without a template is not on this map yet, and says nothing.
    AddProfile(RouteProfileData::kPath, "RouteProfileData", "m_ProfileList",
               {{"m_Id", 8900}, {"m_Type", "TrainRoute"}, {"m_InstanceItemId", m_PlacingOnMap}});

    StartLevel();
    // The errors are named after the start, when they have already been logged. None is named for
    // route 8900, which is left out in silence.
    ExpectError("Cannot create Bridge. Cannot load prefab - Prefabs/Bridges/Bridge-000999");
    ExpectError("Cannot create Bridge. Cannot get component Bridge on object - ");
    ExpectError("Cannot find prefab for item Prefabs/MapBuildings/Building_999");
    ExpectError("Cannot get component MapBuildingLogic (item 511)");
    ExpectError("Cannot get component MapQuarterView (item 521)");

    EXPECT_EQ(Mine(7001).State(), MineState::Working);
    EXPECT_EQ(Route(8001).State(), RouteState::Working);
    EXPECT_EQ(BridgeOf(9001).ItemId(), kBridgeItem);
    EXPECT_EQ(Building(9101).Id(), 9101);
    EXPECT_EQ(MapQuarter(9201).Id(), 9201);
    EXPECT_FALSE(MapQuartersManager::Instance()->GetMapQuarter(9202));
    EXPECT_EQ(Game().m_BridgeContainer->Bridges().size(), 1u);
    EXPECT_EQ(Game().m_MapBuildingContainer->Buildings().size(), 1u);
    // The depot and the one above, from the shared template.
    EXPECT_EQ(Game().m_MapQuarterContainer->Buildings().size(), 2u);
    // The children are counted as well as the list, since the object begun for quarter 9202 must
    // leave the scene too.
    EXPECT_EQ(Game().m_MapQuarterContainer->GetSceneObject().ChildCount(), 2) << "the half one is gone";
    EXPECT_EQ(Routes().GetSceneObject().ChildCount(), 1);
}

TEST_F(MapContainers, MinesAreFoundGroupByGroupAndAGroupMayHaveNone)
{
    PlaceMineGroup(3);
    PlaceMine(7001, 1, kMineItem, TileAt(6, 4));
    PlaceMine(7002, 1, kMineItem, TileAt(6, 6));
    PlaceMine(7003, 2, kMineItem, TileAt(6, 6));
    StartLevel();

    // Groups keep the order in which they were placed: 3 was placed empty, then the mines brought
    // in 1 and 2.
    ASSERT_THAT(Mapped(Mines().GetMineGroups(), &MineGroup::m_id), testing::ElementsAre(3, 1, 2));
    const auto empty = Mines().GetMineGroup(3);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->GetMines().empty());
    EXPECT_EQ(empty->GetSceneObject().Name(), "Group 3");
    EXPECT_FALSE(Mines().GetMineGroup(4));

    // Mines 7002 and 7003 share this tile. The search takes the groups in the order 3, 1, 2 and so
    // meets 7002 first.
    const auto shared = Mines().FindMine(TileAt(6, 6));
    ASSERT_TRUE(shared);
    EXPECT_EQ(shared->m_id, 7002) << "the first group's comes first";
    EXPECT_EQ(shared->GetSceneObject().Name(), "Mine (7002)");
    EXPECT_EQ(Mines().GetMineById(7003)->m_mineGroupId, 2);
    EXPECT_FALSE(Mines().GetMineById(7004));
    EXPECT_EQ(Mines().GetMinesLogic().size(), 3u);
}

TEST_F(MapContainers, WhatComesWithoutAProfileIsRefusedAndLogged)
{
    StartLevel();
    EXPECT_FALSE(Mines().AddMineGroup(nullptr));
    ExpectError("Cannot create Mine Group. MineGroupProfile is null");

    // Added as a bare component and not through AddMineGroup, the group has no profile. Its reads
    // must then answer 0 and false, with an error logged, and not follow a null pointer.
    const auto group = SceneObject::Create("Group 0", Mines().GetSceneObject())->AddComponent<MineGroup>();
    EXPECT_EQ(group->m_id(), 0);
    EXPECT_FALSE(group->IsPrebuilded());
    ExpectError("MineGroupProfile is null");
    EXPECT_FALSE(group->AddMine(nullptr));
    ExpectError("Cannot add Mine. MineProfile is null");

    Game().m_BridgeContainer->CreateBridge(nullptr);
    ExpectError("Cannot create Bridge. BridgeProfile is null");
    EXPECT_TRUE(Game().m_BridgeContainer->Bridges().empty());
}

TEST_F(MapContainers, RouteViewsAreLookedUpAfreshOnceTheRoutesChange)
{
    PlaceWorkingMine(7001, 4);
    StartLevel();
    // Both lookups come before the change, the second one a miss. Were their outcome kept, 8002
    // would still be missing after it is added, and 8001 would still be found after it is deleted.
    ASSERT_TRUE(Routes().GetRoute(8001));
    EXPECT_FALSE(Routes().GetRoute(8002));

    // Built bare, from a copy of the first one's profile.
    RouteProfile profile = Route(8001).GetRouteProfile();
    profile.m_Id = 8002;
    const auto added = Routes().AddRoute(profile);
    ASSERT_TRUE(added);
    EXPECT_EQ(added->GetSceneObject().Name(), "Train (8002)");
    EXPECT_TRUE(Routes().GetRoute(8002));
    EXPECT_EQ(Routes().GetRoutes<RouteTrain>().size(), 2u);
    EXPECT_TRUE(Routes().GetRoutes<RouteWater>().empty());

    // The value 4 names no kind of route, so there is no view to make and the result is null.
    profile.m_Type = static_cast<RouteType>(4);
    EXPECT_FALSE(Routes().AddRoute(profile)) << "no such kind";

    Routes().DeleteAllRoutes();
    // A frame passes so that the deleted views are gone before the lookup.
    Frames();
    EXPECT_FALSE(Routes().GetRoute(8001));
}
