#pragma once

#include "game/automation/TestScriptRunner.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// A script that the command line can name, as in `--test-script make-screenshot accept-quest=12`.
struct TestScriptCommand
{
    std::string_view name;
    /// What the text after "=" names, as in "QUEST"; empty for a name that takes nothing.
    std::string_view argument;
    /// Builds the script once the game has started. Throws a one-line reason when the argument names nothing.
    std::function<Ptr<AutoTests::AbstractTestScript>(const std::string& argument)> build;
};

namespace TestScriptCommands
{
/// Every name, in the order of `--help`, with the catalogue's script for it.
[[nodiscard]] const std::vector<TestScriptCommand>& All();
/// A one-line reason why the text names no script ("" when it does), for the options.
[[nodiscard]] std::string CheckName(std::string_view text);
/// The named scripts in order; throws a one-line reason for the first whose argument names nothing.
[[nodiscard]] TestScriptList Build(const std::vector<std::string>& texts);
} // namespace TestScriptCommands
