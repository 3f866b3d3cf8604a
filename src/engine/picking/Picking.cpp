/*
 * Finds the box colliders that a ray along z meets. The camera overloads only work out an origin;
 * the overload that takes one tests, filters and sorts.
 */
#include "engine/picking/Picking.h"

#include "engine/picking/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

std::vector<RaycastHit> Picking::RaycastAll(Vec3 origin, const RayFilter& filter)
{
    std::vector<RaycastHit> hits;
    for (const Ref<BoxCollider>& shown : BoxCollider::Shown())
    {
        BoxCollider* collider = shown.Get();
        const std::optional<float> z = collider ? collider->EntryDepth(origin) : std::nullopt;
        if (z && *z - origin.z <= filter.maxDistance &&
            (filter.layers & Layers::Mask(collider->GetSceneObject().Layer())))
            hits.push_back({collider, collider->GetSceneObject(), {origin.x, origin.y, *z}, *z - origin.z});
    }
    // Reversing puts the later shown first, and the stable sort keeps that order at equal depth:
    // A, B and C at z 5, 5 and 3 come out as C, B, A.
    std::ranges::reverse(hits);
    std::ranges::stable_sort(hits, {}, [](const RaycastHit& hit) { return hit.point.z; });
    return hits;
}

std::vector<RaycastHit> Picking::RaycastAll(const Camera& camera, Vec2 screenPoint, const RayFilter& filter)
{
    // The origin lies at the near depth, so `maxDistance` and the hits' distances count from the
    // near plane, not from the camera.
    return RaycastAll(camera.ScreenToWorld(Vec3(screenPoint, camera.Near())), filter);
}

std::optional<RaycastHit> Picking::Raycast(const Camera& camera, Vec2 screenPoint, const RayFilter& filter)
{
    const std::vector<RaycastHit> hits = RaycastAll(camera, screenPoint, filter);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}
