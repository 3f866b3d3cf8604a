/*
 * Builds a small game world out of JSON, so that a test can say in a few calls what stands on the
 * map. The constructor lays down the level's containers and opens the profile tables. The Place
 * calls then append rows to tables held in m_Tables and register the templates that those rows
 * need. WhenRestarted turns the tables into assets before the base class goes on, so a row has to
 * be placed before that call to count. Zones take another path: they are kept by map and written
 * straight into a template. Once the level runs, the lookups at the end fetch live objects from
 * the managers.
 */
#include "support/WorldTest.h"

#include "base/Format.h"
#include "base/Json.h"
#include "game/common/ids/LocationIds.h"
#include "game/world/bridges/Bridge.h"
#include "game/world/bridges/BridgeManager.h"
#include "game/world/buildings/MapBuildingLogic.h"
#include "game/world/buildings/MapBuildingsManager.h"
#include "game/world/buildings/MapQuarterLogic.h"
#include "game/world/buildings/MapQuartersManager.h"
#include "game/world/grid/GameGrid.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/mines/MineManager.h"
#include "game/world/routes/RouteLogic.h"
#include "game/world/routes/RouteManager.h"
#include "game/world/zones/GlobalMapZone.h"
#include "game/world/zones/GlobalMapZoneManager.h"

namespace
{
// Wraps the members in braces and parses them, so `"m_A": 1` is read as `{"m_A": 1}` and an empty
// string adds nothing. A given member replaces one of the same name in the record. The record is a
// copy, so the caller's own stays as it was.
Dictionary With(Dictionary record, std::string_view fields)
{
    // Kept in a variable so that the parsed dictionary lives as long as the loop that walks it.
    const Value given = Json::Parse(fmt::format("{{{}}}", fields));
    for (const auto& [name, value] : given.AsDictionary())
        record[name] = value;
    return record;
}

// The component becomes element 0 of the list, which PlaceZone relies on when it links a zone to
// its neighbour.
Dictionary ObjectWith(std::string name, Dictionary component)
{
    return {{"name", std::move(name)}, {"components", List{Value(std::move(component))}}};
}
} // namespace

// Tests may change m_PlacingOnMap between calls to place things on another map.
WorldTest::WorldTest() : m_PlacingOnMap(LocationIds::kMainMap)
{
    // Each object is named after its class, and the same string goes to LevelField, so the two
    // must stay alike for the level's field to find its container.
    for (const auto& [field, type] : {std::pair{"m_gameGrid", "GameGrid"},
                                      {"m_mineContainer", "MineContainer"},
                                      {"m_cityMapContainer", "CityMapContainer"},
                                      {"m_routeContainer", "RouteContainer"},
                                      {"m_BridgeContainer", "BridgeContainer"},
                                      {"m_MapBuildingContainer", "MapBuildingContainer"},
                                      {"m_MapQuarterContainer", "MapQuarterContainer"}})
    {
        LevelObject(Json::Write(ObjectWith(type, {{"type", type}})));
        LevelField(field, type);
    }
    // Opening a table with no rows makes WhenRestarted write it even if the test places nothing of
    // that kind. The tables for buildings and quarters appear with their first row.
    MineGroups();
    Table(CityProfileData::kPath, "CityProfileData", "m_CityProfiles");
    Table(RouteProfileData::kPath, "RouteProfileData", "m_ProfileList");
    Table(BridgeProfileData::kPath, "BridgeProfileData", "m_BridgeProfiles");
    // PlaceMine, PlaceCity and PlaceMapQuarter register no templates of their own, unlike routes,
    // bridges and buildings, so the shared base ones are set up here.
    AddTemplate("Prefabs/BaseMine", {});
    AddTemplate("Prefabs/BaseCity", {});
    AddTemplate("Prefabs/MapQuarters/BaseMapQuarter", {"MapQuarterLogic", "MapQuarterView"});
}

int WorldTest::TileAt(int column, int row)
{
    return GameGrid::TileCoordsToId({column, row});
}

// TilesAlong(2, 3, 5) gives the tiles at columns 3, 4 and 5 of row 2. A first column beyond the
// last gives an empty list.
std::vector<int> WorldTest::TilesAlong(int row, int firstColumn, int lastColumn)
{
    std::vector<int> tiles;
    for (int column = firstColumn; column <= lastColumn; ++column)
        tiles.push_back(TileAt(column, row));
    return tiles;
}

// Returns the list inside m_Tables itself, so callers append in place; don't hold the reference
// past WhenRestarted, which empties the map. The class name matters just when the table is made,
// and a path must be used with the same list field throughout.
List& WorldTest::Table(std::string_view path, std::string_view className, std::string_view listField)
{
    Value& table = m_Tables[path];
    if (table.IsNull())
        table = Dictionary{{"type", className}, {std::string(listField), List()}};
    return table.AsDictionary()[listField].AsList();
}

