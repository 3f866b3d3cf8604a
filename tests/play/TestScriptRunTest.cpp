// A run of test scripts inside the shipped game: it starts once the game has, posts its results to a log server on
// this machine and asks the game to quit, with success only if every script succeeded.

#include "base/Files.h"
#include "engine/Frame.h"
#include "engine/platform/Application.h"
#include "game/automation/TestRun.h"
#include "game/automation/TestScriptCommands.h"
#include "game/automation/TestScripts.h"
#include "game/automation/TestServerValues.h"
#include "game/automation/WWWLogger.h"
#include "game/automation/catalogue/CatalogueScripts.h"
#include "game/core/GameManager.h"
#include "server/TestLogServer.h"
#include "support/PlayTest.h"

#include <regex>

using namespace AutoTests;

namespace
{
class TestScriptRun : public PlayTest
{
protected:
    TestScriptRun() { TestServerValues::SetLogsAddress(m_Server.Url()); }

    /// Asks for a run of these scripts, as the command line does.
    static void Ask(std::function<TestScriptList()> build) { TestRun::AskScripts(std::move(build)); }
    /// Plays until the run has ended, and answers its status.
    int PlayTheRun()
    {
        struct Witness final : Object
        {};
        const auto witness = Make<Witness>();
        std::string figures;
        Log::Written().Add(witness.Get(), [&](const LogEntry& entry) {
            if (entry.message.starts_with("The test run ends"))
                figures = entry.message;
        });
        StartPlaying();
        WaitUntil([] { return TestRun::ExitStatus().has_value(); }, 600);
        fmt::print("{}\n", figures);
        EXPECT_TRUE(Application::IsQuitRequested());
        return *TestRun::ExitStatus();
    }

    /// The one log of the run, each line without its time; the file's name goes to `file`.
    [[nodiscard]] std::vector<std::string> Posted(std::string* file = nullptr) const
    {
        std::vector<Files::Path> logs;
        for (const auto& entry : std::filesystem::directory_iterator(m_Server.LogsFolder()))
            logs.push_back(entry.path());
        EXPECT_EQ(logs.size(), 1u);
        if (logs.empty())
            return {};
        if (file)
            *file = logs.front().filename().string();
        const std::regex time(R"(^[0-9/.:-]+ [0-9:]+( [AP]M)? : )");
        std::vector<std::string> lines;
        std::string text = Files::Read(logs.front());
        for (std::size_t at = 0, end = 0; (end = text.find('\n', at)) != std::string::npos; at = end + 1)
            lines.push_back(std::regex_replace(text.substr(at, end - at), time, "<time> : "));
        return lines;
    }

    TestLogServer m_Server{m_Platform.folder.Path()};
};
} // namespace

TEST_F(TestScriptRun, TheScreenshotScriptStartsWithTheGameAndPostsTwoLinesBeforeTheGameQuits)
{
    bool started = false;
    std::string expectedFile;
    Ptr<TestScriptMakeScreenshotTask> script;
    Ask([&] {
        started = GameManager::Instance() && Game().IsInitialized();
        expectedFile = WWWLogger::MakeLogFilename();
        script = Make<TestScriptMakeScreenshotTask>();
        return TestScriptList{script};
    });
    EXPECT_EQ(PlayTheRun(), 0);
    EXPECT_TRUE(started);
    EXPECT_TRUE(script->IsFinished);

    // The runner went only once the last of them had been answered.
    std::string file;
    EXPECT_EQ(Posted(&file),
              (std::vector<std::string>{"<time> : ", "<time> : < SUCCEEDED >, Test script 000: Make Screenshot"}));
    // Named by the test's clock at the start.
    EXPECT_TRUE(std::regex_match(file, std::regex(R"(\d{8}_\d{6}_Desktop)"))) << file;
    EXPECT_EQ(file, expectedFile);
}

TEST_F(TestScriptRun, TheCommandLineNamesAreTheCatalogues)
{
    TestRun::Ask({"skip-dialog", "accept-quest=999999"});
    EXPECT_EQ(PlayTheRun(), 1);
    EXPECT_EQ(TimesLogged("The test run cannot start: No quest of this map has the id 999999"), 1);
    ExpectError("The test run cannot start:");
    EXPECT_FALSE(std::filesystem::exists(m_Server.LogsFolder()));
}

TEST_F(TestScriptRun, AFailingAndAThrowingStepFailTheRunButTheNextScriptsStillRun)
{
    bool lastRan = false;
    Ask([&] {
        return TestScriptList{
            Make<TestScript>("Wait For Nothing",
                             ScriptSteps{Make<WaitConditionScriptStep>([] { return true; }),
                                         Make<ActionScriptStep>([] { throw std::logic_error("no such window"); })}),
            Make<TestScript>("Derail",
                             ScriptSteps{Make<ActionScriptStep>([] { throw std::runtime_error("derailed"); })}),
            Make<TestScript>("Last", ScriptSteps{Make<ActionScriptStep>([&] { lastRan = true; })}),
        };
    });
    EXPECT_EQ(PlayTheRun(), 1);
    EXPECT_TRUE(lastRan);
    EXPECT_EQ(Posted(), (std::vector<std::string>{
                            "<time> : ",
                            "<time> : < FAILED >, Test script 000: Wait For Nothing with message: no such window",
                            "<time> : < FAILED >, Test script 001: Derail with message: derailed",
                            "<time> : < SUCCEEDED >, Test script 002: Last",
                        }));
    ExpectError("no such window");
    ExpectError("derailed");
}

TEST_F(TestScriptRun, ANameThatNamesNothingEndsTheRunBeforeAnyStep)
{
    Ask([]() -> TestScriptList { throw std::invalid_argument("there is no quest 999999"); });
    EXPECT_EQ(PlayTheRun(), 1);
    EXPECT_EQ(TimesLogged("The test run cannot start: there is no quest 999999"), 1);
    ExpectError("there is no quest 999999");
    EXPECT_FALSE(std::filesystem::exists(m_Server.LogsFolder()));
}
