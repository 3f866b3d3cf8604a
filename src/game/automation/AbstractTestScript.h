#pragma once

#include "base/Object.h"
#include "engine/scene/Routine.h"
#include "game/automation/AbstractCheck.h"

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

private:
    std::vector<Ptr<AbstractCheck>> m_CheckSteps;
};
} // namespace AutoTests
