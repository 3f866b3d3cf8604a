#pragma once

#include "base/Object.h"
#include "base/Vectors.h"
#include "engine/scene/Layers.h"

#include <limits>
#include <optional>
#include <vector>

class BoxCollider;
class Camera;
class SceneObject;

struct RaycastHit
{
    Ref<BoxCollider> collider;
    Ref<SceneObject> object;
    Vec3 point{};
    float distance = 0;
};

struct RayFilter
{
    LayerMask layers = Layers::kAll;
    float maxDistance = std::numeric_limits<float>::infinity();
};

/// Rays along +z against the box colliders of all scenes. A camera's ray starts on its near plane; neither its
/// viewport, its far plane nor its culling mask limits it.
namespace Picking
{
/// Nearest first; among equals the collider that was shown last, as a child or a later sibling is.
[[nodiscard]] std::vector<RaycastHit> RaycastAll(Vec3 origin, const RayFilter& filter = {});
[[nodiscard]] std::vector<RaycastHit> RaycastAll(const Camera& camera, Vec2 screenPoint, const RayFilter& filter = {});
[[nodiscard]] std::optional<RaycastHit> Raycast(const Camera& camera, Vec2 screenPoint, const RayFilter& filter = {});
} // namespace Picking
