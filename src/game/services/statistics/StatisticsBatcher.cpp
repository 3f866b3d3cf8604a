/*
 * Gathers reports into one open batch, keeps that batch in a file while batching is off, and turns
 * full batches into numbered files that are handed out oldest first. One static Batches record
 * holds the state: a batch in memory means that batching is on, and otherwise the open file holds
 * the reports. A full batch is written by StopBatching, moved by FinalizeCurrentBatch and followed
 * by a fresh one from StartBatching, in that order. Closed files are looked up in a cache, which
 * learns of new ones only when it is refreshed.
 */
#include "game/services/statistics/StatisticsBatcher.h"

#include "base/Format.h"
#include "base/Json.h"
#include "base/Ranges.h"
#include "base/Statics.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Fields.h"
#include "game/common/ToolsPlatform.h"
#include "game/core/save/JSONStorage.h"
#include "game/core/save/ServicesContainer.h"

#include <set>

namespace
{
constexpr const char* KeyBatchId = "STAT_NEXT_BATCH_ID";
constexpr const char* CurrentBatchFileName = "current_stat";
constexpr const char* BatchFilesDirectoryName = "stat";
constexpr int NormalBatchSize = 32;
constexpr int SmallBatchSize = 4;
// Ids run from 0 to 1073741822, so they fit the ten digits of a file name.
constexpr int kBatchIdModulus = 0x3FFFFFFF;
constexpr const char* kOrigin = "StatisticsBatcher";

struct Batches
{
    // Empty while batching is off.
    std::optional<StatisticsBatch> CurrentBatch;
    bool SmallBatchModeEnabled = false;
    // Sorted by path, so the first entry is the file with the lowest id.
    std::set<std::filesystem::path> CachedBatchFiles;
};

std::filesystem::path OpenBatchFile()
{
    return Application::DataFolder() / CurrentBatchFileName;
}

std::filesystem::path ClosedBatchFolder()
{
    return Application::DataFolder() / BatchFilesDirectoryName;
}

/// Keeps the open batch in step with pause, resume and quit for the life of the process.
class StatisticsBatcherBehaviour final : public Component
{
    void WhenCreated() override
    {
        // Every reload of the first scene brings another one.
        Ref<StatisticsBatcherBehaviour>& first = Static<Ref<StatisticsBatcherBehaviour>>();
        if (first)
            return;
        first = this;
        GetSceneObject().KeepAcrossScenes();
        StatisticsBatcher::StartBatching();
    }

    // Repeated calls do no harm: starting with a batch open and stopping without one both return
    // at once. A quit after a pause therefore writes nothing more.
    void WhenPaused(bool paused) override
    {
        paused ? StatisticsBatcher::StopBatching() : StatisticsBatcher::StartBatching();
    }
    void WhenQuitting() override { StatisticsBatcher::StopBatching(); }
};
} // namespace

REGISTER_CLASS(StatisticsBatcherBehaviour);

void StatisticsBatcher::AddReport(std::shared_ptr<StatisticsReport> report)
{
    // Has to be read before StartBatching, after which there is a batch in any case.
    const bool wasBatching = CurrentBatch() != nullptr;
    StartBatching();
    StatisticsReports& reports = Static<Batches>().CurrentBatch->Reports;
    reports.push_back(std::move(report));
    // With batching off, the report is added to the open file and the batch is put away again. The
    // size is not checked on this path; the next report added while batching is on does that.
    if (!wasBatching)
        StopBatching();
    else if (CountOf(reports) >= MaxBatchSize())
    {
        // In normal mode the 32nd report leads here. The count can also be past the limit, as when
        // 10 reports are open and small mode lowers it to 4; the next one makes 11 and closes them
        // all. StopBatching takes away the batch that the reference above points into, so it must
        // not be used from here on.
        StopBatching();
        FinalizeCurrentBatch();
        StartBatching();
    }
}

void StatisticsBatcher::StartBatching()
{
    if (CurrentBatch())
        return;
    // Gives nothing both for a missing file and for one that cannot be read; the check for
    // existence below tells the two apart.
    auto batch = StatisticsBatchUtility::LoadFromFile(OpenBatchFile());
    // The next stop writes over a file that could not be read.
    if (!batch && ServicesContainer::File().Exists(OpenBatchFile()))
        IOUtils::KeepUnreadableCopy(OpenBatchFile());
    Static<Batches>().CurrentBatch = std::move(batch).value_or(StatisticsBatch());
}

void StatisticsBatcher::StopBatching()
{
    // The slot is emptied before the write, so a second stop finds nothing to save. A batch
    // without reports is written too.
    if (const auto batch = std::exchange(Static<Batches>().CurrentBatch, std::nullopt))
        StatisticsBatchUtility::SaveToFile(*batch, OpenBatchFile());
}

void StatisticsBatcher::FinalizeCurrentBatch()
{
    // While a batch is open in memory, the file may lack its latest reports and must not be
    // closed.
    if (CurrentBatch())
        return;
    // The id is drawn as the lambda is made, before the file is looked for, so a call that finds
    // no file still uses one up and the numbers may have gaps.
    Guarded(kOrigin, [id = GetNextBatchId()] {
        if (!ServicesContainer::File().Exists(OpenBatchFile()))
            return;
        ServicesContainer::Directory().CreateDirectory(ClosedBatchFolder());
        // Id 42 becomes 0000000042. Without the zeros, 10 would sort before 9 and the lookup of
        // the oldest file would fail.
        const std::filesystem::path closed = ClosedBatchFolder() / ToText(id, "D10");
        ServicesContainer::File().Replace(OpenBatchFile(), closed);
        Tools::SetNoBackupOnCloudFlag(closed);
    });
}

