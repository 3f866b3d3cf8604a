#pragma once

#include "engine/render/Renderer.h"
#include "toolkit/widgets/UIGeometry.h"

class UIWidget;

/// Draws the widgets below it, down to the next panel, in as few draw calls as their order allows: far to near, then by
/// depth, then in tree order. It rebuilds only in a frame in which one of them changed; moving, scrolling or fading
/// the panel is free. Its alpha and its clip area also hold for the panels below it.
class UIPanel final : public Renderer
{
public:
    enum class Clipping
    {
        None,
        HardClip,
        SoftClip,
    };

    static void Describe(Fields<UIPanel>& fields);
    /// Brings every panel up to date. Part of each frame; call it before rendering a camera by hand.
    static void UpdateAll();
    /// Differs from its last value whenever a panel may draw otherwise, or elsewhere, than when it was last asked: it
    /// has come or gone, rebuilt, moved, faded or changed its clip area. What its widgets draw shows once it rebuilds.
    [[nodiscard]] static unsigned LayoutVersion();

    [[nodiscard]] float Alpha() const { return m_Alpha; }
    void SetAlpha(float alpha);
    [[nodiscard]] Clipping GetClipping() const { return m_Clipping; }
    void SetClipping(Clipping clipping) { m_Clipping = clipping; }
    [[nodiscard]] bool Clips() const { return m_Clipping != Clipping::None; }
    /// Centre x and y, width and height, in the panel's space.
    [[nodiscard]] Vec4 ClipRange() const { return m_ClipRange; }
    void SetClipRange(Vec4 range) { m_ClipRange = range; }
    [[nodiscard]] Vec2 ClipSoftness() const { return m_ClipSoftness; }
    void SetClipSoftness(Vec2 softness) { m_ClipSoftness = softness; }
    /// The part of the clip area in which nothing is faded.
    [[nodiscard]] Rect ClearArea() const;

    /// The move that brings content with these corners, in the panel's space, back to the clear area.
    [[nodiscard]] Vec2 CalculateConstrainOffset(Vec2 min, Vec2 max) const;
    /// Moves the panel with its widgets by a distance in its parent's space while its clip area stays where it is.
    void ScrollBy(Vec2 offset);
    /// False for a point in the world that is clipped away, and while the panel is faded out.
    [[nodiscard]] bool Shows(Vec3 worldPoint) const;

    [[nodiscard]] std::span<const UIDrawCall> DrawCalls() const { return m_DrawCalls; }
    [[nodiscard]] int RebuildCount() const { return m_RebuildCount; }
    [[nodiscard]] Rect LocalBounds() const override { return m_Bounds; }

private:
    friend class UIWidget;

    /// The widget joins its panel before the next picture, when its place in the tree is final.
    static void FindPanelFor(UIWidget& widget);
    static void Adopt(UIWidget& widget);

    void WhenCreated() override;
    void WhenDestroyed() override;
    void Submit(RenderQueue& queue) override;

    void MarkWidgetsChanged() { m_WidgetsChanged = true; }
    void CollectWidgets();
    void Update(float pixelsPerPanelUnit);
    void Fill();

    [[nodiscard]] Rect ClipRect() const;
    [[nodiscard]] Vec2 Softness() const { return m_Clipping == Clipping::SoftClip ? m_ClipSoftness : Vec2(0); }
    /// The alpha and the clip area that this panel and those above it add up to.
    [[nodiscard]] MeshOptions CombinedOptions() const;

    /// What a panel looked like when LayoutVersion() last asked.
    struct Look
    {
        unsigned transformVersion = 0;
        int rebuildCount = -1;
        float alpha = 0;
        Clipping clipping = Clipping::None;
        Vec4 clipRange{0};
        bool shown = false;

        bool operator==(const Look&) const = default;
    };

    float m_Alpha = 1;
    Clipping m_Clipping = Clipping::None;
    Vec4 m_ClipRange{0};
    Vec2 m_ClipSoftness{40, 40};

    /// In tree order.
    std::vector<Ref<UIWidget>> m_Widgets;
    bool m_WidgetsChanged = false;
    std::vector<UIDrawCall> m_DrawCalls;
    Rect m_Bounds;
    int m_RebuildCount = 0;
    Look m_LastLook;
};

/// The move after which `content` covers `area`, or lies within it along an axis on which it is the smaller.
[[nodiscard]] Vec2 ConstrainRect(const Rect& content, const Rect& area);
