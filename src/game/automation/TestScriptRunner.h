#pragma once

#include "engine/scene/Component.h"
#include "game/automation/AbstractTestScript.h"

#include <string>
#include <string_view>
#include <vector>

namespace AutoTests
{
class WWWLogger;
}

using TestScriptList = std::vector<Ptr<AutoTests::AbstractTestScript>>;

/// Runs test scripts one after another, each as a routine on this component, on an object of its own that outlives
/// scene loads. The main runner, "AutoTests.Runner", writes the test log; side runners run beside it and log into
/// it. Nothing in the game starts a run by itself.
class TestScriptRunner final : public Component
{
public:
    /// The name of the main runner's object, by which it is found.
    static constexpr std::string_view kMainRunnerName = "AutoTests.Runner";

    /// Starts a main runner over the scripts, or only collects them while the start is delayed.
    static Ref<TestScriptRunner> RunTestScripts(TestScriptList scripts, Action onStart = {}, Action onEnd = {},
                                                Action onError = {});
    /// Starts a side runner "AutoTests.Runner.SideScript.<name>". A unique one does nothing while a runner of that
    /// name lives.
    static Ref<TestScriptRunner> RunSideScripts(std::string runnerName, TestScriptList scripts, bool isUnique,
                                                Action onStart = {}, Action onEnd = {}, Action onError = {});
    /// Ends the delay and runs what was collected; the collection stays, so another call runs it again.
    static Ref<TestScriptRunner> RunDelayed();
    static void SetDelayedStart(bool isDelayedStart);
    [[nodiscard]] static bool IsDelayedStart();

    /// The main runner, while it runs.
    [[nodiscard]] static Ref<TestScriptRunner> FindMainRunner();

    [[nodiscard]] bool IsSideRunner() const { return m_IsSideRunner; }
    /// Of the scripts that have ended so far, how many did not finish.
    [[nodiscard]] int FailedScripts() const { return m_FailedScripts; }

private:
    /// A side runner has a name; the main runner none.
    static Ref<TestScriptRunner> RunScripts(TestScriptList scripts, std::string sideRunnerName, Action onStart,
                                            Action onEnd, Action onError);

    void WhenDestroyed() override;
    Routine RunAll();
    /// Calls a callback of the run; what it throws is logged and the run goes on.
    void Call(const Action& callback, std::string_view which) const;

    TestScriptList m_Scripts;
    bool m_IsSideRunner = false;
    std::string m_RunnerName;
    Action m_OnStart;
    Action m_OnEnd;
    Action m_OnError;
    Ptr<AutoTests::WWWLogger> m_wwwLogger;
    int m_FailedScripts = 0;
};
