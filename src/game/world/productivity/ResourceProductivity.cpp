/*
 * Keeps a sliding row of hourly earnings for one resource and turns it into an average and a
 * trend. Refresh shifts the row to the present hour, AddResource then adds to the front slot, and
 * the averages read windows of the same row. Without a Refresh first, an amount would land in the
 * hour of the last one.
 */
#include "game/world/productivity/ResourceProductivity.h"

#include "base/Log.h"
#include "base/Maths.h"
#include "base/Ranges.h"
#include "engine/platform/WallClock.h"
#include "game/city/CityScreenLogic.h"
#include "game/city/CityScreenManager.h"
#include "game/world/mines/MineManager.h"

void ResourceProductivity::Refresh()
{
    const std::int64_t current = WallClock::UnixSeconds() / INTERVAL_IN_SECONDS;
    if (current < m_LastIntervals)
        return;
    const auto passed = Clamp<std::int64_t>(current - m_LastIntervals, 0, MAX_INTERVALS);
    m_LastIntervals = current;
    // With 100 stored and 103 now, three zeros go in front and the amount of hour 100 moves to
    // index 3. The resize only ever shortens the row, to 25 entries at most.
    m_IntervalAmount.insert(m_IntervalAmount.begin(), passed, 0);
    m_IntervalAmount.resize(std::min(m_IntervalAmount.size(), kKeptIntervals));
}

void ResourceProductivity::AddResource(int amount)
{
    // A restored list can be empty, and a Refresh within the same hour inserts nothing, so front()
    // needs this slot.
    if (m_IntervalAmount.empty())
        m_IntervalAmount.push_back(0);
    m_IntervalAmount.front() += amount;
}

int ResourceProductivity::AverageFrom(std::size_t first) const
{
    std::int64_t sum = 0;
    for (std::size_t i = first; i < std::min(m_IntervalAmount.size(), first + MAX_INTERVALS); ++i)
        sum += m_IntervalAmount[i];
    // The divisor stays 24 even when the row is shorter, so missing hours count as zero. A sum of
    // 50 gives 2.08, which rounds up to 3.
    return CeilToInt(static_cast<float>(sum) / MAX_INTERVALS);
}

Trend ResourceProductivity::GetTrend() const
{
    // Compares slots 0 to 23 with slots 1 to 24 after rounding, so small changes vanish: sums of
    // 60 and 49 both give 3 and read as Equal.
    const int now = GetProductivity(), before = GetLastProductivity();
    return now > before ? Trend::Up : now < before ? Trend::Down : Trend::Equal;
}

int ResourceProductivity::GetBuildingAmount() const
{
    int producers = CountOf(MineManager::Instance()->GetMinesByResource(m_ResourceId));
    for (const auto& city : Filtered(CityScreenManager::Instance()->Cities(), &CityScreenLogic::IsAvailable))
        for (const auto& quarter : city->Quarters())
            producers += quarter->IsBuilt() && quarter->ResourceId() == m_ResourceId;
    return producers;
}

void ResourceProductivity::DumpIntervals() const
{
    std::string lines;
    for (std::size_t i = 0; i < m_IntervalAmount.size(); ++i)
        lines += fmt::format("[{0}] = {1}\n", i, m_IntervalAmount[i]);
    Log::Info(lines);
}

void ResourceProductivity::Store(Dictionary& data)
{
    data["resource_id"] = m_ResourceId;
    data["last_interval_amount"] = m_LastIntervals;
    data["interval_amount"] = ToList(m_IntervalAmount);
}

bool ResourceProductivity::Restore(const Dictionary& data)
{
    // The resource id is not read here; the manager has already used it to pick this object.
    m_LastIntervals = GetLong(data, "last_interval_amount");
    m_IntervalAmount = Mapped(GetList(data, "interval_amount"), Convert::ToInt);
    return true;
}
