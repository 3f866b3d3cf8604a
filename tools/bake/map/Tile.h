#pragma once

#include <glm/glm.hpp>

/// A hexagon of the map's grid. Odd rows are shifted half a tile to the right.
struct Tile
{
    static constexpr int kColumns = 48;
    static constexpr int kRows = 82;
    static constexpr int kCount = kColumns * kRows;
    static constexpr float kWidth = 128;

    /// The edges, clockwise, as the game numbers them.
    enum Edge
    {
        TopLeft,
        TopRight,
        Right,
        BottomRight,
        BottomLeft,
        Left,
        kEdges
    };

    int column = 0;
    int row = 0;

    static Tile FromId(int id) { return {id % kColumns, id / kColumns}; }
    static int Opposite(int edge) { return (edge + 3) % kEdges; }

    /// Where a column and row lie on the ground; they need not be whole.
    static glm::vec2 ToGround(glm::vec2 at)
    {
        const float shift = 1 - std::abs(glm::mod(at.y, 2.0f) - 1);
        return {(at.x + (1 + shift) / 2) * kWidth, 2 * (at.y * 56 + 37)};
    }

    int Id() const { return row * kColumns + column; }
    bool IsOnMap() const { return column >= 0 && row >= 0 && column < kColumns && row < kRows; }
    glm::vec2 Centre() const { return ToGround({column, row}); }
    glm::vec2 MiddleOf(int edge) const { return (Centre() + Neighbour(edge).Centre()) / 2.0f; }

    Tile Neighbour(int edge) const
    {
        constexpr Tile kFromEvenRow[] = {{-1, -1}, {0, -1}, {1, 0}, {0, 1}, {-1, 1}, {-1, 0}};
        const Tile step = kFromEvenRow[edge];
        return {column + step.column + (step.row != 0 && (row & 1)), row + step.row};
    }

    /// The edge that a tile shares with this one, or kEdges.
    int EdgeTo(Tile other) const
    {
        int edge = 0;
        while (edge < kEdges && Neighbour(edge) != other)
            ++edge;
        return edge;
    }

    /// The number of steps to another tile.
    int StepsTo(Tile other) const
    {
        const int down = other.row - row, across = other.column - (other.row >> 1) - column + (row >> 1);
        return (std::abs(down) + std::abs(across) + std::abs(down + across)) / 2;
    }

    auto operator<=>(const Tile&) const = default;
};
