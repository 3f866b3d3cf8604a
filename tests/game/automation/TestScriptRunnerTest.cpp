/*
 * Runs small scripts on the engine without the game and checks the order of their steps, the lines
 * they log and the moment when their runner goes. A runner takes its scripts in turn, a step
 * reports through IsSucceeded and FailMessage, and the results go through TestScriptLogger to the
 * log server or to a recorder. The log address and the logger are reached through static calls, so
 * a test sets them before it starts a runner. The tests then look at the server's file through
 * Posted, or at the recorder's lines.
 */
#include "game/automation/TestScriptRunner.h"

#include "base/Files.h"
#include "engine/scene/Scenes.h"
#include "game/automation/TestScriptLogger.h"
#include "game/automation/TestScripts.h"
#include "game/automation/TestServerValues.h"
#include "game/automation/WWWLogger.h"
#include "server/HttpListener.h"
#include "server/TestLogServer.h"
#include "support/EngineTest.h"

#include <mutex>
#include <regex>
#include <set>
#include <stdexcept>
#include <thread>

using namespace AutoTests;

namespace
{
/// Fails with its message, or succeeds without one.
class VerdictStep final : public AbstractScriptStep
{
public:
    explicit VerdictStep(std::string failure = {}) : m_Failure(std::move(failure)) {}

    [[nodiscard]] std::string ToString() const override { return "[VerdictStep]"; }

protected:
    // NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the runner outlives its steps
    Routine Act(TestScriptRunner& /*runner*/) override
    {
        // Waits a frame before the verdict, so the runner has to resume the step instead of
        // finishing it in one go.
        co_await NextFrame();
        // An empty message means success, so a failure needs some text.
        IsSucceeded = m_Failure.empty();
        FailMessage = m_Failure;
    }

private:
    std::string m_Failure;
};

class RecordingLogger final : public ILogger
{
public:
    // Initialize and Clear leave marks among the lines, so that a test can check their order as
    // well.
    void Initialize() override { lines.push_back("(initialize)"); }
    void Log(const std::string& logMessage) override { lines.push_back(logMessage); }
    void Clear() override { lines.push_back("(clear)"); }

    std::vector<std::string> lines;
};

class Cycles final : public TestScriptCycled
{
public:
    // The limit goes to the base class, while m_Wanted rules the condition, so either of them can
    // end the cycles.
    Cycles(int maxIterations, int wanted) : TestScriptCycled("Cycles", maxIterations), m_Wanted(wanted) {}

    int completed = 0;

protected:
    bool CycledCondition() override { return m_CurrentIteration < m_Wanted; }
    // Counts the calls, so that a second completion would show.
    void ScriptCompleted() override { ++completed; }

private:
    int m_Wanted;
};

class Always final : public AbstractCheck
{
public:
    // The base class gets the text for a check that holds first and the text for one that does not
    // second.
    explicit Always(bool passes) : AbstractCheck("bridge stands", "bridge fell"), m_Passes(passes) {}

protected:
    bool CheckCondition() override { return m_Passes; }

private:
    bool m_Passes;
};

Ptr<AbstractScriptStep> Act(Action action)
{
    return Make<ActionScriptStep>(std::move(action));
}

Ptr<AbstractScriptStep> Verdict(std::string failure = {})
{
    return Make<VerdictStep>(std::move(failure));
}

class TestScriptRunnerTest : public EngineTest
{
protected:
    // Members are made before the constructor's body runs, so m_Server already has its address. It
    // is set before a test can start a runner.
    TestScriptRunnerTest() { TestServerValues::SetLogsAddress(m_Server.Url()); }

