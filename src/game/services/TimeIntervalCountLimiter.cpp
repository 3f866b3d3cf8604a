/*
 * Counts events per fixed window of server time and answers whether one more fits. Checking and
 * counting are separate calls, and both first bring the window up to date, so the count they use
 * belongs to the present one.
 */
#include "game/services/TimeIntervalCountLimiter.h"

#include "base/Format.h"
#include "game/common/SaveTable.h"
#include "game/core/time/LogicTimeManager.h"

namespace
{
std::int64_t ServerTime()
{
    return LogicTimeManager::Instance()->ServerTime();
}
} // namespace

void TimeIntervalCountLimiter::SetParameters(std::int64_t intervalDuration, std::int64_t maxCountPerInterval)
{
    // Compared before the new length is stored. A changed maximum alone keeps the count, so
    // lowering it can block at once.
    if (intervalDuration != m_IntervalDuration)
    {
        m_CurrentIntervalCount = 0;
        m_CurrentIntervalNumber = 0;
    }
    m_IntervalDuration = intervalDuration;
    m_MaxCountPerInterval = maxCountPerInterval;
}

bool TimeIntervalCountLimiter::CheckCondition()
{
    if (ServerTime() < 1)
        return false;
    ValidateCurrentInterval();
    return m_CurrentIntervalCount < m_MaxCountPerInterval;
}

void TimeIntervalCountLimiter::IncrementCount()
{
    ValidateCurrentInterval();
    ++m_CurrentIntervalCount;
}

void TimeIntervalCountLimiter::ValidateCurrentInterval()
{
    const std::int64_t now = ServerTime();
    // Without a known time or a positive length the count stands; this also keeps the division
    // below from dividing by zero.
    if (now < 1 || m_IntervalDuration < 1)
        return;
    // With a length of 100, times 250 and 299 both give 2, and 300 gives 3 and clears the count.
    if (const std::int64_t number = now / m_IntervalDuration; number != m_CurrentIntervalNumber)
    {
        m_CurrentIntervalCount = 0;
        m_CurrentIntervalNumber = number;
    }
}

void TimeIntervalCountLimiter::Persist(SaveTable table)
{
    table.Field(KEY_COUNT, m_CurrentIntervalCount, m_CurrentIntervalCount);
    table.Field(KEY_NUMBER, m_CurrentIntervalNumber, m_CurrentIntervalNumber);
    table.Field(KEY_INTERVAL_DURATION, m_IntervalDuration, m_IntervalDuration);
    table.Field(KEY_MAX_COUNT, m_MaxCountPerInterval, m_MaxCountPerInterval);
}

std::string TimeIntervalCountLimiter::ToString() const
{
    return Format("[TimeIntervalCountLimiter: m_CurrentIntervalCount={0}, m_CurrentIntervalNumber={1}, "
                  "m_IntervalDuration={2}, m_MaxCountPerInterval={3}]",
                  m_CurrentIntervalCount, m_CurrentIntervalNumber, m_IntervalDuration, m_MaxCountPerInterval);
}
