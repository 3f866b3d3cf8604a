#pragma once

#include "game/common/GameTransactionContextType.h"
#include "game/common/IStorable.h"
#include "game/common/ITickable.h"
#include "game/core/BaseManager.h"

#include <memory>

class AppsFlyerStatisticsService;
class BaseItem;
class Dev2DevStatisticsService;
class GoogleAnalyticsStatisticsService;
class IStatisticsService;
class MatStatisticsService;
struct GameSessionReport;
struct Pay;
struct StatisticsBatch;

enum class BankCloseReason;
enum class BankCurrencyType;
enum class BankType;

enum class FyberStartOffersResult
{
    Finished = 0,
    Aborted = 1,
    Error = 2
};

/// The one place to which the game reports what the player does. Reports gather in batches; closed batches go to the
/// game server one at a time and, once it has taken them, to the outside services.
/// It stands in the first scene, because the loading screen reports too.
class StatisticsManager final : public BaseManager, public IStorable, public ITickable
{
public:
    static constexpr int BEGINNER_MODE_PLAYER_LEVEL = 7;
    static constexpr float NORMAL_REFRESH_TIME_INTERVAL = 30;
    static constexpr float BEGINNER_REFRESH_TIME_INTERVAL = 5;

    [[nodiscard]] static Ref<StatisticsManager> Instance();

    // `purchasedGoldPrice` is the part of the price's gold that the player had bought.
    void ReportQuestStart(int questItemId);
    void ReportQuestFinish(int questItemId);
    void ReportContractFinish(int contractItemId);
    void ReportDropRandomPart(int itemId, int quantity);
    void ReportLackOfResourceWindowClose(const std::string& resourceName, int amount, bool didBuy);
    /// Records nothing: no report kind stands for a closed shop.
    void ReportBankClose(BankType bankType, BankCurrencyType currencyType, BankCloseReason closeReason, int amount);
    void ReportGameLoadingTime(float loadingTimeInSeconds);
    void ReportLocationComplete(int locationItemId, bool victory);
    void ReportShopPurchase(const std::string& productId, const std::string& productName,
                            const std::string& purchaseType, int quantity, const Pay& price, int purchasedGoldPrice);
    void ReportApplyOffer(int offerId, int serviceId, const Pay& price, int purchasedGoldPrice, int itemId);
    void ReportQuestTaskAccelerate(int questItemId, int taskItemId, const Pay& price, int purchasedGoldPrice);
    void ReportContractStart(int contractItemId, const Pay& price, int purchasedGoldPrice);
    void ReportContractAccelerate(int contractItemId, const Pay& price, int purchasedGoldPrice);
    void ReportAirContractRefresh(const Pay& price, int purchasedGoldPrice);
    void ReportMineAdministratorPurchase(int administratorItemId, int mineGroupId, const Pay& price,
                                         int purchasedGoldPrice);
    void ReportMapZoneOpen(int zoneItemId, const Pay& price, int purchasedGoldPrice);
    void ReportEngineRent(int transportItemId, const Pay& price, int purchasedGoldPrice);
    void ReportReputationPurchase(int cityItemId, const Pay& price, int purchasedGoldPrice);
    void ReportBridgeBuildStart(int bridgeItemId, const Pay& price, int purchasedGoldPrice);
    void ReportBridgeBuildAccelerate(int bridgeItemId, const Pay& price, int purchasedGoldPrice);
    void ReportMineBuildUpgradeStart(int mineItemId, int mineGroupId, const Pay& price, int purchasedGoldPrice);
    void ReportMineBuildUpgradeAccelerate(int mineItemId, int mineGroupId, const Pay& price, int purchasedGoldPrice);
    void ReportQuarterBuildUpgradeStart(int cityItemId, int quarterItemId, const Pay& price, int purchasedGoldPrice);
    void ReportQuarterBuildUpgradeAccelerate(int cityItemId, int quarterItemId, const Pay& price,
                                             int purchasedGoldPrice);
    void ReportMapEventStart(int mapEventItemId, const Pay& price, int purchasedGoldPrice);
    void ReportMapEventFailure(int mapEventItemId, const Pay& price, int purchasedGoldPrice);
    void ReportRouteBuildStart(int routeId, const Pay& price, int purchasedGoldPrice);
    void ReportRouteBuildAccelerate(int routeId, const Pay& price, int purchasedGoldPrice);
    void ReportRouteStartUpgrading(int routeId, int level, const Pay& price, int purchasedGoldPrice);
    void ReportRouteRapidFinishUpgrading(int routeId, int level, const Pay& price, int purchasedGoldPrice);
    void ReportRepairStart(int transportItemId, const Pay& price, int purchasedGoldPrice);
    void ReportRepairAccelerate(int transportItemId, const Pay& price, int purchasedGoldPrice);
    void ReportEngineStartUpgrading(int transportItemId, const Pay& price, int purchasedGoldPrice);
    void ReportEngineRapidFinishUpgrading(int transportItemId, const Pay& price, int purchasedGoldPrice);
    void ReportStartResearch(const BaseItem* researchItem, const Pay& price, int purchasedGoldPrice);
    void ReportInstantFinishResearch(const BaseItem* researchItem, const Pay& price, int purchasedGoldPrice);
    void ReportCraft(const BaseItem* craftedItem, const Pay& price, int purchasedGoldPrice);
    void ReportDismantle(const BaseItem* dismantledItem);
    void ReportInstallModification(const BaseItem* modificationItem, const BaseItem* engineItem, int modificationLevel,
                                   const Pay& price, int purchasedGoldPrice);
    void ReportLevelUp(int level);
    void ReportTutorial(int tutorialId, int tutorialStep);
    void ReportGameSession(const GameSessionReport& session);
    void ReportGameTransaction(bool isIncome, const Pay& pay, GameTransactionContextType contextType,
                               int contextItemId);
    void ReportVideoOffer(int offerId, FyberStartOffersResult result);

