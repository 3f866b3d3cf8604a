#pragma once

#include <cstdint>
#include <string>

class SaveTable;

/// Allows at most a number of events in each interval of the server's time. Intervals are fixed windows counted from
/// the Unix epoch (for a day, whole UTC days), not sliding ones; while no server time is known, nothing is allowed.
class TimeIntervalCountLimiter
{
public:
    static constexpr const char* KEY_COUNT = "current_interval_count";
    static constexpr const char* KEY_NUMBER = "current_interval_number";
    static constexpr const char* KEY_INTERVAL_DURATION = "duration";
    static constexpr const char* KEY_MAX_COUNT = "max_count";

    TimeIntervalCountLimiter(std::int64_t intervalDuration, std::int64_t maxCountPerInterval)
        : m_IntervalDuration(intervalDuration), m_MaxCountPerInterval(maxCountPerInterval)
    {}

    /// A new interval length starts counting afresh.
    void SetParameters(std::int64_t intervalDuration, std::int64_t maxCountPerInterval);
    /// Whether another event may happen now.
    [[nodiscard]] bool CheckCondition();
    /// Counts an event, also while no server time is known.
    void IncrementCount();
    void Reset() { m_CurrentIntervalCount = 0; }

    /// A key that is missing keeps the value that stands.
    void Persist(SaveTable table);

    [[nodiscard]] std::string ToString() const;

    [[nodiscard]] std::int64_t CurrentIntervalCount() const { return m_CurrentIntervalCount; }
    [[nodiscard]] std::int64_t IntervalDuration() const { return m_IntervalDuration; }
    [[nodiscard]] std::int64_t MaxCountPerInterval() const { return m_MaxCountPerInterval; }

private:
    /// Starts counting afresh once the server's time has moved into another interval.
    void ValidateCurrentInterval();

    std::int64_t m_CurrentIntervalCount = 0;
    std::int64_t m_CurrentIntervalNumber = 0;
    std::int64_t m_IntervalDuration;
    std::int64_t m_MaxCountPerInterval;
};
