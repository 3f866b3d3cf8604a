/*
 * Keeps a checked state, draws it through the alpha of a mark sprite and reports its changes. A
 * click passes through SetChecked, which may refuse it, to Set, which does the work for player,
 * code and group alike. Members of a group find each other by a search under the radio root that
 * they share. Before the first run the state lives in m_StartsChecked, afterwards in m_Checked.
 */
#include "toolkit/widgets/controls/UICheckbox.h"

#include "engine/scene/Fields.h"
#include "toolkit/tweens/UITweener.h"
#include "toolkit/widgets/UISprite.h"
#include "toolkit/widgets/controls/UIEventListener.h"

namespace
{
constexpr float kMarkFadeSeconds = 0.15f;
}

void UICheckbox::Describe(Fields<UICheckbox>& fields)
{
    fields.Optional("checkSprite", &UICheckbox::m_CheckSprite);
    fields.Optional("checkAnimation", &UICheckbox::m_CheckAnimation);
    fields.Optional("instantTween", &UICheckbox::m_InstantTween);
    fields.Optional("startsChecked", &UICheckbox::m_StartsChecked);
    fields.Optional("radioButtonRoot", &UICheckbox::m_RadioButtonRoot);
    fields.Optional("optionCanBeNone", &UICheckbox::m_OptionCanBeNone);
    fields.Optional("eventReceiver", &UICheckbox::m_EventReceiver);
    fields.Optional("functionName", &UICheckbox::m_FunctionName);
    fields.Message("OnClick", &UICheckbox::OnClick);
}
REGISTER_CLASS(UICheckbox);

void UICheckbox::WhenCreated()
{
    ShowMark(true);
}

// When several boxes of a group start checked, the first to run wins: the others have not started
// yet, so Set(false) clears the state that they would start in.
void UICheckbox::WhenFirstRun()
{
    m_Checked = m_StartsChecked;
    m_Started = true;
    if (m_Checked)
        UncheckRestOfGroup();
}

void UICheckbox::OnClick()
{
    if (!IsEnabled())
        return;
    SetChecked(!IsChecked());
    // Raised even when SetChecked refused the change: a click on a checked radio button then
    // reports true again.
    OnCheckboxClick(this, IsChecked());
}

void UICheckbox::SetChecked(bool checked)
{
    if (checked || !m_RadioButtonRoot || m_OptionCanBeNone || !m_Started)
        Set(checked);
}

void UICheckbox::Set(bool checked)
{
    if (checked == IsChecked())
        return;
    if (checked)
        UncheckRestOfGroup();
    (m_Started ? m_Checked : m_StartsChecked) = checked;
    ShowMark(m_InstantTween || !m_Started);
    if (!m_Started)
        return;

    OnStateChangeAction(this, checked);
    NotifyReceiver(*this, m_EventReceiver, m_FunctionName, checked);
    if (m_CheckAnimation)
        m_CheckAnimation->Play(checked);
}

// Calls Set and not SetChecked, which would refuse to uncheck a started radio button. Set(false)
// does not come back here, so there is no recursion.
void UICheckbox::UncheckRestOfGroup()
{
    if (!m_RadioButtonRoot)
        return;
    for (const Ref<UICheckbox>& other : m_RadioButtonRoot->GetComponentsInChildren<UICheckbox>(Inactive::Include))
        if (other && other != this && other->m_RadioButtonRoot == m_RadioButtonRoot)
            other->Set(false);
}

void UICheckbox::ShowMark(bool instantly)
{
    if (!m_CheckSprite)
        return;
    const float alpha = IsChecked() ? 1 : 0;
    if (instantly)
        m_CheckSprite->SetAlpha(alpha);
    else
        TweenAlpha::Begin(m_CheckSprite->GetSceneObject(), kMarkFadeSeconds, alpha);
}
