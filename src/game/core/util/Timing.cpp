/*
 * Fires an action after an interval, and times steps of work with notes. Watch reads the steady
 * clock, so changes to the system time do not disturb it.
 */
#include "game/core/util/Timing.h"

#include "base/Format.h"
#include "base/Log.h"

void PeriodicAction::Tick(float deltaTime)
{
    // Firing does not reset the sum: with an interval of 1 and ticks of 0.6, it fires at 1.2 and
    // again at 1.8.
    AccumulatedTime += deltaTime;
    if (AccumulatedTime >= Interval)
        Invoke();
}

std::string PeriodicAction::ToString() const
{
    return Format("[PeriodicAction: Action={0}, Interval={1}, AccumulatedTime={2}]",
                  Action ? ClassNameOf(Action.target_type()) : "", Interval, AccumulatedTime);
}

void Watch::Start()
{
    m_LogList.clear();
    if (!m_Started)
        m_Started = std::chrono::steady_clock::now();
}

double Watch::ElapsedSeconds() const
{
    return m_Started ? std::chrono::duration<double>(std::chrono::steady_clock::now() - *m_Started).count() : 0;
}

void Watch::SaveLog(std::string log)
{
    // A note taken while the watch is not started is stamped 0.
    m_LogList.push_back({static_cast<float>(ElapsedSeconds() * 1000), std::move(log)});
}

std::string Watch::GetLogHistory() const
{
    std::string history;
    for (const LogData& entry : m_LogList)
        history += "Log: " + entry.Log + "; Time: " + ToText(entry.Milliseconds) + "\n";
    return history;
}

void Watch::LogElapsed(std::string_view step) const
{
    if (LOG_ENABLED)
        Log::Info("Watch: {}{}{} Elapsed Time: {}", Name, step.empty() ? "" : " ", step, ToText(ElapsedSeconds()));
}
