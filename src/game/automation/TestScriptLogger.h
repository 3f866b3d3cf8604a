#pragma once

#include "base/Object.h"

#include <string>
#include <string_view>
#include <vector>

struct Color;

namespace AutoTests
{
enum class TestScriptLogLevel
{
    /// Progress: a script started, a step's result, a phase of a script.
    Default = 0,
    /// The runner's line for each script.
    ScriptResult = 1
};

/// Where the lines of a test run go.
class ILogger : public Object
{
public:
    virtual void Initialize() = 0;
    virtual void Log(const std::string& logMessage) = 0;
    virtual void Clear() = 0;
};

/// The process-wide log of a test run: filters the lines by level and hands them to the run's loggers. Only the main
/// runner starts and stops it; side runners write into the main run's loggers.
namespace TestScriptLogger
{
/// Sets the level and the loggers, empties the finale and initializes each logger in order.
void Start(TestScriptLogLevel logLevel, std::vector<Ptr<ILogger>> loggers);
/// "<time> : <message>" to each logger, unless no run has started or the level is below the run's.
void Log(std::string_view message, TestScriptLogLevel logLevel = TestScriptLogLevel::Default);
/// A line of the finale text, which Stop() sends whole.
void LogFinale(std::string_view messageLine);
/// Sends the finale to each logger, without time or level, then clears each. The loggers stay set.
void Stop();

[[nodiscard]] std::string_view ToSuccessString(bool success);
/// The colour is not applied: the log is plain text.
[[nodiscard]] std::string BuildColoredString(std::string value, const Color& color);
/// The local date and time, as in "01/01/2027 07:15:00".
[[nodiscard]] std::string GetCurrentTime();
} // namespace TestScriptLogger
} // namespace AutoTests
