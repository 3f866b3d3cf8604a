#pragma once

#include "base/Event.h"
#include "base/Vectors.h"
#include "engine/render/Image.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

class RenderTexture;
class Value;
struct FieldSource;

/// A mask that a template gives as a list of layer names.
struct LayerList
{
    LayerMask mask = 0;
};
void ReadField(LayerList& field, const Value& value, const FieldSource& source);

enum class ClearMode
{
    Color,
    /// Draws over what earlier cameras drew. Order is by sorting, so this is the same as `Nothing`.
    Depth,
    Nothing,
};

/// For a component beside a camera that, while it is enabled, reworks the camera's picture.
class IPostProcess
{
public:
    /// Must end by blitting into `destination`, which is none for the screen.
    virtual void WhenRendered(RenderTexture& source, RenderTexture* destination) = 0;

protected:
    ~IPostProcess() = default;
};

/// An orthographic view along +z, centred on its object, whose rotation and scale it ignores. It draws in every
/// frame in which it is enabled and active. The z of a screen or viewport point is its distance from the camera.
class Camera final : public Component
{
public:
    static void Describe(Fields<Camera>& fields);

    /// The cameras that draw, by ascending depth.
    [[nodiscard]] static std::vector<Ref<Camera>> All();
    /// The lowest of them that is marked as `main`: the map's or the city's.
    [[nodiscard]] static Ref<Camera> Main();

    /// Raised before the camera draws, in frames that are really drawn.
    Event<> OnPreRender;

    [[nodiscard]] float Depth() const { return m_Depth; }
    void SetDepth(float depth) { m_Depth = depth; }
    /// Half the height of the view, in units.
    [[nodiscard]] float OrthographicSize() const { return m_Size; }
    void SetOrthographicSize(float size) { m_Size = size; }
    /// The largest size that the camera may soon take, as where its controller is zooming out to; none but its own
    /// size while it is not set.
    void SetFarthestSize(float size);
    /// What it would see at that size, and a tenth of that more on each side for where it moves next: the renderers
    /// there are told that they are near the view (`Renderer::WhenNearView`).
    [[nodiscard]] Bounds ForeseenBounds() const;
    /// How many pixels a unit takes at that size.
    [[nodiscard]] float ForeseenPixelsPerUnit() const;
    [[nodiscard]] float Near() const { return m_Near; }
    [[nodiscard]] float Far() const { return m_Far; }
    void SetClipPlanes(float near, float far);
    [[nodiscard]] LayerMask CullingMask() const { return m_Layers.mask & ~m_ExceptLayers.mask; }
    void SetCullingMask(LayerMask mask);
    [[nodiscard]] bool Sees(int layer) const { return (CullingMask() & Layers::Mask(layer)) != 0; }
    [[nodiscard]] ClearMode GetClearMode() const { return m_ClearMode; }
    void SetClearMode(ClearMode mode) { m_ClearMode = mode; }
    [[nodiscard]] const Color& BackgroundColor() const { return m_Background; }
    void SetBackgroundColor(const Color& color) { m_Background = color; }
    /// A share of the target, from its bottom left. It may reach beyond the target, which cuts it off.
    [[nodiscard]] const Rect& Viewport() const { return m_Viewport; }
    void SetViewport(const Rect& viewport) { m_Viewport = viewport; }
    /// None is the screen.
    [[nodiscard]] const Ptr<RenderTexture>& TargetTexture() const { return m_Target; }
    void SetTargetTexture(Ptr<RenderTexture> target) { m_Target = std::move(target); }

    /// The viewport in the target's pixels.
    [[nodiscard]] Rect PixelRect() const;
    [[nodiscard]] float Aspect() const;
    [[nodiscard]] float PixelsPerUnit() const;
    /// The part of the world in view.
    [[nodiscard]] Bounds ViewBounds() const;

    [[nodiscard]] Vec3 WorldToScreen(Vec3 point) const;
    /// The part of the screen, in pixels, that the box covers as this camera shows it.
    [[nodiscard]] Rect WorldToScreen(const Bounds& box) const;
    [[nodiscard]] Vec3 WorldToViewport(Vec3 point) const;
    [[nodiscard]] Vec3 ScreenToWorld(Vec3 point) const;
    [[nodiscard]] Vec3 ScreenToWorld(Vec2 point) const { return ScreenToWorld(Vec3(point, 0)); }
    [[nodiscard]] Vec3 ViewportToWorld(Vec3 point) const;
    [[nodiscard]] Vec3 ScreenToViewport(Vec3 point) const;
    [[nodiscard]] Vec3 ViewportToScreen(Vec3 point) const;

    /// Draws now, enabled or not.
    void Render();
    /// Fills the viewport; meant for `OnPreRender`.
    void ClearTarget(const Color& color);

private:
    void WhenShown() override;
    void WhenHidden() override;

    [[nodiscard]] Vec2 HalfSize() const { return {m_Size * Aspect(), m_Size}; }

    float m_Depth = 0;
    float m_Size = 768;
    float m_FarthestSize = 0;
    float m_Near = 0.1f;
    float m_Far = 16384;
    LayerList m_Layers{Layers::kAll};
    LayerList m_ExceptLayers;
    ClearMode m_ClearMode = ClearMode::Depth;
    Color m_Background = Colors::kBlack;
    Rect m_Viewport{0, 0, 1, 1};
    Ptr<RenderTexture> m_Target;
    bool m_Main = false;
};
