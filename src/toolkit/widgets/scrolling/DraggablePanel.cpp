/*
 * Scrolls content by shifting the panel's object against its clip area, and keeps the bars in
 * step. A drag moves the content at once and builds up momentum, while a push waits in m_Scroll
 * until Glide turns it into momentum, late in each frame. Settle then pulls the content back into
 * the clip area or, on a panel that does not clip, onto its pages. The limits and the bars work
 * from the size that Measure stored, so changed content has to be measured before they are right.
 */
#include "toolkit/widgets/scrolling/DraggablePanel.h"

#include "base/Maths.h"
#include "engine/render/Screen.h"
#include "engine/scene/Fields.h"
#include "toolkit/widgets/UIPanel.h"
#include "toolkit/widgets/controls/UICamera.h"
#include "toolkit/widgets/controls/UIScrollBar.h"
#include "toolkit/widgets/scrolling/Springs.h"

namespace
{
constexpr float kPageSpring = 8;
// With this share a push covers about its own length: 200 pending gives 200 x 60 / 20 = 600 over
// its life, x 0.05 = 30 of momentum, which glides 30 x 60 / 9 = 200 units.
constexpr float kScrollToMomentum = 0.05f;
constexpr float kScrollPerNotch = 200;
constexpr float kLeastMomentum = 0.0001f;
// Larger than kLeastMomentum, so the bars can fade while the last of a glide still runs.
constexpr float kVisibleMomentum = 0.01f;
constexpr float kLeastOffset = 0.001f;
} // namespace

void DraggablePanel::Describe(Fields<DraggablePanel>& fields)
{
    fields.Optional("scale", &DraggablePanel::scale);
    fields.Optional("restrictWithinPanel", &DraggablePanel::restrictWithinPanel);
    fields.Optional("disableDragIfFits", &DraggablePanel::disableDragIfFits);
    fields.Optional("dragEffect", &DraggablePanel::dragEffect);
    fields.Optional("smoothDragStart", &DraggablePanel::smoothDragStart);
    fields.Optional("scrollWheelFactor", &DraggablePanel::scrollWheelFactor);
    fields.Optional("momentumAmount", &DraggablePanel::momentumAmount);
    fields.Optional("relativePositionOnReset", &DraggablePanel::relativePositionOnReset);
    fields.Optional("repositionClipping", &DraggablePanel::repositionClipping);
    fields.Optional("horizontalScrollBar", &DraggablePanel::horizontalScrollBar);
    fields.Optional("verticalScrollBar", &DraggablePanel::verticalScrollBar);
    fields.Optional("showScrollBars", &DraggablePanel::showScrollBars);
    fields.Optional("m_PagingEnabled", &DraggablePanel::m_PagingEnabled);
    fields.Optional("m_WrapingEnabled", &DraggablePanel::m_WrapingEnabled);
    fields.Optional("m_PageSize", &DraggablePanel::m_PageSize);
    fields.Optional("m_WrapPagesCount", &DraggablePanel::m_WrapPagesCount);
}
REGISTER_CLASS(DraggablePanel);

UIPanel& DraggablePanel::Panel() const
{
    return *GetSceneObject().GetOrAddComponent<UIPanel>();
}

bool DraggablePanel::Overflows(const Rect& content, int axis) const
{
    return content.Size()[axis] > Panel().ClearArea().Size()[axis];
}

bool DraggablePanel::ShouldMove() const
{
    return !disableDragIfFits || ShouldMove(GetBounds().ToRect());
}

bool DraggablePanel::ShouldMove(const Rect& content) const
{
    if (!disableDragIfFits)
        return true;
    const Vec4 clip = Panel().ClipRange();
    const Vec2 halfSize(clip.z == 0 ? Screen::Size().x : clip.z / 2, clip.w == 0 ? Screen::Size().y : clip.w / 2);
    // The larger overhang of the two sides, on each axis. With the clip centre at 0, a half width
    // of 100 and content from -120 to 80, x is max(120, 80) - 100 = 20, so the content may move if
    // x is free.
    const Vec2 beyond = glm::max(Vec2(clip) - content.Min(), content.Max() - Vec2(clip)) - halfSize;
    return (scale.x != 0 && beyond.x > 0) || (scale.y != 0 && beyond.y > 0);
}

bool DraggablePanel::IsRestricted() const
{
    return restrictWithinPanel && Panel().Clips();
}

Vec2 DraggablePanel::ConstrainOffset() const
{
    // A locked axis is zeroed while the offset is still in the panel's own axes, so overflow along
    // it pulls nothing back.
    const Vec2 offset = Panel().CalculateConstrainOffset(m_Content.Min(), m_Content.Max()) * FreeAxes();
    return GetSceneObject().LocalTransform().Vector({offset, 0});
}

