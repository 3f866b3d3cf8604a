#pragma once

#include "engine/scene/Component.h"
#include "game/automation/TestScriptLogger.h"

#include <deque>

namespace AutoTests
{
/// Posts the test log to the test log server, one line a frame and one request at a time, from a routine on the
/// component that it was given (the main runner).
class WWWLogger final : public ILogger
{
public:
    explicit WWWLogger(Component& target) : m_Target(&target) {}

    /// Names the run's file on the server and starts the sender.
    void Initialize() override;
    /// Queues the line, unless it is empty or the logger is not active.
    void Log(const std::string& logMessage) override;
    /// Takes no more lines; the sender posts what is queued and ends.
    void Clear() override;

    [[nodiscard]] bool HasMessages() const { return !m_MessageQueue.empty(); }
    /// True once the sender has posted its last line and ended, or when it never started.
    [[nodiscard]] bool HasEnded() const { return !m_Sender; }
    [[nodiscard]] const std::string& ServerLogFilename() const { return m_ServerLogFilename; }

    static constexpr std::size_t kMaxLogFilenameLength = 128;

    /// "YYYYMMDD_HHMMSS_<device>", from one reading of the local time, without any whitespace; any other letter
    /// but ASCII letters, digits, ".", "_" and "-" becomes "_", and it stops at 128 letters.
    [[nodiscard]] static std::string MakeLogFilename();

private:
    Routine SendToServer();

    Ref<Component> m_Target;
    std::string m_ServerLogFilename;
    std::deque<std::string> m_MessageQueue;
    bool m_Active = false;
    Ref<RunningRoutine> m_Sender;
    /// A post that fails is reported once a run, not once a line.
    bool m_FailureReported = false;
};
} // namespace AutoTests
