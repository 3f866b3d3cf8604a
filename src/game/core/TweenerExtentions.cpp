/*
 * Builds tweens that read a scene object's transform through a getter and write it through the
 * setter of the same space. Positions and scale go straight to Tweens::Property, while both
 * rotations pass through Turn, which chooses the start angle first.
 */
#include "game/core/TweenerExtentions.h"

namespace
{
Tween Turn(Ref<SceneObject> object, float (SceneObject::*get)() const, void (SceneObject::*set)(float), float degrees,
           float duration)
{
    // Of the angles that mean the present turn, start from the one nearest to the end.
    const auto start = [=] { return degrees - DeltaAngle((*object.*get)(), degrees); };
    // At 350 degrees with an end of 10, DeltaAngle gives 20 and the start is -10, so the tween
    // crosses 0 instead of sweeping back through 180.
    return Tweens::To(object, start, [=](float angle) { (*object.*set)(angle); }, degrees, duration);
}
} // namespace

Tween TweenerExtentions::SavedDOMove(Subject target, Vec3 position, float duration)
{
    return Tweens::Property(target.object, &SceneObject::Position, &SceneObject::SetPosition, position, duration);
}

Tween TweenerExtentions::SavedDOLocalMove(Subject target, Vec3 position, float duration)
{
    return Tweens::Property(target.object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, position,
                            duration);
}

Tween TweenerExtentions::SavedDOScale(Subject target, Vec3 scale, float duration)
{
    return Tweens::Property(target.object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, scale, duration);
}

Tween TweenerExtentions::SavedDORotation(Subject target, float degrees, float duration)
{
    return Turn(target.object, &SceneObject::Rotation, &SceneObject::SetRotation, degrees, duration);
}

Tween TweenerExtentions::SavedDOLocalRotation(Subject target, float degrees, float duration)
{
    return Turn(target.object, &SceneObject::LocalRotation, &SceneObject::SetLocalRotation, degrees, duration);
}
