/*
 * Converts between tile ids, (column, row) pairs and world points, and holds the tiles themselves.
 * Ids count row by row from the top left, and CreateGrid fills the list in that order, so an id is
 * also an index into it. GetTileCoordFromWorldCoord undoes the layout that GetTileCenterCoord sets
 * out, so the two must change together.
 */
#include "game/world/grid/GameGrid.h"

#include "base/Maths.h"
#include "base/Ranges.h"
#include "engine/input/Input.h"
#include "engine/picking/Picking.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "game/core/GameManager.h"

REGISTER_CLASS(GameGrid);

namespace
{
bool IsInside(int column, int row)
{
    return column >= 0 && column < GameGrid::GRID_WIDTH && row >= 0 && row < GameGrid::GRID_HEIGHT;
}
} // namespace

Ref<GameGrid> GameGrid::Current()
{
    const auto root = GameManager::Instance();
    return root ? root->m_gameGrid : nullptr;
}

Vec2 GameGrid::TileIdToCoords(int tileId)
{
    // Id 100 is column 4 of row 2, as 2 * 48 + 4 = 100.
    return {tileId % GRID_WIDTH, tileId / GRID_WIDTH};
}

int GameGrid::TileCoordsToId(Vec2 coords)
{
    return ToInt(coords.x) + ToInt(coords.y) * GRID_WIDTH;
}

Vec3 GameGrid::GetTileCenterCoord(Vec2 coords)
{
    // Tile (4, 2) has its centre at (576, -149); (4, 3), in an odd row, at (640, -205).
    const float shift = ToInt(coords.y) % 2 == 1 ? TILE_HALF_WIDTH : 0;
    return {coords.x * TILE_WIDTH + shift + TILE_HALF_WIDTH, -(coords.y * TILE_Y_STEP + TILE_HALF_HEIGHT), 0};
}

Vec3 GameGrid::GetTileBottomCoord(int tileId)
{
    return GetTileCenterCoord(tileId) - Vec3(0, TILE_HALF_HEIGHT, 0);
}

Vec2 GameGrid::GetTileCoordFromWorldCoord(Vec2 world)
{
    const float y = std::abs(world.y);
    const float row = std::floor(y / TILE_Y_STEP), oddRow = std::fmod(row, 2.0f);
    const float x = world.x - oddRow * TILE_HALF_WIDTH;
    const float column = std::floor(x / TILE_WIDTH);

    const Vec2 within{x - column * TILE_WIDTH, y - row * TILE_Y_STEP};
    // The upper edge of the tile within its cell: about 18 deep at the sides and near 0 in the
    // middle. A point above it belongs to the row above.
    const float slantedTop = std::abs(TILE_TB_QUARTER - TILE_HALF_HEIGHT * within.x / TILE_WIDTH);
    if (within.y > slantedTop)
        return {column, row};
    // For (200, -60) the cell is column 1 of row 1 and the point within it (8, 4). The edge there
    // is at 15.7, so the point falls to tile (1, 0). In row 0 this can give row -1, so callers
    // check the range.
    return {column + oddRow - (within.x <= TILE_HALF_WIDTH ? 1.0f : 0.0f), row - 1};
}

float GameGrid::GetStandingDepth(Vec2 world)
{
    // One row down (56) brings a thing about 0.12 nearer, one column to the left (128) about 0.03.
    // Across the map the depth runs from -20 to about -31.
    return BuildingsLayer - ((WIDTH - world.x) / HEIGHT + world.y / -HEIGHT * 10);
}

Vec3 GameGrid::GetBuildingPosition(int tileId)
{
    // A little behind the middle of its tile, so that a vehicle there passes in front.
    const Vec2 sortedAt = Vec2(GetTileCenterCoord(tileId)) + Vec2(0, 6);
    return {Vec2(GetTileBottomCoord(tileId)), GetStandingDepth(sortedAt)};
}

void GameGrid::CreateGrid()
{
    m_tiles.clear();
    for (int row = 0; row < GRID_HEIGHT; ++row)
        for (int column = 0; column < GRID_WIDTH; ++column)
            m_tiles.push_back(Make<GameTile>(*this, column, row));
}

Ref<GameTile> GameGrid::GetTile(int x, int y) const
{
    if (IsInside(x, y))
        return GetTile(x + y * GRID_WIDTH);
    Log::Error("Cannot get tile x={} y= {}", x, y);
    return nullptr;
}

Ref<GameTile> GameGrid::GetTile(int id) const
{
    if (id >= 0 && id < CountOf(m_tiles))
        return m_tiles[id];
    Log::Warning("Cannot get tile id={}", id);
    return nullptr;
}

Ref<GameTile> GameGrid::GetTile(Vec2 world) const
{
    const Vec2 coords = GetTileCoordFromWorldCoord(world);
    // Checked as a pair before it becomes an id: column 48 of row 0 would otherwise pass as id 48,
    // the first tile of row 1.
    return IsInside(ToInt(coords.x), ToInt(coords.y)) ? GetTile(TileCoordsToId(coords)) : nullptr;
}

void GameGrid::OnClick()
{
    if (const auto hit = Picking::Raycast(*Camera::Main(), Input::MousePosition()))
        hit->object->SendMessage("OnClick");
}
