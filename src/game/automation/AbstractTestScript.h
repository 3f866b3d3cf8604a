#pragma once

#include "base/Object.h"
#include "engine/scene/Routine.h"
#include "game/automation/AbstractCheck.h"

#include <functional>
#include <string>
#include <vector>

class TestScriptRunner;

namespace AutoTests
{
class AbstractScriptStep;

using ScriptSteps = std::vector<Ptr<AbstractScriptStep>>;

/// An ordered list of steps with a result. Each script takes the next number of the process as its Id.
class AbstractTestScript : public Object
{
public:
    explicit AbstractTestScript(std::string name);

    const int Id;
    const std::string Name;
    /// True when the script ran to its end without a failed step.
    bool IsFinished = false;

    /// The script's routine, which ends with IsFinished set and the checks run.
    virtual Routine Run(TestScriptRunner& runner) = 0;
    [[nodiscard]] virtual std::string GetFirstFailedMessage() const = 0;
    /// The script's label in log lines.
    [[nodiscard]] virtual std::string ToString() const { return Name; }

    void AddCheck(Ptr<AbstractCheck> check) { m_CheckSteps.push_back(std::move(check)); }
    void SetFinished(bool isFinished);
    void RunCheck();

    /// The number that the next script will take; 0 at the start of the process.
    [[nodiscard]] static int Counter();

protected:
    /// Runs the steps from the first by index, since a step may append to the very list: true when all succeeded.
    /// Each result is logged as "< SUCCEEDED > Script step 000: [label]".
    static Routine RunSteps(const ScriptSteps& steps, TestScriptRunner& runner, bool& succeeded);
    /// The start steps of a script of passes, and when all succeeded the line that says so.
    static Routine RunStartSteps(const ScriptSteps& steps, TestScriptRunner& runner, bool& succeeded);
    /// The line that the passes are through, then the finish steps and, when all succeeded, the line that says so.
    static Routine RunFinishSteps(const ScriptSteps& steps, TestScriptRunner& runner, bool& succeeded);
    /// Passes over the steps while `wanted` holds and fewer than maxIterations have run, counting them in
    /// `iteration` and logging "Iteration 1/5 completed" after each; a failed step ends them with `succeeded` false.
    static Routine RunPasses(const ScriptSteps& steps, std::function<bool()> wanted, int& iteration, int maxIterations,
                             TestScriptRunner& runner, bool& succeeded);

private:
    std::vector<Ptr<AbstractCheck>> m_CheckSteps;
};
} // namespace AutoTests
