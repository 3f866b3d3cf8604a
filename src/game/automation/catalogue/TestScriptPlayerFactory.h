#pragma once

#include "game/automation/AbstractTestScript.h"

/// Steps that raise the player.
namespace TestScriptPlayerFactory
{
/// One level at a time, with its ordinary level-up, and then every window closed. Nothing but the closing when the
/// player stands at the target or above.
[[nodiscard]] AutoTests::ScriptSteps StepsReachLevel(int targetLevel);
} // namespace TestScriptPlayerFactory
