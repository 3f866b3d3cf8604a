/*
 * Builds the survey of a map, a JSON value with its zones, objects, routes, forest and water, and
 * shapes the terrain to match. The constructor does all the work in a fixed order, as each step
 * reads what earlier ones left: Place records occupied tiles in m_Taken, the routes go round them
 * and record track in m_Rails, and the woods keep off both. Objects and routes share one set of
 * ids. The terrain's regions give signed distances, negative inside, so a positive value of
 * Water() means dry land. Input that cannot be honoured ends in Record::Fail or a SourceError.
 */
#include "bake/map/WorldMap.h"

#include "bake/map/Routing.h"
#include "bake/map/ground/Noise.h"

#include <array>

using glm::vec2;

namespace
{
constexpr float kZoneSize = 1536;
// Added to a mine's id to get the id of its route: mine 12 is served by route 512.
constexpr int kRouteIdOffset = 500;

/// How far the middle of a track stays from water, and a ship from land.
constexpr float kDryMargin = 20;
constexpr float kWetMargin = 34;

Projection MapProjection()
{
    return {Tile::ToGround, Tile::kWidth, 1};
}

Area GroundArea()
{
    const vec2 low = WorldMap::kGroundCorner, high = low + vec2(WorldMap::kGroundTiles * WorldMap::kGroundTileSize);
    return {MapProjection().ToGround(low), MapProjection().ToGround(high)};
}

/// The game's world coordinates: pixels, y up.
glm::vec3 ToWorld(vec2 ground)
{
    // Ground y runs down and is twice as long as on the screen, hence the sign and the half. The
    // centre of tile [0, 0] is (64, 74) on the ground and (64, -37) here. Results are rounded to
    // quarters of a pixel.
    return {glm::round(vec2(ground.x, -ground.y / 2) * 4.0f) / 4.0f, 0};
}

Tile ToTile(const Record& record, glm::ivec2 at)
{
    const Tile tile{at.x, at.y};
    if (!tile.IsOnMap())
        record.Fail(fmt::format("[{}, {}] is not on the map", at.x, at.y));
    return tile;
}

Tile TileOf(const Record& record, const char* key = "at")
{
    return ToTile(record, record.Get<glm::ivec2>(key));
}

std::vector<Tile> TilesOf(const Record& record, const char* key)
{
    // A missing key gives an empty list. The order is kept, as stops and site ids depend on it.
    std::vector<Tile> tiles;
    for (const glm::ivec2 at : record.Get(key, std::vector<glm::ivec2>()))
        tiles.push_back(ToTile(record, at));
    return tiles;
}

std::vector<Tile> Stops(Tile from, const Record& record, Tile to)
{
    std::vector<Tile> stops = TilesOf(record, "via");
    stops.insert(stops.begin(), from);
    stops.push_back(to);
    return stops;
}

/// The rectangle round the two tiles that the first view shows whole, as x, y, width and height; all 0 without one.
std::array<float, 4> StartView(const Record& record)
{
    const auto corners = record.Get("startView", std::vector<vec2>());
    if (corners.empty())
        return {};
    if (corners.size() != 2)
        record.Fail("startView takes two tiles");
    const vec2 a = ToWorld(Tile::ToGround(corners[0])), b = ToWorld(Tile::ToGround(corners[1]));
    // The two tiles may come in any order. [0, 0] and [10, 10] lie at (64, -37) and (1344, -597),
    // which gives x 64, y -597, width 1280 and height 560.
    const vec2 low = glm::min(a, b), size = glm::abs(a - b);
    return {low.x, low.y, size.x, size.y};
}

/// The part of the world that the camera may show, as x, y, width and height: the rectangle round the two corner tiles
/// of `bounds`, or the whole grid.
std::array<float, 4> CameraBounds(const Record& record)
{
    // The right side is -448 + 6656 = 6208, where the shifted rows end: 48.5 tiles of 128. The
    // height is 82 rows of 56.
    if (!record.Has("bounds"))
        return {-448, -4592, 6656, 4592};
    const auto corners = record.Get<std::vector<vec2>>("bounds");
    if (corners.size() != 2)
        record.Fail("bounds takes two tiles");
    const vec2 a = ToWorld(Tile::ToGround(corners[0])), b = ToWorld(Tile::ToGround(corners[1]));
    const vec2 low = glm::min(a, b), size = glm::abs(a - b);
    return {low.x, low.y, size.x, size.y};
}

std::string PickLook(const std::vector<std::string>& looks, Tile tile)
{
    // The tile picks the look, so the order of planting does not matter. The list must not be
    // empty, as its size is the divisor.
    return looks[Noise::Hash({tile.column, tile.row}, 200) % looks.size()];
}
} // namespace

