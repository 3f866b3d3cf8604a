/*
 * Delivers closed statistics batches from disk to the game server and then to the outside
 * services. Init sets up the services, OnInstanceStart hooks game events to the report operations,
 * and Tick drives delivery. Each round takes the oldest batch file, hands it to the primary
 * service and starts no other until the answer is in. An accepted batch goes on to the secondary
 * services before its file is deleted, while a refused one stays on disk. Reports from the loading
 * phase skip the batches and reach the attribution service directly.
 */
#include "game/services/statistics/StatisticsManager.h"

#include "base/Convert.h"
#include "engine/platform/WallClock.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "game/content/GameConfig.h"
#include "game/core/GameManager.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/fleet/contracts/Contract.h"
#include "game/fleet/contracts/ContractManager.h"
#include "game/quests/QuestManager.h"
#include "game/services/PlimsyManager.h"
#include "game/services/statistics/AppsFlyerStatisticsService.h"
#include "game/services/statistics/Dev2DevStatisticsService.h"
#include "game/services/statistics/GoogleAnalyticsStatisticsService.h"
#include "game/services/statistics/MatStatisticsService.h"
#include "game/services/statistics/ProgressReports.h"
#include "game/services/statistics/StatisticsBatcher.h"
#include "game/services/statistics/StatisticsServices.h"
#include "game/social/FacebookManager.h"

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

// Reads the folder again only when the cached list has run dry, so files closed since the last
// read are picked up once the known ones are gone.
std::optional<StatisticsBatch> GetOldestBatch()
{
    if (!StatisticsBatchFilesCache::AnyFileExists())
        StatisticsBatchFilesCache::Refresh();
    const auto path = StatisticsBatchFilesCache::GetOldestFilePath();
    auto batch = path ? StatisticsBatchUtility::LoadFromFile(*path) : std::nullopt;
    // A file that exists but cannot be loaded is deleted, or it would remain the oldest and block
    // every batch behind it. This call still returns nothing, so Tick waits one interval before it
    // tries the next file.
    if (path && !batch)
        StatisticsBatchFilesCache::DeleteFile(*path);
    return batch;
}

/// A report that never joins a batch.
template <class Kind>
Kind Unbatched()
{
    // Session and balance get -1 and neither the session manager nor the profile is asked, so a
    // report can be made before those exist. The Add helper for batched reports reads both.
    Kind report;
    report.SessionId = -1;
    report.Timestamp = WallClock::UnixSeconds();
    report.GoldBalance = -1;
    return report;
}

// Returns the first match in list order, or null. A null entry is passed over, since dynamic_cast
// of a null pointer yields null. The result is a borrowed pointer: the caller must not delete it.
template <class Service>
Service* FindService(const std::vector<Ref<IStatisticsService>>& services)
{
    for (const auto& service : services)
        if (auto* found = dynamic_cast<Service*>(service.Get()))
            return found;
    return nullptr;
}
} // namespace

Ref<StatisticsManager> StatisticsManager::Instance()
{
    // The registry takes the one in the scene, so this is the same before and after the level has loaded.
    static Ref<StatisticsManager> known;
    // A failed search is not kept: while no manager is found, each call searches again.
    if (!known)
        known = Scenes::Find<StatisticsManager>();
    return known;
}

void StatisticsManager::Init()
{
    if (Scenes::FindAll<StatisticsManager>().size() > 1 && Instance() != this)
        SetActive(false);
    m_PrimaryStatisticsService = Make<MetricStatisticsService>();
    if (!GameManager::Instance()->Configuration().StatisticsDisabled)
    {
        // Loading reports may have made the attribution services already. Making them again here
        // would replace objects that others may hold through the getters.
        if (!m_AppsFlyerStatisticsService)
            EarlyInit();
        const auto dev2Dev = Make<Dev2DevStatisticsService>();
        const auto webAnalytics = Make<GoogleAnalyticsStatisticsService>();
        const auto social = FacebookManager::StatisticsService();
        // Only these three are kept alive by this list. The two attribution services have members
        // of their own, and PlimsyManager is listed for delivery without being owned here.
        m_OwnedServices.insert(m_OwnedServices.end(), {dev2Dev, webAnalytics, social});
        m_SecondaryStatisticsServices = {m_MatStatisticsService,    dev2Dev, m_AppsFlyerStatisticsService, webAnalytics,
                                         PlimsyManager::Instance(), social};
    }
    // Runs after the list is filled, because it looks for its service there. The direct call
    // covers flags that have already arrived, the subscription those that come later.
    ProcessServerFlags();
    GameManager::Instance()->ServerFlagsObjectChangeEvent.Add(this, &StatisticsManager::ProcessServerFlags);
}

