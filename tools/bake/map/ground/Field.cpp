/*
 * Keeps numbers on a grid over the ground and draws shapes into it as signed distances. Combine
 * finds the part of the grid that a shape can reach, has MeasureRow measure it row by row, and
 * merges the result into the values already there, so the order of adding and cutting matters.
 */
#include "bake/map/ground/Field.h"

#include "bake/package/Jobs.h"
#include "bake/pictures/Image.h"

namespace
{
float DistanceToSegment(glm::vec2 point, glm::vec2 a, glm::vec2 b)
{
    const glm::vec2 along = b - a;
    // The small addend keeps a segment of no length from dividing zero by zero; the distance to a
    // results.
    return distance(point, a + along * glm::clamp(dot(point - a, along) / (dot(along, along) + 1e-6f), 0.0f, 1.0f));
}

/// The distances from a row of points to a shape, negative inside it.
std::vector<float> MeasureRow(const Shape& shape, glm::vec2 start, float step, int count, float limit)
{
    std::vector<float> distances(count, limit + shape.radius.x);
    std::vector<float> crossings;
    const size_t size = shape.points.size();
    for (size_t i = 0; i < (shape.isClosed ? size : size - 1); ++i)
    {
        const glm::vec2 a = shape.points[i], b = shape.points[(i + 1) % size];
        // Comparing both ends with < counts a corner exactly on the row once: for a row at 10, an
        // edge from 5 to 10 crosses it and one from 10 to 15 does not. Level edges never pass, so
        // the divisor is never zero.
        if (shape.isClosed && (a.y < start.y) != (b.y < start.y))
            crossings.push_back(glm::mix(a.x, b.x, (start.y - a.y) / (b.y - a.y)));
        const float radius = glm::mix(shape.radius.x, shape.radius.y, float(i) / size), reach = limit + radius;
        if (start.y < std::min(a.y, b.y) - reach || start.y > std::max(a.y, b.y) + reach)
            continue;
        const int first = std::max(0, int((std::min(a.x, b.x) - reach - start.x) / step));
        const int last = std::min(count - 1, int((std::max(a.x, b.x) + reach - start.x) / step) + 1);
        for (int x = first; x <= last; ++x)
            distances[x] = std::min(distances[x], DistanceToSegment(start + glm::vec2(x * step, 0), a, b) -
                                                      (shape.isClosed ? 0 : radius));
    }
    std::ranges::sort(crossings);
    size_t passed = 0;
    for (int x = 0; x < count && shape.isClosed; ++x)
    {
        while (passed < crossings.size() && crossings[passed] < start.x + x * step)
            ++passed;
        // An odd number of crossings to the left means inside: with crossings at 12 and 30, points
        // at 16 and 24 turn negative, one at 32 does not.
        distances[x] = (passed % 2 ? -distances[x] : distances[x]) - shape.radius.x;
    }
    return distances;
}
} // namespace

Field::Field(Area area, float cell, float value)
    : m_Origin(area.low), m_Cell(cell), m_Size(glm::ivec2((area.high - area.low) / cell) + 2),
      m_Values(size_t(m_Size.x) * m_Size.y, value)
{}

glm::vec2 Field::Slope(glm::vec2 point) const
{
    const glm::vec2 x(m_Cell * 0.6f, 0), y(0, x.x);
    return glm::vec2((*this)(point + x) - (*this)(point - x), (*this)(point + y) - (*this)(point - y)) / (2 * x.x);
}

void Field::Fill(const std::function<float(glm::vec2)>& value)
{
    Jobs::ForEach(m_Size.y, [&](size_t y) {
        for (int x = 0; x < m_Size.x; ++x)
            At(x, y) = value(PointOf(x, y));
    });
}

void Field::Blur(float deviation)
{
    ::Blur(m_Values, m_Size, deviation / m_Cell);
}

void Region::Combine(const Shape& shape, bool cut)
{
    Area box{shape.points[0], shape.points[0]};
    for (const glm::vec2 point : shape.points)
        box = {glm::min(box.low, point), glm::max(box.high, point)};
    const float reach = m_Limit + std::max(shape.radius.x, shape.radius.y);
    const glm::ivec2 first = glm::max(glm::ivec2((box.low - reach - m_Origin) / m_Cell), 0);
    const glm::ivec2 last = glm::min(glm::ivec2((box.high + reach - m_Origin) / m_Cell) + 1, m_Size - 1);
    // A shape wholly beside the grid can leave first.x above last.x, and MeasureRow must not get
    // the negative count that would follow.
    for (int y = first.y; y <= last.y && first.x <= last.x; ++y)
    {
        int x = first.x;
        for (const float distance : MeasureRow(shape, PointOf(x, y), m_Cell, last.x - x + 1, m_Limit))
        {
            float& value = At(x++, y);
            // A point 30 inside the region but 10 inside the cut gets max(-30, 10), so it ends up
            // 10 outside.
            value = cut ? std::max(value, -distance) : std::min(value, distance);
        }
    }
}
