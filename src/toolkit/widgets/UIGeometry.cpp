/*
 * Collects a widget's quads as a flat list of vertices, split into runs of one material, and later
 * copies them into a panel's draw calls. Colour and highlight are stored in each vertex when it is
 * added, while placement and premultiplying wait until WriteToBuffers, so the same quads can be
 * written again with another placement. Every quad is four vertices, which the writing step counts
 * on.
 */
#include "toolkit/widgets/UIGeometry.h"

#include "engine/render/Material.h"

#include <algorithm>

namespace
{
Vertex Placed(Vertex vertex, const Affine& placement, bool premultiply)
{
    vertex.position = placement.Point({vertex.position, 0});
    if (premultiply)
    {
        const Color color = vertex.color.ToColor();
        // Red 1 at alpha 0.5 becomes red 0.5, still at alpha 0.5.
        vertex.color = (color * color.a).WithAlpha(color.a);
    }
    return vertex;
}
} // namespace

void UIGeometry::Clear()
{
    m_Vertices.clear();
    // The material goes with the runs, so it must be set again before adding quads: vertices ahead
    // of the first run are never written. Colour and highlight stay as they were.
    m_Runs.clear();
}

void UIGeometry::SetMaterial(const Ptr<Material>& material)
{
    if (m_Runs.empty() || m_Runs.back().material != material)
        m_Runs.push_back({material, m_Vertices.size()});
}

void UIGeometry::AddQuad(const Rect& area, const Rect& uv)
{
    if (area.width > 0 && area.height > 0)
        AddQuadPart(area, uv, {{{1, 1}, {1, 0}, {0, 0}, {0, 1}}});
}

void UIGeometry::AddQuadPart(const Rect& area, const Rect& uv, const std::array<Vec2, 4>& corners)
{
    // The same corner picks the position and the UV, so a cut quad shows the matching cut of the
    // picture.
    for (const Vec2 corner : corners)
        m_Vertices.push_back(
            {area.Min() + area.Size() * corner, uv.Min() + uv.Size() * corner, {m_Highlight, 0}, m_Color});
}

void UIGeometry::WriteToBuffers(std::vector<UIDrawCall>& drawCalls, const Affine& placement) const
{
    for (size_t index = 0; index < m_Runs.size(); ++index)
    {
        const auto& [material, first] = m_Runs[index];
        // A run ends where the next begins. Starts at 0 and 12 make the first run 12 vertices, or
        // 3 quads.
        const size_t end = index + 1 < m_Runs.size() ? m_Runs[index + 1].firstVertex : m_Vertices.size();
        if (!material || first == end)
            continue;
        // Only the last draw call is considered, because joining an earlier one would draw these
        // quads before what lies between.
        if (drawCalls.empty() || drawCalls.back().material != material || drawCalls.back().z != placement.origin.z)
            drawCalls.push_back({material, placement.origin.z, {}});

        const bool premultiply = material->GetShader() == Shader::AtlasPremultiplied;
        std::ranges::transform(std::span(m_Vertices).subspan(first, end - first),
                               drawCalls.back().mesh.AddQuads((end - first) / 4).begin(),
                               [&](const Vertex& vertex) { return Placed(vertex, placement, premultiply); });
    }
}

Rect BoundsOf(std::span<const UIDrawCall> drawCalls)
{
    // Starting from the first mesh keeps the origin out of the bounds unless a mesh reaches it.
    Rect all = drawCalls.empty() ? Rect{} : drawCalls.front().mesh.Bounds();
    for (const UIDrawCall& drawCall : drawCalls)
    {
        const Rect& bounds = drawCall.mesh.Bounds();
        all = Rect::FromCorners(glm::min(all.Min(), bounds.Min()), glm::max(all.Max(), bounds.Max()));
    }
    return all;
}