void DraggablePanel::Measure()
{
    // The bounds are in the panel's space, so scrolling the object does not make them stale.
    m_Content = GetBounds().ToRect();
    m_ShouldMove = ShouldMove(m_Content);
}

void DraggablePanel::WhenFirstRun()
{
    // This also measures the content, which the test for overflow below needs.
    UpdateScrollbars(true);
    for (const int axis : {0, 1})
        if (const Ref<UIScrollBar> bar = Bar(axis))
        {
            bar->OnChange.Add(this, &DraggablePanel::FollowScrollBars);
            bar->SetAlpha(showScrollBars == ShowCondition::Always || Overflows(m_Content, axis) ? 1 : 0);
        }
}

void DraggablePanel::WhenHidden()
{
    // The release will not arrive.
    m_Pressed = m_DragStarted = false;
}

void DraggablePanel::SetCurrentMomentum(Vec2 momentum)
{
    m_Momentum = momentum;
    // Lets Glide use the momentum even where the last measurement found that the content fits; the
    // next Measure decides again.
    m_ShouldMove = true;
}

void DraggablePanel::Press(bool isDown)
{
    if (!IsActiveAndEnabled())
        return;
    Measure();
    m_Pressed = isDown && m_ShouldMove;
    m_DragStarted = false;
    // For content that may not move, the release raises no OnDragFinished either.
    if (!m_ShouldMove)
        return;

    if (isDown)
    {
        Stop();
        m_LastPointer = UICamera::CurrentTouch().WorldPosition();
        return;
    }
    // With the other effects Drag has already put restricted content back at each step, so nothing
    // is left to settle.
    if (!IsRestricted() || dragEffect == DragEffect::MomentumAndSpring)
        Settle();
    OnDragFinished();
}

void DraggablePanel::Drag(Vec2)
{
    if (!IsActiveAndEnabled() || !m_Pressed)
        return;
    UIPointer& touch = UICamera::CurrentTouch();
    touch.clickNeedsShortDrag = true;
    const Vec2 pointer = touch.WorldPosition();
    const Vec2 way = pointer - std::exchange(m_LastPointer, pointer);
    // m_LastPointer has moved on by now, so the first drag only sets the starting point for the
    // next.
    if (!std::exchange(m_DragStarted, true) && smoothDragStart)
        return;

    const Affine& world = GetSceneObject().WorldTransform();
    // The scale applies along the object's own axes, so the way is taken there and back. With a
    // scale of (1, 0) on an unrotated object, a way of (3, 4) becomes (3, 0).
    Vec2 step = world.Vector(world.InverseVector({way, 0}) * scale);
    if (dragEffect != DragEffect::None)
        m_Momentum = SpringMath::AddDrag(m_Momentum, step, momentumAmount);
    if (IsRestricted() && glm::length(ConstrainOffset()) > kLeastOffset)
    {
        // Past its end the content drags heavily.
        step /= 2;
        m_Momentum /= 2;
    }
    MoveAbsolute(step);
    // When there is something to put back, this ends the momentum too.
    if (IsRestricted() && dragEffect != DragEffect::MomentumAndSpring)
        Restrict(true);
}

void DraggablePanel::ScrollByWheel(float notches)
{
    // Turning the wheel towards the player goes on: down a column, or right along a row.
    const float forwardSign = scale.y == 0 ? -1 : 1;
    // Only the direction counts, so 3 notches in one message still turn one page.
    if (m_PagingEnabled)
        ScrollPage(ToInt(Sign(notches * forwardSign)));
    else
        Scroll(notches * forwardSign, kScrollPerNotch);
}

void DraggablePanel::Scroll(float delta, float factor)
{
    // At the default scrollWheelFactor of 0 the short form of Scroll ends here, and a running
    // spring goes on.
    if (!IsActiveAndEnabled() || factor == 0)
        return;
    // The spring would otherwise keep drawing the content to its target against the push.
    DisableSpring();
    Measure();
    SpringMath::AddScroll(m_Scroll, delta * factor);
}

void DraggablePanel::EachLateFrame()
{
    if (std::exchange(m_ContentChanged, false))
        UpdateScrollbars(true);
    if (std::exchange(repositionClipping, false))
        SetDragAmount(relativePositionOnReset.x, relativePositionOnReset.y, true);
    if (showScrollBars != ShowCondition::Always)
        FadeScrollBars();

    if (m_ShouldMove && !m_Pressed)
        return Glide();
    // Under the finger a pending scroll is dropped and the momentum fades without moving anything.
    // After a tenth of a second at rest exp(-0.9), about 0.41 of it, is left for the release.
    m_Scroll = 0;
    SpringMath::Dampen(m_Momentum, SpringMath::kGlideStrength, Time::RealDeltaTime());
}

