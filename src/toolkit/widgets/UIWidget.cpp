/*
 * Keeps a widget's quads and its placement in the panel up to date, and measures widgets.
 * UpdateGeometry refreshes the placement first, because that may change the fill scale and so
 * demand a refill, then rebuilds the quads if anything is outdated. Scale is baked into the quads
 * and divided out of the placement. Hiding drops both panel and quads, and showing looks for a
 * panel again.
 */
#include "toolkit/widgets/UIWidget.h"

#include "base/Maths.h"
#include "engine/scene/Fields.h"
#include "toolkit/widgets/UIPanel.h"

namespace
{
// Works from pivot and relative size instead of from quads, so it needs no earlier fill. The
// caller's placement supplies the scale.
template <class PlacementOf>
std::optional<Bounds> MeasureWidgets(const SceneObject& content, PlacementOf placementOf)
{
    std::optional<Bounds> bounds;
    for (const Ref<UIWidget>& widget : content.GetComponentsInChildren<UIWidget>())
    {
        const Rect rect = RectAround(widget->GetPivot(), widget->RelativeSize());
        if (!widget->IsEnabled() || rect.Size() == Vec2(0))
            continue;
        const Affine placement = placementOf(widget->GetSceneObject());
        // All four corners are needed, since under a rotation any of them may be the outermost.
        for (const Vec2 corner : {rect.Min(), rect.Max(), Vec2(rect.x, rect.YMax()), Vec2(rect.XMax(), rect.y)})
        {
            const Vec3 point = placement.Point({corner, 0});
            // The first point seeds the box; starting from an empty box at the origin would
            // stretch it to there.
            bounds = bounds.value_or(Bounds::Around(point));
            bounds->Encapsulate(point);
        }
    }
    return bounds;
}
} // namespace

void UIWidget::Describe(Fields<UIWidget>& fields)
{
    fields.Optional("color", &UIWidget::m_Color);
    fields.Optional("pivot", &UIWidget::m_Pivot);
    fields.Optional("depth", &UIWidget::m_Depth);
    fields.Optional("highlight", &UIWidget::m_Highlight);
}
REGISTER_CLASS(UIWidget);

void UIWidget::SetHighlight(float highlight)
{
    // Change would see NaN as different from NaN and refill each time, so setting NaN over NaN is
    // skipped.
    if (!std::isnan(highlight) || !std::isnan(m_Highlight))
        Change(m_Highlight, highlight);
}

Vec2 UIWidget::Size() const
{
    return RelativeSize() * glm::abs(Vec2(GetSceneObject().LocalScale()));
}

void UIWidget::SetSize(Vec2 size)
{
    // Only the signs of the old scale survive: (-2, 3) with size (10, 20) becomes (-10, 20, 1).
    const Vec3 scale = GetSceneObject().LocalScale();
    GetSceneObject().SetLocalScale({Sign(scale.x) * size.x, Sign(scale.y) * size.y, 1});
}

void UIWidget::MakePixelPerfect()
{
    GetSceneObject().SetLocalXY(glm::roundEven(Vec2(GetSceneObject().LocalPosition())));
}

Vec2 UIWidget::FillScale() const
{
    return glm::abs(Vec2(GetSceneObject().LocalScale()));
}

void UIWidget::WhenShown()
{
    UIPanel::FindPanelFor(*this);
}

void UIWidget::WhenHidden()
{
    LeavePanel();
    // Lets go of the textures.
    m_Geometry.Clear();
    // The quads are gone, so without this a widget shown again at the same scale would stay empty.
    MarkAsChanged();
}

void UIWidget::WhenReparented()
{
    if (IsActiveAndEnabled())
        UIPanel::FindPanelFor(*this);
}

void UIWidget::LeavePanel()
{
    if (m_Panel)
        m_Panel->MarkWidgetsChanged();
    m_Panel = nullptr;
    // Forces a new placement under the next panel, even if the transform version is the same by
    // then.
    m_PlacedVersion.reset();
}

bool UIWidget::UpdatePlacement(const SceneObject& panel)
{
    const unsigned version = GetSceneObject().TransformVersion();
    if (std::exchange(m_PlacedVersion, version) == version)
        return false;

    // Marks the widget as changed when the scale differs, so a resize refills while a mere move
    // does not.
    Change(m_FilledScale, FillScale());
    Affine placement = GetSceneObject().TransformTo(panel);
    if (m_FilledScale.x > 0 && m_FilledScale.y > 0)
    {
        // The quads already span the scaled size. At scale 100 they are 100 wide, and an undivided
        // axis would make that 10000.
        placement.xAxis /= m_FilledScale.x;
        placement.yAxis /= m_FilledScale.y;
    }
    return std::exchange(m_Placement, placement) != placement;
}

bool UIWidget::UpdateGeometry(const SceneObject& panel, float pixelsPerPanelUnit)
{
    const bool moved = UpdatePlacement(panel);
    // NeedsFill stands first so that it runs even when m_Changed is set; otherwise its remembered
    // state would lag and cause a second refill in the next frame.
    if (!NeedsFill(pixelsPerPanelUnit * glm::length(m_Placement.yAxis)) && !m_Changed)
        return moved;

    m_Changed = false;
    m_Geometry.Clear();
    m_Geometry.SetColor(m_Color);
    m_Geometry.SetHighlight(m_Highlight);
    // At zero scale the geometry stays empty, but the result is still true so that the panel drops
    // the old quads.
    if (m_FilledScale.x > 0 && m_FilledScale.y > 0)
        OnFill(m_Geometry, RectAround(m_Pivot, RelativeSize() * m_FilledScale));
    return true;
}

std::optional<Rect> UIWidget::DrawnArea() const
{
    const std::span<const Vertex> vertices = m_Geometry.Vertices();
    if (vertices.empty() || m_FilledScale.x <= 0 || m_FilledScale.y <= 0)
        return std::nullopt;
    Vec2 low = vertices.front().position, high = low;
    for (const Vertex& vertex : vertices)
    {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    // Undoes the fill scale: quads from -50 to 50 at scale 100 give -0.5 to 0.5.
    return Rect::FromCorners(low / m_FilledScale, high / m_FilledScale);
}

Bounds RelativeWidgetBounds(const SceneObject& space, const SceneObject& content)
{
    const auto placementOf = [&](const SceneObject& object) { return object.TransformTo(space); };
    return MeasureWidgets(content, placementOf).value_or(Bounds::Around(placementOf(content).origin));
}

Bounds AbsoluteWidgetBounds(const SceneObject& content)
{
    const auto placementOf = [](const SceneObject& object) { return object.WorldTransform(); };
    return MeasureWidgets(content, placementOf).value_or(Bounds::Around(content.Position()));
}
