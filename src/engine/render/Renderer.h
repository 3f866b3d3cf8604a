#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/RenderQueue.h"
#include "engine/scene/Component.h"

class Material;
class Texture;

/// Within a camera, a later layer covers an earlier one whatever their z.
enum class SortingLayer
{
    Default,
    CityBorder,
    PostFx,
};

/// For a component that wants to know when a renderer on its object comes into, or leaves, the view of all cameras.
/// It is told even while it is disabled, and before that frame is drawn.
class IViewListener
{
public:
    virtual void WhenEnteredView() = 0;
    virtual void WhenLeftView() = 0;

protected:
    ~IViewListener() = default;
};

/// Base of whatever cameras draw. It draws while it is enabled and its object is active; a class that overrides
/// `WhenShown` or `WhenHidden` must call them here as well.
class Renderer : public Component
{
public:
    static void Describe(Fields<Renderer>& fields);

    Renderer();
    ~Renderer() override;

    [[nodiscard]] SortingLayer GetSortingLayer() const { return m_SortingLayer; }
    void SetSortingLayer(SortingLayer layer) { m_SortingLayer = layer; }
    /// Whether a camera saw it in the last frame.
    [[nodiscard]] bool IsVisible() const { return m_Visible; }

    /// Round all that it draws.
    [[nodiscard]] virtual Rect LocalBounds() const = 0;
    [[nodiscard]] Bounds WorldBounds() const;

protected:
    void WhenShown() override;
    void WhenHidden() override;

    /// Adds the meshes to draw. Called only when a frame is really drawn, once for each camera that sees the bounds.
    virtual void Submit(RenderQueue& queue) = 0;
    /// Called as the bounds come near a camera's view (`Camera::ForeseenBounds`), frames before a move or a zoom out
    /// may show them, while frames are drawn: the time to have its pictures decoded (`Texture::PrepareAhead`), for a
    /// view of so many pixels a unit at the farthest that it may soon zoom out to (`Camera::ForeseenPixelsPerUnit`).
    /// Called again as that grows farther.
    virtual void WhenNearView(float /*pixelsPerUnit*/) {}

private:
    friend class ShownRenderers;

    void SetVisible(bool visible);

    SortingLayer m_SortingLayer = SortingLayer::Default;
    /// Decides between renderers of equal z: the higher covers the lower, and then the younger the older.
    int m_SortingOrder = 0;
    std::uint32_t m_Serial;
    int m_ShownIndex = -1;
    bool m_Visible = false;
};

/// Draws a mesh of its own with one material; nothing while it has no material.
class MeshRenderer : public Renderer
{
public:
    static void Describe(Fields<MeshRenderer>& fields);

    [[nodiscard]] Mesh& GetMesh() { return m_Mesh; }
    [[nodiscard]] const Mesh& GetMesh() const { return m_Mesh; }
    /// It may be shared with other renderers: to change it for this one alone, set a `Copy()`.
    [[nodiscard]] const Ptr<Material>& GetMaterial() const { return m_Material; }
    void SetMaterial(Ptr<Material> material) { m_Material = std::move(material); }

    [[nodiscard]] Rect LocalBounds() const override { return m_Mesh.Bounds(); }

protected:
    void WhenCreated() override;
    void Submit(RenderQueue& queue) override;

private:
    Mesh m_Mesh;
    Ptr<Material> m_Material;
    /// Lets a template ask for a plain quad.
    Rect m_Quad;
};

/// Draws one whole texture.
class SpriteRenderer final : public Renderer
{
public:
    static void Describe(Fields<SpriteRenderer>& fields);

    [[nodiscard]] const Ptr<Texture>& GetTexture() const { return m_Texture; }
    void SetTexture(Ptr<Texture> texture) { m_Texture = std::move(texture); }
    [[nodiscard]] const Color& GetColor() const { return m_Color; }
    void SetColor(const Color& color) { m_Color = color; }
    /// Zero is the texture's size, a pixel to a unit.
    void SetSize(Vec2 size) { m_Size = size; }

    [[nodiscard]] Rect LocalBounds() const override;

private:
    void Submit(RenderQueue& queue) override;

    Ptr<Texture> m_Texture;
    Color m_Color;
    Vec2 m_Size{0, 0};
    /// The point that lies on the object, as a share of the size from the bottom left.
    Vec2 m_Pivot{0.5f, 0.5f};
    Mesh m_Mesh;
    Ptr<Material> m_Material;
};
