#pragma once

#include "base/Object.h"
#include "game/services/statistics/StatisticsReport.h"

/// Sends reports to the game server, as one "metric.add".
class MetricStatisticsService final : public Object, public IStatisticsService
{
public:
    [[nodiscard]] static List CreateMetrics(const StatisticsReports& reports);
    void Report(const StatisticsReports& reports, StatisticsServiceReportCallback callback) override;
};

/// Sends nothing and succeeds by chance, for trying out the delivery.
class StatisticsServiceStub final : public Object, public IStatisticsService
{
public:
    StatisticsServiceStub(std::string name, float successRate) : Name(std::move(name)), SuccessRate(successRate) {}

    void Report(const StatisticsReports& reports, StatisticsServiceReportCallback callback) override;

    std::string Name;
    float SuccessRate;
};

/// Sends nothing and always succeeds.
class StubStatisticsService final : public Object, public IStatisticsService
{
public:
    void Report(const StatisticsReports& reports, StatisticsServiceReportCallback callback) override;
};
