#pragma once

#include "base/Object.h"
#include "game/services/statistics/StatisticsReport.h"

struct LevelStatisticsReport;
struct TutorialStatisticsReport;

/// What the game tells the web-analytics service.
class IGoogleAnalyticsProxy
{
public:
    virtual ~IGoogleAnalyticsProxy() = default;

    virtual void LogEvent(const std::string& category, const std::string& action, const std::string& label) = 0;
    virtual void LogScreen(const std::string& screenName) = 0;
};

/// Calls the methods of the app's Java singleton, which it asks the class for anew each time.
class GoogleAnalyticsProxyAndroid final : public IGoogleAnalyticsProxy
{
public:
    void LogEvent(const std::string& category, const std::string& action, const std::string& label) override;
    void LogScreen(const std::string& screenName) override;
};

/// Does nothing at all.
class GoogleAnalyticsProxyStub final : public IGoogleAnalyticsProxy
{
public:
    void LogEvent(const std::string&, const std::string&, const std::string&) override {}
    void LogScreen(const std::string&) override {}
};

/// Tells the web-analytics service of levels and of the first tutorial's end, once the server has taken their batch,
/// and of the screens that the player opens, at once. The statistics manager owns it.
class GoogleAnalyticsStatisticsService final : public Object, public IStatisticsService
{
public:
    void Report(const StatisticsReports& reports, StatisticsServiceReportCallback callback) override;
    /// Such as "Shop".
    void ReportScreen(const std::string& screenName);

private:
    void ReportLevel(const LevelStatisticsReport& report);
    void ReportTutorial(const TutorialStatisticsReport& report);

    std::unique_ptr<IGoogleAnalyticsProxy> m_Proxy = std::make_unique<GoogleAnalyticsProxyAndroid>();
};
