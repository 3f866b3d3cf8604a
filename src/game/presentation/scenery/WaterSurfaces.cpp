/*
 * Generates the meshes for two kinds of water. A river becomes one quad for each pair of
 * neighbouring points, and its material offset moves every frame; a tile is a single trapezoid,
 * built again on request. Both write the flow direction into their vertices.
 */
#include "game/presentation/scenery/WaterSurfaces.h"

#include "base/Maths.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Fields.h"

REGISTER_CLASS(WaterRiver);
REGISTER_CLASS(WaterTile);

namespace
{
constexpr float kTexel = 1.0f / 512;
constexpr float kFlowPerSecond = 0.025f;
constexpr float kSegmentLength = 50;

// Adds the renderer when the object has none, so later code can count on it once a mesh was built.
Mesh& ClearedMeshOf(Component& surface)
{
    Mesh& mesh = surface.GetSceneObject().GetOrAddComponent<MeshRenderer>()->GetMesh();
    mesh.Clear();
    return mesh;
}

// A point at (100, 50) with size 10 and angle 0 has its banks at (110, 50) and (90, 50). Adjoining
// quads compute the same banks for their shared point and so meet without a gap.
Vec2 Bank(const RiverPoint& point, float side)
{
    const float angle = point.m_angle * kDegreesToRadians;
    return Vec2(point.m_position) + Vec2(std::cos(angle), std::sin(angle)) * point.m_size * side;
}
} // namespace

void RiverPoint::Describe(Fields<RiverPoint>& fields)
{
    fields.Required("m_position", &RiverPoint::m_position);
    fields.Optional("m_size", &RiverPoint::m_size);
    fields.Optional("m_angle", &RiverPoint::m_angle);
    fields.Optional("m_speed", &RiverPoint::m_speed);
}

void WaterRiver::Describe(Fields<WaterRiver>& fields)
{
    fields.Optional("m_points", &WaterRiver::m_points);
}

void WaterRiver::Rebuild()
{
    constexpr Color32 kUpstream{255, 255, 255, 127}, kDownstream{255, 255, 255, 255};
    Mesh& mesh = ClearedMeshOf(*this);
    // Starting at 1 leaves the mesh empty for no points or a single one.
    for (std::size_t index = 1; index < m_points.size(); ++index)
    {
        const RiverPoint &from = m_points[index - 1], &to = m_points[index];
        // The speed of the upstream point holds for the whole quad.
        const Vec2 flow = Normalized(to.m_position - from.m_position) * from.m_speed;
        mesh.AddQuad({Bank(from, 1), {from.m_size * 2 * kTexel, 0}, flow, kUpstream},
                     {Bank(to, 1), {to.m_size * 2 * kTexel, kTexel}, flow, kDownstream},
                     {Bank(to, -1), {0, kTexel}, flow, kDownstream}, {Bank(from, -1), {0, 0}, flow, kUpstream});
    }
}

RiverSegment& WaterRiver::AddSegment()
{
    RiverSegment segment;
    if (!m_segments.empty())
    {
        const RiverSegment& last = m_segments.back();
        segment.m_firstPoint = last.m_secondPoint;
        // Only the place is carried on: after (50, 0) to (50, 50) comes (50, 50) to (50, 100). The
        // other values are defaults.
        segment.m_secondPoint =
            last.m_secondPoint + Normalized(last.m_secondPoint - last.m_firstPoint) * kSegmentLength;
    }
    Rebuild();
    // The reference holds only until the list next grows or loses this segment.
    return m_segments.emplace_back(segment);
}

void WaterRiver::RemoveLastSegment()
{
    if (!m_segments.empty())
        m_segments.pop_back();
    Rebuild();
}

void WaterRiver::EachFrame()
{
    // Wrapping at 100, after 4000 seconds of game time, keeps the offset small enough for float
    // precision.
    if (const auto& material = GetComponent<MeshRenderer>()->GetMaterial())
        material->SetFloat("_Offset", Repeat(Time::GameTime() * kFlowPerSecond, 100));
}

void WaterTile::Describe(Fields<WaterTile>& fields)
{
    fields.Optional("m_Dimmension", &WaterTile::m_Dimmension);
    fields.Optional("m_Direction", &WaterTile::m_Direction);
    fields.Optional("m_ScaleX", &WaterTile::m_ScaleX);
}

void WaterTile::Build()
{
    // A width of 128 with scales (1, 0.5) spans -64 to 64 at the top and -32 to 32 at the bottom.
    const float top = m_Dimmension.x / 2 * m_ScaleX.x, bottom = m_Dimmension.x / 2 * m_ScaleX.y;
    const auto corner = [&](Vec2 position, Vec2 uv) { return Vertex{position, uv, m_Direction, {0, 0, 0, 0}}; };
    ClearedMeshOf(*this).AddQuad(corner({-top, 0}, {0, 1}), corner({-bottom, -m_Dimmension.y}, {0, 0}),
                                 corner({bottom, -m_Dimmension.y}, {1, 0}), corner({top, 0}, {1, 1}));
}

void WaterTile::EachFrame()
{
    // Clears the request as it reads it, so one request gives one build.
    if (std::exchange(m_rebuild, false))
        Build();
}