WorldMap::WorldMap(const Record& record) : m_Terrain(record, MapProjection(), GroundArea())
{
    record.Allow({"map", "start", "startView", "bounds", "season", "zones", "ground", "cities", "bridges", "mines",
                  "buildings", "quarters", "scenery", "lines", "airways", "woods", "felled"});
    const std::string season = record.Has("season") ? record.Text("season") : "Summer";
    if (season != "Summer" && season != "Winter")
        record.Fail("the season is Summer or Winter");
    m_Survey = {{"location", record.Get<int>("map")},
                {"start", vec2(ToWorld(Tile::ToGround(record.Get<vec2>("start"))))},
                {"startView", StartView(record)},
                {"bounds", CameraBounds(record)},
                {"season", season}};
    // Every list exists even if it stays empty. ZoneOf also reads "zones" from a const survey,
    // where a missing key would not be created.
    for (const char* list :
         {"zones", "cities", "bridges", "groups", "buildings", "quarters", "routes", "forest", "rivers", "seas"})
        m_Survey[list] = Json::array();
    const auto each = [&](const char* key, void (WorldMap::*add)(const Record&)) {
        for (const Record& entry : record.Records(key))
            (this->*add)(entry);
    };

    // Zones come first because Place asks ZoneOf for each object. Cities precede mines and lines,
    // which look them up by item.
    AddZones(record);
    each("cities", &WorldMap::AddCity);
    each("bridges", &WorldMap::AddBridge);
    each("mines", &WorldMap::AddMineGroup);
    for (const char* kind : {"buildings", "quarters"})
        for (const Record& entry : record.Records(kind))
        {
            entry.Allow({"id", "item", "at", "prebuilt"});
            m_Survey[kind].push_back(Place(entry, TileOf(entry), Footing::Land));
        }
    // Place is called for its checks and for the cleared ground; its result is dropped. The look
    // waits in m_Scenery until PlantWoods writes the forest.
    for (const Record& entry : record.Records("scenery"))
    {
        entry.Allow({"look", "at"});
        Place(entry, TileOf(entry), Footing::Land);
        m_Scenery[TileOf(entry)] = entry.Text("look");
    }
    // Routes start only when all objects stand, so that none is laid through a later one. That is
    // why the mines are gone through twice: first for their sites, then for their routes.
    each("lines", &WorldMap::AddCityRoute);
    each("mines", &WorldMap::AddMineRoutes);
    each("airways", &WorldMap::AddAirRoute);
    PlantWoods(record);
    AddFlow(Record(record.Source("ground")));
}

void WorldMap::AddZones(const Record& record)
{
    const auto rows = record.Get("zones", std::vector<std::vector<int>>());
    // Null outside the grid. At row or column 0 the caller's `- 1` wraps round to the largest
    // size_t, which fails the comparison as well.
    const auto itemAt = [&](size_t column, size_t row) {
        return row < rows.size() && column < rows[row].size() ? Json(rows[row][column]) : Json();
    };
    // At least 1, so that ZoneOf can clamp to a last column even on a map without zones.
    m_ZoneColumns = rows.empty() ? 1 : rows[0].size();
    m_Survey["zoneGrid"] = {m_ZoneColumns, rows.size()};
    for (size_t row = 0; row < rows.size(); ++row)
    {
        // ZoneOf finds a zone by row times columns plus column, which needs rows of equal length.
        if (rows[row].size() != rows[0].size())
            throw SourceError(record.Source("zones").Where(), "the rows of zones differ in length");
        // Rows go down while y goes up: column 2 of row 1 lies at (3072, -1536).
        for (size_t column = 0; column < rows[row].size(); ++column)
            m_Survey["zones"].push_back({{"item", rows[row][column]},
                                         {"at", vec2(column, -float(row)) * kZoneSize},
                                         {"size", vec2(kZoneSize)},
                                         {"top", itemAt(column, row - 1)},
                                         {"bottom", itemAt(column, row + 1)},
                                         {"left", itemAt(column - 1, row)},
                                         {"right", itemAt(column + 1, row)}});
    }
}

