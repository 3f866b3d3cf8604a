#pragma once

// The shorthands in which the catalogue's factories write their step lists.

#include "game/automation/AbstractScriptStep.h"
#include "game/automation/AbstractTestScript.h"
#include "game/automation/steps/ClickSteps.h"
#include "game/automation/steps/MapSteps.h"
#include "game/automation/steps/ScreenSteps.h"

namespace CatalogueSteps
{
inline void Append(AutoTests::ScriptSteps& steps, AutoTests::ScriptSteps more)
{
    steps.insert(steps.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

[[nodiscard]] inline Ptr<AutoTests::AbstractScriptStep> Wait(float seconds)
{
    return Make<AutoTests::WaitTimeScriptStep>(seconds);
}

/// A click on the top window when it is a T; with `ignore` the step succeeds also when it is not.
template <class T>
[[nodiscard]] Ptr<AutoTests::AbstractScriptStep> WindowClick(ComponentId id, bool ignore = false)
{
    return Make<ClickButtonInWindowStep<T>>(id, ignore);
}

/// The same for the control of one item, such as a shop's card or a depot's slot.
template <class T>
[[nodiscard]] Ptr<AutoTests::AbstractScriptStep> WindowClickOn(ComponentId id, int context)
{
    return Make<ClickButtonInWindowStep<T>>(id, context);
}

template <class T>
[[nodiscard]] Ptr<AutoTests::AbstractScriptStep> EntityClick(ComponentId id)
{
    return Make<ClickButtonInTestScriptEntity<T>>(id);
}

/// A tap on the shield of the group's active mine.
[[nodiscard]] inline Ptr<AutoTests::AbstractScriptStep> ShieldClick(int mineGroupId)
{
    return Make<ClickMineShieldStep>(mineGroupId);
}
} // namespace CatalogueSteps
