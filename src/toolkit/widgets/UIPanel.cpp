/*
 * Assigns widgets to panels, gathers their quads into sorted draw calls and submits these with the
 * alpha and clipping of the whole panel chain. New or displaced widgets wait in a shared registry
 * until UpdateAll adopts them, which must come before the panels update so that each collects its
 * final widgets. A panel refills its draw calls only after a change in its widgets. Alpha and
 * clipping are worked out at submission instead, so changing them needs no refill.
 */
#include "toolkit/widgets/UIPanel.h"

#include "base/Maths.h"
#include "base/Statics.h"
#include "engine/scene/Fields.h"
#include "toolkit/widgets/CameraViews.h"
#include "toolkit/widgets/UIWidget.h"

#include <algorithm>

namespace
{
constexpr float kInvisibleAlpha = 0.001f;

struct Registry
{
    std::vector<Ref<UIPanel>> panels;
    std::vector<Ref<UIWidget>> widgetsWithoutPanel;
    unsigned layoutVersion = 0;
    /// Of the panels, when the layout version was last asked for.
    std::size_t panelsSeen = 0;
};

Ref<UIPanel> PanelAbove(const UIPanel& panel)
{
    // Starting at the parent keeps the panel from finding itself.
    const Ref<SceneObject> parent = panel.GetSceneObject().Parent();
    return parent ? parent->GetComponentInParents<UIPanel>() : nullptr;
}

Rect InverseTransformed(const Affine& transform, const Rect& rect)
{
    const Vec2 a = transform.InversePoint({rect.Min(), 0});
    const Vec2 b = transform.InversePoint({rect.Max(), 0});
    // A mirroring transform swaps the corners, so they are sorted again.
    return Rect::FromCorners(glm::min(a, b), glm::max(a, b));
}
} // namespace

void UIPanel::Describe(Fields<UIPanel>& fields)
{
    fields.Optional("alpha", &UIPanel::m_Alpha);
    fields.Optional("clipping", &UIPanel::m_Clipping);
    fields.Optional("clipRange", &UIPanel::m_ClipRange);
    fields.Optional("clipSoftness", &UIPanel::m_ClipSoftness);
}
REGISTER_CLASS(UIPanel);
REGISTER_FRAME_STEP(FramePhase::Panels, UIPanel::UpdateAll);

void UIPanel::UpdateAll()
{
    // A widget that gets a new panel sends its neighbours round again.
    Registry& registry = Static<Registry>();
    while (!registry.widgetsWithoutPanel.empty())
        for (const Ref<UIWidget>& widget : std::exchange(registry.widgetsWithoutPanel, {}))
            if (widget && widget->IsActiveAndEnabled() && !widget->IsDying() && !widget->m_Panel)
                Adopt(*widget);

    std::erase(registry.panels, nullptr);
    const CameraViews views;
    // A disabled panel is still updated once if its set of widgets changed.
    for (const Ref<UIPanel>& panel : registry.panels)
        if (panel->IsActiveAndEnabled() || panel->m_WidgetsChanged)
            Guarded(*panel, [&] { panel->Update(views.PixelsPerLocalUnit(panel->GetSceneObject())); });
}

unsigned UIPanel::LayoutVersion()
{
    Registry& registry = Static<Registry>();
    std::erase(registry.panels, nullptr);
    // If one panel goes and another comes, the count stays equal, but the newcomer is noticed
    // below: its last look starts with a rebuild count of -1, which no panel has.
    bool changed = std::exchange(registry.panelsSeen, registry.panels.size()) != registry.panels.size();
    for (const Ref<UIPanel>& panel : registry.panels)
    {
        const Look look{panel->GetSceneObject().TransformVersion(),
                        panel->m_RebuildCount,
                        panel->m_Alpha,
                        panel->m_Clipping,
                        panel->m_ClipRange,
                        panel->IsActiveAndEnabled()};
        // The exchange runs for each panel even after a change was found; stopping early would
        // leave old looks behind and report the same change again next time.
        changed |= std::exchange(panel->m_LastLook, look) != look;
    }
    if (changed)
        ++registry.layoutVersion;
    return registry.layoutVersion;
}

void UIPanel::FindPanelFor(UIWidget& widget)
{
    widget.LeavePanel();
    Static<Registry>().widgetsWithoutPanel.emplace_back(widget);
}

void UIPanel::Adopt(UIWidget& widget)
{
    Ref<UIPanel> panel = widget.GetComponentInParents<UIPanel>();
    if (!panel)
    {
        SceneObject& object = widget.GetSceneObject();
        // The panel goes on the parent so that siblings can share it. A widget without a parent
        // gets one on its own object.
        panel = (object.Parent() ? *object.Parent() : object).AddComponent<UIPanel>();
    }
    widget.m_Panel = panel;
    panel->MarkWidgetsChanged();
}

void UIPanel::WhenCreated()
{
    Static<Registry>().panels.emplace_back(this);
    // Widgets that belonged to a panel further up may now be nearer to this one, so they search
    // again. Those without a panel are left alone.
    for (const Ref<UIWidget>& widget : GetComponentsInChildren<UIWidget>())
        if (widget->m_Panel)
            FindPanelFor(*widget);
}

