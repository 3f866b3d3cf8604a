#pragma once

#include "game/gui/controls/buttons/UIBaseButton.h"

class BoxCollider;
class Camera;
class SceneObject;

/// A click catcher of the overlay: a bare collider over a target, the only thing that takes a touch while a tutorial
/// holds the input locks. It draws nothing, so the target shows through, and passes the hover on to it. Pooled by
/// the controller, which places it late in every frame.
class UITutorialButton final : public UIBaseButton
{
public:
    static void Describe(Fields<UITutorialButton>& fields);

    Ref<SceneObject> TrackingObject;
    Ref<Camera> TrackingCamera;
    /// Half the side of the catcher, as a fraction of the interface's height.
    float Size = 0.05f;

    [[nodiscard]] Ref<BoxCollider> Collider() const { return m_Collider; }
    void Forget();
    /// Over its target, or at the bottom left corner without one; over the whole of a target that is a control.
    void UpdatePlace();

private:
    void WhenCreated() override;
    void OnHover(bool isOver);

    Ref<BoxCollider> m_Collider;
};
