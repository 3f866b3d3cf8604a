#pragma once

#include "toolkit/widgets/scrolling/DragForwarder.h"

/// Drags a content object with the finger and lets it glide on, without any bounds: its owner decides where it rests.
class UIScrollableArea final : public Component, public IDragTarget
{
public:
    static void Describe(Fields<UIScrollableArea>& fields);

    /// The content has come to rest. It follows every drag.
    Event<> OnFinishMove;
    Event<> OnStartDrag;

    /// Whether the content is being dragged or still glides.
    [[nodiscard]] bool ShouldMove() const { return m_ShouldMove; }
    void SetShouldMove(bool shouldMove) { m_ShouldMove = shouldMove; }

    void Press(bool isDown) override;
    void Drag(Vec2 delta) override;
    void MoveAbsolute(Vec2 worldOffset);
    void MoveRelative(Vec2 offset);

private:
    void EachLateFrame() override;

    Ref<SceneObject> m_ContentContainer;
    float m_MomentumAmount = 35;
    /// How far the content follows a drag on each axis; 0 locks the axis.
    Vec3 m_Scale{1, 1, 1};

    bool m_Pressed = false;
    bool m_DragStarted = false;
    bool m_ShouldMove = false;
    /// In the world.
    Vec2 m_Momentum{0, 0};
    Vec2 m_LastPos{0, 0};
};

/// Lets its collider drag a scrollable area.
class UIScrollableContent final : public DragForwarder
{
public:
    static void Describe(Fields<UIScrollableContent>& fields);

private:
    [[nodiscard]] Ref<IDragTarget> FindTarget() override;

    /// The nearest among the parents unless set.
    Ref<UIScrollableArea> m_ScrollableArea;
};
