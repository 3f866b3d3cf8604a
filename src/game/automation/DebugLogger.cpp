/*
 * Hands each line of the test log on to Log::Info.
 */
#include "game/automation/DebugLogger.h"

#include "base/Log.h"

void AutoTests::DebugLogger::Log(const std::string& logMessage)
{
    Log::Info(logMessage);
}
