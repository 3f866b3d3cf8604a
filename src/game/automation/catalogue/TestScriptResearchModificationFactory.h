#pragma once

#include "game/automation/AbstractTestScript.h"

/// Steps that research a modification in the research window, its prerequisites first.
namespace TestScriptResearchModificationFactory
{
/// Researches the research and, before it, each first prerequisite still to do, each started and finished at once.
/// Nothing when it is researched already.
[[nodiscard]] AutoTests::ScriptSteps StepsCreateNewResearchModification(int researchId);
} // namespace TestScriptResearchModificationFactory
