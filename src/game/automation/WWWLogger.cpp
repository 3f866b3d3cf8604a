/*
 * Separates logging from the network: Log() just queues a line, and the SendToServer() routine
 * posts the queue in order from the front. Initialize() sets the file name and the active flag
 * before it starts the routine, which ends once Clear() has dropped the flag and the queue is
 * empty. The target component has to live until then, so TestScriptRunner polls HasMessages() and
 * HasEnded() before it destroys its object.
 */
#include "game/automation/WWWLogger.h"

#include "base/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/WallClock.h"
#include "engine/platform/WebRequest.h"
#include "game/automation/TestServerValues.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <ctime>

namespace AutoTests
{
std::string WWWLogger::MakeLogFilename()
{
    const std::time_t now = Dates::ToUnixSeconds(WallClock::Now());
    std::tm local{};
    localtime_r(&now, &local);
    // The tm structure counts years from 1900 and months from 0: 127 and 0 become "202701".
    std::string name =
        fmt::format("{:04}{:02}{:02}_{:02}{:02}{:02}_{}", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                    local.tm_hour, local.tm_min, local.tm_sec, Application::Device().deviceName);
    // The parameter is an unsigned char because std::isspace is undefined for negative values
    // other than EOF.
    std::erase_if(name, [](unsigned char letter) { return std::isspace(letter) != 0; });
    // The log server keeps a file of such a name alone.
    const auto kept = [](char letter) {
        return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') ||
               (letter >= '0' && letter <= '9') || letter == '.' || letter == '_' || letter == '-';
    };
    // The replacement goes byte by byte, so a letter of two bytes in UTF-8 becomes "__". What is
    // left is ASCII, and the cut below cannot split a letter.
    std::ranges::replace_if(name, [&](char letter) { return !kept(letter); }, '_');
    name.resize(std::min(name.size(), kMaxLogFilenameLength));
    return name;
}

void WWWLogger::Initialize()
{
    m_ServerLogFilename = MakeLogFilename();
    m_Active = true;
    m_FailureReported = false;
    if (m_Target)
        m_Sender = m_Target->StartRoutine(SendToServer(), "WWWLogger");
}

void WWWLogger::Log(const std::string& logMessage)
{
    if (m_Active && !logMessage.empty())
        m_MessageQueue.push_back(logMessage);
}

void WWWLogger::Clear()
{
    m_Active = false;
}

Routine WWWLogger::SendToServer()
{
    while (m_Active || !m_MessageQueue.empty())
    {
        if (m_MessageQueue.empty())
        {
            // Without this wait an empty queue would keep the loop spinning and the frame would
            // never end.
            co_await EndOfFrame();
            continue;
        }
        // The line leaves the queue before it is posted, so during the last post HasMessages() is
        // already false and HasEnded() alone shows that work remains.
        std::string line = std::move(m_MessageQueue.front());
        m_MessageQueue.pop_front();
        const WebRequest request =
            WebRequest::Post(TestServerValues::GetSendLogAddress(m_ServerLogFilename), std::move(line));
        while (!request.IsDone())
            co_await NextFrame();
        // A log server that is down would otherwise fill the game's log with one error a line.
        if (!request.Error().empty() && !std::exchange(m_FailureReported, true))
            Log::Error("Failed to log data with error: {0}", request.Error());
        co_await EndOfFrame();
    }
}
} // namespace AutoTests
