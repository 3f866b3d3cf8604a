#pragma once

#include "bake/map/ground/Shape.h"

/// A part of the ground, from its least to its greatest coordinates.
struct Area
{
    glm::vec2 low{};
    glm::vec2 high{};
};

/// A number for every point of an area, kept on a grid and interpolated in between.
class Field
{
public:
    Field(Area area, float cell, float value);

    float operator()(glm::vec2 point) const
    {
        const glm::vec2 at = glm::clamp((point - m_Origin) / m_Cell, glm::vec2(0), glm::vec2(m_Size) - 1.001f);
        const glm::ivec2 cell(at);
        const glm::vec2 blend = at - glm::vec2(cell);
        const float* top = &m_Values[size_t(cell.y) * m_Size.x + cell.x];
        const float* bottom = top + m_Size.x;
        return glm::mix(glm::mix(top[0], top[1], blend.x), glm::mix(bottom[0], bottom[1], blend.x), blend.y);
    }

    glm::vec2 Slope(glm::vec2 point) const;

    /// Sets every value from its point, on several cores.
    void Fill(const std::function<float(glm::vec2)>& value);
    void Blur(float deviation);

    glm::ivec2 Size() const { return m_Size; }
    float& At(int x, int y) { return m_Values[size_t(y) * m_Size.x + x]; }
    glm::vec2 PointOf(int x, int y) const { return m_Origin + glm::vec2(x, y) * m_Cell; }

protected:
    glm::vec2 m_Origin;
    float m_Cell;
    glm::ivec2 m_Size;
    std::vector<float> m_Values;
};

/// The distance to the edge of some shapes, negative inside them, known up to a limit.
class Region : public Field
{
public:
    Region(Area area, float cell, float limit) : Field(area, cell, limit), m_Limit(limit) {}

    void Add(const Shape& shape) { Combine(shape, false); }
    void Cut(const Shape& shape) { Combine(shape, true); }

private:
    void Combine(const Shape& shape, bool cut);

    float m_Limit;
};
