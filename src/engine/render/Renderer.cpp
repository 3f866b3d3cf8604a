/*
 * Feeds renderers into a camera's queue and keeps the registry of shown renderers in step with
 * them. Being shown adds a renderer to `ShownRenderers`, and being hidden or destroyed takes it
 * out. While it is listed, bounds in world space come from the subclass's `LocalBounds`, and
 * `Submit` hands over a mesh with its material.
 */
#include "engine/render/Renderer.h"

#include "base/Log.h"
#include "base/Statics.h"
#include "engine/render/Material.h"
#include "engine/render/ShownRenderers.h"
#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"

REGISTER_CLASS(Renderer);
REGISTER_CLASS(MeshRenderer);
REGISTER_CLASS(SpriteRenderer);

void Renderer::Describe(Fields<Renderer>& fields)
{
    fields.Optional("sortingLayer", &Renderer::m_SortingLayer);
    fields.Optional("sortingOrder", &Renderer::m_SortingOrder);
}

Renderer::Renderer() : m_Serial(Static<ShownRenderers>().NextSerial()) {}

Renderer::~Renderer()
{
    // An index below zero means that it is not listed, so one that was hidden before its
    // destruction is not removed twice.
    if (m_ShownIndex >= 0)
        Static<ShownRenderers>().Remove(*this);
}

Bounds Renderer::WorldBounds() const
{
    const Affine& world = GetSceneObject().WorldTransform();
    const Rect area = Transformed(world, LocalBounds());
    // The box is flat: both corners take the object's own z.
    return {{area.Min(), world.origin.z}, {area.Max(), world.origin.z}};
}

void Renderer::WhenShown()
{
    Static<ShownRenderers>().Add(*this);
}

void Renderer::WhenHidden()
{
    Static<ShownRenderers>().Remove(*this);
    // Out of the registry, it must be marked unseen here, which also tells the listeners that it
    // left the view.
    SetVisible(false);
}

void Renderer::SetVisible(bool visible)
{
    // The flag changes before the listeners hear of it, and they hear only of a real change.
    if (std::exchange(m_Visible, visible) == visible)
        return;
    for (const Ref<IViewListener>& listener : GetSceneObject().GetComponents<IViewListener>())
        if (listener)
            Guarded(*listener.GetObject(), [&] { visible ? listener->WhenEnteredView() : listener->WhenLeftView(); });
}

void MeshRenderer::Describe(Fields<MeshRenderer>& fields)
{
    fields.Optional("material", &MeshRenderer::m_Material);
    fields.Optional("quad", &MeshRenderer::m_Quad);
}

void MeshRenderer::WhenCreated()
{
    // A mesh that was already filled keeps its shape.
    if (m_Quad != Rect() && m_Mesh.IsEmpty())
        m_Mesh.AddQuad(m_Quad);
}

void MeshRenderer::Submit(RenderQueue& queue)
{
    if (m_Material)
        queue.Add(m_Mesh, *m_Material);
}

void SpriteRenderer::Describe(Fields<SpriteRenderer>& fields)
{
    fields.Optional("texture", &SpriteRenderer::m_Texture);
    fields.Optional("color", &SpriteRenderer::m_Color);
    fields.Optional("size", &SpriteRenderer::m_Size);
    fields.Optional("pivot", &SpriteRenderer::m_Pivot);
}

Rect SpriteRenderer::LocalBounds() const
{
    const Vec2 size = m_Size == Vec2(0) && m_Texture ? m_Texture->Size() : m_Size;
    // A 100 x 40 picture with its pivot at 0.5, 0.5 gives {-50, -20, 100, 40}.
    return {-m_Pivot.x * size.x, -m_Pivot.y * size.y, size.x, size.y};
}

void SpriteRenderer::Submit(RenderQueue& queue)
{
    // Made at the first draw and then kept.
    if (!m_Material)
        m_Material = Make<Material>(Shader::Transparent);
    m_Material->SetMainTexture(m_Texture);
    // Built anew each time, so a changed size, pivot or texture shows at the next draw.
    m_Mesh.Clear();
    m_Mesh.AddQuad(LocalBounds());
    queue.Add(m_Mesh, *m_Material, {.tint = m_Color});
}
