/*
 * Eases the target's highlight between hovered, pressed and resting values. Hover and press
 * messages each start a TweenHighlight through TweenTo, and hiding ends it at the resting value.
 */
#include "toolkit/widgets/controls/UIButtonHighlight.h"

#include "engine/scene/Fields.h"
#include "toolkit/tweens/UITweener.h"
#include "toolkit/widgets/UIWidget.h"
#include "toolkit/widgets/controls/UICamera.h"

namespace
{
constexpr float kHovered = 0.8f;
constexpr float kPressed = 0.4f;
} // namespace

void UIButtonHighlight::Describe(Fields<UIButtonHighlight>& fields)
{
    fields.Optional("tweenTarget", &UIButtonHighlight::m_TweenTarget);
    fields.Optional("duration", &UIButtonHighlight::m_Duration);
    // These names must match the messages that the dispatcher in UICamera.cpp sends.
    fields.Message("OnPress", &UIButtonHighlight::OnPress);
    fields.Message("OnHover", &UIButtonHighlight::OnHover);
}
REGISTER_CLASS(UIButtonHighlight);

float UIButtonHighlight::DefaultHighlight()
{
    // Settled at the first use and then kept, unless SetDefaultHighlight replaces it.
    if (!m_Resting)
        m_Resting = Target().GetComponent<IHighlightable>() ? UIGeometry::kRestingHighlight : 0;
    return *m_Resting;
}

void UIButtonHighlight::SetDefaultHighlight(float highlight)
{
    m_Resting = highlight;
}

void UIButtonHighlight::WhenShown()
{
    // The mouse may have left while the button was hidden, so the stored hover is checked afresh.
    if (m_Highlighted)
        OnHover(UICamera::IsHovered(GetSceneObject()));
}

void UIButtonHighlight::WhenHidden()
{
    if (const Ref<TweenHighlight> tween = Target().GetComponent<TweenHighlight>())
    {
        // Jumps to rest at once, so that the face does not come back half lit.
        tween->SetCurrent(DefaultHighlight());
        tween->SetEnabled(false);
    }
}

void UIButtonHighlight::OnPress(bool isDown)
{
    // On release the face returns to the hovered value if the mouse is still over it, otherwise to
    // rest.
    if (IsEnabled())
        TweenTo(isDown ? kPressed : UICamera::IsHovered(GetSceneObject()) ? kHovered : DefaultHighlight());
}

void UIButtonHighlight::OnHover(bool isOver)
{
    if (!IsEnabled())
        return;
    TweenTo(isOver ? kHovered : DefaultHighlight());
    m_Highlighted = isOver;
}

void UIButtonHighlight::TweenTo(float highlight)
{
    if (!Target().IsDying())
        TweenHighlight::Begin(Target(), m_Duration, highlight);
}
