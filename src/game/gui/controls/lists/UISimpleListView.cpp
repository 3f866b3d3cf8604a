#include "game/gui/controls/lists/UISimpleListView.h"

#include "base/Maths.h"
#include "engine/scene/Fields.h"
#include "game/gui/controls/scrolling/UICustomDraggablePanel.h"
#include "toolkit/widgets/UIPanel.h"

namespace
{
constexpr float kClipSoftness = 20;
}

REGISTER_CLASS(UISimpleListView);

void UISimpleListView::Initialize()
{
    UIListView::Initialize();
    SceneObject& object = GetSceneObject();
    const Vec2 size = ContentViewportSize();

    const Ref<UIPanel> panel = object.GetOrAddComponent<UIPanel>();
    panel->SetClipping(UIPanel::Clipping::SoftClip);
    panel->SetClipRange({size.x / 2, -size.y / 2, size});
    panel->SetClipSoftness(ScrollDirection() * kClipSoftness);

    m_DragCollider = SceneObject::Create("Collider", object);
    m_DragCollider->AddComponent<UICustomDragPanelContents>();
    m_DraggablePanel = object.AddComponent<UICustomDraggablePanel>();
    m_DraggablePanel->scale = {ScrollDirection(), 0};
    m_DraggablePanel->scrollWheelFactor = 1;
}

void UISimpleListView::OnRefreshed()
{
    const Vec2 content = GetContentSize();
    const bool isFirstLayout = m_DraggablePanel->Size() == Vec2(0);
    m_DraggablePanel->SetSize(content);
    FitDragCollider(*m_DragCollider, Vec3(content.x, -content.y, 0) / 2.f, content);
    // The first line starts clear of the faded edge.
    if (isFirstLayout)
        m_DraggablePanel->ResetPosition();
}

float UISimpleListView::ReadScrollPosition() const
{
    const Rect area = m_DraggablePanel->Panel().ClearArea();
    const float hiddenBefore = VerticalOrientation() ? -area.YMax() : area.x;
    const float overflow = LastScrollPosition() - area.Size()[Axis()];
    return overflow > 0 ? hiddenBefore / overflow * LastScrollPosition() : 0;
}

void UISimpleListView::WriteScrollPosition(float position)
{
    const Vec2 amount = ScrollDirection() * InverseLerp(0, LastScrollPosition(), position);
    m_DraggablePanel->SetDragAmount(amount.x, amount.y, false);
}
