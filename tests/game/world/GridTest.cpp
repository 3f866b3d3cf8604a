/*
 * Checks the grid of six-sided tiles in a started level and the paths that routes follow. The
 * first test walks every tile and then pins single tiles, an edge and the depth offsets. The
 * second builds its paths by hand and reads position, fade and angle along them.
 */
#include "game/world/grid/GameGrid.h"

#include "game/world/routes/RoutePath.h"
#include "support/WorldTest.h"

using testing::ElementsAre;
using GridTest = WorldTest;

TEST_F(GridTest, EveryTileIsFoundAtItsCentreAndIsItsNeighboursNeighbour)
{
    StartLevel();
    const GameGrid& grid = *GameGrid::Current();
    for (const auto& tile : grid.Tiles())
    {
        ASSERT_TRUE(grid.GetTile(Vec2(tile->m_worldCenterPosition)) == tile) << tile->m_id;
        // Opposite sides are three apart, so side 1 is answered by side 4 and side 5 by side 2.
        for (int side = 0; side < 6; ++side)
            if (const auto neighbour = tile->GetNeighbor(NeighborTile(side)))
                ASSERT_EQ(neighbour->CheckTileForNeighborhood(tile->m_id), NeighborTile((side + 3) % 6));
    }
    // -1 stands for no neighbour: this tile has only tiles 1 and 48 beside it.
    EXPECT_THAT(grid.GetTile(0)->m_neighbors, ElementsAre(-1, -1, 1, 48, -1, -1));
    EXPECT_EQ(grid.GetTile(3935)->m_worldCenterPosition, Vec3(6144, -4572, -3888));
    EXPECT_FALSE(grid.GetTile(Vec2(0, -1)));
    EXPECT_FALSE(grid.GetTile(-5));
    // On the slanted edge itself a point belongs to the row above.
    EXPECT_EQ(GameGrid::GetTileCoordFromWorldCoord({128, -(112 + 18)}), Vec2(0, 1));
    EXPECT_EQ(GameGrid::GetTileCoordFromWorldCoord({128, -(112 + 19)}), Vec2(1, 2));

    const GameTile& tile = *grid.GetTile(100);
    EXPECT_NEAR(tile.GetZOffsetCoord(tile.WorldBottomPosition(), ZSortOffsets::RouteTrain).z - tile.m_position.z,
                -25.846f, 0.001f);
    EXPECT_NEAR(tile.GetZOffsetCoord({}, ZSortOffsets::Mine).z - tile.m_position.z, -23.262f, 0.001f);
}

TEST_F(GridTest, APathCountsVerticalStepsDoubleAndFadesAtItsEnds)
{
    StartLevel();
    const RoutePath path(
        {{.m_Position = {100, -100, 0}}, {.m_Position = {100, -150, 0}}, {.m_Position = {100, -200, 0}}});
    EXPECT_EQ(path.SmoothPoints().size(), 9u);
    // The points span 100 units straight down, which count double and make 200.
    EXPECT_FLOAT_EQ(path.SmoothLength(), 200);
    for (const auto& [advance, y, alpha] : {std::tuple{-0.5f, -100, 0.0f},
                                            {0.25f, -125, 0.5f},
                                            {0.5f, -150, 1.0f},
                                            {0.9f, -190, 0.2f},
                                            {1.0f, -200, 0.0f}})
    {
        // An advance of -0.5 gives the start of the path. The expected alpha is twice the distance
        // to the nearer end, up to 1: at 0.9 that is 2 * 0.1 = 0.2.
        const RoutePoint point = path.GetPoint(advance);
        EXPECT_NEAR(point.m_Position.y, y, 0.01f) << advance;
        EXPECT_NEAR(point.m_Alpha, alpha, 0.001f) << advance;
        EXPECT_NEAR(point.m_Angle, 90, 0.01f);
    }
    // Doubling the vertical turns (20, 10) into the diagonal (20, 20). Straight down is 90, so
    // angles turn clockwise, and up to the right is 315.
    EXPECT_NEAR(HeadingOf(GroundStep({0, 0, 0}, {20, 10, 0})), 315, 0.01f);

    // Faulty content gives a still point, not a crash or a NaN.
    const RoutePathPoint only{.m_Position = {100, -100, 0}};
    // One point has no stretch to follow, and two equal ones have length 0, which must not be
    // divided by.
    EXPECT_EQ(RoutePath({only}).GetPoint(0.5f).m_Position.x, 100);
    EXPECT_EQ(RoutePath({only, only}).GetPoint(0.5f).m_Position.x, 100);
}
