/*
 * Turns command line texts such as accept-quest=12 into test scripts. All() is the table of known
 * names, while Split and Find take a text apart and look it up. CheckName tests a text without
 * building anything, and Build repeats that test before it makes the scripts.
 */
#include "game/automation/TestScriptCommands.h"

#include "game/automation/AbstractTestScript.h"
#include "game/automation/catalogue/CatalogueScripts.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace
{
struct NameAndArgument
{
    // Both views point into the text given to Split, which must outlive them.
    std::string_view name;
    std::optional<std::string_view> argument;
};

NameAndArgument Split(std::string_view text)
{
    // Only the first "=" splits: "accept-quest=12" gives "accept-quest" and "12", while
    // "accept-quest=" gives an empty argument, which differs from none.
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos)
        return {text, std::nullopt};
    return {text.substr(0, equals), text.substr(equals + 1)};
}

const TestScriptCommand* Find(std::string_view name)
{
    const auto& all = TestScriptCommands::All();
    const auto found = std::ranges::find(all, name, &TestScriptCommand::name);
    // The pointer stays valid, since the table is static and const.
    return found == all.end() ? nullptr : &*found;
}
} // namespace

const std::vector<TestScriptCommand>& TestScriptCommands::All()
{
    // The catalogue gives each name its script.
    static const std::vector<TestScriptCommand> commands{
        {"skip-dialog", {}, [](const std::string&) { return Make<TestScriptSkipDialog>(); }},
        {"phase-tutorial", {}, [](const std::string&) { return Make<TestScriptPhaseTutorial2>(); }},
        {"complete-quests", {}, [](const std::string&) { return Make<TestScriptCompleteAllQuests>(); }},
        {"make-screenshot", {}, [](const std::string&) { return Make<TestScriptMakeScreenshotTask>(); }},
        {"accept-quest", "QUEST", &TestScriptAcceptQuest::ForQuestItemId},
        {"add-administrator", "GROUP", &TestScriptAddAdministrator::ForMineGroupId},
        {"prepare-repair-case", {}, [](const std::string&) { return Make<TestScriptPrepareRepairCase>(); }},
    };
    return commands;
}

std::string TestScriptCommands::CheckName(std::string_view text)
{
    const auto [name, argument] = Split(text);
    const TestScriptCommand* command = Find(name);
    if (!command)
    {
        std::vector<std::string> names;
        for (const TestScriptCommand& known : All())
            names.push_back(known.argument.empty() ? std::string(known.name)
                                                   : fmt::format("{}={}", known.name, known.argument));
        return fmt::format("unknown test script \"{}\"; expected one of {}", text, fmt::join(names, ", "));
    }
    // Even "skip-dialog=" is refused, because an empty argument was still given.
    if (command->argument.empty() && argument)
        return fmt::format("the test script {} takes nothing after \"=\"", name);
    if (!command->argument.empty() && (!argument || argument->empty()))
        return fmt::format("the test script {} needs a {} after \"=\"", name, command->argument);
    return {};
}

TestScriptList TestScriptCommands::Build(const std::vector<std::string>& texts)
{
    // Checks all the texts first, so a bad last name stops the run before any script is made and
    // takes an Id.
    for (const std::string& text : texts)
        if (const std::string reason = CheckName(text); !reason.empty())
            throw std::invalid_argument(reason);
    TestScriptList scripts;
    for (const std::string& text : texts)
    {
        const auto [name, argument] = Split(text);
        // Cannot be null here: CheckName has found this name above.
        const TestScriptCommand& command = *Find(name);
        // Calling an empty std::function would throw std::bad_function_call, which does not say
        // which script was meant.
        if (!command.build)
            throw std::runtime_error(fmt::format("The test script {} is not in this build yet", name));
        scripts.push_back(command.build(std::string(argument.value_or(""))));
    }
    return scripts;
}
