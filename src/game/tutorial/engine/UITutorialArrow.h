#pragma once

#include "base/Any.h"
#include "base/Maths.h"
#include "engine/scene/Component.h"

class Camera;
class SceneObject;

enum class TutorialArrowStyle
{
    None = 0,
    Down = 1,
    Left = 2,
    Right = 3,
    Up = 4
};

/// One arrow of the overlay, which stands beside its target and points at it. Its picture points down when it is not
/// turned. Pooled by the controller, which places it late in every frame.
class UITutorialArrow final : public Component
{
public:
    /// Between the arrow and what it points at, in fractions of the screen.
    static constexpr float DISTANCE = 0.05f;

    Ref<SceneObject> TrackingObject;
    Ref<Camera> TrackingCamera;
    /// Finds the arrow again; compared by identity.
    Any Userdata;
    TutorialArrowStyle Style = TutorialArrowStyle::Down;
    /// Added to the target's place, or the place itself without a target; in fractions of the screen.
    Vec2 ViewportOffset{};

    void Forget();
    /// Beside its target, turned towards it.
    void UpdatePlace();
};
