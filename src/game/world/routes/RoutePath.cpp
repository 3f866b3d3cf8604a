/*
 * Turns a route's control points into evenly numbered samples that carry position, heading,
 * advance and visibility, and reads places between them. Refresh runs the steps in a fixed order:
 * control point visibility, sample positions, lengths, advances, then sample visibility, each
 * using results of earlier ones. GetPoint then finds the two samples around an advance and blends
 * them. Bridge states are read only during Refresh, so the samples keep the old visibility until
 * it runs again.
 */
#include "game/world/routes/RoutePath.h"

#include "base/Curve.h"
#include "base/Log.h"
#include "base/Maths.h"
#include "base/Ranges.h"
#include "game/world/bridges/Bridge.h"
#include "game/world/grid/GameGrid.h"

namespace
{
// The step from one control point to the next in the samples: 3 between them and the point itself
// make 4, so 3 control points give 9 samples.
constexpr int kSamplesPerSpan = RoutePath::SMOOTH_QUALITY + 1;

float LengthOf(const std::vector<RoutePathPoint>& points)
{
    float total = 0;
    // A screen step of (3, 2) is (3, 4) on the ground and adds 5.
    for (std::size_t i = 1; i < points.size(); ++i)
        total += length(GroundStep(points[i - 1].m_Position, points[i].m_Position));
    return total;
}

bool IsAtUnbuiltBridge(const RoutePathPoint& point)
{
    // Without a grid, tile or bridge the answer is false, and RefreshControlPoints then hides the
    // transport there.
    const auto grid = GameGrid::Current();
    const auto tile = grid ? grid->GetTile(point.m_Position) : nullptr;
    return tile && tile->GetBridge() && tile->GetBridge()->State() == BridgeState::WaitingForBuild;
}

RoutePoint PointOf(const RoutePathPoint& sample)
{
    return {sample.m_Position, sample.m_Angle, sample.m_Alpha};
}
} // namespace

float HeadingOf(Vec2 groundStep)
{
    const Vec2 direction = Normalized(groundStep);
    // The clamp keeps rounding from pushing the value outside what acos accepts, which would give
    // NaN. Since acos covers only 0 to 180, upward steps are mirrored: (0, 1) gives 90 and becomes
    // 270.
    const float angle = std::acos(Clamp(direction.x, -1, 1)) * kRadiansToDegrees;
    return direction.y > 0 ? 360 - angle : angle;
}

RoutePath::RoutePath(std::vector<RoutePathPoint> points) : m_Points(std::move(points))
{
    Refresh();
}

void RoutePath::Refresh()
{
    if (m_Points.size() < 2)
        return;
    RefreshControlPoints();
    PlaceSamples();
    m_Length = LengthOf(m_Points);
    m_SmoothLength = LengthOf(m_SmoothPoints);
    MeasureSamples();
    FadeSamples();
}

// Everything is reset first so that a point hidden by an earlier Refresh can show again. The ends
// are hidden, and so are a bridge point and its two neighbours: 7 points with a bridge at index 3
// get 0, 1, 0, 0, 0, 1, 0.
void RoutePath::RefreshControlPoints()
{
    for (RoutePathPoint& point : m_Points)
        point.m_Alpha = 1;
    m_Points.front().m_Alpha = m_Points.back().m_Alpha = 0;
    for (std::size_t i = 1; i + 1 < m_Points.size(); ++i)
        if (m_Points[i].m_Bridge && !IsAtUnbuiltBridge(m_Points[i]))
            m_Points[i - 1].m_Alpha = m_Points[i].m_Alpha = m_Points[i + 1].m_Alpha = 0;
}

void RoutePath::PlaceSamples()
{
    const auto grid = GameGrid::Current();
    if (!grid)
        Log::Error("Cannot find GameGrid in scene");

    m_SmoothPoints.clear();
    for (const Vec3 position : CatmullRomSpline(Mapped(m_Points, &RoutePathPoint::m_Position), SMOOTH_QUALITY))
    {
        const auto tile = grid ? grid->GetTile(position) : nullptr;
        m_SmoothPoints.push_back(
            {.m_Position = tile ? tile->GetZOffsetCoord(position, ZSortOffsets::RouteTrain) : position});
    }
    // Control point i lies at sample 4 * i, which holds only while the spline yields exactly
    // SMOOTH_QUALITY samples per gap.
    for (std::size_t i = 0; i < m_Points.size(); ++i)
        m_SmoothPoints[i * kSamplesPerSpan].m_Bridge = m_Points[i].m_Bridge;
}

void RoutePath::MeasureSamples()
{
    float covered = 0;
    for (std::size_t i = 1; i < m_SmoothPoints.size(); ++i)
    {
        RoutePathPoint &from = m_SmoothPoints[i - 1], &to = m_SmoothPoints[i];
        const Vec2 step = GroundStep(from.m_Position, to.m_Position);
        covered += length(step);
        // The next pass overwrites the angle of `to`, so a sample keeps the heading of the step
        // that leaves it; the last keeps that of the step reaching it.
        from.m_Angle = to.m_Angle = HeadingOf(step);
        to.m_Advance = InverseLerp(0, m_SmoothLength, covered);
    }
}

void RoutePath::FadeSamples()
{
    for (std::size_t k = 0; k + 1 < m_Points.size(); ++k)
    {
        // The span takes in both control points, so neighbouring spans share a sample. Both give
        // it the same alpha, that of the control point.
        const auto span = std::span(m_SmoothPoints).subspan(k * kSamplesPerSpan, kSamplesPerSpan + 1);
        for (RoutePathPoint& sample : span)
            sample.m_Alpha = Lerp(m_Points[k].m_Alpha, m_Points[k + 1].m_Alpha,
                                  InverseLerp(span.front().m_Advance, span.back().m_Advance, sample.m_Advance));
    }
}

RoutePoint RoutePath::GetPoint(float advance) const
{
    if (m_SmoothPoints.empty())
        return m_Points.empty() ? RoutePoint() : PointOf(m_Points.front());
    if (advance <= 0)
        return PointOf(m_SmoothPoints.front());
    if (advance >= 1)
        return PointOf(m_SmoothPoints.back());

    const int next = FindSmoothPointIndex(advance);
    const RoutePathPoint &from = m_SmoothPoints[next - 1], &to = m_SmoothPoints[next];
    const float share = InverseLerp(from.m_Advance, to.m_Advance, advance);
    // The heading is taken from the earlier sample, not blended, as blending 350 and 10 would pass
    // through 180.
    return {Lerp(from.m_Position, to.m_Position, share), from.m_Angle, Lerp(from.m_Alpha, to.m_Alpha, share)};
}

int RoutePath::FindSmoothPointIndex(float advance) const
{
    const int last = CountOf(m_SmoothPoints) - 1;
    if (last < 1)
        return 0;
    // Samples are nearly evenly spaced, so the answer is a step or two from this guess.
    int index = RoundToInt(static_cast<float>(last - 1) * Clamp01(advance)) + 1;
    while (index > 1 && m_SmoothPoints[index - 1].m_Advance > advance)
        --index;
    while (index < last && m_SmoothPoints[index].m_Advance <= advance)
        ++index;
    // Between 1 and the last index once there are two samples, so GetPoint can read the sample
    // before it.
    return index;
}
