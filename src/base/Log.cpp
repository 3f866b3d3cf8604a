/*
 * Echoes an entry to standard error, if that is on, and then raises it to the subscribers. An
 * exception takes the same path once CurrentException has turned it into a message. The two flags
 * that steer this are plain globals without a lock.
 */
#include "base/Log.h"

#include "base/Event.h"

#include <cstdio>

namespace
{
bool g_Echo = true;
bool g_Notifying = false;

std::string_view Prefix(LogType type)
{
    switch (type)
    {
    case LogType::Info: return "";
    case LogType::Warning: return "warning: ";
    case LogType::Exception: return "exception: ";
    default: return "error: ";
    }
}
} // namespace

void Log::Write(LogType type, std::string_view message, std::string_view stack)
{
    if (g_Echo)
        std::fputs(fmt::format("{}{}{}{}\n", Prefix(type), message, stack.empty() ? "" : "\n    in ", stack).c_str(),
                   stderr);
    // A subscriber that logs comes back here and stops, which prevents endless recursion: its
    // entry is echoed but not raised.
    if (std::exchange(g_Notifying, true))
        return;
    Written().RaiseGuarded({type, std::string(message), std::string(stack)});
    g_Notifying = false;
}

void Log::CurrentException(std::string_view origin)
{
    try
    {
        // Rethrows the exception being handled to learn its type. With none in flight this would
        // terminate the program.
        throw;
    }
    catch (const std::exception& exception)
    {
        Write(LogType::Exception, exception.what(), origin);
    }
    catch (...)
    {
        Write(LogType::Exception, "Unknown exception", origin);
    }
}

Event<LogEntry>& Log::Written()
{
    static Event<LogEntry> event;
    return event;
}

void Log::SetEchoToStandardError(bool echo)
{
    g_Echo = echo;
}

void detail::LogExceptionOf(const Object& origin)
{
    Log::CurrentException(origin.ClassName());
}
