/*
 * Draws a quad over the whole screen and feeds its shader a hole that follows a target. Show
 * stores the target and enables both renderer and component, Hide disables both, and the
 * component's enabled state is what IsShown reports. The mesh is rebuilt when the screen size
 * changes; the hole is set late in the frame.
 */
#include "game/tutorial/engine/TutorialFocus.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Fields.h"
#include "game/gui/controls/ScreenSize.h"
#include "game/tutorial/engine/TutorialOverlay.h"

REGISTER_CLASS(TutorialFocus);

void TutorialFocus::WhenCreated()
{
    m_Renderer = GetSceneObject().GetOrAddComponent<MeshRenderer>();
    m_Material = Make<Material>(Shader::ViewportFocus);
    m_Renderer->SetMaterial(m_Material);
    BuildMesh();
    Hide();
}

// The quad covers the screen, and its texture coordinates are the shader's viewport coordinates.
void TutorialFocus::BuildMesh()
{
    m_MeshScreenSize = Screen::Size();
    const Vec2 half = Vec2(ScreenSize::Width(), ScreenSize::Height()) / 2.0f;
    const auto corner = [&](float x, float y) {
        // Maps 0 to 1 onto minus half to plus half of the interface's size, so the quad is centred
        // on the object.
        return Vertex{.position = Vec2(x * 2 - 1, y * 2 - 1) * half, .uv = {x, y}};
    };
    m_Renderer->GetMesh().Set({corner(0, 0), corner(0, 1), corner(1, 0), corner(1, 1)}, {0, 1, 2, 2, 1, 3});
}

void TutorialFocus::Show(Ref<SceneObject> trackingObject, Ref<Camera> trackingCamera, float size, Vec2 viewportOffset)
{
    m_TrackingObject = trackingObject;
    m_TrackingCamera = trackingCamera;
    m_Size = size;
    m_ViewportOffset = viewportOffset;
    m_Renderer->SetEnabled(true);
    SetEnabled(true);
}

void TutorialFocus::Hide()
{
    m_Renderer->SetEnabled(false);
    SetEnabled(false);
}

void TutorialFocus::EachFrame()
{
    if (Screen::Size() != m_MeshScreenSize)
        BuildMesh();
}

void TutorialFocus::AfterLateFrame()
{
    const std::optional<Vec2> target = TutorialOverlay::ViewportPosition(m_TrackingObject, m_TrackingCamera);
    // Without a target position the hole goes to (0, 0), and the offset is ignored.
    const Vec2 centre = target ? *target + m_ViewportOffset : Vec2(0);
    const float radius = std::max(m_Size, 0.0f);
    m_Material->SetVector("_position", {centre, 0, 0});
    m_Material->SetFloat("_sqrRadius", radius * radius);
    // The rim is given as a difference of squares: a radius of 2 gives 2.01 * 2.01 - 4 = 0.0401.
    m_Material->SetFloat("_sqrRadiusExtent", (radius + EXTENT_WIDTH) * (radius + EXTENT_WIDTH) - radius * radius);
    m_Material->SetFloat("_fadeFactor", FADE_FACTOR);
    m_Material->SetFloat("_aspect", Screen::Aspect());
}
