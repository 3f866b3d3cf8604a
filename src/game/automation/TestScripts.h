#pragma once

#include "game/automation/AbstractScriptStep.h"
#include "game/automation/AbstractTestScript.h"

#include "base/Any.h"

#include <deque>
#include <functional>

namespace AutoTests
{
/// Runs its steps in order; the first that fails ends it.
class TestScript : public AbstractTestScript
{
public:
    TestScript(std::string name, bool expectError = false, std::string expectErrorMessage = {})
        : TestScript(std::move(name), {}, expectError, std::move(expectErrorMessage))
    {}
    TestScript(std::string name, ScriptSteps steps, bool expectError = false, std::string expectErrorMessage = {})
        : AbstractTestScript(std::move(name)), Steps(std::move(steps)), m_ExpectError(expectError),
          m_ExpectErrorMessage(std::move(expectErrorMessage))
    {}

    /// A step may append to it while it runs; the appended steps run next.
    ScriptSteps Steps;

    Routine Run(TestScriptRunner& runner) override;
    /// With an expected error: "<message>, expected error exclamation: <expected>".
    [[nodiscard]] std::string GetFirstFailedMessage() const override;

private:
    bool m_ExpectError;
    std::string m_ExpectErrorMessage;
};

/// Start steps, then passes of the cycled steps while CycledCondition() holds, at most m_MaxIterations, then the
/// finish steps.
class TestScriptCycled : public AbstractTestScript
{
public:
    TestScriptCycled(std::string name, int maxIterations)
        : AbstractTestScript(std::move(name)), m_MaxIterations(maxIterations)
    {}

    ScriptSteps StartSteps;
    ScriptSteps CycledSteps;
    ScriptSteps FinishSteps;

    Routine Run(TestScriptRunner& runner) override;
    [[nodiscard]] std::string GetFirstFailedMessage() const override;

protected:
    /// Whether another pass of the cycled steps is wanted.
    [[nodiscard]] virtual bool CycledCondition() = 0;
    /// Once, after the finish steps.
    virtual void ScriptCompleted() {}

    int m_MaxIterations;
    int m_CurrentIteration = 0;
};

/// Cycled steps that run while their condition holds, at most a number of passes.
struct ConditionalScriptElement
{
    ScriptSteps CycledSteps;
    std::function<bool(const Any&)> ContinueCondition;
    Any ContinueConditionArgument;
};

/// Start steps, then each element of the queue for as long as its condition holds, then the finish steps.
class TestScriptConditionalQueue final : public AbstractTestScript
{
public:
    TestScriptConditionalQueue(std::string name, int maxIterations)
        : AbstractTestScript(std::move(name)), m_MaxIterations(maxIterations)
    {}

    ScriptSteps StartSteps;
    std::deque<ConditionalScriptElement> ConditionalSteps;
    ScriptSteps FinishSteps;

    Routine Run(TestScriptRunner& runner) override;
    [[nodiscard]] std::string GetFirstFailedMessage() const override;

private:
    int m_MaxIterations;
    int m_CurrentIteration = 0;
    std::deque<ConditionalScriptElement> m_WorkingQueue;
};

/// Scripts built portion by portion when it runs: each function's scripts run on a side runner, and the next
/// portion waits for them. It always finishes; the portions' scripts report their own results.
class TestScriptComplex final : public AbstractTestScript
{
public:
    using Portion = std::function<std::vector<Ptr<AbstractTestScript>>()>;

    explicit TestScriptComplex(std::string name) : AbstractTestScript(std::move(name)) {}

    bool IsWaitingPortion = false;

    void AddToSequence(Portion constructor) { m_ConstructorsFuncs.push_back(std::move(constructor)); }

    Routine Run(TestScriptRunner& runner) override;
    [[nodiscard]] std::string GetFirstFailedMessage() const override { return "Error"; }
    [[nodiscard]] std::string ToString() const override { return "AutoTests.TestScriptComplex"; }

private:
    std::vector<Portion> m_ConstructorsFuncs;
};
} // namespace AutoTests
