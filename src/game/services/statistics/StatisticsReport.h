#pragma once

#include "game/common/Pay.h"
#include "game/common/SaveTable.h"

#include <functional>
#include <memory>
#include <optional>

/// What the game server calls a metric record. The numbers are the server's.
enum class MetricType
{
    ShopPurchase = 1,
    QuestFinish = 2,
    QuestStart = 3,
    QuestTaskAccelerate = 4,
    ContractStart = 5,
    ContractFinish = 6,
    ContractAccelerate = 7,
    BridgeBuildStart = 8,
    LevelUp = 10,
    MineBuildUpgradeStart = 11,
    QuarterBuildUpgradeStart = 13,
    DropRandomPart = 15,
    QuarterBuildUpgradeAccelerate = 16,
    MineBuildUpgradeAccelerate = 17,
    BridgeBuildAccelerate = 18,
    AirContractRefresh = 19,
    MineAdministratorPurchase = 20,
    MapZoneOpen = 21,
    MapEventStart = 22,
    MapEventFail = 23,
    RouteBuild = 24,
    RouteBuildAccelerate = 25,
    EngineRent = 26,
    RepairStart = 27,
    RepaitAccelerate = 28,
    ReputationPurchase = 29,
    RouteUpgradeStart = 31,
    RouteUpgradeAccelerate = 32,
    EngineUpgradeStart = 33,
    EngineUpgradeAccelerate = 34,
    LocationComplete = 46,
    ApplyOffer = 47,
    Session = 48,
    Tutorial = 49,
    GameTransaction = 51,
    VideoOffer = 52,
    StartResearch = 56,
    InstantFinishResearch = 57,
    Craft = 58,
    Dismantle = 59,
    InstallModification = 60,
    GameLoadingTime = 64
};

/// One thing that the player did, as plain data. It can lie in a batch file, and knows its record for the server.
struct StatisticsReport : TableStorable
{
    void Persist(SaveTable table) override;
    /// One element of "metric_list"; nothing for a kind that the server does not take.
    [[nodiscard]] virtual std::optional<Dictionary> CreateMetric() const { return std::nullopt; }

    std::int64_t SessionId = 0;
    /// Unix seconds.
    std::int64_t Timestamp = 0;
    std::int64_t GoldBalance = 0;

protected:
    /// The nine keys that every metric has, then `own`.
    [[nodiscard]] Dictionary CreateBaseMetric(MetricType type, int itemId, const Dictionary& own = {},
                                              int count = 0) const;
};

struct PriceStatisticsReport : StatisticsReport
{
    void Persist(SaveTable table) override;

    Pay Price;
    /// The part of the price's gold that the player had bought.
    int PurchasedGoldPrice = 0;

protected:
    /// A metric with the price's money, then its items, then `own`.
    [[nodiscard]] Dictionary PricedMetric(MetricType type, int itemId, const Dictionary& own = {}, int count = 0) const;
    [[nodiscard]] Dictionary WithPrice(Dictionary metric) const;
    [[nodiscard]] Dictionary CreateItemPriceList() const;
};

struct AbstractItemReport : PriceStatisticsReport
{
    void Persist(SaveTable table) override;

    int ItemId = 0;
};

using StatisticsReports = std::vector<std::shared_ptr<StatisticsReport>>;
using StatisticsServiceReportCallback = std::function<void(bool success)>;

/// Somewhere that reports go.
class IStatisticsService
{
public:
    virtual ~IStatisticsService() = default;

    /// Calls the callback, if there is one, once the outcome is known.
    virtual void Report(const StatisticsReports& reports, StatisticsServiceReportCallback callback) = 0;
};

/// The type ids under which the report kinds lie in batch files. They never change.
namespace StaticActivator
{
inline constexpr int InvalidTypeId = -1;

/// An empty report; null, and logged, for an unknown id.
[[nodiscard]] std::shared_ptr<StatisticsReport> CreateInstance(int typeId);
/// By class name; null for an unknown one.
[[nodiscard]] std::shared_ptr<StatisticsReport> CreateInstance(std::string_view type);
/// Of the exact class; an unknown one is logged.
[[nodiscard]] int GetTypeId(const std::type_info& type);
[[nodiscard]] const std::type_info* GetType(int typeId);
} // namespace StaticActivator
