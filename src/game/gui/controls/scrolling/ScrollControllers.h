#pragma once

#include "engine/scene/Component.h"

class UIDraggablePanel;
class UIListView;
class UIScrollBar;

/// Lets the scroll bar on its object follow a list view.
class UIScrollBarController final : public Component
{
public:
    static void Describe(Fields<UIScrollBarController>& fields);

private:
    void WhenFirstRun() override;
    void EachLateFrame() override;

    Ref<UIListView> m_masterListView;
    /// Otherwise the bar of a complex list shows only while the list moves.
    bool m_AlwaysVisible = true;
    Ref<UIScrollBar> m_slaveScrollBar;
};

/// Lets the scroll bar on its object follow a draggable panel. The bar shows while the panel moves, and shrinks while
/// it is pulled past an end.
class UIScrollBarControllerPlus final : public Component
{
public:
    static void Describe(Fields<UIScrollBarControllerPlus>& fields);

private:
    void WhenFirstRun() override;
    void EachLateFrame() override;
    void FollowPanel();
    [[nodiscard]] Vec2 PanelPosition() const;

    Ref<UIDraggablePanel> m_draggablePanel;
    float m_fadeOutTime = 0.5f;
    bool m_isHorizontal = true;

    Ref<UIScrollBar> m_scrollBar;
    bool m_isDrag = false;
    /// Seconds since the panel came to rest.
    float m_fade_dt = 0;
    Vec2 m_startPos{0, 0};
    Vec2 m_prevPos{0, 0};
};

/// Hides a pair of scroll buttons if the content of the draggable panel on its object fits when it first runs.
class UIDraggablePanelScrollButtons final : public Component
{
public:
    static void Describe(Fields<UIDraggablePanelScrollButtons>& fields);

private:
    void WhenFirstRun() override;

    Ref<SceneObject> m_ScrollUpButton;
    Ref<SceneObject> m_ScrollDownButton;
};
