#pragma once

#include "base/Event.h"
#include "base/Vectors.h"

#include <array>
#include <vector>

class Bridge;
class GameGrid;

enum class NeighborTile
{
    TopLeft = 0,
    TopRight = 1,
    Right = 2,
    BottomRight = 3,
    BottomLeft = 4,
    Left = 5,
    None = 6
};

/// How far in front of its tile a kind of sprite lies; TOP is one whole row.
enum class ZSortOffsets
{
    Map = 0,
    RouteWater = 10,
    BridgeBottom = 40,
    RouteTrain = 50,
    Mine = 63,
    City = 62,
    Forest = 53,
    BridgeTop = 90,
    Landmark = 95,
    RouteAir = 100,
    /// What a point of a route gains from the top edge of its tile to the bottom.
    ROUTE_SPAN = 20,
    TOP = 130,
    RouteTrainBuilding = 290,
    TileGUI = 300
};

/// One hexagon of the map with what stands on it. GameGrid owns it.
class GameTile final : public Object
{
public:
    static constexpr int TILE_Z_STEP = 48;

    GameTile(GameGrid& grid, int column, int row);

    Event<Ref<GameTile>, Ref<Bridge>> OnBridgeRegister;

    [[nodiscard]] Vec3 WorldBottomPosition() const;
    [[nodiscard]] Vec3 GetLocalCoords(Vec3 world) const { return world - WorldBottomPosition(); }
    [[nodiscard]] Vec3 GetGlobalCoords(Vec3 local) const { return local + WorldBottomPosition(); }
    [[nodiscard]] static float GetNormZOffset(ZSortOffsets type);
    /// The point with the depth that such a sprite has there.
    [[nodiscard]] Vec3 GetZOffsetCoord(Vec3 world, ZSortOffsets type) const;

    /// Null at the edge of the map.
    [[nodiscard]] Ref<GameTile> GetNeighbor(NeighborTile side) const;
    [[nodiscard]] NeighborTile CheckTileForNeighborhood(int tileId) const;

    // The first one to register stays.
    void RegisterBridge(Ref<Bridge> bridge);
    [[nodiscard]] Ref<Bridge> GetBridge() const { return m_Bridge; }

    const int m_id;
    /// Column, row and depth.
    const Vec3 m_position;
    /// One unit above what GameGrid::GetTileCenterCoord() gives.
    const Vec3 m_worldCenterPosition;
    /// Tile ids by NeighborTile; -1 beyond the edge.
    const std::array<int, 6> m_neighbors;

private:
    Ref<GameGrid> m_Grid;
    Ref<Bridge> m_Bridge;
};
