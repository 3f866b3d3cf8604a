/*
 * Passes game progress on to an install-attribution service through a proxy, which either calls
 * the app's Java class or writes to the log. From a batch it picks out the tutorial reports and
 * lets through those that end the first tutorial. Level-ups and the end of the bundle download
 * come by direct calls, outside the batches.
 */
#include "game/services/statistics/MatStatisticsService.h"

#include "game/services/statistics/ProgressReports.h"

void MatProxyAndroid::LogTutorial()
{
    m_sender.CallStatic("onTuturialCompleted");
}

void MatProxyAndroid::LogAssetBundlesDownloadingCompletion()
{
    m_sender.CallStatic("onAssetBundlesDownloadingCompleted");
}

void MatProxyAndroid::LogLevelUp(int level)
{
    m_sender.CallStatic("onLevelUp", level);
}

void MatProxyStub::LogTutorial()
{
    Log::Info("MatProxyStub::LogTutorial");
}

void MatProxyStub::LogAssetBundlesDownloadingCompletion()
{
    Log::Info("MatProxyStub::LogAssetBundlesDownloadingCompletion");
}

void MatProxyStub::LogLevelUp(int level)
{
    Log::Info("MatProxyStub::LogLevelUp: " + ToText(level));
}

void MatStatisticsService::Report(const StatisticsReports& reports, StatisticsServiceReportCallback)
{
    for (const auto& report : reports)
        if (const auto* tutorial = dynamic_cast<const TutorialStatisticsReport*>(report.get()))
            ReportTutorial(*tutorial);
}

void MatStatisticsService::ReportLevelUp(int level)
{
    m_Proxy->LogLevelUp(level);
}

void MatStatisticsService::ReportAssetBundlesDownloadingCompletion()
{
    m_Proxy->LogAssetBundlesDownloadingCompletion();
}

void MatStatisticsService::ReportTutorial(const TutorialStatisticsReport& report)
{
    // Id 1 at step 100000 goes on to the proxy; id 1 at step 99999 does not, nor does id 2 at any
    // step.
    if (report.FirstTutorial() && report.TutorialCompleted())
        m_Proxy->LogTutorial();
}
