/*
 * Turns the game's statistics reports into calls on an attribution proxy, which on Android are
 * static calls to a Java class. Reports come in a batch, sorted by their run-time type, or one by
 * one through the public methods; both ways end at the same proxy. Apart from that, a routine
 * started on construction waits for the player's profile and sends the user id, or subscribes to
 * its first change when it is still empty. A stored preference keeps the intro from being told
 * twice.
 */
#include "game/services/statistics/AppsFlyerStatisticsService.h"

#include "base/Format.h"
#include "base/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/SceneObject.h"
#include "game/core/components/SceneComponents.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/services/statistics/ProgressReports.h"

namespace
{
constexpr std::string_view kIntroEventSent = "intro_event_sent";
constexpr int kFreeGame = 3200;

int AsInt(bool flag)
{
    return flag ? 1 : 0;
}
} // namespace

void AppsFlyerProxyAndroid::TutorialCompleted()
{
    m_sender.CallStatic("onTutorial");
}

void AppsFlyerProxyAndroid::TutorialStep(const std::string& step)
{
    m_sender.CallStatic("onTutorialStep", step);
}

void AppsFlyerProxyAndroid::TutorialStart()
{
    m_sender.CallStatic("onTutorialStart");
}

// Type, status and connection type are all strings, and size and time spent both ints, so swapped
// arguments would still compile. Keep this order in step with the Java method.
void AppsFlyerProxyAndroid::AssetBundlesDownloadingStart(const std::string& type, int size, int timeSpent,
                                                         const std::string& status, const std::string& connectionType)
{
    m_sender.CallStatic("onAssetBundlesDownloadingStart", type, size, timeSpent, status, connectionType);
}

void AppsFlyerProxyAndroid::AssetBundlesDownloadingCompleted(const std::string& type, int size, int timeSpent,
                                                             const std::string& status,
                                                             const std::string& connectionType)
{
    m_sender.CallStatic("onAssetBundlesDownloadingCompleted", type, size, timeSpent, status, connectionType);
}

// The Java names do not mirror the ones here: start and finish put the verb first, while the step
// keeps the C++ order.
void AppsFlyerProxyAndroid::GameLoadingStart(bool firstTime)
{
    m_sender.CallStatic("startGameLoading", AsInt(firstTime));
}

void AppsFlyerProxyAndroid::GameLoadingStep(bool firstTime, const std::string& step)
{
    m_sender.CallStatic("gameLoadingStep", AsInt(firstTime), step);
}

void AppsFlyerProxyAndroid::GameLoadingFinish(bool firstTime)
{
    m_sender.CallStatic("finishGameLoading", AsInt(firstTime));
}

void AppsFlyerProxyAndroid::GameIsStarted()
{
    m_sender.CallStatic("gameIsStarted");
}

void AppsFlyerProxyAndroid::GameIsFree(int i)
{
    m_sender.CallStatic("gameIsFree", i);
}

void AppsFlyerProxyAndroid::StartIntro(const std::string& type)
{
    m_sender.CallStatic("startIntro", type);
}

// Here the flag goes as a bool and not through AsInt(), unlike the loading flags, so the Java
// parameter types differ too.
void AppsFlyerProxyAndroid::NoResource(const std::string& resourceName, int amount, bool didBuy)
{
    m_sender.CallStatic("noResource", resourceName, amount, didBuy);
}

void AppsFlyerProxyAndroid::DbProfileCreated()
{
    m_sender.CallStatic("dbProfileCreated");
}

// As the argument is ignored, this relies on UserId() already holding the new id when the change
// event fires.
void AppsFlyerProxyAndroid::UserIDChanged(const std::string&)
{
    m_sender.CallStatic("SetUserID", PlayerProfileManager::UserId());
}

void AppsFlyerProxyStub::NoResource(const std::string& resourceName, int amount, bool didBuy)
{
    Log::Info(Format("AppsFlyerProxyStub::NoResource: resource name:{0}; amount:{1}; did buy:{2};", resourceName,
                     amount, didBuy));
}

void AppsFlyerProxyStub::UserIDChanged(const std::string&)
{
    Log::Error(Format("AppsFlyerProxyStub::UserIDChanged userID:{0}", PlayerProfileManager::UserId()));
}

AppsFlyerStatisticsService::AppsFlyerStatisticsService()
{
    m_RoutineHost = SceneObject::Create("AppsFlyerStatisticsService");
    m_RoutineHost->KeepAcrossScenes();
    // The proxy is set by its member initializer before this body runs, so the routine may use it
    // from its first step.
    m_RoutineHost->AddComponent<RoutineHost>()->StartRoutine(SendUserId(this));
}

// The host is kept across scenes, so a change of level does not remove it, and it has to be
// destroyed with the service.
AppsFlyerStatisticsService::~AppsFlyerStatisticsService()
{
    if (m_RoutineHost)
        m_RoutineHost->Destroy();
}

