/*
 * Turns control points into a smooth line and tells the position and heading at a share, 0 to 1,
 * of its length. Recalculate() builds the line and its depth, then Measure() stores the share at
 * which each point lies; the lookups read both lists. They do not build the line themselves, and
 * at() throws if it has fewer than two points.
 */
#include "game/presentation/map/routes/RoadPath.h"

#include "base/Curve.h"
#include "base/Log.h"
#include "base/Maths.h"
#include "base/Ranges.h"
#include "game/world/grid/GameGrid.h"
#include "game/world/routes/RoutePath.h"

void RoadPath::Recalculate()
{
    m_calculatedPoints = CatmullRomSpline(m_points, m_betweenNodeCount);
    for (Vec3& point : m_calculatedPoints)
        point.z = point.y / GameGrid::TILE_HEIGHT;
    Measure();
}

void RoadPath::Recalculate(Ref<GameTile> pointTile)
{
    m_calculatedPoints = CatmullRomSpline(m_points, m_betweenNodeCount);
    if (pointTile)
        for (Vec3& point : m_calculatedPoints)
            point = pointTile->GetZOffsetCoord(point, ZSortOffsets::RouteTrain);
    else
        Log::Error("There is no tile for that GameTile!");
    Measure();
}

void RoadPath::Measure()
{
    m_distance = 0;
    m_pointsRatio.assign(m_calculatedPoints.size(), 0);
    for (std::size_t i = 1; i < m_calculatedPoints.size(); ++i)
        m_pointsRatio[i] = m_distance += length(GroundStep(m_calculatedPoints[i - 1], m_calculatedPoints[i]));
    // Points at distances 0, 30 and 120 get the shares 0, 0.25 and 1.
    for (float& ratio : m_pointsRatio)
        ratio = InverseLerp(0, m_distance, ratio);
}

void RoadPath::AddPoint()
{
    AddPoint(CountOf(m_points) - 1);
}

void RoadPath::AddPoint(int afterPoint)
{
    // The clamp makes -1 insert at the front and a large index append, so AddPoint() works on an
    // empty list too.
    m_points.insert(m_points.begin() + Clamp(afterPoint + 1, 0, CountOf(m_points)), Vec3(0));
    Recalculate();
}

void RoadPath::RemovePoint(int point)
{
    if (point >= 0 && point < CountOf(m_points))
        m_points.erase(m_points.begin() + point);
    Recalculate();
}

void RoadPath::SwapWithNext(int point)
{
    if (point >= 0 && point + 1 < CountOf(m_points))
        std::swap(m_points[point], m_points[point + 1]);
    Recalculate();
}

const std::vector<Vec3>& RoadPath::CalculatedPoints()
{
    if (m_calculatedPoints.empty())
        Recalculate();
    return m_calculatedPoints;
}

std::size_t RoadPath::PieceAt(float share) const
{
    std::size_t piece = 0;
    // Stops at the last piece: with shares 0, 0.25 and 1, a share of 0.5 gives piece 1, and so
    // does anything above 1.
    while (piece + 2 < m_pointsRatio.size() && m_pointsRatio[piece + 1] < share)
        ++piece;
    return piece;
}

Vec3 RoadPath::GetPosition(float time, bool reverse) const
{
    const float share = reverse ? 1 - time : time;
    const std::size_t piece = PieceAt(share);
    return Lerp(m_calculatedPoints.at(piece), m_calculatedPoints.at(piece + 1),
                InverseLerp(m_pointsRatio.at(piece), m_pointsRatio.at(piece + 1), share));
}

float RoadPath::GetAngle(float time, bool reverse) const
{
    const std::size_t piece = PieceAt(reverse ? 1 - time : time);
    // Going in reverse crosses the same piece backwards, hence the half turn.
    return HeadingOf(GroundStep(m_calculatedPoints.at(piece), m_calculatedPoints.at(piece + 1))) +
           (reverse ? 180.0f : 0.0f);
}