void DraggablePanel::Glide()
{
    m_Momentum -= Vec2(scale) * (SpringMath::SpendScroll(m_Scroll) * kScrollToMomentum);
    // Returning before Settle keeps a panel at rest from starting its spring anew in each frame.
    if (glm::length(m_Momentum) <= kLeastMomentum)
    {
        m_Scroll = 0;
        m_Momentum = Vec2(0);
        return;
    }
    MoveAbsolute(SpringMath::Dampen(m_Momentum, SpringMath::kGlideStrength, Time::RealDeltaTime()));
    Settle();
}

void DraggablePanel::Settle()
{
    // A panel that clips but has restrictWithinPanel off matches neither case and stays where it
    // is.
    if (IsRestricted())
        Restrict(false);
    else if ((m_PagingEnabled || m_WrapingEnabled) && !Panel().Clips())
        RestrictWithPagingAndWraping(0);
}

bool DraggablePanel::RestrictWithinBounds(bool instant)
{
    Measure();
    return Restrict(instant);
}

bool DraggablePanel::Restrict(bool instant)
{
    // With paging the constrained position is rounded as well, so content within its bounds but
    // between pages also counts as needing a move. At a page size of 256, a position of -300
    // rounds to -256, an offset of 44.
    const Vec2 offset = m_PagingEnabled ? RoundToPages(Position() + ConstrainOffset()) - Position() : ConstrainOffset();
    if (glm::length(offset) <= kLeastOffset)
        return false;

    if (!instant && dragEffect == DragEffect::MomentumAndSpring)
        SpringPanel::Begin(GetSceneObject(), Position() + offset, SpringMath::kEdgeStrength);
    else
    {
        MoveRelative(offset);
        // Momentum left over would push the content out again in the next frame.
        Stop();
    }
    return true;
}

void DraggablePanel::DisableSpring()
{
    SpringPanel::Stop(GetSceneObject());
}

void DraggablePanel::Stop()
{
    m_Momentum = Vec2(0);
    m_Scroll = 0;
    DisableSpring();
}

void DraggablePanel::MoveRelative(Vec2 offset)
{
    Panel().ScrollBy(offset);
    UpdateScrollbars(false);
}

void DraggablePanel::MoveAbsolute(Vec2 worldOffset)
{
    const SceneObject& object = GetSceneObject();
    // The offset goes from the world into the object's space, and from there into the parent's,
    // where local positions are counted.
    MoveRelative(object.LocalTransform().Vector(object.WorldTransform().InverseVector({worldOffset, 0})));
}

void DraggablePanel::MoveToPosition(Vec2 position, bool relativeMotion)
{
    const Vec2 offset = position * Vec2(scale) - Position();
    if (relativeMotion)
        MoveRelative(offset);
    else
        MoveAbsolute(offset);
}

void DraggablePanel::SetDragAmount(float x, float y, bool updateScrollbars)
{
    DisableSpring();
    Measure();
    if (m_Content.width == 0 || m_Content.height == 0)
        return;

    // How far the clip area has to move over the content to show its first end, and its last.
    const Rect area = Panel().ClearArea();
    const Vec2 low = m_Content.Min() - area.Min();
    const Vec2 high = m_Content.Max() - area.Max();
    // For content from 0 to 1000 and an area from 0 to 300, low is 0 and high 700, so x = 0.5
    // shifts by 350. The ends are swapped for y, which grows upwards while 0 means the top.
    const Vec2 shift = Vec2(Lerp(low.x, high.x, x), Lerp(high.y, low.y, y)) * FreeAxes();
    if (updateScrollbars)
        Panel().SetClipRange(Panel().ClipRange() + Vec4(shift, 0, 0));
    else
        Panel().ScrollBy(GetSceneObject().LocalTransform().Vector({-shift, 0}));
    // FollowScrollBars passes false, as the bars already stand where they were put.
    if (updateScrollbars)
        UpdateScrollbars(false);
}

void DraggablePanel::ResetPosition()
{
    Stop();
    // The first call moves the content and leaves the bars alone; the second gives the clip area
    // whatever shift remains and updates the bars.
    SetDragAmount(relativePositionOnReset.x, relativePositionOnReset.y, false);
    SetDragAmount(relativePositionOnReset.x, relativePositionOnReset.y, true);
}