// Looks for the profile manager at once and then every 10 seconds, so one that appears after 12
// seconds is noticed at about 20. The service may have gone during the waits, so the Ref is tested
// before its first use.
Routine AppsFlyerStatisticsService::SendUserId(Ref<AppsFlyerStatisticsService> service)
{
    while (!PlayerProfileManager::Instance())
        co_await Seconds(10);
    if (!service)
        co_return;
    // An empty id is not worth sending; the first change brings the real one.
    if (PlayerProfileManager::UserId().empty())
        PlayerProfileManager::Instance()->UserIdChange.Add(service.Get(),
                                                           &AppsFlyerStatisticsService::InitUserIDFirstTime);
    else
        service->m_Proxy->UserIDChanged(PlayerProfileManager::UserId());
}

// Unsubscribes after one call, so later changes of the id are not passed on from here.
void AppsFlyerStatisticsService::InitUserIDFirstTime(const std::string& id)
{
    m_Proxy->UserIDChanged(id);
    PlayerProfileManager::Instance()->UserIdChange.Remove(this, &AppsFlyerStatisticsService::InitUserIDFirstTime);
}

// The callback is never called, so nobody may wait for it on this service's account. The first
// matching branch takes a report; kinds outside the chain, and null entries, are passed over. A
// loading report given both here and to its public method would be sent twice.
void AppsFlyerStatisticsService::Report(const StatisticsReports& reports, StatisticsServiceReportCallback)
{
    for (const auto& report : reports)
    {
        const StatisticsReport* kind = report.get();
        if (const auto* tutorial = dynamic_cast<const TutorialStatisticsReport*>(kind))
            ReportTutorial(*tutorial);
        else if (const auto* loaded = dynamic_cast<const GameLoadingTimeReport*>(kind))
            ReportGameStart(*loaded);
        else if (const auto* start = dynamic_cast<const GameLoadingStartReport*>(kind))
            ReportGameLoadingStart(*start);
        else if (const auto* step = dynamic_cast<const GameLoadingStepReport*>(kind))
            ReportGameLoadingStep(*step);
        else if (const auto* finish = dynamic_cast<const GameLoadingFinishReport*>(kind))
            ReportGameLoadingFinish(*finish);
        else if (const auto* intro = dynamic_cast<const GameIntroReport*>(kind))
            ReportGameintro(*intro);
        else if (const auto* lack = dynamic_cast<const LackOfResourcesReport*>(kind))
            ReportLackOfResources(*lack);
    }
}

void AppsFlyerStatisticsService::ReportGameLoadingStart(const GameLoadingStartReport& report)
{
    m_Proxy->GameLoadingStart(report.IsLoadFirstTime);
}

void AppsFlyerStatisticsService::ReportGameLoadingStep(const GameLoadingStepReport& report)
{
    m_Proxy->GameLoadingStep(report.IsLoadFirstTime, report.Step);
}

void AppsFlyerStatisticsService::ReportGameLoadingFinish(const GameLoadingFinishReport& report)
{
    m_Proxy->GameLoadingFinish(report.IsLoadFirstTime);
}

void AppsFlyerStatisticsService::ReportGameintro(const GameIntroReport& report)
{
    // Any value but 0 counts as sent.
    if (Preferences::GetInt(kIntroEventSent) != 0)
        return;
    m_Proxy->StartIntro(report.IntroType);
    // Marked after sending and saved at once: if the game dies in between, the intro is told again
    // rather than lost.
    Preferences::SetInt(kIntroEventSent, 1);
    Preferences::Save();
}

void AppsFlyerStatisticsService::ReportAssetBundlesDownloadingStart(const std::string& type, int size, int timeSpent,
                                                                    const std::string& status,
                                                                    const std::string& connectionType)
{
    m_Proxy->AssetBundlesDownloadingStart(type, size, timeSpent, status, connectionType);
}

void AppsFlyerStatisticsService::ReportAssetBundlesDownloadingCompletion(const std::string& type, int size,
                                                                         int timeSpent, const std::string& status,
                                                                         const std::string& connectionType)
{
    m_Proxy->AssetBundlesDownloadingCompleted(type, size, timeSpent, status, connectionType);
}

void AppsFlyerStatisticsService::RegisteredProfileToDb()
{
    m_Proxy->DbProfileCreated();
}

// Later tutorials are dropped. The start step is tested first, so it is never sent as an ordinary
// step; a step between start and completion goes out as text.
void AppsFlyerStatisticsService::ReportTutorial(const TutorialStatisticsReport& report)
{
    if (!report.FirstTutorial())
        return;
    if (report.TutorialStep == TutorialStatisticsReport::START_STEP)
        m_Proxy->TutorialStart();
    else if (report.TutorialCompleted())
    {
        // Completion sends two events, this one and then the free game, which is reported from
        // nowhere else.
        m_Proxy->TutorialCompleted();
        ReportGameIsFree();
    }
    else
        m_Proxy->TutorialStep(ToText(report.TutorialStep));
}

// The arrival of the report is the whole message; the loading time inside it is not passed on.
void AppsFlyerStatisticsService::ReportGameStart(const GameLoadingTimeReport&)
{
    m_Proxy->GameIsStarted();
}

void AppsFlyerStatisticsService::ReportLackOfResources(const LackOfResourcesReport& report)
{
    m_Proxy->NoResource(report.ResourceName, report.Amount, report.DidBuy);
}

void AppsFlyerStatisticsService::ReportGameIsFree()
{
    m_Proxy->GameIsFree(kFreeGame);
}
