#pragma once

#include "base/Event.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

/// Runs an action once its interval has passed, and from then on at every tick until it is reset.
struct PeriodicAction
{
    PeriodicAction(::Action action, float interval) : Action(std::move(action)), Interval(interval) {}

    void Tick(float deltaTime);
    void Invoke() const { ::Invoke(Action); }
    void Reset() { AccumulatedTime = 0; }
    [[nodiscard]] std::string ToString() const;

    ::Action Action;
    float Interval;
    float AccumulatedTime = 0;
};

/// A count-down in seconds that a waiting routine ticks.
class Timeout
{
public:
    explicit Timeout(float timeout) : m_TimeLeft(timeout) {}
    [[nodiscard]] static Timeout GetDefaultNetworkTimeout() { return Timeout(4); }

    void Tick(float deltaTime) { m_TimeLeft -= deltaTime; }
    [[nodiscard]] bool TimedOut() const { return m_TimeLeft <= 0; }

private:
    float m_TimeLeft;
};

/// A named stopwatch with notes, for hunting slow code.
class Watch
{
public:
    explicit Watch(std::string name = {}) : Name(std::move(name)) {}

    /// Forgets the notes and runs on from where it stood.
    void Start();
    void Stop() { Reset(); }
    void Reset() { m_Started.reset(); }
    [[nodiscard]] double ElapsedSeconds() const;

    void SaveLog(std::string log);
    [[nodiscard]] std::string GetLogHistory() const;
    void LogElapsed(std::string_view step = {}) const;

    bool LOG_ENABLED = false;
    std::string Name;

private:
    struct LogData
    {
        float Milliseconds;
        std::string Log;
    };

    std::optional<std::chrono::steady_clock::time_point> m_Started;
    std::vector<LogData> m_LogList;
};
