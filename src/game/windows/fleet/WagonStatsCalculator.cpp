/*
 * Measures the lowest and highest capacity, economy and durability of the wagons and places a
 * value within such a range. Setup clears the ranges first, so it can be run again.
 */
#include "game/windows/fleet/WagonStatsCalculator.h"

#include "base/Maths.h"
#include "game/economy/ItemManager.h"
#include "game/economy/items/FleetItems.h"

void NormalizedValueCalculator::ProcessValue(float value)
{
    m_MinValue = std::min(m_MinValue, value);
    m_MaxValue = std::max(m_MaxValue, value);
}

float NormalizedValueCalculator::EvaluateNormalizedValue(float value) const
{
    // With 20 to 60 seen, 30 gives 10 / 40 = 0.25 and 70 is cut to 1; equal ends would divide by
    // zero.
    return m_MinValue < m_MaxValue ? Clamp01((value - m_MinValue) / (m_MaxValue - m_MinValue)) : 1;
}

void WagonStatsCalculator::Setup()
{
    *this = {};
    for (const WagonItem* wagon : ItemManager::Instance()->GetItems<WagonItem>())
        if (!wagon->m_isTender)
        {
            Capacity.ProcessValue(wagon->GetCapacityStat());
            Economy.ProcessValue(wagon->GetEconomyStat());
            Durability.ProcessValue(wagon->GetDurabilityStat());
        }
}