int WorldMap::ZoneOf(Tile tile) const
{
    const glm::ivec2 cell = MapProjection().ToPixel(tile.Centre()) / kZoneSize;
    // Tiles to the right of the grid count as its last column: with 3 columns, x = 5000 falls in
    // cell 3 and is taken as 2. Beyond the last row there is no zone, and the result is 0.
    const size_t index = cell.y * m_ZoneColumns + std::min(cell.x, m_ZoneColumns - 1);
    return index < m_Survey["zones"].size() ? m_Survey["zones"][index]["item"].get<int>() : 0;
}

// Claims the tiles within `reach` steps for an object, prepares the ground under it and returns
// the part of its survey that all kinds share.
Json WorldMap::Place(const Record& record, Tile tile, Footing footing, int reach)
{
    // The radius is 64 for a single tile and 174 for a city with its ring. On land the centre must
    // be at least 0.7 of that from water, so 44.8 or 121.8; on water it must be the whole radius
    // from the shore.
    const float water = m_Terrain.Water()(tile.Centre()), radius = 64 + reach * 110;
    if (footing == Footing::Land ? water < radius * 0.7f : footing == Footing::Water && water > -radius)
        record.Fail(fmt::format("[{}, {}] is too near the {}", tile.column, tile.row,
                                footing == Footing::Land ? "water" : "land"));
    // Each claimed tile maps to the object's middle tile, by which RailCost tells a route's own
    // ends from strangers. Going through the ids of the map leaves out neighbours beyond its
    // border.
    for (int id = 0; id < Tile::kCount; ++id)
        if (tile.StepsTo(Tile::FromId(id)) <= reach && !m_Taken.emplace(Tile::FromId(id), tile).second)
            record.Fail(fmt::format("something else stands at [{}, {}]", tile.column, tile.row));
    if (footing == Footing::Land)
    {
        m_Terrain.KeepClear(Shape::Disc(tile.Centre(), radius + 14));
        m_Terrain.Spread(Cover::Earth, Shape::Disc(tile.Centre(), radius + 4));
    }
    // The id of a mine group is that of its first site. AddMineGroup claims one for each site, so
    // claiming it here too would make the group clash with itself.
    if (record.Has("id") && !record.Has("sites") && !m_Ids.insert(record.Get<int>("id")).second)
        record.Fail("another object has this id");
    return {{"id", record.Value("id")},
            {"item", record.Value("item")},
            {"tile", tile.Id()},
            {"zone", ZoneOf(tile)},
            {"prebuilt", record.Get("prebuilt", false)}};
}

void WorldMap::AddCity(const Record& record)
{
    record.Allow({"id", "item", "at", "port"});
    const City city{record.Get<int>("id"), TileOf(record),
                    record.Has("port") ? std::optional(TileOf(record, "port")) : std::nullopt};
    // Documents name a city by its item, so that is the key here; routes carry its id.
    m_Cities.emplace(record.Get<int>("item"), city);
    m_Survey["cities"].push_back(Place(record, city.tile, Footing::Land, 1));
}

const WorldMap::City& WorldMap::CityOf(const Record& record, const char* key) const
{
    const auto city = m_Cities.find(record.Get<int>(key));
    if (city == m_Cities.end())
        record.Fail(fmt::format("'{}' names no city of this map", key));
    return city->second;
}

void WorldMap::AddBridge(const Record& record)
{
    record.Allow({"id", "item", "look", "at", "edge", "prebuilt"});
    // Opposite edges differ by 3, so the remainder names the axis of the bridge: 4 and 1 both
    // become 1. RailCost compares it with the direction of travel in the same way.
    const int edge = m_Bridges[TileOf(record)] = record.Get<unsigned>("edge") % 3;
    Json bridge = Place(record, TileOf(record), Footing::Any);
    bridge.update({{"look", record.Text("look")}, {"edge", edge}});
    m_Survey["bridges"].push_back(bridge);
}

