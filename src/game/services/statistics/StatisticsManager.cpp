#include "game/services/statistics/StatisticsManager.h"

#include "engine/platform/WallClock.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/fleet/contracts/Contract.h"
#include "game/fleet/contracts/ContractManager.h"
#include "game/quests/QuestManager.h"
#include "game/services/statistics/StatisticsBatcher.h"
#include "game/services/statistics/StatisticsServices.h"

REGISTER_CLASS(StatisticsManager);

namespace
{
/// In the order of their replay.
constexpr const char* kLegacyKinds[] = {"AirContractRefreshReport",
                                        "BridgeBuildReport",
                                        "ContractAccelerateStatisticsReport",
                                        "ContractFinishStatisticsReport",
                                        "ContractStartStatisticsReport",
                                        "DropRandomPartReport",
                                        "EngineRentReport",
                                        "LevelStatisticsReport",
                                        "MapEventReport",
                                        "MapZoneOpenReport",
                                        "MineAdministratorPurchaseReport",
                                        "MineBuildUpgradeReport",
                                        "QuarterBuildUpgradeReport",
                                        "QuestFinishStatisticsReport",
                                        "QuestStartStatisticsReport",
                                        "QuestTaskAccelerateStatisticsReport",
                                        "RepairReport",
                                        "ReputationPurchaseReport",
                                        "RouteBuildReport",
                                        "ShopPurchaseStatisticsReport",
                                        "TutorialStatisticsReport",
                                        "RouteUpgradeReport",
                                        "EngineUpgradeReport",
                                        "LocationCompleteStatisticsReport",
                                        "ApplyOfferStatisticsReport",
                                        "GameSessionReport",
                                        "GameTransactionReport",
                                        "VideoOfferReport",
                                        "StartResearchReport",
                                        "InstantFinishResearchReport",
                                        "CraftReport",
                                        "DismantleReport",
                                        "InstallModificationReport",
                                        "GameLoadingTimeReport"};

std::optional<StatisticsBatch> GetOldestBatch()
{
    if (!StatisticsBatchFilesCache::AnyFileExists())
        StatisticsBatchFilesCache::Refresh();
    const auto path = StatisticsBatchFilesCache::GetOldestFilePath();
    auto batch = path ? StatisticsBatchUtility::LoadFromFile(*path) : std::nullopt;
    if (path && !batch)
        StatisticsBatchFilesCache::DeleteFile(*path);
    return batch;
}
} // namespace

Ref<StatisticsManager> StatisticsManager::Instance()
{
    // The registry takes the one in the scene, so this is the same before and after the level has loaded.
    static Ref<StatisticsManager> known;
    if (!known)
        known = Scenes::Find<StatisticsManager>();
    return known;
}

void StatisticsManager::Init()
{
    if (Scenes::FindAll<StatisticsManager>().size() > 1 && Instance() != this)
        SetActive(false);
    m_PrimaryStatisticsService = Make<MetricStatisticsService>();
    // TODO(analytics): the outside services, unless StatisticsDisabled, and the server flag "sdk_d2d".
}

void StatisticsManager::AddSecondaryService(Ptr<IStatisticsService> service)
{
    m_SecondaryStatisticsServices.push_back(std::move(service));
}

void StatisticsManager::OnInstanceStart()
{
    PlayerProfileManager::Instance()->OnLevelUp.Add(this, &StatisticsManager::OnPlayerLevelUp);
    for (const auto& quest : QuestManager::Instance()->Quests())
        if (quest->Category() != QuestCategory::Dialog)
        {
            quest->Activated.Add(this, [this](Ref<Quest> started) { ReportQuestStart(started->ItemId()); });
            quest->Closed.Add(this, [this](Ref<Quest> closed) { ReportQuestFinish(closed->ItemId()); });
        }
    ContractManager::Instance()->ContractClosed.Add(
        this, [this](Ref<Contract> contract) { ReportContractFinish(contract->ID()); });
    m_LastTutorialReportTimestamp = WallClock::UnixSeconds();
    RefreshStatisticsBatcherMode();
    StatisticsBatchFilesCache::Refresh();
    StatisticsBatchFilesCache::DeleteOutdatedFiles();
}

void StatisticsManager::OnPlayerLevelUp(int level)
{
    ReportLevelUp(level);
    RefreshStatisticsBatcherMode();
}

bool StatisticsManager::IsBeginnerModeActive()
{
    const auto player = PlayerProfileManager::Instance();
    return player && player->PlayerLevel() < BEGINNER_MODE_PLAYER_LEVEL;
}

float StatisticsManager::GetRefreshTimeInterval()
{
    return IsBeginnerModeActive() ? BEGINNER_REFRESH_TIME_INTERVAL : NORMAL_REFRESH_TIME_INTERVAL;
}

void StatisticsManager::RefreshStatisticsBatcherMode()
{
    StatisticsBatcher::SetSmallBatchModeEnabled(IsBeginnerModeActive());
}

void StatisticsManager::Tick(float)
{
    if (m_ReportingInProgress || Time::GameTime() <= m_NextReportTimeThreshold)
        return;
    if (auto batch = GetOldestBatch())
        ProcessBatch(std::move(*batch));
    else
        m_NextReportTimeThreshold = Time::GameTime() + GetRefreshTimeInterval();
}

void StatisticsManager::ProcessBatch(StatisticsBatch batch)
{
    Log::Warning("StatisticsManager START REPORTING");
    m_ReportingInProgress = true;
    m_PrimaryStatisticsService->Report(
        batch.Reports, Bind(this, [this, batch](bool success) { OnPrimaryServiceReportCompleted(success, batch); }));
}

void StatisticsManager::OnPrimaryServiceReportCompleted(bool success, const StatisticsBatch& batch)
{
    if (success)
    {
        for (const auto& service : m_SecondaryStatisticsServices)
            Guarded(*this, [&] { service->Report(batch.Reports, nullptr); });
        StatisticsBatchFilesCache::DeleteFile(batch.Path);
    }
    m_ReportingInProgress = false;
    Log::Warning("StatisticsManager COMPLETE REPORTING success={0}", success ? "True" : "False");
}

bool StatisticsManager::Restore(const Dictionary& data)
{
    for (const char* kind : kLegacyKinds)
        for (const Dictionary& record : GetRecords(GetData(data, "reports"), kind))
            Guarded(*this, [&] {
                if (const auto report = StaticActivator::CreateInstance(kind); report->Restore(record))
                    StatisticsBatcher::AddReport(report);
            });
    return true;
}