    /// Runs frames until the main runner is gone.
    void RunToEnd()
    {
        WaitUntil([] { return !TestScriptRunner::FindMainRunner(); }, 120);
    }
    /// The lines of the one log that the server holds, each without its time.
    [[nodiscard]] std::vector<std::string> Posted() const
    {
        std::vector<std::string> lines;
        // With the error code, a folder that does not exist gives an empty loop instead of an
        // exception, so a test without posts sees an empty list.
        std::error_code error;
        for (const auto& file : std::filesystem::directory_iterator(m_Server.LogsFolder(), error))
        {
            // Fails if an earlier file has already given lines: one run must write to one file.
            EXPECT_TRUE(lines.empty()) << "a second log " << file.path().filename();
            const std::string text = Files::Read(file.path());
            // Takes lines that end in a newline and leaves out an unfinished rest. The pattern is
            // tied to the line's start, so a time further on stays, and so do lines without a
            // time, such as those of the checks.
            for (std::size_t at = 0, end = 0; (end = text.find('\n', at)) != std::string::npos; at = end + 1)
                lines.push_back(std::regex_replace(text.substr(at, end - at),
                                                   std::regex(R"(^[0-9/.:-]+ [0-9:]+( [AP]M)? : )"), "<time> : "));
        }
        return lines;
    }
    /// Starts a side runner that logs at every level into a recorder, as no main run would.
    Ptr<RecordingLogger> RecordAllLevels()
    {
        auto recorder = Make<RecordingLogger>();
        // Must come before RunSideScripts. The logger shares the recorder with the test, which
        // reads its lines afterwards.
        TestScriptLogger::Start(TestScriptLogLevel::Default, {recorder});
        return recorder;
    }

    TestLogServer m_Server{m_Platform.folder.Path()};
};
} // namespace

TEST_F(TestScriptRunnerTest, PostsTheResultOfEachScriptAndGoesOnAfterAFailureOrAThrow)
{
    std::vector<std::string> done;
    int errors = 0;
    int ends = 0;
    // The name is copied into the step, because the step runs long after this lambda has returned.
    const auto step = [&](std::string name) { return Act([&done, name] { done.push_back(name); }); };
    const TestScriptList scripts{
        Make<TestScript>("Make Screenshot", ScriptSteps{step("shot"), Make<WaitTimeScriptStep>(1.5f)}),
        Make<TestScript>("Broken", ScriptSteps{step("first"), Verdict("no bridge"), step("never")}),
        Make<TestScript>("Derailed", ScriptSteps{Act([] { throw std::runtime_error("derailed"); }), step("never")}),
        Make<TestScript>("Last", ScriptSteps{step("last")}),
    };
    const Ref<TestScriptRunner> runner =
        TestScriptRunner::RunTestScripts(scripts, {}, [&] { ++ends; }, [&] { ++errors; });
    EXPECT_EQ(runner->GetSceneObject().Name(), "AutoTests.Runner");
    RunToEnd();

    // A failure or an exception ends the rest of its own script, so neither "never" runs, while
    // the next script still starts.
    EXPECT_EQ(done, (std::vector<std::string>{"shot", "first", "last"}));
    // One for the failed verdict and one for the exception.
    EXPECT_EQ(errors, 2);
    EXPECT_EQ(ends, 1);
    // The runner went only once every line had been answered.
    EXPECT_EQ(Posted(), (std::vector<std::string>{
                            "<time> : ",
                            "<time> : < SUCCEEDED >, Test script 000: Make Screenshot",
                            "<time> : < FAILED >, Test script 001: Broken with message: no bridge",
                            "<time> : < FAILED >, Test script 002: Derailed with message: derailed",
                            "<time> : < SUCCEEDED >, Test script 003: Last",
                        }));
    // The exception also reaches the error log, unlike the plain failure.
    ExpectError("derailed");
}

