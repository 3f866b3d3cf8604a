#pragma once

#include "base/Object.h"
#include "engine/scene/Routine.h"
#include "game/content/AndroidBridges.h"
#include "game/services/statistics/StatisticsReport.h"

class SceneObject;
struct GameIntroReport;
struct GameLoadingFinishReport;
struct GameLoadingStartReport;
struct GameLoadingStepReport;
struct GameLoadingTimeReport;
struct LackOfResourcesReport;
struct TutorialStatisticsReport;

/// What the game tells the attribution service.
class IAppsFlyerProxy
{
public:
    virtual ~IAppsFlyerProxy() = default;

    virtual void TutorialCompleted() = 0;
    virtual void TutorialStep(const std::string& step) = 0;
    virtual void TutorialStart() = 0;
    virtual void AssetBundlesDownloadingStart(const std::string& type, int size, int timeSpent,
                                              const std::string& status, const std::string& connectionType) = 0;
    virtual void AssetBundlesDownloadingCompleted(const std::string& type, int size, int timeSpent,
                                                  const std::string& status, const std::string& connectionType) = 0;
    virtual void GameLoadingStart(bool firstTime) = 0;
    virtual void GameLoadingStep(bool firstTime, const std::string& step) = 0;
    virtual void GameLoadingFinish(bool firstTime) = 0;
    virtual void GameIsStarted() = 0;
    virtual void GameIsFree(int i) = 0;
    virtual void StartIntro(const std::string& type) = 0;
    virtual void NoResource(const std::string& resourceName, int amount, bool didBuy) = 0;
    virtual void DbProfileCreated() = 0;
    virtual void UserIDChanged(const std::string& id) = 0;
};

/// Calls the app's Java class, one static method per operation. The loading flags go as the ints 1 and 0.
class AppsFlyerProxyAndroid final : public IAppsFlyerProxy
{
public:
    void TutorialCompleted() override;
    void TutorialStep(const std::string& step) override;
    void TutorialStart() override;
    void AssetBundlesDownloadingStart(const std::string& type, int size, int timeSpent, const std::string& status,
                                      const std::string& connectionType) override;
    void AssetBundlesDownloadingCompleted(const std::string& type, int size, int timeSpent, const std::string& status,
                                          const std::string& connectionType) override;
    void GameLoadingStart(bool firstTime) override;
    void GameLoadingStep(bool firstTime, const std::string& step) override;
    void GameLoadingFinish(bool firstTime) override;
    void GameIsStarted() override;
    void GameIsFree(int i) override;
    void StartIntro(const std::string& type) override;
    void NoResource(const std::string& resourceName, int amount, bool didBuy) override;
    void DbProfileCreated() override;
    /// Sends the player's present user id, whatever `id` says.
    void UserIDChanged(const std::string& id) override;

private:
    JavaSender m_sender{"com.quillfarrow.dune717.appsflyer.AppsFlyerHelper"};
};

/// Only says what it was asked.
class AppsFlyerProxyStub final : public IAppsFlyerProxy
{
public:
    void TutorialCompleted() override { Say("TutorialCompleted"); }
    void TutorialStep(const std::string&) override { Say("TutorialStep"); }
    void TutorialStart() override { Say("TutorialStart"); }
    void AssetBundlesDownloadingStart(const std::string&, int, int, const std::string&, const std::string&) override
    {
        Say("AssetBundlesDownloadingStart");
    }
    void AssetBundlesDownloadingCompleted(const std::string&, int, int, const std::string&, const std::string&) override
    {
        Say("AssetBundlesDownloadingCompleted");
    }
    void GameLoadingStart(bool) override { Say("GameLoadingStart"); }
    void GameLoadingStep(bool, const std::string&) override { Say("GameLoadingStep"); }
    void GameLoadingFinish(bool) override { Say("GameLoadingFinish"); }
    void GameIsStarted() override { Say("GameIsStarted"); }
    void GameIsFree(int) override { Say("GameIsFree"); }
    void StartIntro(const std::string&) override { Say("StartIntro"); }
    void NoResource(const std::string& resourceName, int amount, bool didBuy) override;
    void DbProfileCreated() override { Say("DbProfileCreated"); }
    /// Says the player's present user id, at error level.
    void UserIDChanged(const std::string& id) override;

private:
    static void Say(std::string_view operation) { Log::Info("AppsFlyerProxyStub::" + std::string(operation)); }
};

/// Tells the attribution service of the first tutorial, the start of the game and a lack of resources once the server
/// has taken their batch, and of the loading screen's events and the new server profile at once. The statistics
/// manager owns it, and makes it before anything else, as the loading screen reports first.
class AppsFlyerStatisticsService final : public Object, public IStatisticsService
{
public:
    static constexpr const char* IntroType_Finished = "finished";
    static constexpr const char* IntroType_Error = "error";
    static constexpr const char* IntroType_Skipped = "skipped";
    static constexpr const char* AssetBundleDownloadType_First = "first_download";
    static constexpr const char* AssetBundleDownloadType_Update = "update_download";

    /// Hands the player's user id on as soon as there is one.
    AppsFlyerStatisticsService();
    ~AppsFlyerStatisticsService() override;

    void Report(const StatisticsReports& reports, StatisticsServiceReportCallback callback) override;
    void ReportGameLoadingStart(const GameLoadingStartReport& report);
    void ReportGameLoadingStep(const GameLoadingStepReport& report);
    void ReportGameLoadingFinish(const GameLoadingFinishReport& report);
    /// Once per device.
    void ReportGameintro(const GameIntroReport& report);
    void ReportAssetBundlesDownloadingStart(const std::string& type, int size, int timeSpent, const std::string& status,
                                            const std::string& connectionType);
    void ReportAssetBundlesDownloadingCompletion(const std::string& type, int size, int timeSpent,
                                                 const std::string& status, const std::string& connectionType);
    /// The server has just made the player's profile.
    void RegisteredProfileToDb();

private:
    void ReportTutorial(const TutorialStatisticsReport& report);
    void ReportGameStart(const GameLoadingTimeReport& report);
    void ReportLackOfResources(const LackOfResourcesReport& report);
    void ReportGameIsFree();
    void InitUserIDFirstTime(const std::string& id);
    static Routine SendUserId(Ref<AppsFlyerStatisticsService> service);

    std::unique_ptr<IAppsFlyerProxy> m_Proxy = std::make_unique<AppsFlyerProxyAndroid>();
    Ref<SceneObject> m_RoutineHost;
};
