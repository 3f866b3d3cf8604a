/*
 * Stores the answer of Apply() as the step's result, without ever suspending.
 */
#include "game/automation/steps/InstantScriptStep.h"

namespace AutoTests
{
Routine InstantScriptStep::Act(TestScriptRunner&)
{
    IsSucceeded = Apply();
    // Without a co_ keyword the function would not be a coroutine.
    co_return;
}
} // namespace AutoTests
