#pragma once

#include "base/Maths.h"
#include "engine/scene/Component.h"

class Camera;
class Material;
class MeshRenderer;
class SceneObject;

/// Darkens the whole screen but for a round hole over a target, through the shader "Custom/ViewportFocus". It lies
/// under the interface's tutorial camera, beside a MeshRenderer; the hole follows its target late in every frame.
class TutorialFocus final : public Component
{
public:
    static constexpr float FADE_FACTOR = 0.35f;
    static constexpr float EXTENT_WIDTH = 0.01f;
    static constexpr float DEFAULT_FOCUS_SIZE = 2;

    /// `size` is the hole's radius and `viewportOffset` a shift, both in fractions of the screen.
    void Show(Ref<SceneObject> trackingObject, Ref<Camera> trackingCamera, float size, Vec2 viewportOffset = {});
    void Hide();
    [[nodiscard]] bool IsShown() const { return IsEnabled(); }
    /// What the shader is given.
    [[nodiscard]] const Ptr<Material>& GetMaterial() const { return m_Material; }

private:
    void WhenCreated() override;
    void EachFrame() override;
    void AfterLateFrame() override;
    void BuildMesh();

    Ref<SceneObject> m_TrackingObject;
    Ref<Camera> m_TrackingCamera;
    float m_Size = 0;
    Vec2 m_ViewportOffset{};
    Ref<MeshRenderer> m_Renderer;
    Ptr<Material> m_Material;
    /// The screen's pixels when the mesh was built.
    Vec2 m_MeshScreenSize{};
};
