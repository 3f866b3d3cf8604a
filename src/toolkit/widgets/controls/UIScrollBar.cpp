/*
 * Turns a value and a bar size, both from 0 to 1, into the place and length of a bar on a track,
 * and pointer drags back into a value. Travel gives the two ends of the bar's way: Show
 * interpolates between them and FollowPointer inverts that. Places are measured along one axis in
 * the space of the parent that track and bar share. Changes of value or size go through Change,
 * which redraws before it raises OnChange.
 */
#include "toolkit/widgets/controls/UIScrollBar.h"

#include "base/Maths.h"
#include "engine/scene/Fields.h"
#include "toolkit/widgets/UISprite.h"
#include "toolkit/widgets/controls/UICamera.h"
#include "toolkit/widgets/controls/UIEventListener.h"

namespace
{
constexpr float kFadeInPerSecond = 6;
constexpr float kFadeOutPerSecond = 3;
} // namespace

void UIScrollBar::Describe(Fields<UIScrollBar>& fields)
{
    fields.Required("background", &UIScrollBar::m_Background);
    fields.Required("foreground", &UIScrollBar::m_Foreground);
    fields.Optional("direction", &UIScrollBar::m_Direction);
    fields.Optional("scrollValue", &UIScrollBar::m_Value);
    fields.Optional("barSize", &UIScrollBar::m_BarSize);
}
REGISTER_CLASS(UIScrollBar);

void UIScrollBar::WhenCreated()
{
    const Ref<UIEventListener> track = m_Background->GetSceneObject().GetOrAddComponent<UIEventListener>();
    track->OnDrag.Add(this, &UIScrollBar::FollowPointer);
    track->OnPress.Add(this, [this](bool isDown) {
        // A press on the track brings the middle of the bar to the pointer at once.
        if (isDown)
            Grab(0);
    });

    const Ref<UIEventListener> bar = m_Foreground->GetSceneObject().GetOrAddComponent<UIEventListener>();
    bar->OnDrag.Add(this, &UIScrollBar::FollowPointer);
    // A press on the bar records where it was taken hold of, so that it does not jump when the
    // drag begins.
    bar->OnPress.Add(this, [this] { m_GrabOffset = PointerPlace() - Lerp(Travel().x, Travel().y, m_Value); });
    Show();
}

float UIScrollBar::Alpha() const
{
    return m_Foreground->Alpha();
}

void UIScrollBar::SetAlpha(float alpha)
{
    m_Background->SetAlpha(alpha);
    m_Foreground->SetAlpha(alpha);
}

void UIScrollBar::Fade(bool shown)
{
    // At these rates a full fade in takes a sixth of a second and a fade out a third.
    SetAlpha(Clamp01(Alpha() + Time::RealDeltaTime() * (shown ? kFadeInPerSecond : -kFadeOutPerSecond)));
}

void UIScrollBar::Stretch(float from, float to)
{
    SceneObject& track = m_Background->GetSceneObject();
    Vec3 scale = track.LocalScale();
    scale[Axis()] = std::abs(to - from);
    track.SetLocalScale(scale);
    // The track's middle goes to the middle of the span.
    const float middle =
        track.LocalPosition()[Axis()] + RectAround(m_Background->GetPivot(), m_Background->Size()).Center()[Axis()];
    // Only the whole object moves; the track keeps its place within it. From 100 to 300 the span's
    // middle is 200, so with the track's middle at 10 the object goes to 190.
    Vec3 place = GetSceneObject().LocalPosition();
    place[Axis()] = (from + to) / 2 - middle;
    GetSceneObject().SetLocalPosition(place);
    Show();
}

void UIScrollBar::Change(float& field, float value)
{
    // Cleaned before the comparison: not-a-number never equals itself and would count as a change
    // each time, and a drag past the end stays at 1 without raising OnChange again.
    value = std::isnan(value) ? 0 : Clamp01(value);
    if (std::exchange(field, value) == value)
        return;
    Show();
    OnChange();
}

float UIScrollBar::BarLength() const
{
    // Never shorter than it is thick.
    return std::max(m_Background->Size()[Axis()] * m_BarSize, m_Foreground->Size()[1 - Axis()]);
}

// With a track of 200 around 0 and a bar of 50, the reach is 75: the ends are -75 and 75 when
// horizontal, 75 and -75 when vertical, since y grows upwards and the value 0 is at the top.
Vec2 UIScrollBar::Travel() const
{
    const Rect track = RectAround(m_Background->GetPivot(), m_Background->Size());
    const float middle = m_Background->GetSceneObject().LocalPosition()[Axis()] + track.Center()[Axis()];
    const float reach = (track.Size()[Axis()] - BarLength()) / 2;
    return middle + (m_Direction == Direction::Horizontal ? Vec2(-reach, reach) : Vec2(reach, -reach));
}

void UIScrollBar::Show()
{
    SceneObject& bar = m_Foreground->GetSceneObject();
    Vec3 scale = bar.LocalScale();
    Vec3 position = bar.LocalPosition();
    scale[Axis()] = BarLength();
    // The interpolated place is the bar's middle, but the object sits at its pivot. A bar of 50
    // with its middle at 40 and its pivot at the left edge (0) is put at 40 - 25 = 15.
    position[Axis()] =
        Lerp(Travel().x, Travel().y, m_Value) + (PivotPoint(m_Foreground->GetPivot())[Axis()] - 0.5f) * BarLength();
    bar.SetLocalScale(scale);
    bar.SetLocalPosition(position);
}

float UIScrollBar::PointerPlace() const
{
    // The background must have a parent, whose space is the one that Travel uses.
    const Affine& space = m_Background->GetSceneObject().Parent()->WorldTransform();
    return space.InversePoint(UICamera::CurrentTouch().WorldPosition())[Axis()];
}

void UIScrollBar::Grab(float offset)
{
    m_GrabOffset = offset;
    FollowPointer();
}

void UIScrollBar::FollowPointer()
{
    // With ends at -75 and 75, a pointer at 30 held 30 from the middle gives place 0 and so the
    // value 0.5.
    SetScrollValue(InverseLerp(Travel().x, Travel().y, PointerPlace() - m_GrabOffset));
}
