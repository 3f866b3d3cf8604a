#pragma once

#include "toolkit/widgets/scrolling/DraggablePanel.h"

class Camera;

/// Scrolls a list by moving the camera on its object over the content, with momentum and a spring at the ends.
/// It moves in real time.
class UICustomDraggableCamera final : public Component, public IDragTarget
{
public:
    static void Describe(Fields<UICustomDraggableCamera>& fields);

    /// The content, in the world.
    [[nodiscard]] const Bounds& GetBounds() const { return m_Bounds; }
    void SetBounds(const Bounds& bounds) { m_Bounds = bounds; }
    [[nodiscard]] Vec2 CurrentMomentum() const { return m_Momentum; }
    void SetCurrentMomentum(Vec2 momentum) { m_Momentum = momentum; }
    /// How far right and down the view has moved from the content's top left corner.
    [[nodiscard]] Vec2 GetOffset() const;
    void SetOffset(Vec2 offset);

    void Press(bool isDown) override;
    void Drag(Vec2 delta) override;
    void ScrollByWheel(float notches) override;
    /// Pushes the camera up or to the right for a positive delta.
    void Scroll(float delta);
    /// Brings a view that has left the content back, and tells whether it had.
    bool ConstrainToBounds(bool immediate);

    /// How far the camera follows a drag on each axis; 0 locks the axis.
    Vec2 scale{1, 1};
    float scrollWheelFactor = 0;
    DragEffect dragEffect = DragEffect::MomentumAndSpring;
    bool smoothDragStart = true;
    float momentumAmount = 35;

private:
    void EachFrame() override;
    void Move(Vec2 offset);
    void Stop();

    [[nodiscard]] Camera& GetCamera() const;
    [[nodiscard]] Affine ParentSpace() const;
    /// The local position at which the view's top left corner is the content's.
    [[nodiscard]] Vec2 Origin() const;

    Bounds m_Bounds;
    Vec2 m_Momentum{0, 0};
    float m_Scroll = 0;
    bool m_Pressed = false;
    bool m_DragStarted = false;
};

/// Lets its collider scroll a list that is drawn by a draggable camera.
class UICustomDragCamera final : public DragForwarder
{
public:
    static void Describe(Fields<UICustomDragCamera>& fields);

    /// That of the enclosing window unless set.
    [[nodiscard]] Ref<UICustomDraggableCamera> DraggableCamera() const;
    /// Forgotten when the object is hidden, as a pooled item is before it joins another list.
    void SetDraggableCamera(Ref<UICustomDraggableCamera> camera) { m_DraggableCamera = camera; }

private:
    void WhenHidden() override;
    [[nodiscard]] Ref<IDragTarget> FindTarget() override { return DraggableCamera(); }

    Ref<UICustomDraggableCamera> m_DraggableCamera;
};
