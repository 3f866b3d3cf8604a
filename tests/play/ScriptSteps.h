#pragma once

// Runs test script steps in the shipped game as a test run would: as a script on a runner of their own.

#include "game/automation/TestScriptRunner.h"
#include "game/automation/TestScripts.h"
#include "support/PlayTest.h"

/// Runs the steps in order as one script on a side runner, which writes no test log, and plays on until the runner
/// has gone. True when every step succeeded.
inline bool RunSteps(PlayTest& game, AutoTests::ScriptSteps steps, float seconds = 60)
{
    const auto script = Make<AutoTests::TestScript>("Steps", std::move(steps));
    const Ref<TestScriptRunner> runner = TestScriptRunner::RunSideScripts("Steps", {script}, false);
    game.WaitUntil([&] { return !runner; }, seconds);
    return script->IsFinished;
}

/// Runs one step so, and hands it back with its result.
template <class Step, class... Args>
Ptr<Step> RunStep(PlayTest& game, Args&&... args)
{
    const auto step = Make<Step>(std::forward<Args>(args)...);
    RunSteps(game, {step});
    return step;
}
