#pragma once

#include "bake/map/Tile.h"
#include "bake/map/ground/Terrain.h"

/// A map worked out from its source: its objects placed, its routes found, its woods planted and its ground shaped.
/// What cannot stand where the source puts it is a SourceError.
class WorldMap
{
public:
    /// The ground picture, in pixels from the grid's top left corner.
    static constexpr glm::ivec2 kGroundCorner{-452, -484};
    static constexpr glm::ivec2 kGroundTiles{14, 11};
    static constexpr int kGroundTileStep = 504;
    static constexpr int kGroundTileSize = 512;

    explicit WorldMap(const Record& record);

    const Terrain& GetTerrain() const { return m_Terrain; }

    /// Everything that the game's templates and profiles are made from; docs/maps.md lists it.
    const Json& Survey() const { return m_Survey; }

private:
    enum class Footing
    {
        Land,
        Water,
        Any
    };

    struct City
    {
        int id;
        Tile tile;
        std::optional<Tile> port;
    };

    struct Route
    {
        int id;
        int head;
        int tail;
        int group;
        std::vector<Tile> stops;
    };

    void AddZones(const Record& record);
    void AddCity(const Record& record);
    void AddBridge(const Record& record);
    void AddMineGroup(const Record& record);
    void AddMineRoutes(const Record& record);
    void AddCityRoute(const Record& record);
    void AddAirRoute(const Record& record);
    void AddFlow(const Record& record);

    /// Takes a tile, and those within `reach` steps, for the object that the record describes.
    Json Place(const Record& record, Tile tile, Footing footing, int reach = 0);
    const City& CityOf(const Record& record, const char* key) const;
    int ZoneOf(Tile tile) const;

    void LayRails(const Record& record, const Route& route);
    std::optional<float> RailCost(const Route& route, Tile from, int edge) const;
    void ChartCourse(const Record& record, const Route& route);
    Json& AddRoute(const Record& record, const Route& route, const char* type, const std::vector<glm::vec2>& line);

    void PlantWoods(const Record& record);
    bool CanPlant(Tile tile, bool fellable) const;

    Terrain m_Terrain;
    Json m_Survey;
    int m_ZoneColumns = 1;
    std::map<int, City> m_Cities;          ///< By item.
    std::map<Tile, int> m_Bridges;         ///< The edge, 0 to 2, that the track crosses.
    std::map<Tile, Tile> m_Taken;          ///< The tile of the object that covers it.
    std::map<Tile, std::string> m_Scenery; ///< The look of its forest record.
    std::set<int> m_Ids;

    /// The mine groups whose rails leave a tile through each edge; 0 for a line between cities.
    std::map<Tile, std::array<std::set<int>, Tile::kEdges>> m_Rails;
};
