#pragma once

#include "game/common/GameTransactionContextType.h"
#include "game/services/statistics/PricedReports.h"
#include "game/services/statistics/ProgressReports.h"
#include "game/services/statistics/StatisticsBatcher.h"

#include <vector>

/// Once the level runs: a beginner's batches close after a few reports, and then the open one misses the earlier.
inline void KeepReportsInOneBatch()
{
    StatisticsBatcher::SetSmallBatchModeEnabled(false);
}

/// The reports of one kind in the open batch, oldest first. The level needs a StatisticsBatcherBehaviour for them.
template <class Report>
std::vector<Report> ReportsOf()
{
    std::vector<Report> found;
    if (const StatisticsBatch* batch = StatisticsBatcher::CurrentBatch())
        for (const auto& report : batch->Reports)
            if (const auto* wanted = dynamic_cast<const Report*>(report.get()))
                found.push_back(*wanted);
    return found;
}

/// The gifts of tutorials.
inline std::vector<GameTransactionReport> TutorialDeposits()
{
    std::vector<GameTransactionReport> gifts = ReportsOf<GameTransactionReport>();
    std::erase_if(gifts, [](const GameTransactionReport& report) {
        return !report.IsIncome || report.ContextTypeCode != static_cast<int>(GameTransactionContextType::tutorial);
    });
    return gifts;
}
