#pragma once

#include "support/GameTest.h"

class Bridge;
class GlobalMapZone;
class MapBuildingLogic;
class MapQuarterLogic;
class MineLogic;
class RouteLogic;

/// GameTest with a grid and the containers, and a map that starts empty. A test adds items and places objects on it,
/// then calls StartLevel(). `fields` are further JSON members of the object's profile, without the braces.
/// Routes cost 10 silver and 10 s a segment (see TestCatalogue).
class WorldTest : public GameTest
{
protected:
    WorldTest();

    [[nodiscard]] static int TileAt(int column, int row);
    /// Neighbouring tiles along a row, both ends included.
    [[nodiscard]] static std::vector<int> TilesAlong(int row, int firstColumn, int lastColumn);

    /// Needed only for a group with fields, such as `"m_IsPrebuilded": true`, and then before its mines.
    void PlaceMineGroup(int groupId, std::string_view fields = {});
    void PlaceMine(int id, int groupId, int itemId, int tileId = 0);
    void PlaceCity(int id, int itemId, int tileId = 0);
    /// A route runs through the centres of its tiles. A railway has a segment on each, of which the two ends are free.
    void PlaceRailway(int id, int headId, int tailId, const std::vector<int>& tiles, std::string_view fields = {});
    void PlaceShippingLane(int id, int headId, int tailId, const std::vector<int>& tiles, std::string_view fields = {});
    void PlaceAirRoute(int id, const std::vector<int>& tiles);
    void PlaceBridge(int id, int itemId, int tileId, std::string_view fields = {});
    void PlaceBuilding(int id, int itemId, int tileId = 0, std::string_view fields = {});
    void PlaceMapQuarter(int id, int itemId, int tileId = 0, std::string_view fields = {});
    /// Zones lie in a row, each next to the one placed before it. Add the AreaItem too.
    void PlaceZone(int itemId);
    /// For a table of its own kind, such as the city screens.
    void AddProfile(std::string_view path, std::string_view className, std::string_view listField, Dictionary row);

    /// The map on which the calls above place things.
    int m_PlacingOnMap;

    // Once the level runs. Each throws when there is no such thing.
    [[nodiscard]] static MineLogic& Mine(int id);
    [[nodiscard]] static RouteLogic& Route(int id);
    [[nodiscard]] static Bridge& BridgeOf(int id);
    [[nodiscard]] static MapBuildingLogic& Building(int id);
    [[nodiscard]] static MapQuarterLogic& MapQuarter(int id);
    [[nodiscard]] static GlobalMapZone& Zone(int itemId);

    void WhenRestarted() override;

private:
    [[nodiscard]] Dictionary ProfileOf(int id, int tileId, std::string_view fields) const;
    List& Table(std::string_view path, std::string_view className, std::string_view listField);
    List& MineGroups();
    void PlaceRoute(std::string kind, Dictionary profile, const std::vector<int>& tiles);
    void AddTemplate(const std::string& path, const std::vector<std::string>& classNames, List children = {});

    /// By path.
    Dictionary m_Tables;
    OrderedMap<int, List> m_ZonesByMap;
};
