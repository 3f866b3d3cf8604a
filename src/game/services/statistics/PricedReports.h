/*
 * Describes paid actions as plain records, which are filled in field by field and then saved and
 * sent through virtual methods of their bases. Records that add fields override both Persist and
 * CreateMetric; those that add none override CreateMetric alone and keep the inherited saving. A
 * new field must be added to Persist as well, or it is back at its initial value once a batch has
 * been read from its file, and it reaches the metric only if CreateMetric passes it on.
 */
#pragma once

#include "game/services/statistics/StatisticsReport.h"

// The reports of what the player pays for.

struct AirContractRefreshReport final : PriceStatisticsReport
{
    [[nodiscard]] std::optional<Dictionary> CreateMetric() const override;
};

// The three ids are independent: the item is the metric's main id, while the offer and the service
// go along as extra fields.
struct ApplyOfferStatisticsReport final : PriceStatisticsReport
{
    void Persist(SaveTable table) override;
    [[nodiscard]] std::optional<Dictionary> CreateMetric() const override;

    int OfferId = 0;
    int ServiceId = 0;
    int ItemId = 0;
};

struct BridgeBuildReport final : PriceStatisticsReport
{
    void Persist(SaveTable table) override;
    [[nodiscard]] std::optional<Dictionary> CreateMetric() const override;

    int BridgeItemId = 0;
    // False, the initial value, reports a build that was started; true reports one that was sped
    // up.
    bool Acceleration = false;
};

// Has the same field as ContractStartStatisticsReport. No flag tells the two apart, so the choice
// of class decides the metric type.
struct ContractAccelerateStatisticsReport final : PriceStatisticsReport
{
    void Persist(SaveTable table) override;
    [[nodiscard]] std::optional<Dictionary> CreateMetric() const override;

    int ContractItemId = 0;
};

struct ContractStartStatisticsReport final : PriceStatisticsReport
{
    void Persist(SaveTable table) override;
    [[nodiscard]] std::optional<Dictionary> CreateMetric() const override;

    int ContractItemId = 0;
};

// Adds no field of its own: what sets a craft apart from a dismantling is the class, through its
// metric type.
struct CraftReport final : AbstractItemReport
{
    [[nodiscard]] std::optional<Dictionary> CreateMetric() const override;
};

struct DismantleReport final : AbstractItemReport
{
    [[nodiscard]] std::optional<Dictionary> CreateMetric() const override;
};

struct EngineRentReport final : PriceStatisticsReport
{
    void Persist(SaveTable table) override;
    [[nodiscard]] std::optional<Dictionary> CreateMetric() const override;

    int TransportItemId = 0;
};

struct EngineUpgradeReport final : PriceStatisticsReport
{
    void Persist(SaveTable table) override;
    [[nodiscard]] std::optional<Dictionary> CreateMetric() const override;

    int TransportItemId = 0;
    // True reports the speeding up of an upgrade, not its start, so the two steps need a report
    // each.
    bool Acceleration = false;
};

struct GameTransactionReport final : PriceStatisticsReport
{
    void Persist(SaveTable table) override;
    [[nodiscard]] std::optional<Dictionary> CreateMetric() const override;

    // A report that nobody marks as income counts as spending.
    bool IsIncome = false;
    // Passed on unchanged, as context_type in the file and as context in the metric.
    int ContextTypeCode = 0;
    int ContextItemId = 0;
};

// Two ids meet here: the inherited ItemId is the metric's item, and EngineItemId goes along as an
// extra field.
struct InstallModificationReport final : AbstractItemReport
{
    void Persist(SaveTable table) override;
    [[nodiscard]] std::optional<Dictionary> CreateMetric() const override;

    int EngineItemId = 0;
    int ModificationLevel = 0;
};

struct InstantFinishResearchReport final : AbstractItemReport
{
    [[nodiscard]] std::optional<Dictionary> CreateMetric() const override;
};

struct MapEventReport final : PriceStatisticsReport
{
    void Persist(SaveTable table) override;
    [[nodiscard]] std::optional<Dictionary> CreateMetric() const override;

    int MapEventItemId = 0;
    // Left at false, the report counts as the start of the event.
    bool Failure = false;
};

struct MapZoneOpenReport final : PriceStatisticsReport
{
    void Persist(SaveTable table) override;
    [[nodiscard]] std::optional<Dictionary> CreateMetric() const override;

    int ZoneItemId = 0;
};

struct MineAdministratorPurchaseReport final : PriceStatisticsReport
{
    void Persist(SaveTable table) override;
    [[nodiscard]] std::optional<Dictionary> CreateMetric() const override;

    int AdministratorItemId = 0;
    int MineGroupId = 0;
};

// Builds and upgrades share this record, and no field tells one from the other; the flag separates
// only a start from an acceleration.
struct MineBuildUpgradeReport final : PriceStatisticsReport
{
    void Persist(SaveTable table) override;
    [[nodiscard]] std::optional<Dictionary> CreateMetric() const override;

    int MineItemId = 0;
    int MineGroupId = 0;
    bool Acceleration = false;
};

struct QuarterBuildUpgradeReport final : PriceStatisticsReport
{
    void Persist(SaveTable table) override;
    [[nodiscard]] std::optional<Dictionary> CreateMetric() const override;

    // Says where the quarter is; the metric's main id is QuarterItemId.
    int CityItemId = 0;
    int QuarterItemId = 0;
    bool Acceleration = false;
};

struct QuestTaskAccelerateStatisticsReport final : PriceStatisticsReport
{
    void Persist(SaveTable table) override;
    [[nodiscard]] std::optional<Dictionary> CreateMetric() const override;

    int QuestItemId = 0;
    // The metric's main id, with QuestItemId as an extra field beside it.
    int TaskItemId = 0;
};

struct RepairReport final : PriceStatisticsReport
{
    void Persist(SaveTable table) override;
    [[nodiscard]] std::optional<Dictionary> CreateMetric() const override;

    int TransportItemId = 0;
    bool Acceleration = false;
};

struct ReputationPurchaseReport final : PriceStatisticsReport
{
    void Persist(SaveTable table) override;
    [[nodiscard]] std::optional<Dictionary> CreateMetric() const override;

    int CityItemId = 0;
};

struct RouteBuildReport final : PriceStatisticsReport
{
    void Persist(SaveTable table) override;
    [[nodiscard]] std::optional<Dictionary> CreateMetric() const override;

    // Saved and sent under the same key, route_id, unlike many of the ids in these records.
    int RouteId = 0;
    bool Acceleration = false;
};

struct RouteUpgradeReport final : PriceStatisticsReport
{
    void Persist(SaveTable table) override;
    [[nodiscard]] std::optional<Dictionary> CreateMetric() const override;

    int RouteId = 0;
    // Called level in the file and route_level in the metric.
    int Level = 0;
    bool Acceleration = false;
};

struct ShopPurchaseStatisticsReport final : PriceStatisticsReport
{
    void Persist(SaveTable table) override;
    [[nodiscard]] std::optional<Dictionary> CreateMetric() const override;

    // Kept as text in the file. If it does not parse as a number, the metric holds 0 and only the
    // saved record still has the real id.
    std::string ProductId;
    std::string ProductName;
    std::string PurchaseType;
    // Starts at 0 and is passed on as it stands, so it must be set even when a single unit is
    // bought.
    int Quantity = 0;
};

// Differs from InstantFinishResearchReport in its metric type alone.
struct StartResearchReport final : AbstractItemReport
{
    [[nodiscard]] std::optional<Dictionary> CreateMetric() const override;
};
