/*
 * Scrolls by moving the content of a soft-clipped panel. Initialize() sets up the clipping, the
 * drag collider and the draggable part, and each layout fits the last two to the content. Callers
 * give positions as lengths, which WriteScrollPosition() turns into shares of LastScrollPosition()
 * for the panel.
 */
#include "game/gui/controls/lists/UISimpleListView.h"

#include "base/Maths.h"
#include "engine/scene/Fields.h"
#include "game/gui/controls/scrolling/UICustomDraggablePanel.h"
#include "toolkit/widgets/UIPanel.h"

REGISTER_CLASS(UISimpleListView);

void UISimpleListView::Initialize()
{
    UIListView::Initialize();
    SceneObject& object = GetSceneObject();
    const Vec2 size = ContentViewportSize();

    const Ref<UIPanel> panel = object.GetOrAddComponent<UIPanel>();
    panel->SetClipping(UIPanel::Clipping::SoftClip);
    panel->SetClipRange({size.x / 2, -size.y / 2, size});
    panel->SetClipSoftness(ScrollDirection() * CLIP_SOFTNESS);

    m_DragCollider = SceneObject::Create("Collider", object);
    m_DragCollider->AddComponent<UICustomDragPanelContents>();
    m_DraggablePanel = object.AddComponent<UICustomDraggablePanel>();
    m_DraggablePanel->scale = {ScrollDirection(), 0};
    m_DraggablePanel->scrollWheelFactor = 1;
}

void UISimpleListView::OnRefreshed()
{
    const Vec2 content = GetContentSize();
    // Must be read before SetSize(). While the content has been empty and without padding, the
    // next layout still counts as the first.
    const bool isFirstLayout = m_DraggablePanel->Size() == Vec2(0);
    m_DraggablePanel->SetSize(content);
    FitDragCollider(*m_DragCollider, Vec3(content.x, -content.y, 0) / 2.f, content);
    // The first line starts clear of the faded edge.
    if (isFirstLayout)
        m_DraggablePanel->ResetPosition();
}

float UISimpleListView::LastScrollPosition() const
{
    // A list of 160 shows 160 - 40 = 120 clear of the fades, so content of 480 has its last
    // position at 360.
    return std::max(0.f, GetContentSize()[Axis()] - (ContentViewportSize()[Axis()] - 2 * CLIP_SOFTNESS));
}

float UISimpleListView::ReadScrollPosition() const
{
    const Rect area = m_DraggablePanel->Panel().ClearArea();
    return LastScrollPosition() > 0 ? (VerticalOrientation() ? -area.YMax() : area.x) : 0;
}

void UISimpleListView::WriteScrollPosition(float position)
{
    // With a last position of 360, a position of 90 becomes a share of 0.25.
    const Vec2 amount = ScrollDirection() * InverseLerp(0, LastScrollPosition(), position);
    m_DraggablePanel->SetDragAmount(amount.x, amount.y, false);
}
