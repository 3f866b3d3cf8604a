#pragma once

#include "engine/scene/Component.h"
#include "game/world/grid/GameTile.h"

/// The map's pointed-top hexagons, with every odd row shifted right by half a tile. World units are pixels of the map
/// picture: x runs right, the whole map lies at negative y, and smaller z is in front.
class GameGrid final : public Component
{
public:
    static constexpr int GRID_WIDTH = 48;
    static constexpr int GRID_HEIGHT = 82;
    static constexpr int TILE_WIDTH = 128;
    static constexpr int TILE_HEIGHT = 74;
    static constexpr int TILE_HALF_WIDTH = TILE_WIDTH / 2;
    static constexpr int TILE_HALF_HEIGHT = TILE_HEIGHT / 2;
    /// The height of a tile's slanted top, by which rows overlap.
    static constexpr int TILE_TB_QUARTER = 18;
    static constexpr int TILE_Y_STEP = TILE_HEIGHT - TILE_TB_QUARTER;
    static constexpr int WIDTH = GRID_WIDTH * TILE_WIDTH;
    static constexpr int HEIGHT = GRID_HEIGHT * TILE_Y_STEP;

    // Depths, from the back.
    static constexpr float BackgroundLayer = 0;
    static constexpr float BridgeLayer = -1;
    static constexpr float RoadLayer = -2;
    static constexpr float ForestLayer = -10;
    static constexpr float BuildingsLayer = -20;
    static constexpr float BridgeTopLayer = -2000;
    static constexpr float ForestTopLayer = -4000;
    static constexpr float CityTopLayer = -4900;
    static constexpr float GlobalMapZoneLayer = -5500;
    static constexpr float MapShieldLayer = -6000;

    /// The grid of the map being played; null in a level without one.
    [[nodiscard]] static Ref<GameGrid> Current();

    // Coordinates are (column, row). None of these checks the range.
    [[nodiscard]] static Vec2 TileIdToCoords(int tileId);
    [[nodiscard]] static int TileCoordsToId(Vec2 coords);
    [[nodiscard]] static Vec3 GetTileCenterCoord(Vec2 coords);
    [[nodiscard]] static Vec3 GetTileCenterCoord(int tileId) { return GetTileCenterCoord(TileIdToCoords(tileId)); }
    [[nodiscard]] static Vec3 GetTileBottomCoord(int tileId);
    [[nodiscard]] static Vec2 GetTileCoordFromWorldCoord(Vec2 world);
    [[nodiscard]] static int GetTileIdByWorldCoord(Vec2 world)
    {
        return TileCoordsToId(GetTileCoordFromWorldCoord(world));
    }
    /// The depth of a building or vehicle at that point: in front of those above it and those to its right.
    [[nodiscard]] static float GetStandingDepth(Vec2 world);
    /// Where a mine, map building or map quarter stands on that tile.
    [[nodiscard]] static Vec3 GetBuildingPosition(int tileId);

    void CreateGrid();
    [[nodiscard]] const std::vector<Ptr<GameTile>>& Tiles() const { return m_tiles; }
    // Null outside the grid, which these two log.
    [[nodiscard]] Ref<GameTile> GetTile(int x, int y) const;
    [[nodiscard]] Ref<GameTile> GetTile(int id) const;
    /// Null off the map.
    [[nodiscard]] Ref<GameTile> GetTile(Vec2 world) const;

    /// Hands a tap to the object under the pointer.
    void OnClick();

private:
    void WhenCreated() override { CreateGrid(); }

    std::vector<Ptr<GameTile>> m_tiles;
};
