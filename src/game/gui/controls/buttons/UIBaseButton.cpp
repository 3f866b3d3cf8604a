/*
 * Passes the click, drag, press and tooltip messages of its object on to subscribers, and drops
 * them while the button is locked. Clicks must also get past a cooldown, measured from the last
 * click that was passed on. The lock also decides which of two content objects is shown.
 */
#include "game/gui/controls/buttons/UIBaseButton.h"

#include "engine/scene/Fields.h"
#include "game/gui/controls/display/UIResizer.h"
#include "toolkit/widgets/UILabel.h"

void UIBaseButton::Describe(Fields<UIBaseButton>& fields)
{
    fields.Optional("m_Cooldown", &UIBaseButton::m_Cooldown);
    fields.Optional("m_CaptionLabel", &UIBaseButton::m_CaptionLabel);
    fields.Optional("m_LockedContent", &UIBaseButton::m_LockedContent);
    fields.Optional("m_UnlockedContent", &UIBaseButton::m_UnlockedContent);
    fields.Optional("m_Locked", &UIBaseButton::m_Locked);
    fields.Message("OnClick", &UIBaseButton::OnClick);
    fields.Message("OnDrag", &UIBaseButton::OnDrag);
    fields.Message("OnPress", &UIBaseButton::OnPress);
    fields.Message("OnTooltip", &UIBaseButton::OnTooltip);
}
REGISTER_CLASS(UIBaseButton);

std::string UIBaseButton::Caption() const
{
    return m_CaptionLabel ? m_CaptionLabel->Text() : "";
}

void UIBaseButton::SetCaption(std::string_view caption)
{
    if (!m_CaptionLabel)
        return;
    m_CaptionLabel->SetText(caption);
    // Inactive children are included so that a background hidden by the lock already fits the
    // caption when it appears.
    for (const Ref<UIResizer>& resizer : GetComponentsInChildren<UIResizer>(Inactive::Include))
        resizer->UpdateSize();
}

void UIBaseButton::SetLocked(bool locked)
{
    // Content is refreshed only on a real change; the value set by the layout is applied in
    // WhenCreated().
    if (std::exchange(m_Locked, locked) != locked)
        RefreshLockContent();
}

void UIBaseButton::RefreshLockContent()
{
    ShowPart(m_LockedContent, m_Locked);
    ShowPart(m_UnlockedContent, !m_Locked);
}

void UIBaseButton::OnClick()
{
    const double now = Time::PreciseGameTime();
    // With a cooldown of 0.5, a click at 10.0 passes, one at 10.4 is dropped and one at 10.6
    // passes. The first click has no earlier time to wait for.
    const bool isCoolingDown = m_LastClickTime && static_cast<float>(now - *m_LastClickTime) <= m_Cooldown;
    if (m_Locked || isCoolingDown || !OnButtonClick.HasSubscribers())
        return;
    // Dropped clicks do not reach this line, so they never prolong the wait. The time is stored
    // before the event, so it already counts if a subscriber causes another click.
    m_LastClickTime = now;
    OnButtonClick(this);
}

void UIBaseButton::OnDrag(Vec2 delta)
{
    if (!m_Locked)
        OnButtonDrag(this, delta);
}

void UIBaseButton::OnPress(bool isDown)
{
    if (!m_Locked)
        OnButtonPress(this, isDown);
}

void UIBaseButton::OnTooltip(bool show)
{
    if (m_Locked)
        return;
    m_ShowsTooltip = show;
    OnTooltipShow(this, show);
}

void UIBaseButton::WhenHidden()
{
    if (m_ShowsTooltip)
        OnTooltip(false);
}
