#pragma once

#include "game/services/statistics/StatisticsReport.h"

#include <filesystem>

struct StatisticsBatch
{
    /// The file that it was read from.
    std::filesystem::path Path;
    StatisticsReports Reports;
};

/// Keeps the open batch: in memory while batching is on, else in its file. A full batch is closed into a numbered
/// file. StatisticsBatcherBehaviour, in the first scene, switches batching on and off. File failures are only logged.
namespace StatisticsBatcher
{
void AddReport(std::shared_ptr<StatisticsReport> report);
void StartBatching();
void StopBatching();
/// Closes the open batch's file; does nothing while batching is on.
void FinalizeCurrentBatch();
[[nodiscard]] int GetNextBatchId();

/// Null while batching is off.
[[nodiscard]] const StatisticsBatch* CurrentBatch();
[[nodiscard]] int MaxBatchSize();
/// A beginner's reports go out sooner.
void SetSmallBatchModeEnabled(bool enabled);
} // namespace StatisticsBatcher

/// The closed batch files, as they were when the folder was last read.
namespace StatisticsBatchFilesCache
{
inline constexpr std::size_t MaxFiles = 512;

void Refresh();
[[nodiscard]] bool AnyFileExists();
[[nodiscard]] std::optional<std::filesystem::path> GetOldestFilePath();
void DeleteFile(const std::filesystem::path& batchFilePath);
void DeleteOutdatedFiles();
} // namespace StatisticsBatchFilesCache

namespace StatisticsBatchJsonSerializer
{
[[nodiscard]] std::string Serialize(const StatisticsBatch& batch);
/// Throws when the text is no batch; passes over a report of an unknown kind.
[[nodiscard]] StatisticsBatch Deserialize(std::string_view jsonString);
} // namespace StatisticsBatchJsonSerializer

namespace StatisticsBatchUtility
{
void SaveToFile(const StatisticsBatch& batch, const std::filesystem::path& path);
/// Nothing when the file is missing, too large, unreadable or holds a value that a report cannot read.
[[nodiscard]] std::optional<StatisticsBatch> LoadFromFile(const std::filesystem::path& path);
} // namespace StatisticsBatchUtility