    // These bypass the batches and go straight to the attribution service, also before Init and while statistics are
    // disabled.
    void ReportRegisteredProfileToDB();
    void ReportGameIntro(const std::string& type);
    void ReportGameLoadingStart(bool isLoadingForFirstTime);
    void ReportGameLoadingStep(bool isLoadingForFirstTime, const std::string& step);
    void ReportGameLoadingFinish(bool isLoadingForFirstTime);
    void ReportAssetBundlesDownloadStart(const std::string& type, int size, int timeSpent, const std::string& status,
                                         const std::string& connectionType);
    void ReportAssetBundlesDownloadCompletion(const std::string& type, int size, int timeSpent,
                                              const std::string& status, const std::string& connectionType);
    /// To the web-analytics service alone; nothing while statistics are disabled.
    void ReportScreen(const std::string& screenName);

    /// Makes the two attribution services, for the reports that come before Init.
    void EarlyInit();
    [[nodiscard]] Ref<AppsFlyerStatisticsService> AppsFlyerStatisticsServiceInstance() const
    {
        return m_AppsFlyerStatisticsService;
    }
    [[nodiscard]] Ref<MatStatisticsService> MatStatisticsServiceInstance() const { return m_MatStatisticsService; }

    /// It gets each batch once, after the game server has accepted it, behind the outside services.
    void AddSecondaryService(Ptr<IStatisticsService> service);

    void Init() override;
    void OnInstanceStart() override;
    void Tick(float deltaTime) override;
    void Store(Dictionary& data) override {}
    /// Replays the reports that older versions kept in this document.
    bool Restore(const Dictionary& data) override;

private:
    [[nodiscard]] static bool IsBeginnerModeActive();
    [[nodiscard]] static float GetRefreshTimeInterval();
    static void RefreshStatisticsBatcherMode();
    void OnPlayerLevelUp(int level);
    /// Switches the analytics service by the server's flag "sdk_d2d".
    void ProcessServerFlags();
    [[nodiscard]] AppsFlyerStatisticsService& Attribution();
    void ProcessBatch(StatisticsBatch batch);
    void OnPrimaryServiceReportCompleted(bool success, const StatisticsBatch& batch);

    Ptr<IStatisticsService> m_PrimaryStatisticsService;
    /// In the order of delivery.
    std::vector<Ref<IStatisticsService>> m_SecondaryStatisticsServices;
    /// Those of the list that the manager owns.
    std::vector<Ptr<IStatisticsService>> m_OwnedServices;
    Ptr<AppsFlyerStatisticsService> m_AppsFlyerStatisticsService;
    Ptr<MatStatisticsService> m_MatStatisticsService;
    bool m_ReportingInProgress = false;
    /// Game time before which no batch is looked for.
    float m_NextReportTimeThreshold = 0;
    std::int64_t m_LastTutorialReportTimestamp = 0;
};
