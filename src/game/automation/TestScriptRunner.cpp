/*
 * Creates a scene object for each run and drives its scripts one at a time from a single
 * coroutine, RunAll(). The public entry points settle whether a run may start, then meet in
 * RunScripts(), which fills the component before starting the routine. The delay flag, the
 * collected scripts and the names of started side runners are shared by the whole process. A
 * runner destroys its own object at the end, and a side runner gives its name back when that
 * happens.
 */
#include "game/automation/TestScriptRunner.h"

#include "base/Log.h"
#include "base/Statics.h"
#include "engine/scene/Scenes.h"
#include "game/automation/DebugLogger.h"
#include "game/automation/TestScriptLogger.h"
#include "game/automation/WWWLogger.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

using namespace AutoTests;

namespace
{
/// What all runners share, for the whole process.
struct Runners
{
    bool IsDelayedStart = false;
    TestScriptList m_DelayedScripts;
    /// The side runners started and not yet destroyed, a name as often as it was started.
    std::vector<std::string> m_UniqueSideScripts;
};

Runners& Shared()
{
    return Static<Runners>();
}
} // namespace

Ref<TestScriptRunner> TestScriptRunner::RunTestScripts(TestScriptList scripts, Action onStart, Action onEnd,
                                                       Action onError)
{
    // While the start is delayed the scripts are appended to the collection, but the callbacks are
    // dropped and the caller gets null.
    if (Shared().IsDelayedStart)
    {
        std::ranges::move(scripts, std::back_inserter(Shared().m_DelayedScripts));
        return nullptr;
    }
    return RunScripts(std::move(scripts), {}, std::move(onStart), std::move(onEnd), std::move(onError));
}

Ref<TestScriptRunner> TestScriptRunner::RunSideScripts(std::string runnerName, TestScriptList scripts, bool isUnique,
                                                       Action onStart, Action onEnd, Action onError)
{
    std::vector<std::string>& started = Shared().m_UniqueSideScripts;
    // Starts that are not unique are listed too, so they block a later unique one: "A" started
    // plainly and still alive makes a unique "A" return null.
    if (isUnique && std::ranges::find(started, runnerName) != started.end())
        return nullptr;
    // The list takes its copy before the name is moved into the runner below.
    started.push_back(runnerName);
    return RunScripts(std::move(scripts), std::move(runnerName), std::move(onStart), std::move(onEnd),
                      std::move(onError));
}

Ref<TestScriptRunner> TestScriptRunner::RunDelayed()
{
    // The delay has to end first, or RunTestScripts() would collect the scripts a second time
    // instead of running them.
    SetDelayedStart(false);
    return RunTestScripts(Shared().m_DelayedScripts);
}

void TestScriptRunner::SetDelayedStart(bool isDelayedStart)
{
    Shared().IsDelayedStart = isDelayedStart;
}

bool TestScriptRunner::IsDelayedStart()
{
    return Shared().IsDelayedStart;
}

Ref<TestScriptRunner> TestScriptRunner::FindMainRunner()
{
    const Ref<SceneObject> object = Scenes::FindObject(kMainRunnerName);
    return object ? object->GetComponent<TestScriptRunner>() : nullptr;
}

Ref<TestScriptRunner> TestScriptRunner::RunScripts(TestScriptList scripts, std::string sideRunnerName, Action onStart,
                                                   Action onEnd, Action onError)
{
    // The empty name is the sole mark of a main runner, so a side runner must be given a name that
    // is not empty.
    const bool sideRunner = !sideRunnerName.empty();
    const Ref<SceneObject> object = SceneObject::Create(
        sideRunner ? fmt::format("AutoTests.Runner.SideScript.{0}", sideRunnerName) : std::string(kMainRunnerName));
    object->KeepAcrossScenes();
    const Ref<TestScriptRunner> runner = object->AddComponent<TestScriptRunner>();
    runner->m_Scripts = std::move(scripts);
    runner->m_IsSideRunner = sideRunner;
    runner->m_RunnerName = std::move(sideRunnerName);
    runner->m_OnStart = std::move(onStart);
    runner->m_OnEnd = std::move(onEnd);
    runner->m_OnError = std::move(onError);
    // The routine starts last because it may run at once up to its first wait, and RunAll() reads
    // the fields set above from its first line on.
    runner->StartRoutine(runner->RunAll(), "RunAll");
    return runner;
}