TEST_F(TestScriptRunnerTest, TheRunnerGoesOnlyOnceItsLastPostIsAnswered)
{
    // The listener's handler shares these lists with the test's thread, so both take the lock.
    std::mutex receiving;
    std::vector<std::string> received;
    std::set<std::string> queries;
    const HttpListener slow([&](const HttpRequest& request) {
        // Each answer is held back for a while. A runner that did not wait for it would be gone
        // before the last line arrived.
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        const std::scoped_lock lock(receiving);
        received.push_back(request.body);
        queries.insert(
            fmt::format("{} {} {}", request.Query("project"), request.Query("partner"), request.Query("file")));
        return HttpAnswer{};
    });
    TestServerValues::SetLogsAddress(slow.Url());
    // The answers come in later frames, each of which takes a while: a second of the game passes well before an
    // answer, and the client gives up on one long after.
    m_Platform.web.isHeld = [](const std::string&) { return true; };
    TestScriptRunner::RunTestScripts({Make<TestScript>("A", ScriptSteps{Verdict()})});
    const std::string file = WWWLogger::MakeLogFilename();
    // The bound ends the test even if the runner stays.
    for (int frame = 0; TestScriptRunner::FindMainRunner() && frame < 3000; ++frame)
    {
        Frames();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    const std::scoped_lock lock(receiving);
    // The start line and the result. The second is the one that would be lost if the runner went
    // too early.
    ASSERT_EQ(received.size(), 2u);
    EXPECT_TRUE(received[1].ends_with(" : < SUCCEEDED >, Test script 000: A")) << received[1];
    // A set with a single entry proves that both posts named the same project, partner and file.
    EXPECT_EQ(queries, std::set<std::string>{"Tarnwick Android " + file});
    EXPECT_TRUE(file.ends_with("_Desktop")) << file;
}

TEST_F(TestScriptRunnerTest, RunnersOutliveASceneLoadAndAreFoundByTheirExactName)
{
    // The scene brings an object whose name merely begins like the main runner's, so a search by
    // prefix would find the wrong one.
    AddAsset("Scenes/Yard.scene", R"({"children": [{"name": "AutoTests.Runner.Shed"}]})");
    int steps = 0;
    // The first step replaces the scene under its own runner. The count goes up only if the runner
    // survives the load and goes on with the remaining steps.
    const auto script = Make<TestScript>(
        "Across", ScriptSteps{Act([&] { Scenes::Load("Yard"); }), Make<WaitTimeScriptStep>(2), Act([&] { ++steps; })});
    const Ref<TestScriptRunner> main = TestScriptRunner::RunTestScripts({script});
    const Ref<TestScriptRunner> side = TestScriptRunner::RunSideScripts(
        "yard", {Make<TestScript>("Side", ScriptSteps{Make<WaitTimeScriptStep>(3)})}, true);
    Frames(3);
    ASSERT_TRUE(Scenes::FindObject("AutoTests.Runner.Shed"));
    EXPECT_EQ(TestScriptRunner::FindMainRunner(), main);
    // The side runner still has its wait ahead of it, so it too must have outlived the load.
    EXPECT_TRUE(side);
    RunToEnd();
    EXPECT_EQ(steps, 1);
    EXPECT_TRUE(script->IsFinished);
}

TEST_F(TestScriptRunnerTest, AnEmptyRunPostsOnlyItsStartLineAndAThrowingCallbackStopsNothing)
{
    int ends = 0;
    // The start callback throws. The error is logged, and the run still goes through to its end
    // callback.
    TestScriptRunner::RunTestScripts({}, [] { throw std::runtime_error("bad start"); }, [&] { ++ends; });
    RunToEnd();
    // Without scripts there is still the start line, which is a time with no text after it.
    EXPECT_EQ(Posted(), std::vector<std::string>{"<time> : "});
    EXPECT_EQ(ends, 1);
    ExpectError("bad start");
}

TEST_F(TestScriptRunnerTest, ChecksAreSentOnceAsTheFinale)
{
    const auto script = Make<TestScript>("Checked", ScriptSteps{Verdict()});
    script->AddCheck(Make<Always>(true));
    script->AddCheck(Make<Always>(false));
    TestScriptRunner::RunTestScripts({script});
    RunToEnd();
    // The verdict does not depend on the checks: the script succeeds although one of them fails.
    // The checks follow the result, both under 000, the number of their script, and an empty line
    // closes them.
    EXPECT_EQ(Posted(), (std::vector<std::string>{"<time> : ", "<time> : < SUCCEEDED >, Test script 000: Checked",
                                                  "000 : bridge stands", "No additional information", "---",
                                                  "000 : bridge fell", "No additional information", "---", ""}));
}

TEST_F(TestScriptRunnerTest, AStepAppendedByTheRunningStepRunsNext)
{
    std::string order;
    const auto script = Make<TestScript>("Grows");
    // The step holds a Ref to the script that owns it. A Ptr here would let the two keep each
    // other alive.
    script->Steps.push_back(Act([&, script = Ref<TestScript>(script)] {
        order += "a";
        // Enough to move the list in memory while its first step runs.
        for (int index = 0; index < 64; ++index)
            script->Steps.push_back(Act([&] { order += "b"; }));
    }));
    TestScriptRunner::RunTestScripts({script});
    RunToEnd();
    // All 64 new steps run after the first one, so the runner must look at the list as it is now
    // and hold no reference or iterator into it from before.
    EXPECT_EQ(order, "a" + std::string(64, 'b'));
    EXPECT_TRUE(script->IsFinished);
}

TEST_F(TestScriptRunnerTest, TheFirstFailedMessageNamesTheExpectedError)
{
    const auto script = Make<TestScript>("Expects", ScriptSteps{Verdict(), Verdict("no money")}, true, "out of silver");
    TestScriptRunner::RunTestScripts({script});
    RunToEnd();
    // The message comes from the step that failed, the second, and the expected error is appended
    // to it.
    EXPECT_EQ(script->GetFirstFailedMessage(), "no money, expected error exclamation: out of silver");
    // Calling back() on an empty list is undefined, so the test stops here first.
    ASSERT_FALSE(Posted().empty());
    EXPECT_EQ(Posted().back(), "<time> : < FAILED >, Test script 000: Expects with message: no money, expected error "
                               "exclamation: out of silver");
}

TEST_F(TestScriptRunnerTest, ACycledScriptRunsAPassOnlyAfterATrueConditionAndWithinItsLimit)
{
    struct Case
    {
        int maxIterations, wanted, passes;
    };
    // The passes are the smaller of limit and wanted: 3 and 2 give 2, 2 and 5 give 2, and a zero
    // on either side gives none.
    for (const Case& test : {Case{0, 5, 0}, {3, 0, 0}, {3, 2, 2}, {2, 5, 2}})
    {
        // A new recorder for each case, so the counts below start from nothing.
        const Ptr<RecordingLogger> recorder = RecordAllLevels();
        int passes = 0;
        const auto script = Make<Cycles>(test.maxIterations, test.wanted);
        script->StartSteps.push_back(Verdict());
        script->CycledSteps.push_back(Act([&] { ++passes; }));
        TestScriptRunner::RunSideScripts("cycles", {script}, false);
        WaitUntil([&] { return script->IsFinished; });

        EXPECT_EQ(passes, test.passes) << test.maxIterations << " " << test.wanted;
        // A script without a single pass is completed too.
        EXPECT_EQ(script->completed, 1);
        const auto logged = [&](const std::string& text) {
            return std::ranges::count_if(recorder->lines,
                                         [&](const std::string& line) { return line.ends_with(text); });
        };
        EXPECT_EQ(logged(" : Start steps completed"), 1);
        // Three lines besides those of the passes end in " completed", the one for the start steps
        // among them. Two passes therefore make five lines.
        EXPECT_EQ(logged(" completed") - 3, test.passes);
        // The last pass is numbered against the limit, as in "Iteration 2/3 completed". Without a
        // pass there is no line with a zero.
        EXPECT_EQ(logged(fmt::format(" : Iteration {0}/{1} completed", test.passes, test.maxIterations)),
                  test.passes > 0 ? 1 : 0);
    }
}

TEST_F(TestScriptRunnerTest, AFailedStartStepEndsACycledScriptWithItsMessage)
{
    const auto script = Make<Cycles>(3, 3);
    // The failure stands in the middle, so a start step before it succeeds and neither the one
    // after it nor the cycle may follow.
    script->StartSteps = {Verdict(), Verdict("no track"), Verdict()};
    script->CycledSteps.push_back(Verdict());
    TestScriptRunner::RunTestScripts({script});
    RunToEnd();
    // The run ends, but the script counts as not finished, and ScriptCompleted is not called.
    EXPECT_FALSE(script->IsFinished);
    EXPECT_EQ(script->completed, 0);
    EXPECT_EQ(script->GetFirstFailedMessage(), "no track");
}

TEST_F(TestScriptRunnerTest, AConditionalQueueSkipsAFalseElementAndCapsATrueOne)
{
    const auto script = Make<TestScriptConditionalQueue>("Queue", 3);
    std::string passes;
    int left = 2;
    script->ConditionalSteps.push_back({{Act([&] { passes += "x"; })}, [](const Any&) { return false; }, {}});
    // The condition counts down as it is asked: 2 and 1 let a pass through, 0 ends the element
    // after two passes.
    script->ConditionalSteps.push_back({{Act([&] { passes += "a"; })}, [&](const Any&) { return left-- > 0; }, {}});
    // This condition stays true, so the queue's limit of 3 has to end it.
    script->ConditionalSteps.push_back({{Act([&] { passes += "b"; })}, [](const Any&) { return true; }, {}});
    script->FinishSteps.push_back(Act([&] { passes += "."; }));
    const Ptr<RecordingLogger> recorder = RecordAllLevels();
    TestScriptRunner::RunSideScripts("queue", {script}, false);
    WaitUntil([&] { return script->IsFinished; });

    // "x" is skipped, "a" runs twice, "b" three times, and the finishing step comes last.
    EXPECT_EQ(passes, "aabbb.");
    // Only the element that reached the limit logs a third pass.
    EXPECT_EQ(
        std::ranges::count_if(recorder->lines,
                              [](const std::string& line) { return line.ends_with(" : Iteration 3/3 completed"); }),
        1);
    // The run leaves the elements in the script's list.
    EXPECT_EQ(script->ConditionalSteps.size(), 3u);
}

TEST_F(TestScriptRunnerTest, AComplexScriptRunsEachPortionOnASideRunnerInTurn)
{
    std::string order;
    const auto script = Make<TestScriptComplex>("Portions");
    // A portion that never waits ends inside the start of its side runner.
    script->AddToSequence(
        [&] { return TestScriptList{Make<TestScript>("Quick", ScriptSteps{Act([&] { order += "q"; })})}; });
    // An empty portion starts no scripts and must not stop the sequence. It adds no start line to
    // the log either.
    script->AddToSequence([] { return TestScriptList{}; });
    script->AddToSequence([&] {
        // The first script fails after its wait, and the second must still run within the same
        // portion.
        return TestScriptList{Make<TestScript>("Slow", ScriptSteps{Make<WaitTimeScriptStep>(2), Verdict("late")}),
                              Make<TestScript>("After", ScriptSteps{Act([&] { order += "s"; })})};
    });
    // The list is built when the portion's turn comes, not when it is added. That is why "!"
    // stands at the end of the order.
    script->AddToSequence([&] {
        order += "!";
        return TestScriptList{};
    });
    TestScriptRunner::RunTestScripts({script});
    RunToEnd();
    EXPECT_EQ(order, "qs!");
    // The failure inside a portion does not make the outer script fail. That one took number 000
    // at its start and is reported last, while the inner ones count on from 001.
    EXPECT_TRUE(script->IsFinished);
    // Each side runner begins with its empty line too.
    EXPECT_EQ(Posted(), (std::vector<std::string>{
                            "<time> : ",
                            "<time> : ",
                            "<time> : < SUCCEEDED >, Test script 001: Quick",
                            "<time> : ",
                            "<time> : < FAILED >, Test script 002: Slow with message: late",
                            "<time> : < SUCCEEDED >, Test script 003: After",
                            "<time> : < SUCCEEDED >, Test script 000: AutoTests.TestScriptComplex",
                        }));
}

TEST_F(TestScriptRunnerTest, AUniqueSideRunnerWaitsForTheOneOfItsName)
{
    const auto slow = [](float seconds) {
        return TestScriptList{Make<TestScript>("Slow", ScriptSteps{Make<WaitTimeScriptStep>(seconds)})};
    };
    const Ref<TestScriptRunner> first = TestScriptRunner::RunSideScripts("watch", slow(2), true);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetSceneObject().Name(), "AutoTests.Runner.SideScript.watch");
    // A unique start under a name in use returns an empty Ref and runs nothing.
    EXPECT_FALSE(TestScriptRunner::RunSideScripts("watch", slow(2), true));
    // Without the demand to be unique, a second runner of the same name is allowed. It waits
    // longer, so it outlasts the first.
    EXPECT_TRUE(TestScriptRunner::RunSideScripts("watch", slow(4), false));
    // Side runners do not count as the main one.
    EXPECT_FALSE(TestScriptRunner::FindMainRunner());
    WaitUntil([&] { return !first; });
    // The second of the name is still there.
    EXPECT_FALSE(TestScriptRunner::RunSideScripts("watch", slow(2), true));
    // The name is free again only when no runner bears it any more.
    WaitUntil([] { return !Scenes::FindObject("AutoTests.Runner.SideScript.watch"); });
    EXPECT_TRUE(TestScriptRunner::RunSideScripts("watch", slow(2), true));
}