void WorldMap::AddMineGroup(const Record& record)
{
    record.Allow({"group", "id", "item", "preset", "from", "by", "sites", "via", "prebuilt"});
    Json sites = Json::array();
    for (const Tile tile : TilesOf(record, "sites"))
    {
        // Sites are numbered on from the group's id in the order given: with id 12 the third gets
        // 14. AddMineRoutes counts the same way, and the two must stay in step.
        const int id = record.Get<int>("id") + sites.size();
        if (!m_Ids.insert(id).second)
            record.Fail("another object has this id");
        sites.push_back(Place(record, tile, record.Value("by") == "ship" ? Footing::Water : Footing::Land));
        // Place put the group's id here, which is right for the first site alone.
        sites.back()["id"] = id;
    }
    if (sites.empty())
        record.Fail("a mine group needs a site");
    m_Survey["groups"].push_back(
        {{"id", record.Get<int>("group")}, {"preset", record.Text("preset")}, {"sites", sites}});
}

void WorldMap::AddMineRoutes(const Record& record)
{
    const City& city = CityOf(record, "from");
    const bool byShip = record.Value("by") == "ship";
    int mine = record.Get<int>("id");
    for (const Tile site : TilesOf(record, "sites"))
    {
        // A ship needs the city's port. Without one the course starts at the city's dry middle,
        // and ChartCourse rejects it.
        const Route route{mine + kRouteIdOffset, city.id, mine, record.Get<int>("group"),
                          Stops(byShip ? city.port.value_or(city.tile) : city.tile, record, site)};
        byShip ? ChartCourse(record, route) : LayRails(record, route);
        ++mine;
    }
}

void WorldMap::AddCityRoute(const Record& record)
{
    record.Allow({"id", "from", "to", "by", "via", "prebuilt"});
    const City &from = CityOf(record, "from"), &to = CityOf(record, "to");
    const bool byShip = record.Value("by") == "ship";
    const auto end = [&](const City& city) { return byShip ? city.port.value_or(city.tile) : city.tile; };
    // Group 0 stands for no group, so RailCost gives such a line no discount for shared track.
    const Route route{record.Get<int>("id"), from.id, to.id, 0, Stops(end(from), record, end(to))};
    byShip ? ChartCourse(record, route) : LayRails(record, route);
}

void WorldMap::AddAirRoute(const Record& record)
{
    record.Allow({"id", "line"});
    const std::vector<Tile> stops = TilesOf(record, "line");
    if (stops.size() < 3)
        record.Fail("an airship needs three points: it climbs to the second and sinks to the last");
    std::vector<vec2> line;
    line.reserve(stops.size());
    for (const Tile tile : stops)
        line.push_back(tile.Centre());
    // The line runs straight from centre to centre and is checked against neither terrain nor
    // objects. An airway is there from the start, whatever the record says.
    AddRoute(record, {record.Get<int>("id"), 0, 0, 0, stops}, "Air", line)["prebuilt"] = true;
}

// Claims the route's id and appends its survey. The returned reference points into the list of
// routes and may dangle once another route is added, so callers finish with it first.
Json& WorldMap::AddRoute(const Record& record, const Route& route, const char* type, const std::vector<vec2>& line)
{
    if (!m_Ids.insert(route.id).second)
        record.Fail(fmt::format("another object has the route's id {}", route.id));
    Json points = Json::array();
    for (const vec2 point : line)
        points.push_back(ToWorld(point));
    return m_Survey["routes"].emplace_back(Json{{"id", route.id},
                                                {"type", type},
                                                {"head", route.head},
                                                {"tail", route.tail},
                                                {"tile", route.stops[0].Id()},
                                                {"zone", ZoneOf(route.stops.back())},
                                                {"prebuilt", record.Get("prebuilt", false)},
                                                {"points", points},
                                                {"segments", Json::array()}});
}

