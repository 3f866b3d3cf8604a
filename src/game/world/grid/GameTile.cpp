/*
 * Works out a tile's id, depth, centre and six neighbours once, in the constructor, and answers
 * from them afterwards. The neighbours are kept as ids and looked up in the grid on demand, so a
 * tile can be built before those around it exist.
 */
#include "game/world/grid/GameTile.h"

#include "base/Enum.h"
#include "base/Ranges.h"
#include "game/world/grid/GameGrid.h"

namespace
{
std::array<int, 6> NeighborsOf(int column, int row)
{
    const auto idOf = [](int x, int y) {
        const bool inside = x >= 0 && x < GameGrid::GRID_WIDTH && y >= 0 && y < GameGrid::GRID_HEIGHT;
        // Without the test on x, a tile at the right edge would get the first tile of the next row
        // as a neighbour.
        return inside ? y * GameGrid::GRID_WIDTH + x : -1;
    };
    // The columns of the two tiles above and the two below.
    const int right = column + row % 2, left = right - 1;
    // For column 5, right and left are 6 and 5 in row 3, but 5 and 4 in row 2. The order must stay
    // that of NeighborTile, whose values index this array.
    return {idOf(left, row - 1),  idOf(right, row - 1), idOf(column + 1, row),
            idOf(right, row + 1), idOf(left, row + 1),  idOf(column - 1, row)};
}
} // namespace

GameTile::GameTile(GameGrid& grid, int column, int row)
    : m_id(row * GameGrid::GRID_WIDTH + column),
      m_position(column, row, column - (GameGrid::GRID_WIDTH - 1) - TILE_Z_STEP * row),
      m_worldCenterPosition(GameGrid::GetTileCenterCoord(m_id) + Vec3(0, 1, m_position.z)),
      m_neighbors(NeighborsOf(column, row)), m_Grid(grid)
{}

Vec3 GameTile::WorldBottomPosition() const
{
    return m_worldCenterPosition - Vec3(0, GameGrid::TILE_HALF_HEIGHT, 0);
}

float GameTile::GetNormZOffset(ZSortOffsets type)
{
    // TOP yields a full TILE_Z_STEP, the depth between two rows, and lower types a share of it.
    return static_cast<float>(ToInt(type) * TILE_Z_STEP) / static_cast<float>(ZSortOffsets::TOP);
}

Vec3 GameTile::GetZOffsetCoord(Vec3 world, ZSortOffsets type) const
{
    float offset = GetNormZOffset(type);
    // Along a route the offset also changes within the tile: a local y of 74 adds nothing, 37 half
    // of the ROUTE_SPAN offset and 0 all of it.
    if (type == ZSortOffsets::RouteWater || type == ZSortOffsets::RouteTrain || type == ZSortOffsets::RouteAir)
        offset += (GameGrid::TILE_HEIGHT - GetLocalCoords(world).y) / GameGrid::TILE_HEIGHT *
                  GetNormZOffset(ZSortOffsets::ROUTE_SPAN);
    return {world.x, world.y, m_position.z - offset};
}

Ref<GameTile> GameTile::GetNeighbor(NeighborTile side) const
{
    const int id = side == NeighborTile::None ? -1 : m_neighbors.at(ToInt(side));
    return id < 0 ? nullptr : m_Grid->GetTile(id);
}

NeighborTile GameTile::CheckTileForNeighborhood(int tileId) const
{
    const int side = IndexOf(m_neighbors, tileId);
    return side < 0 ? NeighborTile::None : static_cast<NeighborTile>(side);
}

void GameTile::RegisterBridge(Ref<Bridge> bridge)
{
    // The first bridge stays; a later one is ignored and raises no event.
    if (m_Bridge)
        return;
    m_Bridge = bridge;
    OnBridgeRegister(this, bridge);
}