List& WorldTest::MineGroups()
{
    return Table(MineProfileData::kPath, "MineProfileData", "m_MineGroups");
}

void WorldTest::AddProfile(std::string_view path, std::string_view className, std::string_view listField,
                           Dictionary row)
{
    Table(path, className, listField).emplace_back(std::move(row));
}

// The extra fields go in last and so can replace the tile or the map. Item ids are set by the
// callers afterwards and win over the fields.
Dictionary WorldTest::ProfileOf(int id, int tileId, std::string_view fields) const
{
    return With({{"m_Id", id}, {"m_TileId", tileId}, {"m_InstanceItemId", m_PlacingOnMap}}, fields);
}

// Makes a component with nothing but its type for each class name. The asset is added at once, not
// held back like the tables.
void WorldTest::AddTemplate(const std::string& path, const std::vector<std::string>& classNames, List children)
{
    const List components = Mapped(classNames, [](const auto& type) { return Value(Dictionary{{"type", type}}); });
    AddAsset(path + ".template",
             Json::Write(Dictionary{{"components", components}, {"children", std::move(children)}}));
}

// Appends without looking for a group of the same id. Since PlaceMine makes a bare group where it
// finds none, calling this after the mines would leave two rows with one id.
void WorldTest::PlaceMineGroup(int groupId, std::string_view fields)
{
    MineGroups().emplace_back(
        With({{"m_Id", groupId}, {"m_InstanceItemId", m_PlacingOnMap}, {"m_MineProfiles", List()}}, fields));
}

// A mine's row names no map: it belongs to the map on which its group was placed, even if
// m_PlacingOnMap has changed since.
void WorldTest::PlaceMine(int id, int groupId, int itemId, int tileId)
{
    const auto isItsGroup = [&](const Value& group) { return group["m_Id"] == groupId; };
    if (!FindFirst(MineGroups(), isItsGroup))
        PlaceMineGroup(groupId);
    // Searched again, because the group may have been added just now.
    List& mines = FindFirst(MineGroups(), isItsGroup)->AsDictionary()["m_MineProfiles"].AsList();
    mines.emplace_back(
        Dictionary{{"m_Id", id}, {"m_TileId", tileId}, {"m_GroupId", groupId}, {"m_BaseItemId", itemId}});
}

void WorldTest::PlaceCity(int id, int itemId, int tileId)
{
    Dictionary profile = ProfileOf(id, tileId, {});
    profile["m_ItemId"] = itemId;
    AddProfile(CityProfileData::kPath, "CityProfileData", "m_CityProfiles", profile);
}

// The kind is a part of several names: "Train" gives the type "TrainRoute" and the components
// "TrainRouteLogic" and "RouteTrain". The template is named after the profile's id, so the profile
// must carry "m_Id".
void WorldTest::PlaceRoute(std::string kind, Dictionary profile, const std::vector<int>& tiles)
{
    List points, segments, track;
    for (const int tileId : tiles)
    {
        const Vec3 centre = GameGrid::GetTileCenterCoord(tileId);
        points.emplace_back(Dictionary{{"m_Position", List{centre.x, centre.y, 0}}});
        if (kind != "Train")
            continue;
        // The size before the append serves as the index, so this row must come before the segment
        // is added. Tiles 5 and 6 give the indices 0 and 1 both in the profile's track and in the
        // template's children.
        track.emplace_back(Dictionary{{"m_SortIndex", segments.size()}, {"m_TileId", tileId}});
        segments.emplace_back(
            ObjectWith("Segment", {{"type", "RouteSegment"}, {"m_SortIndex", segments.size()}, {"m_TileId", tileId}}));
    }
    // Ships and planes have no track, and then the profile is left without the member.
    if (!track.empty())
        profile["m_Segments"] = track;
    profile["m_Type"] = kind + "Route";
    // These two are defaults: control points or an upgrade limit given in the fields are kept.
    if (!profile.Contains("m_ControlPoints"))
        profile["m_ControlPoints"] = points;
    if (!profile.Contains("m_MaxUpgradeLevel"))
        profile["m_MaxUpgradeLevel"] = 2;
    AddTemplate(Format("Prefabs/Routes/{0:D6}", GetInt(profile, "m_Id")), {kind + "RouteLogic", "Route" + kind},
                segments);
    AddProfile(RouteProfileData::kPath, "RouteProfileData", "m_ProfileList", profile);
}

