#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <numbers>
#include <type_traits>

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegreesToRadians = kPi / 180;
inline constexpr float kRadiansToDegrees = 180 / kPi;
inline constexpr float kMaxFloat = std::numeric_limits<float>::max();
inline constexpr int kMaxInt = std::numeric_limits<int>::max();
inline constexpr int kMinInt = std::numeric_limits<int>::min();

/// Drops the fraction. Unlike a cast it is defined for every value: it stops at the limits, and NaN gives 0.
template <std::integral To, std::floating_point From>
[[nodiscard]] constexpr To Saturate(From value)
{
    using Limits = std::numeric_limits<To>;
    if (value >= static_cast<From>(Limits::max()))
        return Limits::max();
    if (value <= static_cast<From>(Limits::min()))
        return Limits::min();
    return std::isnan(value) ? 0 : static_cast<To>(value);
}

[[nodiscard]] constexpr int ToInt(std::floating_point auto value)
{
    return Saturate<int>(value);
}

[[nodiscard]] constexpr std::int64_t ToLong(std::floating_point auto value)
{
    return Saturate<std::int64_t>(value);
}

/// Takes halves to the even neighbour.
template <std::floating_point T>
[[nodiscard]] T Round(T value)
{
    return std::nearbyint(value);
}

[[nodiscard]] int RoundToInt(std::floating_point auto value)
{
    return ToInt(Round(value));
}

[[nodiscard]] int CeilToInt(std::floating_point auto value)
{
    return ToInt(std::ceil(value));
}

[[nodiscard]] int FloorToInt(std::floating_point auto value)
{
    return ToInt(std::floor(value));
}

/// Unlike std::clamp it allows reversed limits: the minimum is tested first.
template <class T>
[[nodiscard]] constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max)
{
    return value < min ? min : value > max ? max : value;
}

[[nodiscard]] constexpr float Clamp01(float value)
{
    return Clamp(value, 0, 1);
}

/// The sign of 0 is positive.
[[nodiscard]] constexpr float Sign(float value)
{
    return value < 0 ? -1.0f : 1.0f;
}

/// For floats, vectors and colours.
template <class T>
[[nodiscard]] constexpr T LerpUnclamped(const T& from, const T& to, float share)
{
    return from + (to - from) * share;
}

template <class T>
    requires std::is_class_v<T>
[[nodiscard]] constexpr T Lerp(const T& from, const T& to, float share)
{
    return LerpUnclamped(from, to, Clamp01(share));
}

[[nodiscard]] constexpr float Lerp(float from, float to, float share)
{
    return LerpUnclamped(from, to, Clamp01(share));
}

/// How far `value` lies from `from` to `to`, between 0 and 1; 0 when the two are equal.
[[nodiscard]] constexpr float InverseLerp(float from, float to, float value)
{
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

[[nodiscard]] constexpr float SmoothStep(float from, float to, float share)
{
    const float t = Clamp01(share);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

/// Never overshoots.
[[nodiscard]] inline float MoveTowards(float current, float target, float maxStep)
{
    return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

template <class Vector>
    requires std::is_class_v<Vector>
[[nodiscard]] Vector MoveTowards(const Vector& current, const Vector& target, float maxStep)
{
    const float gap = distance(current, target);
    return gap <= maxStep || gap == 0 ? target : current + (target - current) / gap * maxStep;
}

/// The vector at length 1, or zero when it is too short to have a direction.
template <class Vector>
[[nodiscard]] Vector Normalized(const Vector& vector)
{
    const float size = length(vector);
    return size > 1e-5f ? vector / size : Vector(0);
}

/// Wraps into 0 to `length`, negative values too.
[[nodiscard]] inline float Repeat(float value, float length)
{
    return length == 0 ? 0 : Clamp(value - std::floor(value / length) * length, 0, length);
}

/// Runs from 0 to `length` and back.
[[nodiscard]] inline float PingPong(float value, float length)
{
    return length - std::abs(Repeat(value, length * 2) - length);
}

/// The shortest turn between two headings, in degrees.
[[nodiscard]] inline float DeltaAngle(float from, float to)
{
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

[[nodiscard]] inline float LerpAngle(float from, float to, float share)
{
    return from + DeltaAngle(from, to) * Clamp01(share);
}

/// Equal but for rounding errors.
[[nodiscard]] inline bool Approximately(float a, float b)
{
    return std::abs(a - b) <= 1e-6f * std::fmax(std::abs(a), std::abs(b));
}
