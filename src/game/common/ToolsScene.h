#pragma once

#include "engine/scene/SceneObject.h"

class Camera;

// The part of Tools that makes scene objects. A missing template gives null.
namespace Tools
{
Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<SceneObject> parent, Vec3 localPosition);
/// The copy takes the parent's local scale, and the template's position as its local one.
Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<SceneObject> parent);
void DestroyAllChildren(SceneObject& parent);
/// Harmless for null.
void Destroy(Ref<SceneObject> object);

/// The template of an engine or wagon item, or else the named default one.
[[nodiscard]] Ptr<SceneObject> CreateTransportPrefab(int transportId, std::string_view defaultTransportName);
/// The point that `to` shows where `from` shows `worldPosition`.
[[nodiscard]] Vec3 ConvertFromOneCameraToAnother(const Camera& from, const Camera& to, Vec3 worldPosition);
} // namespace Tools
