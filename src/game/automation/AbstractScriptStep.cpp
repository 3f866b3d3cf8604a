#include "game/automation/AbstractScriptStep.h"

#include "base/Log.h"

#include <fmt/format.h>

#include <optional>

namespace AutoTests
{
// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the runner outlives its scripts and their
// steps
Routine AbstractScriptStep::Run(TestScriptRunner& runner)
{
    IsSucceeded = false;
    FailMessage = "Deafult Failure Message";
    std::optional<std::string> thrown;
    try
    {
        co_await Act(runner);
    }
    catch (const std::exception& error)
    {
        Log::CurrentException(ToString());
        thrown = error.what();
    }
    catch (...)
    {
        Log::CurrentException(ToString());
        thrown = "Unknown exception";
    }
    if (thrown)
    {
        IsSucceeded = false;
        FailMessage = std::move(*thrown);
    }
}

Routine ActionScriptStep::Act(TestScriptRunner& /*runner*/)
{
    m_Action();
    IsSucceeded = true;
    return {};
}

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the runner outlives its scripts and their
// steps
Routine WaitConditionScriptStep::Act(TestScriptRunner& /*runner*/)
{
    while (!m_Condition())
        co_await Seconds(1);
    IsSucceeded = true;
}

std::string WaitTimeScriptStep::ToString() const
{
    return fmt::format("[WaitScriptStep, Delay = {}]", m_Delay);
}

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the runner outlives its scripts and their
// steps
Routine WaitTimeScriptStep::Act(TestScriptRunner& /*runner*/)
{
    co_await Seconds(m_Delay);
    IsSucceeded = true;
}
} // namespace AutoTests
