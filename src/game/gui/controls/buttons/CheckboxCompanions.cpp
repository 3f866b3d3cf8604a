/*
 * Two companions follow a checkbox: one switches groups of objects on and off, the other slides
 * its object between two places. Both take the checkbox's state once on their first run and again
 * on each change event.
 */
#include "game/gui/controls/buttons/CheckboxCompanions.h"

#include "engine/scene/Fields.h"
#include "game/core/TweenerExtentions.h"
#include "game/gui/controls/UIBaseControl.h"
#include "toolkit/widgets/controls/UICheckbox.h"

namespace
{
constexpr float kSlideSeconds = 0.25f;
}

void UICheckboxAssistance::Describe(Fields<UICheckboxAssistance>& fields)
{
    fields.Optional("m_Checkbox", &UICheckboxAssistance::m_Checkbox);
    fields.Optional("m_CheckedObjects", &UICheckboxAssistance::m_CheckedObjects);
    fields.Optional("m_UncheckedObjects", &UICheckboxAssistance::m_UncheckedObjects);
}
REGISTER_CLASS(UICheckboxAssistance);

void UICheckboxAssistance::WhenFirstRun()
{
    // A layout may leave the field empty; the checkbox on the same object is then used, and
    // without one the component stays idle.
    if (!m_Checkbox)
        m_Checkbox = GetComponent<UICheckbox>();
    if (!m_Checkbox)
        return;
    m_Checkbox->OnStateChangeAction.Add(this, &UICheckboxAssistance::Apply);
    // The event reports only changes, so the state at the start is applied by hand.
    Apply();
}

void UICheckboxAssistance::Apply()
{
    const bool checked = m_Checkbox->IsChecked();
    for (const Ref<SceneObject>& object : m_CheckedObjects)
        ShowPart(object, checked);
    for (const Ref<SceneObject>& object : m_UncheckedObjects)
        ShowPart(object, !checked);
}

void CheckmarkMover::Describe(Fields<CheckmarkMover>& fields)
{
    fields.Optional("m_Checkbox", &CheckmarkMover::m_Checkbox);
    fields.Optional("m_TruePos", &CheckmarkMover::m_TruePos);
    fields.Optional("m_FalsePos", &CheckmarkMover::m_FalsePos);
}
REGISTER_CLASS(CheckmarkMover);

void CheckmarkMover::WhenFirstRun()
{
    if (!m_Checkbox)
        return;
    Apply(m_Checkbox->IsChecked());
    m_Checkbox->OnStateChangeAction.Add(this, [this](Ref<UICheckbox>, bool checked) { Apply(checked); });
}

void CheckmarkMover::Apply(bool checked)
{
    if (std::exchange(m_FirstCheck, false))
    {
        // Place() reads m_isChecked, so the new state must be stored before the position is asked
        // for.
        m_isChecked = checked;
        return GetSceneObject().SetLocalPosition(Place());
    }
    if (checked == m_isChecked)
        return;
    // A slide still under way would pull the object towards the old place. If the switch is turned
    // back after 0.1 of its 0.25 seconds, the new slide starts from where the knob is.
    m_Tween.Kill();
    m_isChecked = checked;
    m_Tween = TweenerExtentions::SavedDOLocalMove(this, Place(), kSlideSeconds);
}

Vec3 CheckmarkMover::Place() const
{
    return m_isChecked ? m_TruePos : m_FalsePos;
}
