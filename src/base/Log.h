#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

class Object;
template <class...>
class Event;

enum class LogType
{
    Error = 0,
    Assert = 1,
    Warning = 2,
    Info = 3,
    Exception = 4
};

struct LogEntry
{
    LogType type;
    std::string message;
    /// Where an exception was caught, such as the class whose hook threw it.
    std::string stack;
};

/// The game's log, for the main thread. It goes to standard error and to its subscribers. With arguments, the text
/// is a checked format as in `Log::Info("Loaded {0} of {1}", done, total)`.
namespace Log
{
void Write(LogType type, std::string_view message, std::string_view stack = {});
/// Logs the exception being handled; call it inside a catch block.
void CurrentException(std::string_view origin);

/// Raised for every entry, except those that a subscriber logs meanwhile. It outlives ResetStatics().
Event<LogEntry>& Written();
void SetEchoToStandardError(bool echo);

#define TARNWICK_LOG_LEVEL(Level)                                                                                      \
    inline void Level(std::string_view message)                                                                        \
    {                                                                                                                  \
        Write(LogType::Level, message);                                                                                \
    }                                                                                                                  \
    template <class First, class... Rest>                                                                              \
    void Level(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest)       \
    {                                                                                                                  \
        Write(LogType::Level, fmt::format(format, first, rest...));                                                    \
    }
TARNWICK_LOG_LEVEL(Info)
TARNWICK_LOG_LEVEL(Warning)
TARNWICK_LOG_LEVEL(Error)
#undef TARNWICK_LOG_LEVEL
} // namespace Log

namespace detail
{
void LogExceptionOf(const Object& origin);
inline void LogExceptionOf(std::string_view origin)
{
    Log::CurrentException(origin);
}
} // namespace detail

/// Runs `work` and logs what it throws under its origin, an Object or a text. Returns whether it ran through.
template <class Origin, class Work>
bool Guarded(const Origin& origin, Work&& work)
{
    try
    {
        work();
        return true;
    }
    catch (...)
    {
        detail::LogExceptionOf(origin);
        return false;
    }
}