// The price of one step for FindWay, or nothing where track cannot go. It depends on the rails
// laid so far, so the order of the routes shapes their ways.
std::optional<float> WorldMap::RailCost(const Route& route, Tile from, int edge) const
{
    const Tile to = from.Neighbour(edge);
    const auto isOwn = [&](Tile object) { return object == route.stops.front() || object == route.stops.back(); };
    // Bridges are asked about first because Place has also marked their tiles as taken. A bridge
    // on axis 1 lets track through by edges 1 and 4 only.
    for (const Tile tile : {from, to})
        if (m_Bridges.contains(tile) ? m_Bridges.at(tile) != edge % 3
                                     : m_Taken.contains(tile) && !isOwn(m_Taken.at(tile)))
            return std::nullopt;
    // A bridge reaches a little beyond its own tile.
    const float margin = m_Bridges.contains(from) || m_Bridges.contains(to) ? -kDryMargin : kDryMargin;
    // The middle of the edge must be 20 from water, or at most 20 inside it next to a bridge. The
    // centre of the tile entered must be 36 from water, unless a bridge stands there.
    if (m_Terrain.Water()(from.MiddleOf(edge)) < margin ||
        (!m_Bridges.contains(to) && m_Terrain.Water()(to.Centre()) < kDryMargin * 1.8f))
        return std::nullopt;

    // A plain tile costs 1. One 90 deep in a range costs 1.5 more, and one less than 40 from a
    // road 0.4 more.
    float cost =
        1 + std::max(0.0f, -m_Terrain.Ranges()(to.Centre())) / 60 + (m_Terrain.Roads()(to.Centre()) < 40 ? 0.4f : 0);
    for (int side = 0; side < Tile::kEdges; ++side)
        if (const auto beside = m_Taken.find(to.Neighbour(side));
            beside != m_Taken.end() && !isOwn(beside->second) && !m_Bridges.contains(beside->first))
            cost += 1.5f;
    // The sites of one group share as much track as they can. Other lines keep apart, and rather join than cross.
    if (const auto rails = m_Rails.find(to); rails != m_Rails.end())
    {
        // These are the groups whose track already crosses this very edge, seen from the tile
        // entered. On a tile of cost 1, a step costs 0.3 along track of the same group, 1.15 along
        // other track, and 3 if the tile has rails but none through this edge.
        const std::set<int>& groups = rails->second[Tile::Opposite(edge)];
        return route.group != 0 && groups.contains(route.group) ? 0.3f : cost + (groups.empty() ? 2.0f : 0.15f);
    }
    return cost;
}

void WorldMap::LayRails(const Record& record, const Route& route)
{
    // The search runs from the middle of a city, whose own ring is open to this route.
    std::vector<Tile> way = FindWay(route.stops, [&](Tile from, int edge) { return RailCost(route, from, edge); });
    // Track starts under a city's outermost houses.
    std::erase_if(way, [&](Tile tile) {
        return std::ranges::any_of(m_Cities, [&](const auto& city) { return city.second.tile == tile; });
    });
    // Catches both an empty result and a way too short once the cities' middles are gone.
    if (way.size() < 3)
        record.Fail(fmt::format("there is no way for the rails to [{}, {}]", route.stops.back().column,
                                route.stops.back().row));

    // Point 2i belongs to tile i, and point 2i - 1 lies on the edge before it. The piece that ends
    // at point i is therefore in tile i / 2, which the loop over the bands below relies on.
    const std::vector<vec2> line = TrackLine(way);
    Json& segments = AddRoute(record, route, "Train", line)["segments"];
    for (size_t i = 0; i < way.size(); ++i)
    {
        // Trees in front of the track would hide the trains.
        Json clears = Json::array();
        for (const int edge : {Tile::BottomLeft, Tile::BottomRight})
            if (way[i].Neighbour(edge).IsOnMap())
                clears.push_back(way[i].Neighbour(edge).Id());
        segments.push_back({{"tile", way[i].Id()}, {"frame", TrackFrame(way, i)}, {"clears", clears}});
        if (i == 0)
            continue;
        // The edge is entered from both sides, so that later routes find the track whichever way
        // they travel.
        m_Rails[way[i]][way[i].EdgeTo(way[i - 1])].insert(route.group);
        m_Rails[way[i - 1]][way[i - 1].EdgeTo(way[i])].insert(route.group);
    }
    // Mountains may close in on a tunnel.
    for (size_t i = 1; i < line.size(); ++i)
        if (!m_Bridges.contains(way[i / 2]))
            m_Terrain.KeepClear(Shape::Band({line[i - 1], line[i]}, 26));
}

