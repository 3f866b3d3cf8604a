/*
 * Passes level and tutorial reports, and screen names, on to a Java helper for Google Analytics.
 * Report picks out the two kinds it knows and skips the others; ReportScreen goes straight to the
 * proxy.
 */
#include "game/services/statistics/GoogleAnalyticsStatisticsService.h"

#include "base/Format.h"
#include "game/content/AndroidBridges.h"
#include "game/services/statistics/ProgressReports.h"

namespace
{
template <class... Args>
void CallHelper(std::string_view method, const Args&... arguments)
{
    // The class and its instance are looked up anew inside the runner for each call. The arguments
    // are captured by reference, so the lambda must run before CallHelper returns.
    SafeRunner::Run([&] {
        JavaObject::Class("com.quillfarrow.dune717.googleServices.GoogleAnalyticsHelper")
            .CallStatic<JavaObject>("Instance")
            .Call(method, arguments...);
    });
}
} // namespace

void GoogleAnalyticsProxyAndroid::LogEvent(const std::string& category, const std::string& action,
                                           const std::string& label)
{
    CallHelper("logEvent", category, action, label);
}

void GoogleAnalyticsProxyAndroid::LogScreen(const std::string& screenName)
{
    CallHelper("logScreen", screenName);
}

void GoogleAnalyticsStatisticsService::Report(const StatisticsReports& reports, StatisticsServiceReportCallback)
{
    // Casting a null pointer gives null, so an empty entry is skipped like an unknown kind.
    for (const auto& report : reports)
        if (const auto* level = dynamic_cast<const LevelStatisticsReport*>(report.get()))
            ReportLevel(*level);
        else if (const auto* tutorial = dynamic_cast<const TutorialStatisticsReport*>(report.get()))
            ReportTutorial(*tutorial);
}

void GoogleAnalyticsStatisticsService::ReportScreen(const std::string& screenName)
{
    m_Proxy->LogScreen(screenName);
}

void GoogleAnalyticsStatisticsService::ReportLevel(const LevelStatisticsReport& report)
{
    // Reaching a level also ends the one before: level 5 sends "Completed" with "4", then "start"
    // with "5".
    m_Proxy->LogEvent("Level", "Completed", ToText(report.Level - 1));
    m_Proxy->LogEvent("Level", "start", ToText(report.Level));
}

void GoogleAnalyticsStatisticsService::ReportTutorial(const TutorialStatisticsReport& report)
{
    // The tutorial reports its start with its start step, never with the first one, so no start is told.
    if (report.FirstTutorial() && report.TutorialCompleted())
        m_Proxy->LogEvent("Tutorial", "Completed", "0");
}
