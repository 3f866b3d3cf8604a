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

/// One arrow of the overlay, which stands beside its target and points at it. Pooled by the controller.
class UITutorialArrow final : public Component
{
public:
    Ref<SceneObject> TrackingObject;
    Ref<Camera> TrackingCamera;
    /// Finds the arrow again; compared by identity.
    Any Userdata;
    TutorialArrowStyle Style = TutorialArrowStyle::Down;
    /// Added to the target's place, or the place itself without a target; in fractions of the screen.
    Vec2 ViewportOffset{};
};

/// The overlay's arrows.
class TutorialArrowController final : public Component
{
public:
    void Show(Ref<SceneObject> trackingTarget, Ref<Camera> trackingCamera);
    void Show(Ref<SceneObject> trackingTarget, Ref<Camera> trackingCamera, Any userdata, TutorialArrowStyle arrowStyle,
              Vec2 viewportOffset = {});
    /// All of them.
    void Hide();
    /// The first that carries this user data.
    void Hide(const Any& userdata);

    // TODO(tutorial): the template, the pool and the late update.
};