// Courses leave no mark in m_Taken or m_Rails, so ships may share water freely.
void WorldMap::ChartCourse(const Record& record, const Route& route)
{
    const Region& water = m_Terrain.Water();
    const std::vector<Tile> way = FindWay(route.stops, [&](Tile from, int edge) -> std::optional<float> {
        const Tile to = from.Neighbour(edge);
        // The worse of the two places decides: the centre of the next tile or the edge on the way
        // to it.
        const float shore = std::max(water(to.Centre()), water(from.MiddleOf(edge)));
        if (shore > -kWetMargin)
            return std::nullopt;
        // Counts occupied tiles in the water, apart from the course's own goal. Passing next to
        // one is dear but possible, which keeps narrow waters open.
        const bool nearRig = std::ranges::any_of(m_Taken, [&](const auto& taken) {
            return taken.first != route.stops.back() && taken.first.StepsTo(to) <= 1 && water(taken.first.Centre()) < 0;
        });
        // Hugging the shore costs more: 3.6 at a distance of 34, falling to 1 from 190 on.
        return 1 + std::max(0.0f, 190 + shore) / 60 + (nearRig ? 20 : 0);
    });
    const std::vector<vec2> line = SailingLine(way);
    // Smoothing cuts corners, so the finished line is measured again. This also covers the
    // starting tile, which FindWay never prices, and an empty way.
    if (line.size() < 3 || std::ranges::any_of(line, [&](vec2 point) { return water(point) > -kWetMargin; }))
        record.Fail(fmt::format("no ship can sail from the 'port' to [{}, {}]", route.stops.back().column,
                                route.stops.back().row));
    AddRoute(record, route, "Water", line);
}

bool WorldMap::CanPlant(Tile tile, bool fellable) const
{
    const vec2 centre = tile.Centre();
    // Trees on sand must be 130 from water, others 56. Fellable ones may stand on a route's tiles;
    // the rest keep off them.
    if (m_Terrain.Water()(centre) < (m_Terrain.Covered(Cover::Sand)(centre) < 0 ? 130 : 56) ||
        m_Terrain.Roads()(centre) < 48 || m_Taken.contains(tile) || (!fellable && m_Rails.contains(tile)))
        return false;
    // The two lower neighbours are left out: a tree above an object stands behind it, while one
    // below or beside it could cover it.
    for (const int edge : {Tile::TopLeft, Tile::TopRight, Tile::Left, Tile::Right})
        if (m_Taken.contains(tile.Neighbour(edge)) || (!fellable && m_Rails.contains(tile.Neighbour(edge))))
            return false;
    return true;
}

