#pragma once

#include "base/Vectors.h"

#include <cstdint>
#include <span>
#include <vector>

/// A mesh is flat: its place in the draw order is the z of its renderer.
struct Vertex
{
    Vec2 position{0, 0};
    Vec2 uv{0, 0};
    /// The highlight (x) for the atlas shader, the flow for the water shader.
    Vec2 uv2{0, 0};
    Color32 color{255, 255, 255, 255};
};

/// Triangles in the local space of the renderer that owns them.
class Mesh
{
public:
    static inline const Rect kWholeTexture{0, 0, 1, 1};

    [[nodiscard]] std::span<const Vertex> Vertices() const { return m_Vertices; }
    [[nodiscard]] std::span<const std::uint32_t> Indices() const { return m_Indices; }
    [[nodiscard]] bool IsEmpty() const { return m_Indices.empty(); }

    /// Keeps the memory, so that refilling allocates nothing.
    void Clear();
    /// Throws when an index names no vertex.
    void Set(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);
    /// The corners go round the quad, either way.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    void AddQuad(const Rect& area, const Rect& uv = kWholeTexture, Color32 color = {255, 255, 255, 255});
    /// Room for that many more quads, whose corners the caller writes, four for each, as AddQuad() takes them.
    [[nodiscard]] std::span<Vertex> AddQuads(std::size_t count);
    void SetColor(Color32 color);
    void SetUv2(Vec2 uv2);

    [[nodiscard]] const Rect& Bounds() const { return Measured().bounds; }
    /// The steepest change of u and of v per unit of length, which tells how far a texture is shrunk on screen.
    [[nodiscard]] Vec2 UvPerUnit() const { return Measured().uvPerUnit; }

private:
    struct Measures
    {
        Rect bounds{};
        Vec2 uvPerUnit{0, 0};
        bool valid = false;
    };

    const Measures& Measured() const;

    std::vector<Vertex> m_Vertices;
    std::vector<std::uint32_t> m_Indices;
    mutable Measures m_Measures;
};
