/*
 * Takes the size of the content from the widgets below the panel, and limits paging by it.
 */
#include "toolkit/widgets/scrolling/UIDraggablePanel.h"

#include "engine/scene/Fields.h"
#include "toolkit/widgets/UIWidget.h"

void UIDraggablePanel::Describe(Fields<UIDraggablePanel>& fields)
{
    fields.Optional("m_PagingClipPagesCount", &UIDraggablePanel::m_PagingClipPagesCount);
    fields.Optional("m_InvertPagingClip", &UIDraggablePanel::m_InvertPagingClip);
}
REGISTER_CLASS(UIDraggablePanel);

Bounds UIDraggablePanel::GetBounds() const
{
    return RelativeWidgetBounds(GetSceneObject(), GetSceneObject());
}

Vec2 UIDraggablePanel::LimitPage(Vec2 position)
{
    if (!m_PagedSize)
        m_PagedSize = RoundToPages(GetBounds().Size());
    // Content 1000 wide rounds to 4 pages of 256, or 1024; with one page in view the travel is
    // 768, so positions run from 0 to 768, or from -768 to 0 when inverted. Content smaller than
    // the view gets 0, not a negative range.
    const Vec2 travel = glm::max(*m_PagedSize - m_PageSize * static_cast<float>(m_PagingClipPagesCount), 0.f);
    return m_InvertPagingClip ? glm::clamp(position, -travel, Vec2(0)) : glm::clamp(position, Vec2(0), travel);
}

void UIDragPanelContents::Describe(Fields<UIDragPanelContents>& fields)
{
    fields.Optional("draggablePanel", &UIDragPanelContents::draggablePanel);
}
REGISTER_CLASS(UIDragPanelContents);

Ref<IDragTarget> UIDragPanelContents::FindTarget()
{
    return draggablePanel ? draggablePanel : GetComponentInParents<DraggablePanel>();
}
