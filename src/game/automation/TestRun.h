#pragma once

#include "game/automation/TestScriptRunner.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

/// A run of test scripts that the command line asks for. The scripts start once the game has started, and the game
/// quits when the runner is gone.
namespace TestRun
{
/// The names as `--test-script` takes them, such as "accept-quest=12".
void Ask(std::vector<std::string> scriptNames);
/// The same for scripts that are built otherwise. What `build` throws ends the run before any step, with its reason.
void AskScripts(std::function<TestScriptList()> build);
[[nodiscard]] bool IsAsked();
/// Once a process, when the game has started: builds the scripts and starts the main runner. A name whose argument
/// names nothing ends the run before any step.
void OnGameStarted();
/// 0 once the runner is gone with every script succeeded, 1 once it is gone otherwise; nothing while it runs.
[[nodiscard]] std::optional<int> ExitStatus();
} // namespace TestRun
