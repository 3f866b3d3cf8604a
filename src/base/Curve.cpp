/*
 * Evaluates keyed curves as cubic Hermite pieces and samples splines through points. The two
 * halves share no state: Evaluate searches the sorted keys and blends two neighbours, while
 * CatmullRomSpline calls CatmullRom for each step of each span.
 */
#include "base/Curve.h"

#include <algorithm>
#include <cmath>

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue)
{
    // Two keys at the same time would divide by zero.
    const float slope = startTime == endTime ? 0 : (endValue - startValue) / (endTime - startTime);
    return {{{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}}};
}

float Curve::Evaluate(float time) const
{
    if (keys.empty())
        return 0;
    // Finds the first key later than `time`, so `span` below is above zero even where keys share a
    // time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return keys.front().value;
    const Key& from = *(next - 1);
    if (next == keys.end() || std::isinf(from.outTangent) || std::isinf(next->inTangent))
        return from.value;

    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    return from.value + (next->value - from.value) * t * t * (3 - 2 * t) +
           span * t * rest * (from.outTangent * rest - next->inTangent * t);
}

Vec3 CatmullRom(Vec3 before, Vec3 start, Vec3 end, Vec3 after, float t)
{
    const float t2 = t * t;
    const float t3 = t2 * t;
    return before * (-0.5f * t3 + t2 - 0.5f * t) + start * (1.5f * t3 - 2.5f * t2 + 1) +
           end * (-1.5f * t3 + 2 * t2 + 0.5f * t) + after * (0.5f * t3 - 0.5f * t2);
}

std::vector<Vec3> CatmullRomSpline(std::span<const Vec3> controlPoints, int pointsBetween)
{
    if (controlPoints.empty())
        return {};
    const int last = static_cast<int>(controlPoints.size()) - 1;
    // The end spans lack an outer neighbour, so the end point is repeated for it.
    const auto at = [&](int index) { return controlPoints[std::clamp(index, 0, last)]; };
    const int steps = std::max(pointsBetween, 0) + 1;

    // The first point goes in once and each span adds only what follows its start: 3 control
    // points with 1 between give 1 + 2 * 2 = 5.
    std::vector<Vec3> points{at(0)};
    for (int span = 0; span < last; ++span)
        for (int step = 1; step <= steps; ++step)
            points.push_back(
                CatmullRom(at(span - 1), at(span), at(span + 1), at(span + 2), float(step) / float(steps)));
    return points;
}