void WorldMap::PlantWoods(const Record& record)
{
    struct Planting
    {
        std::string look;
        bool fellable;
    };

    // Gathered first and written later, since the terrain is finished only after the last wood has
    // spread its cover.
    std::map<Tile, Planting> plantings;
    for (const Record& wood : record.Records("woods"))
    {
        wood.Allow({"looks", "fringe", "density", "fellable", "outline", "line", "width", "at", "radius", "rough"});
        Region region(GroundArea(), 32, 200);
        region.Add(Shape::Read(wood, MapProjection()));
        const bool fellable = wood.Get("fellable", true);
        const float density = wood.Get("density", 0.92f);
        const std::vector<std::string> looks = wood.Texts("looks"), fringe = wood.Texts("fringe");
        for (int id = 0; id < Tile::kCount && !looks.empty(); ++id)
        {
            const Tile tile = Tile::FromId(id);
            // The number of trees planted so far feeds the chance, so a change to one wood also
            // alters the draws of those after it.
            const float outside = region(tile.Centre()), chance = Noise::Chance({id, int(plantings.size())}, 201);
            const bool isFringe = outside > 0 && outside < 140 && !fringe.empty() && chance < 0.4f;
            // Where woods overlap, the first one listed keeps the tile. Woods with a density below
            // 0.5 also stay 90 away from fields.
            if (!(isFringe || (outside <= 0 && chance < density)) || !CanPlant(tile, fellable) ||
                plantings.contains(tile) || (density < 0.5f && m_Terrain.Covered(Cover::Fields)(tile.Centre()) < 90))
                continue;
            plantings[tile] = {PickLook(isFringe ? fringe : looks, tile), fellable};
            // Only the dense inner part colours the ground; the fringe and sparse woods leave it
            // as it is.
            if (!isFringe && density >= 0.5f)
                m_Terrain.Spread(Cover::Woodland, Shape::Disc(tile.Centre(), 84));
        }
    }
    // Each KeepClear and Spread of this map comes before this call, and the heights and farmed
    // parcels are read after it.
    m_Terrain.Finish();

    constexpr float kTreeLine = 46;
    const std::vector<std::string> felled = record.Texts("felled");
    // Going by id gives the forest in rows from the top. Trees planted above are dropped here if
    // the ground seen at their place is too high or farmed.
    for (int id = 0; id < Tile::kCount; ++id)
    {
        const Tile tile = Tile::FromId(id);
        const auto planting = plantings.find(tile);
        if (m_Scenery.contains(tile))
            m_Survey["forest"].push_back({{"tile", id}, {"look", m_Scenery.at(tile)}, {"second", m_Scenery.at(tile)}});
        else if (planting != plantings.end() && m_Terrain.Height()(m_Terrain.SeenAt(tile.Centre())) < kTreeLine &&
                 !m_Terrain.IsFarmed(Parcel::At(tile.Centre()).cell))
        {
            // Fellable trees take their second look from `felled`; the others repeat their first.
            const auto& [look, fellable] = planting->second;
            m_Survey["forest"].push_back({{"tile", id},
                                          {"look", look},
                                          {"second", !fellable        ? look
                                                     : felled.empty() ? ""
                                                                      : PickLook(felled, tile)}});
        }
    }
}

void WorldMap::AddFlow(const Record& ground)
{
    for (const Record& source : ground.Records("rivers"))
    {
        constexpr size_t kStride = 4;
        const Shape river = Shape::Read(source, MapProjection());
        Json& points = m_Survey["rivers"].emplace_back(Json::array());
        // Every fourth point is enough. The last one is never used, as the direction needs a point
        // after it.
        for (size_t i = 0; i + 1 < river.points.size(); i += kStride)
        {
            const vec2 point = river.points[i], along = normalize(river.points[i + 1] - point);
            // The radius changes evenly along the river: from 40 to 80 it is 60 halfway, and 0.7
            // of that is 42.
            const float radius = 0.7f * glm::mix(river.radius.x, river.radius.y, float(i) / river.points.size());
            // Width and angle are measured after the change to world coordinates, which flattens
            // y. For a radius of 42, a river flowing to the right on the ground gets size 21 and
            // angle -90.
            const vec2 across = ToWorld(vec2(-along.y, along.x) * radius);
            points.push_back({{"at", ToWorld(point)},
                              {"size", std::lround(length(across))},
                              {"angle", std::lround(glm::degrees(std::atan2(across.y, across.x)))},
                              {"rapid", m_Terrain.Covered(Cover::Rapids)(point) < 40}});
        }
    }

    // Open water, as strips across the map.
    constexpr float kStripDepth = 256, kStep = 32;
    // Each strip is walked from left to right, with `left` at the last place that was not open.
    // The right end of the map always closes a run.
    for (float y = 0; y < Tile::ToGround({0, Tile::kRows}).y; y += kStripDepth)
        for (float left = 0, x = 0; x <= (Tile::kColumns + 1) * Tile::kWidth; x += kStep)
        {
            // The strip must be more than 70 from the shore at its top, middle and bottom alike.
            const auto isOpen = [&](float down) { return m_Terrain.Water()({x, y + down * kStripDepth}) < -70; };
            if (isOpen(0) && isOpen(0.5f) && isOpen(1) && x < (Tile::kColumns + 1) * Tile::kWidth)
                continue;
            // Runs of up to 128 are skipped, and the rest lose 32 at either end. From 320 to 960
            // the sea is centred on 640 and 576 wide.
            if (x - left > 4 * kStep)
                m_Survey["seas"].push_back(
                    {{"at", ToWorld({(left + x) / 2, y})}, {"size", vec2(x - left - 2 * kStep, kStripDepth / 2)}});
            left = x;
        }
}
