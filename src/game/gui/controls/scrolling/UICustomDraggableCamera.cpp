/*
 * Scrolls by moving a camera over fixed content, so the camera goes against the finger. Drags move
 * it at once and feed a momentum, while wheel input gathers in a separate scroll amount that
 * EachFrame turns into momentum when nothing is pressed. EachFrame then glides the camera and
 * checks it against the content's bounds, which the owner must have set. A press cancels momentum,
 * pending scroll and any running spring. A forwarder component finds the camera that its collider
 * should drive.
 */
#include "game/gui/controls/scrolling/UICustomDraggableCamera.h"

#include "engine/scene/Fields.h"
#include "game/gui/windows/UIBaseWindow.h"
#include "toolkit/widgets/UIPanel.h"
#include "toolkit/widgets/controls/UICamera.h"
#include "toolkit/widgets/scrolling/Springs.h"

namespace
{
constexpr float kScrollToMomentum = 20;
/// Comes to 200 units.
constexpr float kScrollPerNotch = 0.5f;
constexpr float kLeastMomentum = 0.01f;
/// Where windows stand, a float tells positions no closer than a sixteenth of a unit apart.
constexpr float kLeastOffset = 0.1f;
} // namespace

void UICustomDraggableCamera::Describe(Fields<UICustomDraggableCamera>& fields)
{
    fields.Optional("scale", &UICustomDraggableCamera::scale);
    fields.Optional("scrollWheelFactor", &UICustomDraggableCamera::scrollWheelFactor);
    fields.Optional("dragEffect", &UICustomDraggableCamera::dragEffect);
    fields.Optional("smoothDragStart", &UICustomDraggableCamera::smoothDragStart);
    fields.Optional("momentumAmount", &UICustomDraggableCamera::momentumAmount);
}
REGISTER_CLASS(UICustomDraggableCamera);

Camera& UICustomDraggableCamera::GetCamera() const
{
    return *GetComponent<Camera>();
}

Affine UICustomDraggableCamera::ParentSpace() const
{
    const Ref<SceneObject> parent = GetSceneObject().Parent();
    return parent ? parent->WorldTransform() : Affine{};
}

void UICustomDraggableCamera::Move(Vec2 offset)
{
    GetSceneObject().SetLocalXY(Vec2(GetSceneObject().LocalPosition()) + offset);
}

void UICustomDraggableCamera::Stop()
{
    m_Momentum = Vec2(0);
    m_Scroll = 0;
    SpringPosition::Stop(GetSceneObject());
}

void UICustomDraggableCamera::Press(bool isDown)
{
    m_Pressed = isDown;
    m_DragStarted = false;
    // Catching the list ends every motion at once. Only the spring effect needs a check on
    // release, since Drag keeps the other effects within the bounds as it goes.
    if (isDown)
        Stop();
    else if (dragEffect == DragEffect::MomentumAndSpring)
        ConstrainToBounds(false);
}

void UICustomDraggableCamera::Drag(Vec2 delta)
{
    UICamera::CurrentTouch().clickNeedsShortDrag = true;
    // With smoothDragStart the first drag after a press only marks the start, and its delta is
    // dropped.
    if (!std::exchange(m_DragStarted, true) && smoothDragStart)
        return;

    // Pixels become world units, then units of the parent, then a move the opposite way. At 2
    // pixels per unit, under an untransformed parent and with scale 1, a finger going up 10 pixels
    // moves the camera down 5.
    const Vec2 offset = Vec2(ParentSpace().InverseVector({delta / GetCamera().PixelsPerUnit(), 0})) * -scale;
    Move(offset);
    m_Momentum = SpringMath::AddDrag(m_Momentum, offset, momentumAmount);
    if (dragEffect != DragEffect::MomentumAndSpring && ConstrainToBounds(true))
        Stop();
}

