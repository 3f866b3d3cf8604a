/*
 * Keeps a shared list of the colliders that are shown and tests a ray along z against each box.
 * WhenShown appends to the list and remembers the index; WhenHidden uses that index to blank the
 * slot without a search. Blank slots stay until a later WhenShown packs the list, so readers of
 * Shown have to skip nulls.
 */
#include "engine/picking/BoxCollider.h"

#include "base/Statics.h"
#include "engine/render/RenderQueue.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"

#include <cmath>

namespace
{
struct ShownColliders
{
    std::vector<Ref<BoxCollider>> list;
    std::size_t gaps = 0;
};
} // namespace

REGISTER_CLASS(BoxCollider);

void BoxCollider::Describe(Fields<BoxCollider>& fields)
{
    fields.Optional("center", &BoxCollider::m_Center);
    fields.Optional("size", &BoxCollider::m_Size);
}

const std::vector<Ref<BoxCollider>>& BoxCollider::Shown()
{
    return Static<ShownColliders>().list;
}

void BoxCollider::WhenShown()
{
    auto& [list, gaps] = Static<ShownColliders>();
    // Packs when more than half of the slots are counted as blank, as with 6 of 10. Erasing keeps
    // the order but shifts the entries, so each index must be written anew.
    if (gaps > list.size() / 2)
    {
        gaps = 0;
        std::erase(list, nullptr);
        for (std::size_t i = 0; i < list.size(); ++i)
            list[i]->m_ShownIndex = i;
    }
    m_ShownIndex = list.size();
    list.emplace_back(this);
}

void BoxCollider::WhenHidden()
{
    auto& [list, gaps] = Static<ShownColliders>();
    // Blanking instead of erasing keeps the other indices valid. The comparison makes sure that
    // the slot is this collider's own.
    if (m_ShownIndex < list.size() && list[m_ShownIndex] == this)
        list[m_ShownIndex] = nullptr;
    ++gaps;
}

Bounds BoxCollider::WorldBounds() const
{
    const Affine& world = GetSceneObject().WorldTransform();
    const Rect area = Transformed(world, Bounds::Around(m_Center, m_Size).ToRect());
    return Bounds::Around({area.Center(), world.Point(m_Center).z}, {area.Size(), std::abs(m_Size.z * world.zScale)});
}

std::optional<float> BoxCollider::EntryDepth(Vec3 origin) const
{
    const Affine& world = GetSceneObject().WorldTransform();
    // Comparing without dividing keeps this cheap, and lets a box that is scaled to nothing miss.
    const float area = world.xAxis.x * world.yAxis.y - world.yAxis.x * world.xAxis.y;
    const float x = origin.x - world.origin.x;
    const float y = origin.y - world.origin.y;
    // Both sides are multiplied by the determinant of the object's axes. At a scale of 2 by 2 it
    // is 4, so a box 1 wide allows 2; a point 1 to the right of the origin gives 1 * 2 = 2 and
    // just hits the edge. A box without width or height misses even at its centre.
    const auto within = [&](float scaled, float center, float size) {
        return std::abs(scaled - center * area) <= std::abs(size * area) / 2 && size != 0;
    };
    if (area == 0 || !within(x * world.yAxis.y - y * world.yAxis.x, m_Center.x, m_Size.x) ||
        !within(y * world.xAxis.x - x * world.xAxis.y, m_Center.y, m_Size.y))
        return std::nullopt;

    // The absolute value picks the face with the lower z even when the scale or the size is
    // negative.
    const float front = world.origin.z + world.zScale * m_Center.z - std::abs(world.zScale * m_Size.z) / 2;
    return front >= origin.z ? std::optional(front) : std::nullopt;
}
