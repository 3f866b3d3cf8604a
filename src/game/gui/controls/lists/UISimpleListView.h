#pragma once

#include "game/gui/controls/lists/UIListView.h"

class UICustomDraggablePanel;

/// A list in a soft-clipped, draggable panel, for items that are made of widgets only. Its scroll position is how far
/// the content has moved past the clear part of the clip area, so that scrolling to an item brings it to that part's
/// start, and a step moves by one item. The faded edges lie inside the list's size: a list that shows whole items is
/// as long as they are and twice the softness more.
class UISimpleListView final : public UIListView
{
public:
    static constexpr float CLIP_SOFTNESS = 20;

    [[nodiscard]] float LastScrollPosition() const override;

private:
    void Initialize() override;
    void OnRefreshed() override;
    [[nodiscard]] float ReadScrollPosition() const override;
    void WriteScrollPosition(float position) override;

    Ref<UICustomDraggablePanel> m_DraggablePanel;
    Ref<SceneObject> m_DragCollider;
};
