/*
 * Collects the meshes in view and sorts them for drawing by layer, then far to near, then by the
 * given order. `Reset` sets the view, `BeginRenderer` the state that the following `Add` calls
 * use, and `Sorted` returns the result.
 */
#include "engine/render/RenderQueue.h"

#include "engine/render/Mesh.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace
{
/// A number that grows as z falls, so that far comes before near.
std::uint32_t Nearness(float z)
{
    const auto bits = std::bit_cast<std::uint32_t>(z + 0.0f); // Adding zero turns -0 into 0.
    // Positive floats have bits that grow with z, so they are inverted; negative ones already grow
    // as z falls. So 2 gives 3FFFFFFF, 1 gives 407FFFFF and -1 gives BF800000.
    return bits >> 31 ? bits : ~bits & 0x7FFF'FFFF;
}
} // namespace

void RenderQueue::Reset(const Bounds& view)
{
    m_View = view;
    m_Items.clear();
    m_Keys.clear();
}

void RenderQueue::BeginRenderer(const Affine& world, int sortingLayer, std::uint64_t order)
{
    m_World = world;
    m_SortingLayer = sortingLayer;
    m_Order = order;
}

void RenderQueue::Add(const Mesh& mesh, const Material& material, const MeshOptions& options)
{
    const float z = m_World.origin.z + m_World.zScale * options.z;
    // Written as a negation so that a NaN depth is dropped too.
    if (mesh.IsEmpty() || !(z >= m_View.min.z && z <= m_View.max.z))
        return;
    // The layer fills the upper half, so depth decides only within a layer. The item is kept by
    // index, since a growing `m_Items` may move.
    m_Keys.push_back({std::uint64_t(m_SortingLayer) << 32 | Nearness(z), m_Order, std::uint32_t(m_Items.size())});
    const Affine world{m_World.xAxis * options.scale.x, m_World.yAxis * options.scale.y, m_World.zScale,
                       m_World.origin};
    m_Items.push_back({&mesh, &material, world, options});
}

const std::vector<const RenderQueue::Item*>& RenderQueue::Sorted()
{
    std::sort(m_Keys.begin(), m_Keys.end(), [](const Key& a, const Key& b) {
        // `std::sort` is not stable; the last comparison keeps equal items in the order they were
        // added.
        return a.depth != b.depth ? a.depth < b.depth : a.order != b.order ? a.order < b.order : a.item < b.item;
    });
    m_Sorted.clear();
    for (const Key& key : m_Keys)
        m_Sorted.push_back(&m_Items[key.item]);
    // The pointers lead into `m_Items`, so they hold only until the next `Add` or `Reset`.
    return m_Sorted;
}

Rect Transformed(const Affine& transform, const Rect& rect)
{
    const Vec2& xAxis = transform.xAxis;
    const Vec2& yAxis = transform.yAxis;
    const float centerX = rect.x + rect.width / 2;
    const float centerY = rect.y + rect.height / 2;
    // Absolute values give the upright box round a turned rectangle: 4 by 2 at the origin, turned
    // a quarter by axes (0, 1) and (-1, 0), becomes 2 by 4 at (-2, 0).
    const float width = std::abs(xAxis.x * rect.width) + std::abs(yAxis.x * rect.height);
    const float height = std::abs(xAxis.y * rect.width) + std::abs(yAxis.y * rect.height);
    return {transform.origin.x + (xAxis.x * centerX + yAxis.x * centerY - width / 2),
            transform.origin.y + (xAxis.y * centerX + yAxis.y * centerY - height / 2), width, height};
}
