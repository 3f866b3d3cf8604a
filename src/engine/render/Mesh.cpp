/*
 * Builds triangle lists and measures them on demand. Whatever changes positions, uvs or indices
 * marks the measures invalid, and the next `Bounds` or `UvPerUnit` recomputes both in `Measured`.
 * A new method that alters these must do the same, or stale bounds will be returned.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

void Mesh::Clear()
{
    m_Vertices.clear();
    m_Indices.clear();
    m_Measures.valid = false;
}

void Mesh::Set(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices)
{
    // Checked before anything is moved in, so a throw leaves the mesh as it was. `Measured` relies
    // on whole triangles when it reads the index after `i`.
    if (indices.size() % 3 != 0 || std::ranges::any_of(indices, [&](auto index) { return index >= vertices.size(); }))
        throw std::invalid_argument("A mesh's indices must name whole triangles of its vertices");
    m_Vertices = std::move(vertices);
    m_Indices = std::move(indices);
    m_Measures.valid = false;
}

void Mesh::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d)
{
    const auto first = static_cast<std::uint32_t>(m_Vertices.size());
    m_Vertices.insert(m_Vertices.end(), {a, b, c, d});
    // Two triangles share the diagonal from a to c: with 8 vertices present, the indices are 8, 9,
    // 10 and 10, 11, 8.
    m_Indices.insert(m_Indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
    m_Measures.valid = false;
}

std::span<Vertex> Mesh::AddQuads(std::size_t count)
{
    const std::size_t first = m_Vertices.size();
    m_Vertices.resize(first + 4 * count);
    m_Indices.reserve(m_Indices.size() + 6 * count);
    for (auto corner = static_cast<std::uint32_t>(first); corner < m_Vertices.size(); corner += 4)
        for (const std::uint32_t index : {0, 1, 2, 2, 3, 0})
            m_Indices.push_back(corner + index);
    // Marked before the caller writes the corners, and writing through the span marks nothing:
    // fill them all before asking for measures. The span ends with the next change that moves the
    // vertices.
    m_Measures.valid = false;
    return std::span(m_Vertices).subspan(first);
}

void Mesh::AddQuad(const Rect& area, const Rect& uv, Color32 color)
{
    const auto corner = [&](float x, float y) {
        return Vertex{.position = {area.x + area.width * x, area.y + area.height * y},
                      .uv = {uv.x + uv.width * x, uv.y + uv.height * y},
                      .color = color};
    };
    AddQuad(corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1));
}

void Mesh::SetUv2(Vec2 uv2)
{
    // Measures stay valid, as they depend on neither uv2 nor colour.
    for (Vertex& vertex : m_Vertices)
        vertex.uv2 = uv2;
}

void Mesh::SetColor(Color32 color)
{
    for (Vertex& vertex : m_Vertices)
        vertex.color = color;
}

const Mesh::Measures& Mesh::Measured() const
{
    if (m_Measures.valid)
        return m_Measures;
    m_Measures = {.valid = true};
    if (m_Vertices.empty())
        return m_Measures;

    // Starting from a vertex rather than zero keeps the origin out of the bounds of a mesh that
    // lies away from it.
    Vec2 low = m_Vertices.front().position;
    Vec2 high = low;
    for (const Vertex& vertex : m_Vertices)
    {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    m_Measures.bounds = {low.x, low.y, high.x - low.x, high.y - low.y};

    // One edge of every other triangle is enough: pictures are shrunk alike both ways, and come as quads.
    for (std::size_t i = 0; i < m_Indices.size(); i += 6)
    {
        const Vertex& from = m_Vertices[m_Indices[i]];
        const Vertex& to = m_Vertices[m_Indices[i + 1]];
        // Skips edges without length, which would divide by zero. An edge 100 long over which u
        // goes from 0 to 0.5 gives 0.005 for u.
        if (const float length = glm::distance(from.position, to.position); length > 0)
            m_Measures.uvPerUnit = glm::max(m_Measures.uvPerUnit, glm::abs(to.uv - from.uv) / length);
    }
    return m_Measures;
}
