#pragma once

#include "toolkit/widgets/scrolling/DraggablePanel.h"

#include <optional>

/// A draggable panel whose content is whatever widgets lie below it.
class UIDraggablePanel final : public DraggablePanel
{
public:
    static void Describe(Fields<UIDraggablePanel>& fields);

    [[nodiscard]] Bounds GetBounds() const override;

    /// The pages in view at once; paging ends where the last of the content is in view.
    int m_PagingClipPagesCount = 1;
    /// The pages lie at negative positions instead of positive ones.
    bool m_InvertPagingClip = false;

private:
    [[nodiscard]] Vec2 LimitPage(Vec2 position) override;

    /// Measured once, when paging first needs it.
    std::optional<Vec2> m_PagedSize;
};

/// Lets its collider scroll a draggable panel.
class UIDragPanelContents : public DragForwarder
{
public:
    static void Describe(Fields<UIDragPanelContents>& fields);

    /// The nearest among the parents unless set.
    Ref<DraggablePanel> draggablePanel;

private:
    [[nodiscard]] Ref<IDragTarget> FindTarget() override;
};
