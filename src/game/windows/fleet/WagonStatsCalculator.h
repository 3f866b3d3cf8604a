#pragma once

#include <limits>

/// The range of the values that it has seen.
class NormalizedValueCalculator
{
public:
    [[nodiscard]] float MinValue() const { return m_MinValue; }
    [[nodiscard]] float MaxValue() const { return m_MaxValue; }

    void Reset() { *this = {}; }
    void ProcessValue(float value);
    /// Where the value lies in the range, from 0 to 1. Without a range everything is the best there is.
    [[nodiscard]] float EvaluateNormalizedValue(float value) const;

private:
    float m_MinValue = std::numeric_limits<float>::max();
    float m_MaxValue = std::numeric_limits<float>::lowest();
};

/// The ranges against which a wagon's bars are drawn.
struct WagonStatsCalculator
{
    /// Measures the catalogue's wagons, without the tenders.
    void Setup();

    NormalizedValueCalculator Capacity, Economy, Durability;
};
