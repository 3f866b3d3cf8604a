/*
 * Plays tweens that are components of a layout. While enabled, a UITweener adds to m_Time each
 * frame, counted in durations, and passes the eased share to OnUpdate, where ValueTweener blends
 * `from` and `to` and writes the result through SetCurrent. Finish is the common end of a single
 * run. The concrete tweens find their widget or panel anew at each read and write, so Current and
 * SetCurrent must choose by the same rule.
 */
#include "toolkit/tweens/UITweener.h"

#include "engine/scene/Fields.h"
#include "toolkit/widgets/UIPanel.h"
#include "toolkit/widgets/UIWidget.h"

namespace
{
template <class T>
void DescribeEnds(Fields<T>& fields)
{
    fields.Optional("from", &T::from);
    fields.Optional("to", &T::to);
}

Ref<UIPanel> PanelToFade(const Component& tween)
{
    // A widget on the same object takes precedence, so the panel is left alone then.
    return tween.GetComponent<UIWidget>() ? nullptr : tween.GetComponent<UIPanel>();
}
} // namespace

void UITweener::Describe(Fields<UITweener>& fields)
{
    fields.Optional("duration", &UITweener::m_Duration);
    fields.Optional("delay", &UITweener::m_Delay);
    fields.Optional("style", &UITweener::m_Style);
    fields.Optional("ease", &UITweener::m_Ease);
}
REGISTER_CLASS(UITweener);

void UITweener::Play(bool forward)
{
    m_Forward = forward;
    // m_Time and m_Waited are kept, so a tween turned round midway goes back from there without a
    // second delay.
    SetEnabled(true);
}

void UITweener::Reset()
{
    m_Time = 0;
    m_Waited = 0;
    Sample(0);
}

void UITweener::Restart()
{
    Reset();
    Play();
}

void UITweener::RunOnce(float duration)
{
    m_Duration = duration;
    m_Delay = 0;
    m_Style = Style::Once;
    Restart();
    // Ends within the call instead of at the next frame, so the end value is set and OnFinished
    // raised before RunOnce returns.
    if (duration <= 0)
        Finish();
}

void UITweener::EachFrame()
{
    m_Waited += Time::DeltaTime();
    if (m_Waited >= m_Delay)
    {
        // Without a duration one frame covers the whole way.
        const float step = m_Duration > 0 ? Time::DeltaTime() / m_Duration : 1;
        m_Time += m_Forward ? step : -step;
        // A time of 1.3 wraps to 0.3 for a loop but stays 1.3 for a ping-pong, whose range is 2;
        // the fold below then shows it as 0.7, on its way back.
        if (m_Style != Style::Once)
            m_Time = Repeat(m_Time, m_Style == Style::Loop ? 1 : 2);
        else if (m_Forward ? m_Time >= 1 : m_Time <= 0)
            return Finish();
    }
    // Also runs during the delay, and so holds the value where it stands.
    Sample(PingPong(m_Time, 1));
}

void UITweener::Finish()
{
    m_Time = m_Forward ? 1 : 0;
    m_Waited = 0;
    Sample(m_Time);
    // Disabled before the event, so that a handler may call Play or Restart without being undone
    // here.
    SetEnabled(false);
    OnFinished();
}

void TweenAlpha::Describe(Fields<TweenAlpha>& fields)
{
    DescribeEnds(fields);
}
REGISTER_CLASS(TweenAlpha);

float TweenAlpha::Current() const
{
    if (const Ref<UIPanel> panel = PanelToFade(*this))
        return panel->Alpha();
    const Ref<UIWidget> widget = GetComponentInChildren<UIWidget>();
    // With nothing to fade it reads 0, and SetCurrent does nothing.
    return widget ? widget->Alpha() : 0;
}

void TweenAlpha::SetCurrent(const float& alpha)
{
    if (const Ref<UIPanel> panel = PanelToFade(*this))
        panel->SetAlpha(alpha);
    else if (const Ref<UIWidget> widget = GetComponentInChildren<UIWidget>())
        widget->SetAlpha(alpha);
}

void TweenColor::Describe(Fields<TweenColor>& fields)
{
    DescribeEnds(fields);
}
REGISTER_CLASS(TweenColor);

Color TweenColor::Current() const
{
    const Ref<UIWidget> widget = GetComponentInChildren<UIWidget>();
    return widget ? widget->GetColor() : Colors::kWhite;
}

void TweenColor::SetCurrent(const Color& color)
{
    if (const Ref<UIWidget> widget = GetComponentInChildren<UIWidget>())
        widget->SetColor(color);
}

void TweenHighlight::Describe(Fields<TweenHighlight>& fields)
{
    DescribeEnds(fields);
}
REGISTER_CLASS(TweenHighlight);

float TweenHighlight::Current() const
{
    const Ref<IHighlightable> target = GetComponent<IHighlightable>();
    return target ? target->Highlight() : 0;
}

void TweenHighlight::SetCurrent(const float& highlight)
{
    if (const Ref<IHighlightable> target = GetComponent<IHighlightable>())
        target->SetHighlight(highlight);
}

void TweenPosition::Describe(Fields<TweenPosition>& fields)
{
    DescribeEnds(fields);
}
REGISTER_CLASS(TweenPosition);

void TweenScale::Describe(Fields<TweenScale>& fields)
{
    DescribeEnds(fields);
}
REGISTER_CLASS(TweenScale);

void TweenRotation::Describe(Fields<TweenRotation>& fields)
{
    DescribeEnds(fields);
}
REGISTER_CLASS(TweenRotation);

void RestartTweens(const SceneObject& root, std::optional<float> delay)
{
    for (const Ref<UITweener>& tween : root.GetComponentsInChildren<UITweener>())
    {
        // The new delay stays on the component for later restarts. Restart then shows the starting
        // value at once, before the delay has passed.
        if (delay)
            tween->SetDelay(*delay);
        tween->Restart();
    }
}