void UIPanel::WhenDestroyed()
{
    for (const Ref<UIWidget>& widget : m_Widgets)
        if (widget)
            FindPanelFor(*widget);
}

void UIPanel::CollectWidgets()
{
    // The widgets below a nested panel are that panel's.
    m_Widgets = GetSceneObject().GetComponentsInChildrenUpTo<UIWidget, UIPanel>();
    // Widgets still waiting for adoption are left out too; Adopt marks the panel as changed when
    // they join.
    std::erase_if(m_Widgets, [this](const Ref<UIWidget>& widget) { return widget->m_Panel != this; });
}

void UIPanel::Update(float pixelsPerPanelUnit)
{
    bool changed = std::exchange(m_WidgetsChanged, false);
    if (changed)
        CollectWidgets();

    for (const Ref<UIWidget>& widget : m_Widgets)
        changed |= widget->UpdateGeometry(GetSceneObject(), pixelsPerPanelUnit);
    if (changed)
        Fill();
}

void UIPanel::Fill()
{
    // Sorting a copy leaves m_Widgets in tree order, which the stable sort falls back on for equal
    // keys.
    std::vector<Ref<UIWidget>> sorted = m_Widgets;
    std::ranges::stable_sort(sorted, {}, [](const Ref<UIWidget>& widget) {
        // Negating z puts larger values first: z 5 is drawn before z 2, and depth decides only
        // between equal z.
        return std::pair(-widget->m_Placement.origin.z, widget->Depth());
    });

    m_DrawCalls.clear();
    for (const Ref<UIWidget>& widget : sorted)
        if (widget->Alpha() > kInvisibleAlpha)
            widget->m_Geometry.WriteToBuffers(m_DrawCalls, widget->m_Placement);
    m_Bounds = BoundsOf(m_DrawCalls);
    // LayoutVersion() recognises new contents by this count.
    ++m_RebuildCount;
}

void UIPanel::Submit(RenderQueue& queue)
{
    MeshOptions options = CombinedOptions();
    for (const UIDrawCall& drawCall : m_DrawCalls)
    {
        options.z = drawCall.z;
        queue.Add(drawCall.mesh, *drawCall.material, options);
    }
}

MeshOptions UIPanel::CombinedOptions() const
{
    MeshOptions options;
    for (Ref<const UIPanel> panel = this; panel; panel = PanelAbove(*panel))
    {
        // Alphas multiply up the chain: 0.5 inside 0.5 gives 0.25.
        options.tint.a *= panel->m_Alpha;
        if (!panel->Clips())
            continue;
        // An ancestor's clip area is in its own space and must be brought into this panel's before
        // the two can be intersected.
        const Rect rect = InverseTransformed(GetSceneObject().TransformTo(panel->GetSceneObject()), panel->ClipRect());
        if (options.clip)
            options.clip->rect = Intersection(options.clip->rect, rect);
        else
            options.clip = {rect, panel->Softness()};
    }
    return options;
}

bool UIPanel::Shows(Vec3 worldPoint) const
{
    const MeshOptions options = CombinedOptions();
    // The combined clip area is in the panel's space, so the point has to be as well.
    const Vec2 point = GetSceneObject().WorldTransform().InversePoint(worldPoint);
    return options.tint.a >= kInvisibleAlpha && (!options.clip || options.clip->rect.Contains(point));
}

void UIPanel::SetAlpha(float alpha)
{
    m_Alpha = Clamp01(alpha);
}

Rect UIPanel::ClipRect() const
{
    // A range of (10, 20, 100, 40) gives the corner (-40, 0) with size 100 by 40.
    return {m_ClipRange.x - m_ClipRange.z / 2, m_ClipRange.y - m_ClipRange.w / 2, m_ClipRange.z, m_ClipRange.w};
}

Rect UIPanel::ClearArea() const
{
    return Rect::FromCorners(ClipRect().Min() + Softness(), ClipRect().Max() - Softness());
}

Vec2 UIPanel::CalculateConstrainOffset(Vec2 min, Vec2 max) const
{
    return ConstrainRect(Rect::FromCorners(min, max), ClearArea());
}

void UIPanel::ScrollBy(Vec2 offset)
{
    SceneObject& object = GetSceneObject();
    object.SetLocalXY(Vec2(object.LocalPosition()) + offset);
    // The offset is in the parent's space but the clip range in the panel's. At a scale of 2,
    // moving by 10 shifts the clip centre by -5, which cancels the move on screen.
    m_ClipRange -= Vec4(Vec2(object.LocalTransform().InverseVector({offset, 0})), 0, 0);
}

Vec2 ConstrainRect(const Rect& content, const Rect& area)
{
    // Any move between those that align the low edges and the high edges is allowed; the shortest is taken.
    const Vec2 low = area.Min() - content.Min();
    const Vec2 high = area.Max() - content.Max();
    // Content from 0 to 50 in an area from 10 to 100 may move by 10 to 50, so it moves by 10.
    // Content from -20 to 150 over 0 to 100 may move by -50 to 20, so it stays. Content larger
    // than the area makes high the smaller bound, hence the min and max.
    return glm::clamp(Vec2(0), glm::min(low, high), glm::max(low, high));
}
