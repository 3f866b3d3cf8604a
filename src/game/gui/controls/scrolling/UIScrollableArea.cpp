/*
 * Moves a content object by the pointer's world position and lets it glide after release. The
 * first drag after a press sets the reference point and raises OnStartDrag; later ones move the
 * content and build momentum. The late frame step spends that momentum and raises OnFinishMove
 * once it is low. Both share m_ShouldMove, which the owner can also clear to stop the motion.
 */
#include "game/gui/controls/scrolling/UIScrollableArea.h"

#include "engine/scene/Fields.h"
#include "toolkit/widgets/controls/UICamera.h"
#include "toolkit/widgets/scrolling/Springs.h"

namespace
{
constexpr float kLeastMomentum = 10.01f;
}

void UIScrollableArea::Describe(Fields<UIScrollableArea>& fields)
{
    fields.Required("m_ContentContainer", &UIScrollableArea::m_ContentContainer);
    fields.Optional("m_MomentumAmount", &UIScrollableArea::m_MomentumAmount);
    fields.Optional("m_Scale", &UIScrollableArea::m_Scale);
}
REGISTER_CLASS(UIScrollableArea);

void UIScrollableArea::Press(bool isDown)
{
    m_Pressed = isDown;
    m_DragStarted = m_DragStarted && !isDown;
}

void UIScrollableArea::Drag(Vec2)
{
    const Vec2 pointer = UICamera::CurrentTouch().WorldPosition();
    // Taking the current pointer as the last position makes the first step zero, so the content
    // does not jump.
    if (m_Pressed && !std::exchange(m_DragStarted, true))
    {
        m_Momentum = Vec2(0);
        m_LastPos = pointer;
        m_ShouldMove = true;
        OnStartDrag();
    }
    if (!m_ShouldMove)
        return;

    const Affine& world = GetSceneObject().WorldTransform();
    // The step is scaled along the area's own axes and turned back to world space. Without
    // rotation, a scale of (0, 1, 1) turns (3, 4) into (0, 4).
    const Vec2 step = world.Vector(world.InverseVector({pointer - std::exchange(m_LastPos, pointer), 0}) * m_Scale);
    m_Momentum = SpringMath::AddDrag(m_Momentum, step, m_MomentumAmount);
    MoveAbsolute(step);
}

void UIScrollableArea::MoveAbsolute(Vec2 worldOffset)
{
    MoveRelative(GetSceneObject().WorldTransform().InverseVector({worldOffset, 0}));
}

void UIScrollableArea::MoveRelative(Vec2 offset)
{
    m_ContentContainer->SetLocalXY(Vec2(m_ContentContainer->LocalPosition()) + offset);
}

void UIScrollableArea::EachLateFrame()
{
    const bool isFast = glm::length(m_Momentum) > kLeastMomentum;
    const Vec2 way = SpringMath::Dampen(m_Momentum, SpringMath::kGlideStrength, Time::DeltaTime());
    // A press holds gliding content still while its momentum goes on fading.
    if (!m_ShouldMove || m_Pressed)
        return;
    if (isFast)
        return MoveAbsolute(way);
    m_Momentum = Vec2(0);
    // Cleared before the event, so listeners already see the content at rest.
    m_ShouldMove = false;
    OnFinishMove();
}

void UIScrollableContent::Describe(Fields<UIScrollableContent>& fields)
{
    fields.Optional("m_ScrollableArea", &UIScrollableContent::m_ScrollableArea);
}
REGISTER_CLASS(UIScrollableContent);

Ref<IDragTarget> UIScrollableContent::FindTarget()
{
    return m_ScrollableArea ? m_ScrollableArea : GetComponentInParents<UIScrollableArea>();
}