int StatisticsBatcher::GetNextBatchId()
{
    // A stored 41 gives 42, and 1073741822 gives 0. With nothing stored, the first id is 2.
    const int id = (Preferences::GetInt(KeyBatchId, 1) + 1) % kBatchIdModulus;
    Preferences::SetInt(KeyBatchId, id);
    // Written out before the id is used, so that a restart does not give the same file name to
    // another batch.
    Preferences::Save();
    return id;
}

const StatisticsBatch* StatisticsBatcher::CurrentBatch()
{
    const auto& batch = Static<Batches>().CurrentBatch;
    return batch ? &*batch : nullptr;
}

int StatisticsBatcher::MaxBatchSize()
{
    return Static<Batches>().SmallBatchModeEnabled ? SmallBatchSize : NormalBatchSize;
}

void StatisticsBatcher::SetSmallBatchModeEnabled(bool enabled)
{
    // Closes nothing by itself; the new limit counts from the next report added.
    Static<Batches>().SmallBatchModeEnabled = enabled;
}

void StatisticsBatchFilesCache::Refresh()
{
    auto& files = Static<Batches>().CachedBatchFiles;
    // Cleared before the folder is looked at, so a missing folder leaves an empty cache and not
    // old paths.
    files.clear();
    Guarded(kOrigin, [&] {
        if (ServicesContainer::Directory().Exists(ClosedBatchFolder()))
            for (const auto& entry : std::filesystem::directory_iterator(ClosedBatchFolder()))
                if (entry.is_regular_file())
                    files.insert(entry.path());
    });
}

bool StatisticsBatchFilesCache::AnyFileExists()
{
    return !Static<Batches>().CachedBatchFiles.empty();
}

std::optional<std::filesystem::path> StatisticsBatchFilesCache::GetOldestFilePath()
{
    // Hands out a copy of the path. DeleteOutdatedFiles relies on that, since DeleteFile still
    // needs the path after erasing its entry from the set.
    return AnyFileExists() ? std::optional(*Static<Batches>().CachedBatchFiles.begin()) : std::nullopt;
}

void StatisticsBatchFilesCache::DeleteFile(const std::filesystem::path& batchFilePath)
{
    // Erased whatever becomes of the file itself, so the loop in DeleteOutdatedFiles gets shorter
    // with each call and ends.
    Static<Batches>().CachedBatchFiles.erase(batchFilePath);
    Guarded(kOrigin, [&] { ServicesContainer::File().Delete(batchFilePath); });
}

void StatisticsBatchFilesCache::DeleteOutdatedFiles()
{
    while (Static<Batches>().CachedBatchFiles.size() > MaxFiles)
        DeleteFile(*GetOldestFilePath());
}

std::string StatisticsBatchJsonSerializer::Serialize(const StatisticsBatch& batch)
{
    List records;
    for (const auto& entry : batch.Reports)
    {
        StatisticsReport& report = *entry;
        // Through the reference, typeid gives the real class and not the base, and Deserialize
        // needs that class to create the right report. Entries must not be null.
        Dictionary record{{"_type", StaticActivator::GetTypeId(typeid(report))}};
        report.Store(record);
        records.emplace_back(std::move(record));
    }
    return Json::Write(Dictionary{{"reports", std::move(records)}});
}

StatisticsBatch StatisticsBatchJsonSerializer::Deserialize(std::string_view jsonString)
{
    StatisticsBatch batch;
    const Value parsed = Json::Parse(jsonString);
    for (const Value& element : parsed["reports"].AsList())
    {
        const Dictionary& record = element.AsDictionary();
        auto report = StaticActivator::CreateInstance(Convert::ToInt(Required(record, "_type")));
        // An unknown type or a refused record, such as a level report with level 1, drops that one
        // report and keeps the rest.
        if (report && report->Restore(record))
            batch.Reports.push_back(std::move(report));
    }
    return batch;
}

void StatisticsBatchUtility::SaveToFile(const StatisticsBatch& batch, const std::filesystem::path& path)
{
    Guarded(kOrigin, [&] {
        ServicesContainer::Directory().CreateDirectory(path.parent_path());
        // Whole or not at all: a kill half-way must not cost the reports that the file held before.
        IOUtils::WriteAllTextViaTmpFile(path, StatisticsBatchJsonSerializer::Serialize(batch));
        Tools::SetNoBackupOnCloudFlag(path);
    });
}

std::optional<StatisticsBatch> StatisticsBatchUtility::LoadFromFile(const std::filesystem::path& path)
{
    std::optional<StatisticsBatch> batch;
    Guarded(kOrigin, [&] {
        if (!ServicesContainer::File().Exists(path))
            return;
        // Set up before the parsing, so that it is in place for values refused along the way.
        RefusedValues refused;
        StatisticsReports reports = StatisticsBatchJsonSerializer::Deserialize(IOUtils::ReadAllText(path)).Reports;
        refused.ThrowIfAny(path.filename().string());
        // Assigned last: if anything above fails, the result stays empty and the caller gets no
        // half-read batch.
        batch = {path, std::move(reports)};
    });
    return batch;
}