// Makes new objects on every call, so callers check first that m_AppsFlyerStatisticsService is
// empty. That one pointer stands for both services, which are always made together.
void StatisticsManager::EarlyInit()
{
    m_AppsFlyerStatisticsService = Make<AppsFlyerStatisticsService>();
    m_MatStatisticsService = Make<MatStatisticsService>();
}

// Makes the services on first use, which lets the loading reports work before Init and with
// statistics disabled.
AppsFlyerStatisticsService& StatisticsManager::Attribution()
{
    if (!m_AppsFlyerStatisticsService)
        EarlyInit();
    return *m_AppsFlyerStatisticsService;
}

void StatisticsManager::ProcessServerFlags()
{
    const auto game = GameManager::Instance();
    if (!game || !game->ServerFlagsObject())
        return;
    // With statistics disabled Init lists no services, so the search normally finds nothing and
    // the flag has no effect.
    if (auto* dev2Dev = FindService<Dev2DevStatisticsService>(m_SecondaryStatisticsServices))
        dev2Dev->SetEnabled(GetInt(*game->ServerFlagsObject(), "sdk_d2d") != 0);
}

// Call it after Init: with statistics enabled, Init assigns the whole list and would drop a
// service added earlier. The second list keeps the service alive, as the delivery list holds only
// a Ref.
void StatisticsManager::AddSecondaryService(Ptr<IStatisticsService> service)
{
    m_SecondaryStatisticsServices.emplace_back(service);
    m_OwnedServices.push_back(std::move(service));
}

void StatisticsManager::ReportRegisteredProfileToDB()
{
    Attribution().RegisteredProfileToDb();
}

void StatisticsManager::ReportGameIntro(const std::string& type)
{
    auto report = Unbatched<GameIntroReport>();
    report.IntroType = type;
    Attribution().ReportGameintro(report);
}

void StatisticsManager::ReportGameLoadingStart(bool isLoadingForFirstTime)
{
    auto report = Unbatched<GameLoadingStartReport>();
    report.IsLoadFirstTime = isLoadingForFirstTime;
    Attribution().ReportGameLoadingStart(report);
}

void StatisticsManager::ReportGameLoadingStep(bool isLoadingForFirstTime, const std::string& step)
{
    auto report = Unbatched<GameLoadingStepReport>();
    report.Step = step;
    report.IsLoadFirstTime = isLoadingForFirstTime;
    Attribution().ReportGameLoadingStep(report);
}

void StatisticsManager::ReportGameLoadingFinish(bool isLoadingForFirstTime)
{
    auto report = Unbatched<GameLoadingFinishReport>();
    report.IsLoadFirstTime = isLoadingForFirstTime;
    Attribution().ReportGameLoadingFinish(report);
}

void StatisticsManager::ReportAssetBundlesDownloadStart(const std::string& type, int size, int timeSpent,
                                                        const std::string& status, const std::string& connectionType)
{
    Attribution().ReportAssetBundlesDownloadingStart(type, size, timeSpent, status, connectionType);
}

void StatisticsManager::ReportAssetBundlesDownloadCompletion(const std::string& type, int size, int timeSpent,
                                                             const std::string& status,
                                                             const std::string& connectionType)
{
    Attribution().ReportAssetBundlesDownloadingCompletion(type, size, timeSpent, status, connectionType);
}

void StatisticsManager::ReportScreen(const std::string& screenName)
{
    Guarded(*this, [&] {
        if (auto* webAnalytics = FindService<GoogleAnalyticsStatisticsService>(m_SecondaryStatisticsServices))
            webAnalytics->ReportScreen(screenName);
    });
}

