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
    std::vector<Ptr<ILogger>> loggers;
    TestScriptLogLevel targetLogLevel = TestScriptLogLevel::Default;
    std::string finaleMessage;
};

LoggerState& State()
{
    return Static<LoggerState>();
}
} // namespace

void TestScriptLogger::Start(TestScriptLogLevel logLevel, std::vector<Ptr<ILogger>> loggers)
{
    LoggerState& state = State();
    state.targetLogLevel = logLevel;
    state.loggers = std::move(loggers);
    state.finaleMessage.clear();
    for (const Ptr<ILogger>& logger : std::vector(state.loggers))
        logger->Initialize();
}

void TestScriptLogger::Log(std::string_view message, TestScriptLogLevel logLevel)
{
    const LoggerState& state = State();
    if (state.loggers.empty() || logLevel < state.targetLogLevel)
        return;
    const std::string line = GetCurrentTime() + " : " + std::string(message);
    for (const Ptr<ILogger>& logger : std::vector(state.loggers))
        logger->Log(line);
}

void TestScriptLogger::LogFinale(std::string_view messageLine)
{
    State().finaleMessage.append(messageLine).append("\n");
}

void TestScriptLogger::Stop()
{
    const LoggerState& state = State();
    const std::vector<Ptr<ILogger>> loggers = state.loggers;
    const std::string finale = state.finaleMessage;
    for (const Ptr<ILogger>& logger : loggers)
        logger->Log(finale);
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
