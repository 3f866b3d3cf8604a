#pragma once

#include "toolkit/widgets/scrolling/DragForwarder.h"

class UIPanel;
class UIScrollBar;

enum class DragEffect
{
    None,
    Momentum,
    MomentumAndSpring,
};

/// Scrolls the UIPanel on its object by drag, wheel, bars or code, with momentum, a spring at the ends, and pages if
/// wanted. It moves in real time. A subclass says how large the content is.
class DraggablePanel : public Component, public IDragTarget
{
public:
    enum class ShowCondition
    {
        Always,
        OnlyIfNeeded,
        WhenDragging,
    };

    static void Describe(Fields<DraggablePanel>& fields);

    Event<> OnDragFinished;

    [[nodiscard]] UIPanel& Panel() const;
    /// The content, in the panel's space.
    [[nodiscard]] virtual Bounds GetBounds() const = 0;
    [[nodiscard]] bool ShouldMove() const;
    /// Whether the content is wider, or higher, than the clear part of the clip area.
    [[nodiscard]] bool ShouldMoveHorizontally() const { return Overflows(GetBounds().ToRect(), 0); }
    [[nodiscard]] bool ShouldMoveVertically() const { return Overflows(GetBounds().ToRect(), 1); }
    [[nodiscard]] Vec2 CurrentMomentum() const { return m_Momentum; }
    void SetCurrentMomentum(Vec2 momentum);

    void Press(bool isDown) override;
    void Drag(Vec2 delta) override;
    /// A notch moves about a finger's swipe, or one page.
    void ScrollByWheel(float notches) override;

    /// Gives the content a push: downwards or to the left for a positive delta, by delta x factor units.
    void Scroll(float delta, float factor);
    void Scroll(float delta) { Scroll(delta, scrollWheelFactor); }
    void MoveRelative(Vec2 offset);
    void MoveAbsolute(Vec2 worldOffset);
    void MoveToPosition(Vec2 position, bool relativeMotion);
    /// Shows the top left end of the content for (0, 0) and the bottom right end for (1, 1). With `updateScrollbars`
    /// it is the clip area that moves, and else the content.
    void SetDragAmount(float x, float y, bool updateScrollbars);
    void ResetPosition();
    /// Brings content that has left the clip area back, and tells whether it had.
    bool RestrictWithinBounds(bool instant);
    void UpdateScrollbars(bool recalculateBounds);
    /// The content has moved or changed: it is measured again and the bars follow, once late in the frame however
    /// often it changes.
    void ContentChanged() { m_ContentChanged = true; }
    void DisableSpring();
    void Stop();

    /// Springs by whole pages; a positive delta moves the content towards negative positions.
    void ScrollPage(int pageDelta);
    /// Jumps to `page` times the page size.
    void MoveToPage(int page);
    void RestrictWithPagingAndWraping(int scrollPageDelta);

    /// How far the content follows a drag on each axis; 0 locks the axis.
    Vec3 scale{1, 1, 1};
    bool restrictWithinPanel = true;
    bool disableDragIfFits = false;
    DragEffect dragEffect = DragEffect::MomentumAndSpring;
    /// The content does not jump by the way that the pointer covered before it counted as a drag.
    bool smoothDragStart = true;
    float scrollWheelFactor = 0;
    float momentumAmount = 35;
    Vec2 relativePositionOnReset{0, 0};
    /// Set it to have the clip area moved to `relativePositionOnReset` late in the frame.
    bool repositionClipping = false;
    Ref<UIScrollBar> horizontalScrollBar;
    Ref<UIScrollBar> verticalScrollBar;
    ShowCondition showScrollBars = ShowCondition::OnlyIfNeeded;
    bool m_PagingEnabled = false;
    bool m_WrapingEnabled = false;
    float m_PageSize = 256;
    int m_WrapPagesCount = 4;

protected:
    /// The nearest position on a page that the content may rest at.
    [[nodiscard]] virtual Vec2 LimitPage(Vec2 position) { return position; }
    /// Whether a step of a whole cycle of pages is no step at all.
    [[nodiscard]] virtual bool StepsWithinCycle() const { return m_WrapingEnabled; }
    [[nodiscard]] Vec2 RoundToPages(Vec2 position) const;

private:
    void WhenFirstRun() override;
    void WhenHidden() override;
    void EachLateFrame() override;

    void Measure();
    /// For content measured already.
    [[nodiscard]] bool ShouldMove(const Rect& content) const;
    void Glide();
    void Settle();
    bool Restrict(bool instant);
    void FadeScrollBars();
    void FollowScrollBars();

    [[nodiscard]] Vec2 Position() const { return GetSceneObject().LocalPosition(); }
    [[nodiscard]] Vec2 FreeAxes() const { return {scale.x != 0, scale.y != 0}; }
    [[nodiscard]] Ref<UIScrollBar> Bar(int axis) const { return axis == 0 ? horizontalScrollBar : verticalScrollBar; }
    [[nodiscard]] bool Overflows(const Rect& content, int axis) const;
    [[nodiscard]] bool IsRestricted() const;
    /// In the parent's space.
    [[nodiscard]] Vec2 ConstrainOffset() const;
    [[nodiscard]] Vec2 Wrapped(Vec2 position) const;

    /// The content as last measured, which does for a running drag or glide.
    Rect m_Content;
    bool m_ShouldMove = false;
    bool m_Pressed = false;
    bool m_DragStarted = false;
    bool m_IgnoreScrollBars = false;
    bool m_ContentChanged = false;
    /// In the world.
    Vec2 m_LastPointer{0, 0};
    Vec2 m_Momentum{0, 0};
    float m_Scroll = 0;
};