void StatisticsManager::OnInstanceStart()
{
    PlayerProfileManager::Instance()->OnLevelUp.Add(this, &StatisticsManager::OnPlayerLevelUp);
    // Dialog quests get no handlers and so are never reported from here. Quests are hooked one by
    // one, so only those that the manager lists at this moment are covered.
    for (const auto& quest : QuestManager::Instance()->Quests())
        if (quest->Category() != QuestCategory::Dialog)
        {
            quest->Activated.Add(this, [this](Ref<Quest> started) { ReportQuestStart(started->ItemId()); });
            quest->Closed.Add(this, [this](Ref<Quest> closed) { ReportQuestFinish(closed->ItemId()); });
        }
    ContractManager::Instance()->ContractClosed.Add(
        this, [this](Ref<Contract> contract) { ReportContractFinish(contract->ID()); });
    // Starts the clock for the first tutorial step, whose duration is counted from here.
    m_LastTutorialReportTimestamp = WallClock::UnixSeconds();
    RefreshStatisticsBatcherMode();
    StatisticsBatchFilesCache::Refresh();
    StatisticsBatchFilesCache::DeleteOutdatedFiles();
}

void StatisticsManager::OnPlayerLevelUp(int level)
{
    // Reported before the mode is refreshed, so the level-up report itself still joins the batch
    // under the previous mode.
    ReportLevelUp(level);
    RefreshStatisticsBatcherMode();
}

bool StatisticsManager::IsBeginnerModeActive()
{
    const auto player = PlayerProfileManager::Instance();
    // Levels below 7 count as beginner, so 6 does and 7 does not. Without a player profile the
    // normal mode applies.
    return player && player->PlayerLevel() < BEGINNER_MODE_PLAYER_LEVEL;
}

float StatisticsManager::GetRefreshTimeInterval()
{
    return IsBeginnerModeActive() ? BEGINNER_REFRESH_TIME_INTERVAL : NORMAL_REFRESH_TIME_INTERVAL;
}

// The batcher is told the mode rather than asking for it, so this must run whenever the level may
// have changed: at the start and after each level-up.
void StatisticsManager::RefreshStatisticsBatcherMode()
{
    StatisticsBatcher::SetSmallBatchModeEnabled(IsBeginnerModeActive());
}

void StatisticsManager::Tick(float)
{
    // The threshold moves only when no batch was found, so a backlog is worked off without the
    // pause between batches. At level 6, an empty look at 100 seconds sets it to 105; at level 7,
    // to 130.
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
    // Set before the call, because the service may answer at once. Set afterwards, it would
    // overwrite the reset made by the callback and stop all further delivery.
    m_ReportingInProgress = true;
    // The callback carries its own copy of the batch, since the parameter is gone when a later
    // answer arrives and the completion still needs the reports and the path.
    m_PrimaryStatisticsService->Report(
        batch.Reports, Bind(this, [this, batch](bool success) { OnPrimaryServiceReportCompleted(success, batch); }));
}

void StatisticsManager::OnPrimaryServiceReportCompleted(bool success, const StatisticsBatch& batch)
{
    if (success)
    {
        // One service that fails keeps none of the others from the batch, nor the batch from its end.
        for (const auto& service : m_SecondaryStatisticsServices)
            if (service)
                Guarded(*this, [&] { service->Report(batch.Reports, nullptr); });
        StatisticsBatchFilesCache::DeleteFile(batch.Path);
    }
    // Reset on failure as well, so that Tick can take the batch again from the file that was left
    // in place.
    m_ReportingInProgress = false;
    Log::Warning("StatisticsManager COMPLETE REPORTING success={0}", success ? "True" : "False");
}

// Replays kind by kind, not by time: all records of one kind come before those of the next. Each
// name in the list is both the key of the records and the class to create, so renaming one loses
// its old records. The reports go straight to the batcher, without the new session, time and
// balance that Add would write over the restored ones. A record that cannot be restored is left
// out, and the result is true regardless.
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
