#pragma once

#include "engine/scene/Component.h"
#include "toolkit/tweens/Tween.h"

/// Tweens of an object's place, size and turn that may outlive the object: they then write nothing, and still complete
/// on time. The scene object is their target, so `Tweens::Kill(object)` stops them.
namespace TweenerExtentions
{
/// A scene object, or a component that stands for its object, by handle, pointer or reference. It may be gone.
struct Subject
{
    Subject(SceneObject& sceneObject) : object(sceneObject) {}
    Subject(const Component& component) : object(component.GetSceneObject()) {}
    template <class T>
    Subject(T* pointer) : object(pointer ? Subject(*pointer).object : nullptr)
    {}
    template <class T>
    Subject(const Ref<T>& handle) : Subject(handle.Get())
    {}

    Ref<SceneObject> object;
};

Tween SavedDOMove(Subject target, Vec3 position, float duration);
Tween SavedDOLocalMove(Subject target, Vec3 position, float duration);
Tween SavedDOScale(Subject target, Vec3 scale, float duration);
/// Both turn the shorter way round.
Tween SavedDORotation(Subject target, float degrees, float duration);
Tween SavedDOLocalRotation(Subject target, float degrees, float duration);
} // namespace TweenerExtentions