// The tile is 0 because the route's course comes from its list of tiles. The two ends are merged
// after the fields and win over them.
void WorldTest::PlaceRailway(int id, int headId, int tailId, const std::vector<int>& tiles, std::string_view fields)
{
    PlaceRoute("Train",
               With(ProfileOf(id, 0, fields), fmt::format(R"("m_HeadNodeId": {}, "m_TailNodeId": {})", headId, tailId)),
               tiles);
}

void WorldTest::PlaceShippingLane(int id, int headId, int tailId, const std::vector<int>& tiles,
                                  std::string_view fields)
{
    PlaceRoute("Water",
               With(ProfileOf(id, 0, fields), fmt::format(R"("m_HeadNodeId": {}, "m_TailNodeId": {})", headId, tailId)),
               tiles);
}

// Has no head or tail node, so it is marked as prebuilt instead.
void WorldTest::PlaceAirRoute(int id, const std::vector<int>& tiles)
{
    PlaceRoute("Air", ProfileOf(id, 0, R"("m_IsPrebuilt": true)"), tiles);
}

// The template is named after the item, not the bridge, so two bridges of one item share it and
// the second call writes the same contents again.
void WorldTest::PlaceBridge(int id, int itemId, int tileId, std::string_view fields)
{
    Dictionary profile = ProfileOf(id, tileId, fields);
    profile["m_ItemId"] = itemId;
    AddProfile(BridgeProfileData::kPath, "BridgeProfileData", "m_BridgeProfiles", profile);
    AddTemplate(Format("Prefabs/Bridges/Bridge-{0:D6}", itemId), {"Bridge", "BridgeView"});
}

void WorldTest::PlaceBuilding(int id, int itemId, int tileId, std::string_view fields)
{
    Dictionary profile = ProfileOf(id, tileId, fields);
    profile["m_BaseItemId"] = itemId;
    AddProfile(MapBuildingProfileData::kPath, "MapBuildingProfileData", "m_ProfileList", profile);
    AddTemplate(Format("Prefabs/MapBuildings/Building_{0}", itemId), {"MapBuildingLogic"});
}

void WorldTest::PlaceMapQuarter(int id, int itemId, int tileId, std::string_view fields)
{
    Dictionary profile = ProfileOf(id, tileId, fields);
    profile["m_BaseItemId"] = itemId;
    AddProfile(MapQuarterProfileData::kPath, "MapQuarterProfileData", "m_ProfileList", profile);
}

// Links the zones by name in both directions. Placing 1, 2 and 3 gives "Zone 2" the left neighbour
// "Zone 1" and the right neighbour "Zone 3", while the row's ends lack the outer link.
void WorldTest::PlaceZone(int itemId)
{
    List& zones = m_ZonesByMap[m_PlacingOnMap];
    const std::string name = Format("Zone {0}", itemId);
    Dictionary zone{{"type", "GlobalMapZone"}, {"m_itemId", itemId}};
    if (!zones.empty())
    {
        zone["m_leftZone"] = zones.back()["name"];
        zones.back().AsDictionary()["components"].AsList()[0].AsDictionary()["m_rightZone"] = name;
    }
    Dictionary object = ObjectWith(name, zone);
    // Added behind the GlobalMapZone component, which must stay first for the link from the next
    // zone.
    object["components"].AsList().emplace_back(Dictionary{{"type", "ZoneView"}});
    zones.emplace_back(std::move(object));
    // The whole row is written again on each call, since the zone before has just gained its right
    // neighbour.
    AddTemplate(Format("Prefabs/GlobalMapZones/Zones_{0}", m_PlacingOnMap), {}, zones);
}

// The tables must be assets before the base class carries on. Taking them out of m_Tables means
// that a later restart writes just the tables opened since, and these start from an empty list.
void WorldTest::WhenRestarted()
{
    for (const auto& [path, table] : std::exchange(m_Tables, {}))
        AddAsset(path + ".asset", Json::Write(table));
    GameTest::WhenRestarted();
}

// This and the lookups below ask the manager afresh on each call, so a test should call them again
// after a restart and not keep the reference.
MineLogic& WorldTest::Mine(int id)
{
    return *MineManager::Instance()->GetMine(id);
}

RouteLogic& WorldTest::Route(int id)
{
    return *RouteManager::Instance()->GetRoute(id);
}

Bridge& WorldTest::BridgeOf(int id)
{
    return *FindBy(BridgeManager::Instance()->Bridges(), &Bridge::Id, id);
}

MapBuildingLogic& WorldTest::Building(int id)
{
    return *MapBuildingsManager::Instance()->GetBuilding(id);
}

MapQuarterLogic& WorldTest::MapQuarter(int id)
{
    return *MapQuartersManager::Instance()->GetMapQuarter(id);
}

GlobalMapZone& WorldTest::Zone(int itemId)
{
    return *GlobalMapZoneManager::Instance()->GetGlobalMapZone(itemId);
}
