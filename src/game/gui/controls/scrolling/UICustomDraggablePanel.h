#pragma once

#include "toolkit/widgets/scrolling/UIDraggablePanel.h"

/// A draggable panel whose content size is given by code, for lists that make only the items in view.
class UICustomDraggablePanel final : public DraggablePanel
{
public:
    static void Describe(Fields<UICustomDraggablePanel>& fields);

    [[nodiscard]] Vec2 Size() const { return m_Size; }
    /// Only stores it: the content stays where it is.
    void SetSize(Vec2 size) { m_Size = size; }
    /// Otherwise the content hangs right and down from the origin.
    [[nodiscard]] bool CenterAlignedBounds() const { return m_CenterAlignedBounds; }
    void SetCenterAlignedBounds(bool centered) { m_CenterAlignedBounds = centered; }

    [[nodiscard]] Bounds GetBounds() const override;

private:
    [[nodiscard]] bool StepsWithinCycle() const override { return true; }

    Vec2 m_Size{0, 0};
    bool m_CenterAlignedBounds = false;
};

/// Lets its collider scroll a draggable panel. A layout may name a plain panel instead, which is then made draggable.
class UICustomDragPanelContents final : public UIDragPanelContents
{
public:
    static void Describe(Fields<UICustomDragPanelContents>& fields);

private:
    void WhenCreated() override;

    Ref<UIPanel> m_Panel;
};
