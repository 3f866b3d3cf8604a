/*
 * Checks the baking of maps at two levels. The first tests feed short YAML maps through SurveyOf
 * and compare the surveyed JSON, or the exact error, with worked values. The MainMap tests read
 * the real assets instead: Shipped bakes them once, Profiles picks a list out of the result, and
 * Having and ForEachRecord search it. Those tests share that one baked result and only read it, so
 * they can run in any order.
 */
#include "bake/map/Maps.h"
#include "bake/map/Routing.h"
#include "bake/objects/Data.h"

#include <gmock/gmock.h>

namespace
{
/// A town west of a river that crosses the whole map.
Json SurveyOf(const std::string& more)
{
    const Sources sources("assets", {{"map.yaml", R"(map: 1
start: [5, 10]
ground: {rivers: [{line: [[10, -9], [10, 10], [10, 99]], width: 70, rough: 0}]}
cities: [{id: 1, item: 31, at: [5, 10]}]
)" + more}});
    return WorldMap(Record(sources.OfKind("map")[0])).Survey();
}

// Both sites have a column above 10 and the town stands at column 5, so rails from item 31 must
// cross the river.
constexpr const char* kMines =
    "mines: [{group: 1, id: 10, item: 2, preset: p, from: 31, sites: [[14, 14], [15, 8]]}]\n";

// Vertical steps count double and depth is ignored: a step of (3, 2) adds hypot(3, 4) = 5. A route
// with fewer than two points has length 0.
float LengthOf(const Json& route)
{
    float length = 0;
    const Json& points = route["m_ControlPoints"];
    for (size_t i = 1; i < points.size(); ++i)
    {
        const auto step = points[i]["m_Position"].get<glm::vec3>() - points[i - 1]["m_Position"].get<glm::vec3>();
        length += std::hypot(step.x, 2 * step.y);
    }
    return length;
}

// Returns the first match as a reference into `list`, so the list must outlive it. A missing entry
// throws, which fails the test with the key and value sought.
const Json& Having(const Json& list, const char* key, const Json& value)
{
    const auto found = std::find_if(list.begin(), list.end(), [&](const Json& entry) { return entry[key] == value; });
    return found != list.end() ? *found : throw std::runtime_error(fmt::format("no {} is {}", key, value.dump()));
}

/// Calls `visit` with every map within a value.
void ForEachRecord(const Json& value, const std::function<void(const Json&)>& visit)
{
    // Arrays are walked but not visited themselves, a map is visited before its parts, and plain
    // values end the recursion.
    if (value.is_object())
        visit(value);
    if (value.is_structured())
        for (const Json& part : value)
            ForEachRecord(part, visit);
}

const std::map<std::string, Json>& Shipped()
{
    // The bake runs on the first call only, and the static keeps the files alive, so references
    // handed out by Profiles stay valid. The assets are found from the place of the test binary,
    // two folders up, whatever the working directory is.
    static const auto files = [] {
        Sources sources(std::filesystem::canonical("/proc/self/exe").parent_path() / "../../assets");
        const Maps maps(sources);
        return Data(sources).Files();
    }();
    return files;
}

const Json& Profiles(const std::string& name, const char* list = "m_ProfileList")
{
    return Shipped().at("GameData/MapObjectProfiles/" + name + ".asset")[list];
}
} // namespace

TEST(Routing, TrackFramesFollowTheWay)
{
    std::vector<Tile> way = {{4, 4}};
    // Five steps from the first tile give six tiles. The ends get 17 and 20, the straight run to
    // the right gets 2, the bend down 6, the straight run down 0, and the bend back 3.
    for (const int edge : {Tile::Right, Tile::Right, Tile::BottomRight, Tile::BottomRight, Tile::Right})
        way.push_back(way.back().Neighbour(edge));
    std::vector<int> frames;
    frames.reserve(way.size());
    for (size_t i = 0; i < way.size(); ++i)
        frames.push_back(TrackFrame(way, i));
    EXPECT_THAT(frames, testing::ElementsAre(17, 2, 6, 0, 3, 20));
}

TEST(WorldMap, RailsCrossWaterOnTheBridgeAndSitesShareTheirTrack)
{
    const Json routes =
        SurveyOf(std::string(kMines) + "bridges: [{id: 2, item: 3, look: b, at: [10, 10], edge: 2}]")["routes"];
    ASSERT_EQ(routes.size(), 2u);
    // Both routes must pass the bridge tile, with frame 2, the same as a straight run to the right
    // in the test above.
    for (const Json& route : routes)
        EXPECT_EQ(Having(route["segments"], "tile", Tile{10, 10}.Id())["frame"], 2);
    EXPECT_EQ(routes[0]["segments"][1], routes[1]["segments"][1]);
    EXPECT_EQ(routes[1]["id"], 511);
    // Routes keep the order of `sites`, so the second one ends at [15, 8].
    EXPECT_EQ(routes[1]["segments"].back()["tile"], (Tile{15, 8}.Id()));
}

TEST(WorldMap, RefusesWhatCannotBe)
{
    const std::pair<const char*, const char*> cases[] = {
        {kMines, "map.yaml:5: there is no way for the rails to [14, 14]"},
        {"buildings: [{id: 2, item: 3, at: [10, 20]}]", "map.yaml:5: [10, 20] is too near the water"},
        {"buildings: [{id: 2, item: 3, at: [6, 10]}]", "map.yaml:5: something else stands at [6, 10]"},
        {"buildings: [{id: 1, item: 3, at: [3, 3]}]", "map.yaml:5: another object has this id"},
        {"season: Spring", "map.yaml:1: the season is Summer or Winter"},
        {"bounds: [[0, 0]]", "map.yaml:1: bounds takes two tiles"}};
    for (const auto& [source, expected] : cases)
        EXPECT_THAT([&] { SurveyOf(source); }, testing::ThrowsMessage<SourceError>(testing::StrEq(expected)));
}

// An event map is an island, and the camera stays on it.
TEST(WorldMap, KeepsTheCameraWithinItsBoundsAndLaysTheTrackOfItsSeason)
{
    const Json survey = SurveyOf("bounds: [[0, 0], [10, 20]]\nseason: Winter\n");
    EXPECT_EQ(survey["bounds"], Json({64, -1157, 1280, 1120}));
    EXPECT_EQ(survey["season"], "Winter");
    // A map that names neither season nor bounds gets Summer and a wider default area.
    EXPECT_EQ(SurveyOf("")["season"], "Summer");
    EXPECT_EQ(SurveyOf("")["bounds"], Json({-448, -4592, 6656, 4592}));
}

TEST(MainMap, SuitsTheFirstTutorials)
{
    std::map<int, glm::vec2> places;
    for (const int id : {5, 1, 3, 10})
    {
        const Json& group = Having(Profiles("MineProfiles", "m_MineGroups"), "m_Id", id);
        // An assertion, not an expectation, because the next line reads element 0.
        ASSERT_EQ(group["m_MineProfiles"].size(), 1u);
        const Json& mine = group["m_MineProfiles"][0];
        // A route is tied to its mine by its tail node, and all four must start from node 37.
        const Json& route = Having(Profiles("RouteProfiles"), "m_TailNodeId", mine["m_Id"]);
        EXPECT_EQ(route["m_HeadNodeId"], 37);
        EXPECT_LT(LengthOf(route), 800) << id;
        EXPECT_EQ(group["m_IsPrebuilded"], id == 5 || id == 1);
        EXPECT_EQ(route["m_IsPrebuilt"], group["m_IsPrebuilded"]);
        // Halves the vertical part, so a centre at (300, 400) is kept as (300, 200), and the limit
        // of 600 below applies to these flattened distances.
        places[id] = Tile::FromId(mine["m_TileId"]).Centre() / glm::vec2(1, 2);
    }
    EXPECT_LE(distance(places[1], places[3]), 600);
}

TEST(MainMap, ObjectsStandInTheZonesThatListThem)
{
    std::map<int, Json> areas;
    // An item counts as a zone when it has both keys; zones are then looked up by item id.
    ForEachRecord(Shipped().at("Prefabs/Data/ItemContainer.template"), [&](const Json& item) {
        if (item.contains("m_mineGroupIds") && item.contains("m_itemId"))
            areas[item["m_itemId"]] = item;
    });
    // The event maps have no zones: all that they hold is open from their start.
    constexpr int kMainMap = 2607;
    // Requires the object's `key` value in the zone's `list`. An unknown zone makes `at` throw,
    // which fails the test too.
    const auto expectListed = [&](const Json& object, int map, const char* key, const char* list) {
        if (map == kMainMap)
            EXPECT_THAT(areas.at(object["m_globalMapZoneId"])[list], testing::Contains(object[key])) << object.dump();
    };
    // Mines take their map from the group, while the other kinds carry it themselves.
    for (const Json& group : Profiles("MineProfiles", "m_MineGroups"))
        for (const Json& mine : group["m_MineProfiles"])
            expectListed(mine, group["m_InstanceItemId"], "m_GroupId", "m_mineGroupIds");
    for (const Json& city : Profiles("CityProfiles", "m_CityProfiles"))
        expectListed(city, city["m_InstanceItemId"], "m_ItemId", "m_cityItemIds");
    for (const Json& bridge : Profiles("BridgeProfiles", "m_BridgeProfiles"))
        expectListed(bridge, bridge["m_InstanceItemId"], "m_ItemId", "m_bridgeItemIds");
    for (const char* kind : {"MapBuildingProfiles", "MapQuarterProfiles"})
        for (const Json& building : Profiles(kind))
            expectListed(building, building["m_InstanceItemId"], "m_BaseItemId", "m_mapBuildingIds");
}

TEST(MainMap, OwnersOfContractsHaveIdsOfTheirOwn)
{
    // One set serves all four kinds, so an id used by a route and a building clashes as well.
    std::set<int> ids;
    for (const char* kind : {"RouteProfiles", "MapBuildingProfiles", "MapQuarterProfiles", "CityScreensProfiles"})
        ForEachRecord(Profiles(kind), [&](const Json& record) {
            // A decoration's sprite and a track's segment (a tile with its frame) are numbered within their owner.
            const bool isPart = record.contains("m_SpriteName") || record.contains("m_Frame");
            const bool isOwner = record.contains("m_Id") && !isPart;
            // Parts stop at the first condition and never enter the set.
            EXPECT_TRUE(!isOwner || ids.insert(record["m_Id"].get<int>()).second) << record.dump();
        });
    // Uniqueness would also hold if nothing had been gathered, so one known id must be present.
    EXPECT_TRUE(ids.contains(2576));
}
