#pragma once

#include "base/Any.h"
#include "base/Event.h"
#include "engine/scene/Component.h"
#include "game/gui/controls/buttons/UIBaseButton.h"

class Camera;
class SceneObject;

/// A click catcher of the overlay: a bare collider over a target, the only thing that takes a touch while a tutorial
/// holds the input locks. Pooled by the controller.
class UITutorialButton final : public UIBaseButton
{
public:
    Ref<SceneObject> TrackingObject;
    Ref<Camera> TrackingCamera;
    /// Half the side of the catcher, as a fraction of the interface's height.
    float Size = 0.05f;
};

/// The overlay's click catchers and its skip button.
class TutorialButtonController final : public Component
{
public:
    /// With the user data of the catcher that was clicked.
    Event<Any> ButtonClicked;
    Event<> SkipButtonClicked;

    /// `size` is half the side, in fractions of the screen's height: 0.05 is a spot, 10 the whole screen.
    void Show(Ref<SceneObject> trackingTarget, Ref<Camera> trackingCamera, float size, Any userdata = {});
    void Hide();
    void Hide(const Any& userdata);
    [[nodiscard]] int ActiveButtonsCount() const;

    [[nodiscard]] bool SkipButtonVisibile() const { return m_SkipButtonVisible; }
    void SetSkipButtonVisibile(bool visible);

private:
    bool m_SkipButtonVisible = false;
    // TODO(tutorial): the pool, the skip button and its slide.
};
