/*
 * Builds the list of level-ups from the player's level at the time of the call.
 */
#include "game/automation/catalogue/TestScriptPlayerFactory.h"

#include "game/automation/steps/CheatSteps.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/gui/windows/WindowsManager.h"

using AutoTests::ScriptSteps;

namespace TestScriptPlayerFactory
{
ScriptSteps StepsReachLevel(int targetLevel)
{
    ScriptSteps steps;
    // From level 3 to target 6 this adds three steps; levels gained before the list runs don't
    // shorten it.
    for (int level = PlayerProfileManager::Instance()->PlayerLevel(); level < targetLevel; ++level)
        steps.push_back(Make<AutoTests::CheatGetLevel>());
    steps.push_back(Make<AutoTests::ActionScriptStep>([] { WindowsManager::Instance()->CloseAllWindows(); }));
    return steps;
}
} // namespace TestScriptPlayerFactory
