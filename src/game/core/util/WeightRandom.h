#pragma once

#include <span>
#include <vector>

/// Cuts 0 to 1 into one equal slice per weight, and lands in each slice as often as its weight says.
class WeightDistribution
{
public:
    explicit WeightDistribution(std::span<const float> weights);

    /// A random point in the slice that `value`, from 0 to 1, selects. 0 when no weight is above 0.
    [[nodiscard]] float Distribute(float value) const;

private:
    struct SegmentInfo
    {
        /// The share of all weights up to and including this one.
        float m_Value;
        int m_Segment;
    };

    float m_SegmentWidth;
    std::vector<SegmentInfo> m_Segments;
};

/// Draws from a distribution with the engine's random numbers.
struct WeightRandom
{
    [[nodiscard]] float NextFloat() const;

    WeightDistribution Distribution;
};
