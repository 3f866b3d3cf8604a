/*
 * Turns weights into running shares, then maps an even random number to a slice through them.
 */
#include "game/core/util/WeightRandom.h"

#include "base/Maths.h"
#include "base/Random.h"
#include "base/Ranges.h"

WeightDistribution::WeightDistribution(std::span<const float> weights)
    : m_SegmentWidth(1 / static_cast<float>(weights.size()))
{
    const float total = SumOf(weights, [](float weight) { return std::max(weight, 0.0f); });
    float share = 0;
    // Weights 1, 0 and 3 give shares 0.25 for slice 0 and 1 for slice 2. A value of 0.5 then
    // selects slice 2, a point from 2/3 to 1.
    for (int index = 0; index < CountOf(weights); ++index)
        if (weights[index] > 0)
            m_Segments.push_back({share += weights[index] / total, index});
}

float WeightDistribution::Distribute(float value) const
{
    const auto* segment =
        FindFirst(m_Segments, [&](const SegmentInfo& info) { return info.m_Value >= Clamp01(value); });
    return segment ? (Random::Unit() + static_cast<float>(segment->m_Segment)) * m_SegmentWidth : 0;
}

float WeightRandom::NextFloat() const
{
    return Distribution.Distribute(Random::Unit());
}