void TestScriptRunner::WhenDestroyed()
{
    if (!m_IsSideRunner)
        return;
    std::vector<std::string>& started = Shared().m_UniqueSideScripts;
    // One entry goes for each runner destroyed. With "A" started twice, the first to go leaves one
    // "A", and the name stays taken until the second goes.
    if (const auto name = std::ranges::find(started, m_RunnerName); name != started.end())
        started.erase(name);
}

void TestScriptRunner::Call(const Action& callback, std::string_view which) const
{
    if (!callback)
        return;
    // The exception stops here, since one leaving onStart, onError or onEnd would end RunAll()
    // before it reaches DestroyObject().
    try
    {
        callback();
    }
    catch (...)
    {
        Log::CurrentException(fmt::format("{0} of {1}", which, GetSceneObject().Name()));
    }
}

Routine TestScriptRunner::RunAll()
{
    if (!m_IsSideRunner)
    {
        // The logger is kept in a field as well, because the wait at the end of the run asks it
        // whether its lines are posted.
        m_wwwLogger = Make<WWWLogger>(*this);
        // At this level the Default lines below, such as "<STARTED>", are filtered out; the result
        // lines and the finale get through.
        TestScriptLogger::Start(TestScriptLogLevel::ScriptResult, {m_wwwLogger, Make<DebugLogger>()});
    }
    Call(m_OnStart, "onStart");
    TestScriptLogger::Log(fmt::format("Test script runner started, total scripts = {0}", m_Scripts.size()));
    // The time is put in front of the empty message, so the line is not empty when it reaches
    // WWWLogger, which drops empty ones.
    TestScriptLogger::Log("", TestScriptLogLevel::ScriptResult);

    // The loop runs over a copy, so a change to m_Scripts during a wait cannot invalidate it.
    for (const Ptr<AbstractTestScript>& script : TestScriptList(m_Scripts))
    {
        TestScriptLogger::Log(
            fmt::format("{2}, Test script {0:03}: {1} ", script->Id, script->ToString(), "<STARTED>"));
        // A step's throw fails the step; this is for what a script throws between its steps.
        std::optional<std::string> thrown;
        try
        {
            co_await script->Run(*this);
        }
        catch (const std::exception& error)
        {
            Log::CurrentException(script->ToString());
            thrown = error.what();
        }
        catch (...)
        {
            Log::CurrentException(script->ToString());
            thrown = "Unknown exception";
        }
        // A script that threw never reached the SetFinished() at the end of its own Run(), so the
        // failure is recorded here.
        if (thrown)
            script->SetFinished(false);
        if (!script->IsFinished)
        {
            // The count goes up before the callback, so onError already sees this script in
            // FailedScripts().
            ++m_FailedScripts;
            Call(m_OnError, "onError");
        }

        std::string line =
            fmt::format("< {0} >, Test script {1:03}: {2}", TestScriptLogger::ToSuccessString(script->IsFinished),
                        script->Id, script->ToString());
        // A thrown text takes precedence over the steps' messages. Script 7 named "Mine" that
        // threw "no mine" gives "< FAILED >, Test script 007: Mine with message: no mine".
        if (!script->IsFinished)
            line += fmt::format(" with message: {0}", thrown ? *thrown : script->GetFirstFailedMessage());
        TestScriptLogger::Log(line, TestScriptLogLevel::ScriptResult);
    }

    // The finale goes out before onEnd, so its lines must be added by then, and WWWLogger no
    // longer takes what onEnd logs. A side runner must not stop the log, which belongs to the main
    // run.
    if (!m_IsSideRunner)
        TestScriptLogger::Stop();
    Call(m_OnEnd, "onEnd");
    // Until the last post has been answered: dropping a request under way would cancel it.
    while (m_wwwLogger && (m_wwwLogger->HasMessages() || !m_wwwLogger->HasEnded()))
        co_await Seconds(1);
    DestroyObject();
}