void DraggablePanel::UpdateScrollbars(bool recalculateBounds)
{
    if (recalculateBounds)
        Measure();
    for (const int axis : {0, 1})
    {
        const Ref<UIScrollBar> bar = Bar(axis);
        if (!bar || m_Content.Size()[axis] <= 0)
            continue;
        const Rect area = Panel().ClearArea();
        // The clip size less the clear size adds the soft margins. Without any, content of 1000
        // and an area from 150 to 400 give low 0.15 and high 0.6, so the bar has size 0.25 and
        // value 0.15 / 0.75 = 0.2.
        const float extent = m_Content.Size()[axis] + Panel().ClipRange()[axis + 2] - area.Size()[axis];
        const float low = Clamp01((area.Min() - m_Content.Min())[axis] / extent);
        const float high = Clamp01((m_Content.Max() - area.Max())[axis] / extent);
        const float hidden = low + high;

        // If setting the bar raises OnChange, FollowScrollBars must not scroll the content by a
        // value just taken from it.
        m_IgnoreScrollBars = true;
        bar->SetBarSize(1 - hidden);
        bar->SetScrollValue(hidden > kLeastOffset ? (axis == 0 ? low : high) / hidden : 0);
        m_IgnoreScrollBars = false;
    }
}

void DraggablePanel::FadeScrollBars()
{
    const bool isMoving = m_DragStarted || glm::length(m_Momentum) > kVisibleMomentum;
    // OnlyIfNeeded shows a bar for as long as the content overflows; WhenDragging also asks for
    // movement.
    for (const int axis : {0, 1})
        if (const Ref<UIScrollBar> bar = Bar(axis))
            bar->Fade(Overflows(m_Content, axis) && (isMoving || showScrollBars != ShowCondition::WhenDragging));
}

void DraggablePanel::FollowScrollBars()
{
    // A missing bar counts as 0, the left or top end.
    const auto valueOf = [this](int axis) { return Bar(axis) ? Bar(axis)->ScrollValue() : 0; };
    if (!m_IgnoreScrollBars)
        SetDragAmount(valueOf(0), valueOf(1), false);
}

Vec2 DraggablePanel::RoundToPages(Vec2 position) const
{
    // A page size of 0 leaves the position as it is, and avoids a division by zero.
    return m_PageSize > 0 ? Vec2(Round(position.x / m_PageSize), Round(position.y / m_PageSize)) * m_PageSize
                          : position;
}

Vec2 DraggablePanel::Wrapped(Vec2 position) const
{
    const float cycle = m_PageSize * static_cast<float>(m_WrapPagesCount);
    if (!m_WrapingEnabled || cycle == 0)
        return position;
    // The result lies above -cycle and up to 0, whatever the sign of the input. With a cycle of
    // 1024, 300 becomes -724, and -300 stays.
    const auto wrap = [cycle](float coordinate) { return std::fmod(std::fmod(coordinate, cycle) - cycle, cycle); };
    return {wrap(position.x), wrap(position.y)};
}

void DraggablePanel::ScrollPage(int pageDelta)
{
    if (!IsActiveAndEnabled() || !m_PagingEnabled)
        return;
    // A glide that went on would snap back to the page it is on.
    Stop();
    Measure();
    // The remainder keeps its sign: with four pages, 5 becomes 1, -5 becomes -1, and 4 becomes 0,
    // which turns no page.
    RestrictWithPagingAndWraping(StepsWithinCycle() && m_WrapPagesCount != 0 ? pageDelta % m_WrapPagesCount
                                                                             : pageDelta);
}

void DraggablePanel::MoveToPage(int page)
{
    if (m_PagingEnabled)
        MoveRelative(Wrapped(Vec2(scale) * m_PageSize * static_cast<float>(page)) - Position());
}

void DraggablePanel::RestrictWithPagingAndWraping(int scrollPageDelta)
{
    Vec2 target = Position() - Vec2(scale) * m_PageSize * static_cast<float>(scrollPageDelta);
    // With wrapping alone and a delta of 0 the target is the current position, so the call only
    // brings it back into the cycle.
    if (m_PagingEnabled)
        target = m_WrapingEnabled ? RoundToPages(target) : LimitPage(RoundToPages(target));

    // Taken before the jump below, which changes Position(). From -768 with a cycle of 1024, one
    // page on is -1024, which wraps to 0: the content jumps by 1024 to 256 and springs the usual
    // 256 to 0, not back across the whole cycle.
    const Vec2 way = target - Position();
    MoveRelative(Wrapped(target) - target);
    if (glm::length(way) > kLeastOffset)
        SpringPanel::Begin(GetSceneObject(), Wrapped(target), kPageSpring);
}
