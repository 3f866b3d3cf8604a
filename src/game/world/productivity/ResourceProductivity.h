#pragma once

#include "base/Object.h"
#include "game/common/IStorable.h"

enum class Trend
{
    Equal = 0,
    Up = 1,
    Down = 2
};

/// What a public profile says about one resource.
class IResourceProductivity
{
public:
    virtual ~IResourceProductivity() = default;

    [[nodiscard]] virtual int ResourceId() const = 0;
    /// Earned in an hour, on average over the last day.
    [[nodiscard]] virtual int GetProductivity() const = 0;
    [[nodiscard]] virtual Trend GetTrend() const = 0;
    /// The mines and quarters that produce it.
    [[nodiscard]] virtual int GetBuildingAmount() const = 0;
};

/// How much of one resource the player has earned, hour by hour. ResourceProductivityManager owns it.
class ResourceProductivity final : public Object, public IResourceProductivity, public IStorable
{
public:
    static constexpr int INTERVAL_IN_SECONDS = 3600;
    static constexpr int MAX_INTERVALS = 24;
    /// How many intervals back the trend looks.
    static constexpr int TREND_INTERVALS = 1;

    explicit ResourceProductivity(int resourceId) : m_ResourceId(resourceId) {}

    /// Moves on to the present hour. A clock that has been set back changes nothing.
    void Refresh();
    /// Refresh first.
    void AddResource(int amount);

    int ResourceId() const override { return m_ResourceId; }
    int GetProductivity() const override { return AverageFrom(0); }
    [[nodiscard]] int GetLastProductivity() const { return AverageFrom(TREND_INTERVALS); }
    Trend GetTrend() const override;
    int GetBuildingAmount() const override;
    void DumpIntervals() const;

    void Store(Dictionary& data) override;
    bool Restore(const Dictionary& data) override;

private:
    static constexpr std::size_t kKeptIntervals = MAX_INTERVALS + TREND_INTERVALS;

    [[nodiscard]] int AverageFrom(std::size_t first) const;

    int m_ResourceId;
    /// The present interval comes first.
    std::vector<int> m_IntervalAmount = std::vector<int>(kKeptIntervals);
    /// The number, counted from 1970, of that first interval.
    std::int64_t m_LastIntervals = 0;
};

/// The figures of another player, as his profile gave them.
class RemoteResourceProductivity final : public Object, public IResourceProductivity
{
public:
    RemoteResourceProductivity(int productivity, Trend trend, int resourceId, int buildingAmount)
        : m_Productivity(productivity), m_Trend(trend), m_ResourceId(resourceId), m_BuildingAmount(buildingAmount)
    {}

    int ResourceId() const override { return m_ResourceId; }
    int GetProductivity() const override { return m_Productivity; }
    Trend GetTrend() const override { return m_Trend; }
    int GetBuildingAmount() const override { return m_BuildingAmount; }

private:
    int m_Productivity;
    Trend m_Trend;
    int m_ResourceId;
    int m_BuildingAmount;
};
