/*
 * Reports a draggable panel's bounds from a stored size instead of measuring its content, and lets
 * a collider's forwarder turn a plain panel into such a panel on creation.
 */
#include "game/gui/controls/scrolling/UICustomDraggablePanel.h"

#include "engine/scene/Fields.h"
#include "toolkit/widgets/UIPanel.h"

void UICustomDraggablePanel::Describe(Fields<UICustomDraggablePanel>& fields)
{
    fields.Optional("m_Size", &UICustomDraggablePanel::m_Size);
    fields.Optional("m_CenterAlignedBounds", &UICustomDraggablePanel::m_CenterAlignedBounds);
}
REGISTER_CLASS(UICustomDraggablePanel);

Bounds UICustomDraggablePanel::GetBounds() const
{
    // A size of (200, 600) that is not centred gives the centre (100, -300), so y runs from 0 down
    // to -600.
    return Bounds::Around(m_CenterAlignedBounds ? Vec3(0) : Vec3(m_Size.x, -m_Size.y, 0) / 2.f, {m_Size, 0});
}

void UICustomDragPanelContents::Describe(Fields<UICustomDragPanelContents>& fields)
{
    fields.Optional("panel", &UICustomDragPanelContents::m_Panel);
}
REGISTER_CLASS(UICustomDragPanelContents);

void UICustomDragPanelContents::WhenCreated()
{
    // A draggable panel that is already set wins over the plain one.
    if (const Ref<UIPanel> panel = std::exchange(m_Panel, nullptr); panel && !draggablePanel)
        draggablePanel = panel->GetSceneObject().GetOrAddComponent<UICustomDraggablePanel>();
}
