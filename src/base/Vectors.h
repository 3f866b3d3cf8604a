#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <cstdint>

// Unlike the types below, a GLM vector starts uninitialised unless it is given a value or `{}`.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;

/// A colour with straight alpha and channels from 0 to 1.
struct Color
{
    float r = 1, g = 1, b = 1, a = 1;

    [[nodiscard]] static constexpr Color FromBytes(int red, int green, int blue, int alpha = 255)
    {
        return {float(red) / 255, float(green) / 255, float(blue) / 255, float(alpha) / 255};
    }
    [[nodiscard]] constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    bool operator==(const Color&) const = default;
};

namespace Colors
{
inline constexpr Color kWhite{1, 1, 1}, kBlack{0, 0, 0}, kGrey{0.5f, 0.5f, 0.5f}, kClear{0, 0, 0, 0};
inline constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1}, kYellow{1, 0.92f, 0.016f};
} // namespace Colors

/// A colour as vertices and pixels hold it.
struct Color32
{
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha = 255)
        : r(red), g(green), b(blue), a(alpha)
    {}
    constexpr Color32(const Color& color) : r(Byte(color.r)), g(Byte(color.g)), b(Byte(color.b)), a(Byte(color.a)) {}

    [[nodiscard]] constexpr Color ToColor() const { return Color::FromBytes(r, g, b, a); }
    bool operator==(const Color32&) const = default;

private:
    static constexpr std::uint8_t Byte(float channel)
    {
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): only a positive channel is rounded here
        return channel >= 1 ? 255 : channel > 0 ? static_cast<std::uint8_t>(channel * 255 + 0.5f) : 0;
    }
};

/// A rectangle by its lowest corner and its size.
struct Rect
{
    float x = 0, y = 0, width = 0, height = 0;

    [[nodiscard]] static Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    [[nodiscard]] float XMax() const { return x + width; }
    [[nodiscard]] float YMax() const { return y + height; }
    [[nodiscard]] Vec2 Min() const { return {x, y}; }
    [[nodiscard]] Vec2 Max() const { return {XMax(), YMax()}; }
    [[nodiscard]] Vec2 Size() const { return {width, height}; }
    [[nodiscard]] Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    [[nodiscard]] float Area() const { return width * height; }
    [[nodiscard]] bool Contains(Vec2 p) const { return p.x >= x && p.x < XMax() && p.y >= y && p.y < YMax(); }
    [[nodiscard]] bool Overlaps(const Rect& o) const
    {
        return o.XMax() > x && o.x < XMax() && o.YMax() > y && o.y < YMax();
    }
    bool operator==(const Rect&) const = default;
};

/// What two rectangles have in common; empty, at the nearest corner, where they do not meet.
[[nodiscard]] inline Rect Intersection(const Rect& a, const Rect& b)
{
    const float x = std::max(a.x, b.x);
    const float y = std::max(a.y, b.y);
    return {x, y, std::max(0.0f, std::min(a.XMax(), b.XMax()) - x), std::max(0.0f, std::min(a.YMax(), b.YMax()) - y)};
}

/// The rectangle with `by` more on every side; a negative `by` takes as much off.
[[nodiscard]] inline Rect Grown(const Rect& rect, float by)
{
    return {rect.x - by, rect.y - by, rect.width + 2 * by, rect.height + 2 * by};
}

/// An axis-aligned box.
struct Bounds
{
    Vec3 min{}, max{};

    [[nodiscard]] static Bounds Around(Vec3 center, Vec3 size = {})
    {
        return {center - size / 2.0f, center + size / 2.0f};
    }

    [[nodiscard]] Vec3 Center() const { return (min + max) / 2.0f; }
    [[nodiscard]] Vec3 Size() const { return max - min; }
    [[nodiscard]] Vec3 Extents() const { return Size() / 2.0f; }
    [[nodiscard]] Rect ToRect() const { return Rect::FromCorners(min, max); }
    void Encapsulate(Vec3 point) { *this = {glm::min(min, point), glm::max(max, point)}; }
    void Encapsulate(const Bounds& other) { *this = {glm::min(min, other.min), glm::max(max, other.max)}; }
    bool operator==(const Bounds&) const = default;
};

/// A placement in the world: a linear map of the plane (rotation, scale, mirroring), a scale along z and an origin.
struct Affine
{
    Vec2 xAxis{1, 0}, yAxis{0, 1};
    float zScale = 1;
    Vec3 origin{};

    [[nodiscard]] Vec3 Vector(Vec3 v) const
    {
        return {xAxis.x * v.x + yAxis.x * v.y, xAxis.y * v.x + yAxis.y * v.y, zScale * v.z};
    }
    [[nodiscard]] Vec3 Point(Vec3 p) const { return origin + Vector(p); }
    /// A flattened axis maps to 0 rather than to infinity.
    [[nodiscard]] Vec3 InverseVector(Vec3 v) const
    {
        const auto over = [](float a, float b) { return b == 0 ? 0 : a / b; };
        if (xAxis.y == 0 && yAxis.x == 0)
            return {over(v.x, xAxis.x), over(v.y, yAxis.y), over(v.z, zScale)};
        const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
        return {over(v.x * yAxis.y - v.y * yAxis.x, determinant), over(v.y * xAxis.x - v.x * xAxis.y, determinant),
                over(v.z, zScale)};
    }
    [[nodiscard]] Vec3 InversePoint(Vec3 p) const { return InverseVector(p - origin); }
    /// First `inner`, then this.
    Affine operator*(const Affine& inner) const
    {
        return {Vector({inner.xAxis, 0}), Vector({inner.yAxis, 0}), zScale * inner.zScale, Point(inner.origin)};
    }
    bool operator==(const Affine&) const = default;
};
