/*
 * Turns a record into a dense, slightly wandering outline or line in ground units. Read gathers
 * the corners, Spline rounds them off, and noise then displaces the resulting points.
 */
#include "bake/map/ground/Shape.h"

#include "bake/map/ground/Noise.h"

#include <glm/gtc/constants.hpp>

Shape Shape::Read(const Record& record, const Projection& projection)
{
    Shape shape{.isClosed = !record.Has("line")};
    float roughness = shape.isClosed ? 60 : 8;
    if (record.Has("at"))
    {
        const glm::vec2 centre = projection.sourceToGround(record.Get<glm::vec2>("at"));
        const glm::vec2 radius = projection.groundPerSourceUnit * (record.Value("radius").is_array()
                                                                       ? record.Get<glm::vec2>("radius")
                                                                       : glm::vec2(record.Get<float>("radius")));
        constexpr int kCorners = 8;
        for (int i = 0; i < kCorners; ++i)
        {
            const float angle = glm::two_pi<float>() * i / kCorners;
            shape.points.push_back(centre + radius * glm::vec2(std::cos(angle), std::sin(angle)));
        }
        // Small shapes get less roughness, so that the noise does not swallow them: a radius of 40
        // allows 20 instead of 60.
        roughness = std::min(roughness, std::min(radius.x, radius.y) / 2);
    }
    else
        for (const glm::vec2 point : record.Get<std::vector<glm::vec2>>(shape.isClosed ? "outline" : "line"))
            shape.points.push_back(projection.sourceToGround(point));
    if (shape.points.size() < 2)
        record.Fail("a shape needs at least two points");
    if (!shape.isClosed)
        shape.radius = (record.Value("width").is_array() ? record.Get<glm::vec2>("width")
                                                         : glm::vec2(record.Get<float>("width"))) /
                       2.0f;

    roughness = record.Get("rough", roughness);
    shape.points = Spline(shape.points, shape.isClosed, 20);
    // The shift depends only on the place and the roughness, so shapes that share points and
    // roughness still meet. It follows the spline because it needs the closely spaced points.
    for (glm::vec2& point : shape.points)
        point += roughness * glm::vec2(Noise::Rough(point, 300, 4, 10), Noise::Rough(point, 300, 4, 20));
    return shape;
}

std::vector<glm::vec2> Spline(const std::vector<glm::vec2>& points, bool isClosed, float step)
{
    const int count = static_cast<int>(points.size());
    // Closed curves wrap round, while open ones repeat their end points as the missing neighbours.
    const auto at = [&](int i) { return points[isClosed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    std::vector<glm::vec2> curve;
    for (int i = 0; i < (isClosed ? count : count - 1); ++i)
    {
        const glm::vec2 a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
        // Points 50 apart with a step of 20 give 2 pieces; the minimum of 1 keeps points that lie
        // closer than a step.
        const int pieces = std::max(1, static_cast<int>(distance(b, c) / step));
        for (int piece = 0; piece < pieces; ++piece)
        {
            const float t = float(piece) / pieces;
            curve.push_back(b + 0.5f * t *
                                    (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))));
        }
    }
    // Each stretch leaves out its end, which the next one starts with; only an open curve has a
    // last point still to add.
    if (!isClosed)
        curve.push_back(points.back());
    return curve;
}
