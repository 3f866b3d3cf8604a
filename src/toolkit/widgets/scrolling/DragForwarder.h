#pragma once

#include "engine/scene/Component.h"

/// Something that scrolls under the pointer. UICamera::CurrentTouch() tells where that is.
class IDragTarget
{
public:
    virtual void Press(bool isDown) = 0;
    /// `delta` is in pixels.
    virtual void Drag(Vec2 delta) = 0;
    virtual void ScrollByWheel(float notches) {}

protected:
    ~IDragTarget() = default;
};

/// Base of the components that stand beside an item's collider and let presses, drags and the wheel on it scroll what
/// the item lies in. A press is always followed by its release, even when the item goes away under the finger.
class DragForwarder : public Component
{
public:
    static void Describe(Fields<DragForwarder>& fields);

protected:
    void WhenHidden() override { OnPress(false); }

private:
    [[nodiscard]] virtual Ref<IDragTarget> FindTarget() = 0;

    void OnPress(bool isDown);
    void OnDrag(Vec2 delta);
    void OnScroll(float notches);

    Ref<IDragTarget> m_Pressed;
};