TEST_F(TestScriptRunnerTest, ADelayedStartCollectsUntilRunDelayedWhichKeepsItsList)
{
    int runs = 0;
    TestScriptRunner::SetDelayedStart(true);
    // While the start is delayed there is no runner to return; the scripts are kept for later.
    EXPECT_FALSE(TestScriptRunner::RunTestScripts({Make<TestScript>("One", ScriptSteps{Act([&] { ++runs; })})}));
    EXPECT_FALSE(TestScriptRunner::RunTestScripts({Make<TestScript>("Two", ScriptSteps{Act([&] { ++runs; })})}));
    Frames(3);
    EXPECT_EQ(runs, 0);
    // Runs what was collected and ends the delay.
    TestScriptRunner::RunDelayed();
    EXPECT_FALSE(TestScriptRunner::IsDelayedStart());
    RunToEnd();
    EXPECT_EQ(runs, 2);
    // The list survives its run, so a second call runs both scripts again: 2 + 2 = 4.
    TestScriptRunner::RunDelayed();
    RunToEnd();
    EXPECT_EQ(runs, 4);
}

TEST_F(TestScriptRunnerTest, ALogServerThatIsDownOrFailsCostsNoStepAndIsReportedOnce)
{
    const HttpListener failing([](const HttpRequest&) { return HttpAnswer{.status = 500}; });
    // First a server that answers with an error, then an address where no connection is expected
    // to succeed.
    for (const std::string& address : {failing.Url(), std::string("http://127.0.0.1:1")})
    {
        // The log goes on from one turn of the loop to the next, so the count is compared with the
        // one before.
        const int before = TimesLogged("Failed to log data with error:");
        TestServerValues::SetLogsAddress(address);
        const auto scripts = TestScriptList{Make<TestScript>("A", ScriptSteps{Verdict()}),
                                            Make<TestScript>("B", ScriptSteps{Verdict()})};
        TestScriptRunner::RunTestScripts(scripts);
        RunToEnd();
        EXPECT_TRUE(scripts[0]->IsFinished && scripts[1]->IsFinished);
        // Each run logs a start line and two results, yet the failure is reported a single time.
        EXPECT_EQ(TimesLogged("Failed to log data with error:"), before + 1) << address;
        ExpectError("Failed to log data with error:");
    }
}

