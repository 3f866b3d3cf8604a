#pragma once

#include "game/gui/controls/lists/UIListView.h"

class UICustomDraggablePanel;

/// A list in a soft-clipped, draggable panel, for items that are made of widgets only. Its scroll position runs from 0
/// to the length of the whole content.
class UISimpleListView final : public UIListView
{
public:
    [[nodiscard]] float LastScrollPosition() const override { return GetContentSize()[Axis()]; }

private:
    void Initialize() override;
    void OnRefreshed() override;
    [[nodiscard]] float ReadScrollPosition() const override;
    void WriteScrollPosition(float position) override;

    Ref<UICustomDraggablePanel> m_DraggablePanel;
    Ref<SceneObject> m_DragCollider;
};
