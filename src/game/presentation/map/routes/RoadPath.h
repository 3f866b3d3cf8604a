#pragma once

#include "game/world/grid/GameTile.h"

/// A smooth road through control points that can be edited, for tools that lay out track. It is measured like a
/// RoutePath, with vertical distances counting double.
class RoadPath
{
public:
    void Recalculate();
    /// With the depths that track has on that tile.
    void Recalculate(Ref<GameTile> pointTile);

    // Each recalculates. New points lie at the origin.
    void AddPoint();
    void AddPoint(int afterPoint);
    void RemovePoint(int point);
    void UpPoint(int point) { SwapWithNext(point - 1); }
    void DownPoint(int point) { SwapWithNext(point); }

    [[nodiscard]] const std::vector<Vec3>& CalculatedPoints();
    [[nodiscard]] float Distance() const { return m_distance; }
    // `time` is a share of the length. Both throw for a path of fewer than two points.
    [[nodiscard]] Vec3 GetPosition(float time, bool reverse) const;
    [[nodiscard]] float GetAngle(float time, bool reverse) const;

    std::vector<Vec3> m_points;
    int m_betweenNodeCount = 0;

    // For its owner.
    int m_spriteFrame = 0;
    NeighborTile m_firstNeighbor = NeighborTile::None;
    NeighborTile m_secondNeighbor = NeighborTile::None;

private:
    void SwapWithNext(int point);
    void Measure();
    [[nodiscard]] std::size_t PieceAt(float share) const;

    std::vector<Vec3> m_calculatedPoints;
    /// The share of the length at which each of them lies.
    std::vector<float> m_pointsRatio;
    float m_distance = 0;
};
