#pragma once

#include "game/content/profiles/RouteProfile.h"

/// A place on a route.
struct RoutePoint
{
    Vec3 m_Position{};
    /// The heading in degrees: 0 is right, 90 down the screen.
    float m_Angle = 0;
    /// How visible a transport is there; for an airship, its height.
    float m_Alpha = 0;
};

/// The smooth line through a route's control points. The map is seen at 2:1, so in lengths and headings vertical
/// distances count double. A place along it is an "advance", from 0 at the head to 1 at the tail.
class RoutePath
{
public:
    /// The samples between two control points.
    static constexpr int SMOOTH_QUALITY = 3;

    RoutePath() = default;
    explicit RoutePath(std::vector<RoutePathPoint> points);

    /// Samples the line again; needed when a bridge over it has changed.
    void Refresh();

    [[nodiscard]] const std::vector<RoutePathPoint>& Points() const { return m_Points; }
    /// Empty with fewer than two control points.
    [[nodiscard]] const std::vector<RoutePathPoint>& SmoothPoints() const { return m_SmoothPoints; }
    [[nodiscard]] float Length() const { return m_Length; }
    [[nodiscard]] float SmoothLength() const { return m_SmoothLength; }

    [[nodiscard]] RoutePoint GetPoint(float advance) const;
    /// The first sample from the second on that lies beyond the advance, else the last.
    [[nodiscard]] int FindSmoothPointIndex(float advance) const;

private:
    void RefreshControlPoints();
    void PlaceSamples();
    void MeasureSamples();
    void FadeSamples();

    std::vector<RoutePathPoint> m_Points;
    std::vector<RoutePathPoint> m_SmoothPoints;
    float m_Length = 0;
    float m_SmoothLength = 0;
};

/// A step across the screen as a step on the ground.
[[nodiscard]] inline Vec2 GroundStep(Vec3 from, Vec3 to)
{
    return {to.x - from.x, 2 * (to.y - from.y)};
}
/// Degrees from 0 to 360, clockwise from "right". A step of no length heads down the screen.
[[nodiscard]] float HeadingOf(Vec2 groundStep);
