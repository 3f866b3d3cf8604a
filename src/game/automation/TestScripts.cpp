/*
 * Runs four shapes of script: a plain list of steps, passes repeated under a condition, a queue of
 * such passes, and portions handed to side runners. The first three reset the statistics, carry
 * one success flag through their phases and skip the remaining phases once it is false. That flag
 * ends up in SetFinished(), and after a failure TestScriptRunner asks GetFirstFailedMessage() for
 * the reason, which is read back from the steps.
 */
#include "game/automation/TestScripts.h"

#include "base/Log.h"
#include "game/automation/TestScriptLogger.h"
#include "game/automation/TestScriptRunner.h"
#include "game/automation/TestStatInfo.h"

#include <fmt/format.h>

namespace AutoTests
{
namespace
{
/// Of the steps that did not succeed, the first one's message that is not empty: steps that never ran have none.
const std::string* FirstFailedMessage(const ScriptSteps& steps)
{
    for (const Ptr<AbstractScriptStep>& step : steps)
        if (!step->IsSucceeded && !step->FailMessage.empty())
            return &step->FailMessage;
    // Null, unlike an empty text, tells the caller to go on with its next list.
    return nullptr;
}
} // namespace

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the runner outlives its scripts
Routine TestScript::Run(TestScriptRunner& runner)
{
    Log::Warning("{0}::Run", Name);
    TestStatInfo::GetInstance().Reset();
    bool succeeded = true;
    co_await RunSteps(Steps, runner, succeeded);
    SetFinished(succeeded);
}

std::string TestScript::GetFirstFailedMessage() const
{
    // Steps run in order and the first failure ends them, so the first step without success is the
    // one to report, even when its message is empty.
    for (const Ptr<AbstractScriptStep>& step : Steps)
        if (!step->IsSucceeded)
            return m_ExpectError
                       ? fmt::format("{0}, expected error exclamation: {1}", step->FailMessage, m_ExpectErrorMessage)
                       : step->FailMessage;
    return {};
}

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the runner outlives its scripts
Routine TestScriptCycled::Run(TestScriptRunner& runner)
{
    TestStatInfo::GetInstance().Reset();
    // The pass count starts again at zero, so a second run of the same script gets its full
    // allowance.
    m_CurrentIteration = 0;
    bool succeeded = true;
    co_await RunStartSteps(StartSteps, runner, succeeded);
    if (succeeded)
        co_await RunPasses(
            CycledSteps, [script = Ref<TestScriptCycled>(this)] { return script->CycledCondition(); },
            m_CurrentIteration, m_MaxIterations, runner, succeeded);
    if (succeeded)
        co_await RunFinishSteps(FinishSteps, runner, succeeded);
    // This comes before SetFinished(), so an exception from ScriptCompleted() reaches the runner
    // and makes the script a failed one.
    if (succeeded)
        ScriptCompleted();
    SetFinished(succeeded);
}

std::string TestScriptCycled::GetFirstFailedMessage() const
{
    // The lists are searched in the order in which they run, so the earliest failure is found
    // first.
    for (const ScriptSteps* steps : {&StartSteps, &CycledSteps, &FinishSteps})
        if (const std::string* message = FirstFailedMessage(*steps))
            return *message;
    return {};
}

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the runner outlives its scripts
Routine TestScriptConditionalQueue::Run(TestScriptRunner& runner)
{
    TestStatInfo::GetInstance().Reset();
    bool succeeded = true;
    co_await RunStartSteps(StartSteps, runner, succeeded);
    // The run uses up a copy. ConditionalSteps stays whole, because GetFirstFailedMessage() reads
    // it afterwards and another run starts from it.
    if (succeeded)
        m_WorkingQueue = ConditionalSteps;
    m_CurrentIteration = 0;
    while (succeeded && !m_WorkingQueue.empty())
    {
        // The element is moved out and popped before its passes, so it lives in this coroutine and
        // does not depend on the queue during a wait.
        const ConditionalScriptElement element = std::move(m_WorkingQueue.front());
        m_WorkingQueue.pop_front();
        // The limit counts for each element by itself: with a limit of 5, two elements may take up
        // to 10 passes together.
        m_CurrentIteration = 0;
        co_await RunPasses(
            element.CycledSteps,
            [condition = element.ContinueCondition, argument = element.ContinueConditionArgument] {
                return condition(argument);
            },
            m_CurrentIteration, m_MaxIterations, runner, succeeded);
    }
    if (succeeded)
        co_await RunFinishSteps(FinishSteps, runner, succeeded);
    SetFinished(succeeded);
}

std::string TestScriptConditionalQueue::GetFirstFailedMessage() const
{
    std::vector<const ScriptSteps*> lists{&StartSteps};
    for (const ConditionalScriptElement& element : ConditionalSteps)
        lists.push_back(&element.CycledSteps);
    lists.push_back(&FinishSteps);
    for (const ScriptSteps* steps : lists)
        if (const std::string* message = FirstFailedMessage(*steps))
            return *message;
    return {};
}

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the runner outlives its scripts
Routine TestScriptComplex::Run(TestScriptRunner& /*runner*/)
{
    // The copy keeps the loop valid while it waits; a portion added by then is left for another
    // run.
    for (const Portion& constructor : std::vector(m_ConstructorsFuncs))
    {
        // The scripts are built when their turn comes, so they can depend on what earlier portions
        // did to the game.
        TestScriptList scripts = constructor();
        // Null entries have to go, since the runner dereferences each script it is given. A
        // portion of nulls alone is then skipped without a side runner.
        std::erase(scripts, nullptr);
        if (scripts.empty())
            continue;
        // First, since a portion that never waits ends inside the call.
        IsWaitingPortion = true;
        // The start is not unique, because a refused one would never call onEnd and the wait below
        // would not end. Failed scripts do not hold it up: onEnd comes after the last script
        // whatever the results.
        TestScriptRunner::RunSideScripts("SideRunner." + Name, std::move(scripts), false, {},
                                         Bind(this, [this] { IsWaitingPortion = false; }));
        while (IsWaitingPortion)
            co_await Seconds(1);
    }
    SetFinished(true);
}
} // namespace AutoTests
