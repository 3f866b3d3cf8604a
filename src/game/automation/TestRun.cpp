/*
 * Carries a test run from the request to the exit status, with its progress kept in one RunState.
 * Ask or AskScripts stores how to build the scripts, OnGameStarted builds and starts them, and
 * WatchTestRun, a frame step, calls Finish once the runner is gone.
 */
#include "game/automation/TestRun.h"

#include "base/Log.h"
#include "base/Statics.h"
#include "engine/Frame.h"
#include "engine/platform/Application.h"
#include "game/automation/TestScriptCommands.h"
#include "game/automation/TestScriptRunner.h"

namespace
{
struct RunState
{
    std::function<TestScriptList()> build;
    bool started = false;
    Ref<TestScriptRunner> runner;
    bool failed = false;
    std::optional<int> exitStatus;
    int startFrame = 0;
    float startSeconds = 0;
};

RunState& State()
{
    return Static<RunState>();
}

void Finish(int status)
{
    RunState& state = State();
    state.exitStatus = status;
    Log::Info("The test run ends with status {0} after {1} frames and {2:.1f} seconds", status,
              Time::FrameCount() - state.startFrame, Time::RealTime() - state.startSeconds);
    Application::Quit();
}

/// The run is over once its runner is gone, the last post answered.
void WatchTestRun()
{
    const RunState& state = State();
    // The test of exitStatus keeps Finish from being called again on later frames.
    if (state.started && !state.exitStatus && !state.runner)
        Finish(state.failed ? 1 : 0);
}
REGISTER_FRAME_STEP(FramePhase::Services, WatchTestRun);
} // namespace

void TestRun::Ask(std::vector<std::string> scriptNames)
{
    // The names are moved into the function, since building waits until OnGameStarted.
    AskScripts([scriptNames = std::move(scriptNames)] { return TestScriptCommands::Build(scriptNames); });
}

void TestRun::AskScripts(std::function<TestScriptList()> build)
{
    State().build = std::move(build);
}

bool TestRun::IsAsked()
{
    return State().build != nullptr;
}

void TestRun::OnGameStarted()
{
    RunState& state = State();
    // Without a request `started` stays false; with one, the exchange lets only the first call
    // through.
    if (!state.build || std::exchange(state.started, true))
        return;
    state.startFrame = Time::FrameCount();
    state.startSeconds = Time::RealTime();
    TestScriptList scripts;
    try
    {
        scripts = state.build();
    }
    catch (const std::exception& error)
    {
        Log::Error("The test run cannot start: {0}", error.what());
        state.failed = true;
        // Ends at once, as there is no runner to wait for.
        return Finish(1);
    }
    state.runner = TestScriptRunner::RunTestScripts(std::move(scripts), {}, {}, [] { State().failed = true; });
}

std::optional<int> TestRun::ExitStatus()
{
    return State().exitStatus;
}
