#pragma once

#include "base/Event.h"
#include "base/Object.h"
#include "engine/scene/Routine.h"

#include <functional>
#include <string>

class TestScriptRunner;

namespace AutoTests
{
/// One thing a test script does: a click through the test hook, a cheat, a wait. Its routine ends with the result
/// in IsSucceeded and, on failure, FailMessage.
class AbstractScriptStep : public Object
{
public:
    bool IsSucceeded = false;
    std::string FailMessage;

    /// The step's label in log lines, in square brackets.
    [[nodiscard]] virtual std::string ToString() const { return "AbstractScriptStep"; }

    /// Resets the result to a failure and then acts. What the step throws is logged and fails the step with the
    /// exception's message.
    Routine Run(TestScriptRunner& runner);

protected:
    /// What the step does, over as many frames as it needs. It sets IsSucceeded (and FailMessage on failure).
    virtual Routine Act(TestScriptRunner& runner) = 0;
};

/// Calls the action, then succeeds.
class ActionScriptStep final : public AbstractScriptStep
{
public:
    explicit ActionScriptStep(Action action) : m_Action(std::move(action)) {}

    [[nodiscard]] std::string ToString() const override { return "[ActionScriptStep]"; }

protected:
    Routine Act(TestScriptRunner& runner) override;

private:
    Action m_Action;
};

/// Succeeds once the condition holds, testing it at once and then every second. It waits as long as it takes.
class WaitConditionScriptStep final : public AbstractScriptStep
{
public:
    explicit WaitConditionScriptStep(std::function<bool()> condition) : m_Condition(std::move(condition)) {}

    [[nodiscard]] std::string ToString() const override { return "[WaitConditionScriptStep]"; }

protected:
    Routine Act(TestScriptRunner& runner) override;

private:
    std::function<bool()> m_Condition;
};

/// Waits that many game seconds, then succeeds.
class WaitTimeScriptStep final : public AbstractScriptStep
{
public:
    explicit WaitTimeScriptStep(float delay) : m_Delay(delay) {}

    [[nodiscard]] std::string ToString() const override;

protected:
    Routine Act(TestScriptRunner& runner) override;

private:
    float m_Delay;
};
} // namespace AutoTests