void UICustomDraggableCamera::ScrollByWheel(float notches)
{
    // Turning the wheel towards the player goes on: down a column, or right along a row.
    Scroll(notches * kScrollPerNotch * (scale.y == 0 ? -1.f : 1.f));
}

void UICustomDraggableCamera::Scroll(float delta)
{
    if (IsActiveAndEnabled())
        SpringMath::AddScroll(m_Scroll, delta * scrollWheelFactor);
}

void UICustomDraggableCamera::EachFrame()
{
    if (!m_Pressed)
        m_Momentum += scale * (SpringMath::SpendScroll(m_Scroll) * kScrollToMomentum);
    // This is decided before Dampen changes the momentum. Dampen also runs while pressed, so
    // momentum left from a drag fades while the finger holds still.
    const bool glides = !m_Pressed && glm::length(m_Momentum) > kLeastMomentum;
    const Vec2 way = SpringMath::Dampen(m_Momentum, SpringMath::kGlideStrength, Time::RealDeltaTime());
    if (!glides)
    {
        m_Scroll = 0;
        return;
    }
    Move(way);
    // Back inside the bounds, a spring begun on an earlier frame must stop, or it would go on
    // pulling against the glide.
    if (!ConstrainToBounds(dragEffect == DragEffect::None))
        SpringPosition::Stop(GetSceneObject());
}

bool UICustomDraggableCamera::ConstrainToBounds(bool immediate)
{
    const Vec2 offset = ConstrainRect(m_Bounds.ToRect(), GetCamera().ViewBounds().ToRect());
    if (glm::length(offset) < kLeastOffset)
        return false;

    SceneObject& object = GetSceneObject();
    // The target is a world position, unlike the local offsets that Move takes.
    const Vec2 target = Vec2(object.Position()) - offset;
    if (immediate)
        object.SetXY(target);
    else
        SpringPosition::Begin(object, target, SpringMath::kEdgeStrength);
    return true;
}

Vec2 UICustomDraggableCamera::Origin() const
{
    // Half the view's width and height lead from its corner to its centre. With the content's
    // corner at (0, 0), an orthographic size of 100 and an aspect of 1.5, the camera's world
    // position is (150, -100).
    const Vec2 half = Vec2(GetCamera().Aspect(), 1) * GetCamera().OrthographicSize();
    return ParentSpace().InversePoint({m_Bounds.min.x + half.x, m_Bounds.max.y - half.y, 0});
}

Vec2 UICustomDraggableCamera::GetOffset() const
{
    const Vec2 way = Vec2(GetSceneObject().LocalPosition()) - Origin();
    // Undoes the scaling and the flipped y of SetOffset: with scale.y 0.5, a camera 30 below the
    // origin has an offset of 60. A locked axis reports 0 instead of dividing by zero.
    return {scale.x > 0 ? way.x / scale.x : 0, scale.y > 0 ? -way.y / scale.y : 0};
}

void UICustomDraggableCamera::SetOffset(Vec2 offset)
{
    GetSceneObject().SetLocalXY(Origin() + Vec2(offset.x, -offset.y) * scale);
    SpringPosition::Stop(GetSceneObject());
    ConstrainToBounds(true);
}

void UICustomDragCamera::Describe(Fields<UICustomDragCamera>& fields)
{
    fields.Optional("draggableCamera", &UICustomDragCamera::m_DraggableCamera);
}
REGISTER_CLASS(UICustomDragCamera);

Ref<UICustomDraggableCamera> UICustomDragCamera::DraggableCamera() const
{
    if (m_DraggableCamera)
        return m_DraggableCamera;
    // The window's camera is looked up on each call and not stored, so an item moved to another
    // window finds the new one. The result is null if there is no such window.
    const Ref<UIBaseWindow> window = GetComponentInParents<UIBaseWindow>();
    return window ? window->CustomDraggableCamera : nullptr;
}

void UICustomDragCamera::WhenHidden()
{
    DragForwarder::WhenHidden();
    m_DraggableCamera = nullptr;
}
