#pragma once

#include "base/Object.h"
#include "game/content/AndroidBridges.h"
#include "game/services/statistics/StatisticsReport.h"

struct TutorialStatisticsReport;

/// What the game tells the install-attribution service.
class IMatProxy
{
public:
    virtual ~IMatProxy() = default;

    virtual void LogTutorial() = 0;
    virtual void LogAssetBundlesDownloadingCompletion() = 0;
    virtual void LogLevelUp(int level) = 0;
};

/// Calls the app's Java class, one static method per operation.
class MatProxyAndroid final : public IMatProxy
{
public:
    void LogTutorial() override;
    void LogAssetBundlesDownloadingCompletion() override;
    void LogLevelUp(int level) override;

private:
    JavaSender m_sender{"com.quillfarrow.dune717.mat.MATHelper"};
};

/// Only says what it was asked.
class MatProxyStub final : public IMatProxy
{
public:
    void LogTutorial() override;
    void LogAssetBundlesDownloadingCompletion() override;
    void LogLevelUp(int level) override;
};

/// Tells the install-attribution service that the player has finished the first tutorial, once the server has taken
/// the batch. The statistics manager owns it.
class MatStatisticsService final : public Object, public IStatisticsService
{
public:
    void Report(const StatisticsReports& reports, StatisticsServiceReportCallback callback) override;
    void ReportLevelUp(int level);
    void ReportAssetBundlesDownloadingCompletion();

private:
    void ReportTutorial(const TutorialStatisticsReport& report);

    std::unique_ptr<IMatProxy> m_Proxy = std::make_unique<MatProxyAndroid>();
};
