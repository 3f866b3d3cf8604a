#pragma once

#include "base/Vectors.h"

#include <span>
#include <vector>

/// A function of time through keys, joined by cubic pieces. It keeps its end values outside the keys.
struct Curve
{
    struct Key
    {
        float time = 0;
        float value = 0;
        /// Slopes in value per time. An infinite one makes a step.
        float inTangent = 0;
        float outTangent = 0;
    };

    [[nodiscard]] static Curve Linear(float startTime, float startValue, float endTime, float endValue);

    /// 0 when there are no keys.
    [[nodiscard]] float Evaluate(float time) const;
    [[nodiscard]] float Duration() const { return keys.empty() ? 0 : keys.back().time; }

    /// In order of time.
    std::vector<Key> keys;
};

/// The point at `t` (0 to 1) of the uniform Catmull-Rom span from `start` to `end`.
[[nodiscard]] Vec3 CatmullRom(Vec3 before, Vec3 start, Vec3 end, Vec3 after, float t);

/// An open Catmull-Rom spline: the control points, and `pointsBetween` more between each two.
[[nodiscard]] std::vector<Vec3> CatmullRomSpline(std::span<const Vec3> controlPoints, int pointsBetween);
