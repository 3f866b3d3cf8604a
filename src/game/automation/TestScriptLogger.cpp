/*
 * Keeps one process-wide list of loggers, a level and a finale text, and fans each line out to the
 * loggers. Start() replaces all three, Log() filters and stamps lines, and LogFinale() gathers
 * text that waits for Stop(). Since Stop() leaves the state in place, later lines still reach the
 * loggers, which decide for themselves whether to take them.
 */
#include "game/automation/TestScriptLogger.h"

#include "base/Dates.h"
#include "base/Statics.h"
#include "engine/platform/WallClock.h"

namespace AutoTests
{
namespace
{
struct LoggerState
{
    std::vector<Ptr<ILogger>> m_Loggers;
    TestScriptLogLevel m_TargetLogLevel = TestScriptLogLevel::Default;
    std::string m_FinaleMessage;
};

LoggerState& State()
{
    return Static<LoggerState>();
}
} // namespace

void TestScriptLogger::Start(TestScriptLogLevel logLevel, std::vector<Ptr<ILogger>> loggers)
{
    LoggerState& state = State();
    state.m_TargetLogLevel = logLevel;
    state.m_Loggers = std::move(loggers);
    state.m_FinaleMessage.clear();
    // The loop runs over a copy, so it stays valid if a logger's Initialize() leads back to
    // Start() and the list is replaced.
    for (const Ptr<ILogger>& logger : std::vector(state.m_Loggers))
        logger->Initialize();
}

void TestScriptLogger::Log(std::string_view message, TestScriptLogLevel logLevel)
{
    const LoggerState& state = State();
    // Default is 0 and ScriptResult is 1, so a run started at ScriptResult drops progress lines
    // and keeps results.
    if (state.m_Loggers.empty() || logLevel < state.m_TargetLogLevel)
        return;
    const std::string line = GetCurrentTime() + " : " + std::string(message);
    for (const Ptr<ILogger>& logger : std::vector(state.m_Loggers))
        logger->Log(line);
}

void TestScriptLogger::LogFinale(std::string_view messageLine)
{
    State().m_FinaleMessage.append(messageLine).append("\n");
}

void TestScriptLogger::Stop()
{
    const LoggerState& state = State();
    // Both are copied before a logger is called, so a call back into this log cannot change what
    // is being sent.
    const std::vector<Ptr<ILogger>> loggers = state.m_Loggers;
    const std::string finale = state.m_FinaleMessage;
    for (const Ptr<ILogger>& logger : loggers)
        logger->Log(finale);
    // Clearing waits for a second loop because WWWLogger takes no line once it is cleared.
    for (const Ptr<ILogger>& logger : loggers)
        logger->Clear();
}

std::string_view TestScriptLogger::ToSuccessString(bool success)
{
    return success ? "SUCCEEDED" : "FAILED";
}

std::string TestScriptLogger::BuildColoredString(std::string value, const Color& /*color*/)
{
    return value;
}

std::string TestScriptLogger::GetCurrentTime()
{
    return Dates::ToLocalText(WallClock::Now());
}
} // namespace AutoTests
