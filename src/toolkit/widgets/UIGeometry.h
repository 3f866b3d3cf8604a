#pragma once

#include "base/Object.h"
#include "engine/render/Mesh.h"

#include <array>
#include <span>
#include <vector>

class Material;

/// Quads that are drawn in one go: one material, one place in the draw order.
struct UIDrawCall
{
    Ptr<Material> material;
    float z = 0;
    Mesh mesh;
};

/// The quads of one widget in its own space, kept until the widget changes. A quad takes the material, colour and
/// highlight that were set last.
class UIGeometry
{
public:
    /// The highlight that neither brightens nor darkens.
    static constexpr float kRestingHighlight = 0.5f;

    void Clear();
    void SetMaterial(const Ptr<Material>& material);
    void SetColor(Color32 color) { m_Color = color; }
    void SetHighlight(float highlight) { m_Highlight = highlight; }

    /// Adds the corners right top, right bottom, left bottom, left top. A quad without an area is left out.
    void AddQuad(const Rect& area, const Rect& uv);
    /// Adds a part of that quad, by four points round it in the unit square.
    void AddQuadPart(const Rect& area, const Rect& uv, const std::array<Vec2, 4>& corners);

    [[nodiscard]] std::span<const Vertex> Vertices() const { return m_Vertices; }

    /// Appends the quads, placed, to the last draw call, and starts another wherever material or z differ.
    void WriteToBuffers(std::vector<UIDrawCall>& drawCalls, const Affine& placement = {}) const;

private:
    struct Run
    {
        Ptr<Material> material;
        size_t firstVertex;
    };

    std::vector<Vertex> m_Vertices;
    std::vector<Run> m_Runs;
    Color32 m_Color;
    float m_Highlight = kRestingHighlight;
};

/// The smallest rectangle round all of them.
[[nodiscard]] Rect BoundsOf(std::span<const UIDrawCall> drawCalls);
