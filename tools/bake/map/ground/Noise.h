#pragma once

#include <glm/glm.hpp>

/// Repeatable randomness over the plane.
namespace Noise
{
inline uint32_t Hash(glm::ivec2 cell, uint32_t salt = 0)
{
    uint32_t hash = cell.x * 0x8da6b343u + cell.y * 0xd8163841u + salt * 0xcb1ab31fu;
    hash = (hash ^ hash >> 15) * 0x2c1b3c6du;
    hash = (hash ^ hash >> 12) * 0x297a2d39u;
    return hash ^ hash >> 15;
}

/// From 0 to below 1.
inline float Chance(glm::ivec2 cell, uint32_t salt = 0)
{
    return (Hash(cell, salt) >> 8) / float(1 << 24);
}

inline glm::ivec2 CellOf(glm::vec2 point)
{
    const glm::ivec2 truncated(point);
    return {truncated.x - (point.x < truncated.x), truncated.y - (point.y < truncated.y)};
}

/// Smooth, from about -1 to 1, with bumps about `size` apart.
inline float Smooth(glm::vec2 point, float size, uint32_t salt = 0)
{
    // Turned, so that the lattice does not line up with the screen.
    point = glm::vec2(0.8f * point.x + 0.6f * point.y, 0.8f * point.y - 0.6f * point.x) / size;
    const glm::ivec2 cell = CellOf(point);
    const glm::vec2 inside = point - glm::vec2(cell);
    const auto slope = [&](int x, int y) {
        const uint32_t hash = Hash(cell + glm::ivec2(x, y), salt);
        return (int16_t(hash) * (inside.x - x) + int16_t(hash >> 16) * (inside.y - y)) / 16384.0f;
    };
    const glm::vec2 blend = inside * inside * inside * (inside * (inside * 6.0f - 15.0f) + 10.0f);
    return glm::mix(glm::mix(slope(0, 0), slope(1, 0), blend.x), glm::mix(slope(0, 1), slope(1, 1), blend.x), blend.y);
}

/// Smooth noise with finer and fainter copies on top.
inline float Rough(glm::vec2 point, float size, int octaves, uint32_t salt = 0)
{
    float sum = 0;
    for (float weight = 0.8f; octaves-- > 0; weight *= 0.5f, size *= 0.47f)
        sum += weight * Smooth(point, size, salt++);
    return sum;
}

/// Sharp crests with spurs and gullies, from 0 to about 1.
inline float Ridged(glm::vec2 point, float size, int octaves, uint32_t salt = 0)
{
    float sum = 0, above = 1;
    for (float weight = 0.6f; octaves-- > 0; weight *= 0.47f, size *= 0.48f)
    {
        const float crest = 1 - std::min(1.0f, std::abs(Smooth(point, size, salt++)));
        sum += weight * above * crest * crest;
        above = std::min(1.0f, 0.35f + crest * above);
    }
    return sum;
}
} // namespace Noise
