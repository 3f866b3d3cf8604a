/*
 * Runs a script's steps one after another and writes their results to the test log. RunSteps is
 * the core: RunStartSteps, RunFinishSteps and RunPasses await it and add their own log lines.
 * Since these are coroutines, results go back through the reference parameters `succeeded` and
 * `iteration`, which must outlive the awaited routine. SetFinished closes a script by storing its
 * result and then running its checks.
 */
#include "game/automation/AbstractTestScript.h"

#include "base/Statics.h"
#include "game/automation/AbstractScriptStep.h"
#include "game/automation/TestScriptLogger.h"
#include "game/automation/TestStatInfo.h"

#include <fmt/format.h>

namespace AutoTests
{
namespace
{
struct ScriptCounter
{
    // Taken with next++, so the first script has Id 0 and Counter() then answers 1.
    int next = 0;
};
} // namespace

AbstractTestScript::AbstractTestScript(std::string name) : Id(Static<ScriptCounter>().next++), Name(std::move(name)) {}

int AbstractTestScript::Counter()
{
    return Static<ScriptCounter>().next;
}

void AbstractTestScript::SetFinished(bool isFinished)
{
    IsFinished = isFinished;
    RunCheck();
}

void AbstractTestScript::RunCheck()
{
    // Goes over a copy of the list, so a check may call AddCheck; what it adds is not run this
    // time.
    for (const Ptr<AbstractCheck>& check : std::vector(m_CheckSteps))
        check->RunCheck(Id);
}

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): its caller awaits it, and the runner outlives
// the steps
Routine AbstractTestScript::RunSteps(const ScriptSteps& steps, TestScriptRunner& runner, bool& succeeded)
{
    // An empty list counts as a success.
    succeeded = true;
    // By index and holding the step, since a step may append to this very list.
    for (std::size_t index = 0; index < steps.size(); ++index)
    {
        // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the list may move while the step runs
        const Ptr<AbstractScriptStep> step = steps[index];
        co_await step->Run(runner);
        std::string line = fmt::format("< {1} > Script step {0:03}: {2}", index,
                                       TestScriptLogger::ToSuccessString(step->IsSucceeded), step->ToString());
        if (!step->IsSucceeded)
            line += " FailedMessage: " + step->FailMessage;
        TestScriptLogger::Log(line);
        if (!step->IsSucceeded)
        {
            // The first failure ends the list; later steps are neither run nor logged.
            succeeded = false;
            co_return;
        }
    }
}

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the script outlives its steps
Routine AbstractTestScript::RunStartSteps(const ScriptSteps& steps, TestScriptRunner& runner, bool& succeeded)
{
    co_await RunSteps(steps, runner, succeeded);
    if (succeeded)
        TestScriptLogger::Log("Start steps completed");
}

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the script outlives its steps
Routine AbstractTestScript::RunFinishSteps(const ScriptSteps& steps, TestScriptRunner& runner, bool& succeeded)
{
    TestScriptLogger::Log("Cycled steps completed");
    co_await RunSteps(steps, runner, succeeded);
    if (succeeded)
        TestScriptLogger::Log("Finish steps completed");
}

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the script outlives its passes
Routine AbstractTestScript::RunPasses(const ScriptSteps& steps, std::function<bool()> wanted, int& iteration,
                                      int maxIterations, TestScriptRunner& runner, bool& succeeded)
{
    succeeded = true;
    // `iteration` is not reset here, so passes counted earlier use up the limit: entering with 3
    // and a maximum of 5 leaves at most two.
    while (wanted() && iteration < maxIterations)
    {
        // Counted before the steps run, so a failed pass counts too.
        ++iteration;
        co_await RunSteps(steps, runner, succeeded);
        if (!succeeded)
            co_return;
        TestScriptLogger::Log(fmt::format("Iteration {0}/{1} completed", iteration, maxIterations));
    }
}

void AbstractCheck::RunCheck(int scriptId)
{
    // Tested before the status string is made, so the status can tell what the test found.
    const bool passed = CheckCondition();
    TestScriptLogger::LogFinale(fmt::format("{0:03} : {1}", scriptId, passed ? m_SuccessMessage : m_FailedMessage));
    TestScriptLogger::LogFinale(CreateStatusString());
    TestScriptLogger::LogFinale("---");
}
} // namespace AutoTests

TestStatInfo& TestStatInfo::GetInstance()
{
    return Static<TestStatInfo>();
}
