/*
 * Gives three ways to deliver a batch of reports, one real and two that send nothing. The real one
 * turns the reports into metrics, puts them into a single command, and answers the callback when
 * that command completes. The other two ignore the reports and invoke the callback before Report
 * returns, so a caller must cope with both timings.
 */
#include "game/services/statistics/StatisticsServices.h"

#include "base/Event.h"
#include "base/Log.h"
#include "base/Random.h"
#include "game/core/commands/GameCommands.h"
#include "game/core/commands/ServerCommandTransport.h"

// Kinds that give no metric are left out, so the list can be shorter than the reports, or empty.
// The order of the rest is kept. No pointer in the batch may be null.
List MetricStatisticsService::CreateMetrics(const StatisticsReports& reports)
{
    List metrics;
    for (const auto& report : reports)
        if (auto metric = report->CreateMetric())
            metrics.emplace_back(std::move(*metric));
    return metrics;
}

void MetricStatisticsService::Report(const StatisticsReports& reports, StatisticsServiceReportCallback callback)
{
    const auto command = Make<AddMetricsCommand>(CreateMetrics(reports));
    // The handler is attached before the command is queued, so its completion cannot be missed.
    command->Completed.Add(this, [callback, sent = Ref(command)] { Invoke(callback, sent->MetricsDelivered()); });
    ServerCommandTransport::Instance()->EnqueueCommand(command);
}

void StatisticsServiceStub::Report(const StatisticsReports&, StatisticsServiceReportCallback callback)
{
    // A draw at or below SuccessRate counts as success, so a higher rate succeeds more often.
    const bool success = Random::Unit() <= SuccessRate;
    Log::Warning("StatisticsServiceStub::{0} success={1}", Name, success ? "True" : "False");
    Invoke(callback, success);
}

void StubStatisticsService::Report(const StatisticsReports&, StatisticsServiceReportCallback callback)
{
    Invoke(callback, true);
}
