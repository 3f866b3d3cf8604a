#pragma once

#include "base/Object.h"
#include "base/Vectors.h"

#include <optional>

class Camera;
class SceneObject;

/// How the overlay's parts find their places: a target as a camera shows it, in shares of the screen from its bottom
/// left, and such a point in the overlay's own units, from the middle of the screen.
namespace TutorialOverlay
{
/// None when either is missing or gone.
[[nodiscard]] std::optional<Vec2> ViewportPosition(const Ref<SceneObject>& target, const Ref<Camera>& camera);
/// What the camera shows of the target's widgets, in the same shares; a point for a target that has none.
[[nodiscard]] std::optional<Rect> ViewportRect(const Ref<SceneObject>& target, const Ref<Camera>& camera);
[[nodiscard]] Vec2 InterfacePosition(Vec2 viewportPosition);
/// The other way round.
[[nodiscard]] Vec2 ViewportOf(Vec2 interfacePosition);
} // namespace TutorialOverlay
