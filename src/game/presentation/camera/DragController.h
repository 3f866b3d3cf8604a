#pragma once

#include "engine/scene/Component.h"

/// Turns a swipe over its widget into the way that the content should move, which is against the finger.
class DragController final : public Component
{
public:
    static void Describe(Fields<DragController>& fields);

    Event<> OnMoveLeft, OnMoveRight, OnMoveUp, OnMoveDown;

private:
    void OnPress(bool pressed);
    void OnDrag(Vec2 delta);

    /// The pixels that a swipe must exceed; 0 switches that axis off.
    float m_HorizontalDelta = 0;
    float m_VerticalDelta = 0;
    Vec2 m_Move{};
};