TEST_F(TestScriptRunnerTest, TheWebLoggerTakesNoLineOnceClearedAndNamesItsFileWithoutSpaces)
{
    m_Platform.facts.deviceName = "Pixel 3\t(Ivan's) ~";
    struct Host final : Component
    {};
    // The logger is given a component as its host, so the test makes an empty one on an object of
    // its own.
    const auto logger = Make<WWWLogger>(*SceneObject::Create("host")->AddComponent<Host>());
    logger->Initialize();
    EXPECT_EQ(logger->ServerLogFilename(), WWWLogger::MakeLogFilename());
    // The spaces and the tab are dropped, and each bracket, the apostrophe and the tilde become an
    // underscore. The closing bracket and the tilde make the two at the end.
    EXPECT_TRUE(logger->ServerLogFilename().ends_with("_Pixel3_Ivan_s__")) << logger->ServerLogFilename();
    logger->Log("");
    logger->Log("kept");
    // From here on lines are refused, but those already taken are still sent.
    logger->Clear();
    logger->Log("dropped");
    EXPECT_TRUE(logger->HasMessages());
    // The sending takes frames, so the file is read only after the logger has ended.
    WaitUntil([&] { return logger->HasEnded(); });
    // The empty text logged first leaves no line in the file.
    EXPECT_EQ(Files::Read(m_Server.LogsFolder() / logger->ServerLogFilename()), "kept\n");
}

TEST_F(TestScriptRunnerTest, TheLoggerPassesOnlyItsLevelAndNothingBeforeAStart)
{
    // No logger has been started yet, so this line is lost and must not turn up in the recorder
    // later.
    TestScriptLogger::Log("too early", TestScriptLogLevel::ScriptResult);
    const auto recorder = Make<RecordingLogger>();
    TestScriptLogger::Start(TestScriptLogLevel::ScriptResult, {recorder});
    // Logged at the default level, which this start does not let through.
    TestScriptLogger::Log("progress");
    TestScriptLogger::Log("result", TestScriptLogLevel::ScriptResult);
    // The finale passes without a level, gets no time in front and ends in a newline.
    TestScriptLogger::LogFinale("a");
    TestScriptLogger::Stop();
    const std::string time = TestScriptLogger::GetCurrentTime();
    EXPECT_EQ(recorder->lines, (std::vector<std::string>{"(initialize)", time + " : result", "a\n", "(clear)"}));
}
