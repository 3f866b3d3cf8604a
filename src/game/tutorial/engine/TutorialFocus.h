#pragma once

#include "base/Maths.h"
#include "engine/scene/Component.h"

class Camera;
class SceneObject;

/// Darkens the whole screen but for a round hole over a target, through the shader "Custom/ViewportFocus". It lies
/// under the interface's tutorial camera; the hole follows its target late in every frame.
class TutorialFocus final : public Component
{
public:
    static constexpr float FADE_FACTOR = 0.35f;
    static constexpr float EXTENT_WIDTH = 0.01f;
    static constexpr float DEFAULT_FOCUS_SIZE = 2;

    /// `size` is the hole's radius and `viewportOffset` a shift, both in fractions of the screen.
    void Show(Ref<SceneObject> trackingObject, Ref<Camera> trackingCamera, float size, Vec2 viewportOffset = {});
    void Hide();

    // TODO(tutorial): the mesh, the material and the late update.
};
