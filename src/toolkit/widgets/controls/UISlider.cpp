/*
 * Shows a value as the length or fill of a foreground, with an optional thumb at its tip, and sets
 * it from the pointer. Presses and drags lead to FollowPointer, which turns the pointer's place
 * into a value for SetSliderValue; that redraws first, then tells the named receiver and last the
 * event. Show and FollowPointer both measure from Start over the full size, so the tip lands under
 * the pointer.
 */
#include "toolkit/widgets/controls/UISlider.h"

#include "base/Maths.h"
#include "engine/scene/Fields.h"
#include "toolkit/widgets/UISprite.h"
#include "toolkit/widgets/controls/UICamera.h"
#include "toolkit/widgets/controls/UIEventListener.h"

void UISlider::Describe(Fields<UISlider>& fields)
{
    fields.Required("foreground", &UISlider::m_Foreground);
    fields.Optional("thumb", &UISlider::m_Thumb);
    fields.Optional("fullSize", &UISlider::m_FullSize);
    fields.Optional("direction", &UISlider::m_Direction);
    fields.Optional("sliderValue", &UISlider::m_Value);
    fields.Optional("eventReceiver", &UISlider::m_EventReceiver);
    fields.Optional("functionName", &UISlider::m_FunctionName);
    fields.Message("OnPress", &UISlider::OnPress);
    fields.Message("OnDrag", &UISlider::FollowPointer);
}
REGISTER_CLASS(UISlider);

void UISlider::WhenCreated()
{
    // The thumb is an object of its own and needs a listener to pass its drags on. Its presses are
    // not followed, so taking it off its middle moves nothing until the pointer drags.
    if (m_Thumb)
        m_Thumb->GetOrAddComponent<UIEventListener>()->OnDrag.Add(this, &UISlider::FollowPointer);
    Show();
}

void UISlider::SetSliderValue(float value)
{
    value = std::isnan(value) ? 0 : Clamp01(value);
    if (std::exchange(m_Value, value) == value)
        return;
    Show();
    NotifyReceiver(*this, m_EventReceiver, m_FunctionName, value);
    OnValueChange(value);
}

Vec2 UISlider::FullSize() const
{
    // A size of zero means that none was given, and the foreground's current scale stands for it.
    return m_FullSize == Vec2(0) && m_Foreground ? Vec2(m_Foreground->LocalScale()) : m_FullSize;
}

void UISlider::SetFullSize(Vec2 size)
{
    m_FullSize = size;
    Show();
}

// A foreground without a widget counts as having its pivot at the start. With a pivot of 0.5, a
// position of 100 and a size of 200, the start is 0.
float UISlider::Start() const
{
    const Ref<UIWidget> widget = m_Foreground->GetComponent<UIWidget>();
    const float pivot = widget ? PivotPoint(widget->GetPivot())[Axis()] : 0;
    return m_Foreground->LocalPosition()[Axis()] - pivot * FullSize()[Axis()];
}

void UISlider::Show()
{
    if (!m_Foreground)
        return;
    // Stored before the foreground is scaled: read again later, a scale of 200 shown at 0.5 would
    // pass for a full size of 100, and the bar would shrink with each call.
    m_FullSize = FullSize();
    Vec2 size = m_FullSize;
    if (const Ref<UISprite> sprite = m_Foreground->GetComponent<UISprite>();
        sprite && sprite->GetType() == UISprite::Type::Filled)
        sprite->SetFillAmount(m_Value);
    else
        size[Axis()] *= m_Value;
    m_Foreground->SetLocalScaleXY(size);

    if (m_Thumb)
    {
        Vec3 tip = m_Foreground->LocalPosition();
        tip[Axis()] = Start() + m_FullSize[Axis()] * m_Value;
        Vec3 position = m_Thumb->LocalPosition();
        // The thumb may have another parent, so the tip is converted to that space, and only the
        // coordinate along the axis is taken.
        position[Axis()] = m_Foreground->Parent()->TransformTo(*m_Thumb->Parent()).Point(tip)[Axis()];
        m_Thumb->SetLocalPosition(position);
    }
}

void UISlider::OnPress(bool isDown)
{
    if (isDown)
        FollowPointer();
}

void UISlider::FollowPointer()
{
    if (!IsEnabled() || !m_Foreground)
        return;
    const Vec3 point = m_Foreground->Parent()->WorldTransform().InversePoint(UICamera::CurrentTouch().WorldPosition());
    // With the start at 10 and a size of 200, a pointer at 160 gives 0.75. Places beyond the ends
    // are clamped by SetSliderValue.
    SetSliderValue((point[Axis()] - Start()) / FullSize()[Axis()]);
}
