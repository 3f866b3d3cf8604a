/*
 * Gives the reports of paid actions their two outward forms: the fields kept in a batch file and
 * the metric dictionary. A Persist override calls its base first and then adds its own fields, so
 * that both end up in the same table; reading a saved record back goes through the same method.
 * CreateMetric picks a metric type and a main item id and hands them to PricedMetric, or joins
 * CreateBaseMetric and WithPrice itself. Saved keys and metric keys differ in places, so a change
 * to one does not carry over to the other.
 */
#include "game/services/statistics/PricedReports.h"

#include "base/Text.h"

std::optional<Dictionary> AirContractRefreshReport::CreateMetric() const
{
    // The report has no item field, so 0 goes in the item's place.
    return PricedMetric(MetricType::AirContractRefresh, 0);
}

void ApplyOfferStatisticsReport::Persist(SaveTable table)
{
    PriceStatisticsReport::Persist(table);
    table.Field("offer_id", OfferId);
    table.Field("service_id", ServiceId);
    table.Field("item_id", ItemId);
}

std::optional<Dictionary> ApplyOfferStatisticsReport::CreateMetric() const
{
    // Two saved fields change their names on the way out: offer_id becomes event_id and service_id
    // becomes bank_service_id. With OfferId 7, ServiceId 3 and ItemId 501, the extra fields hold 7
    // and 3, and 501 goes in as the metric's item.
    return WithPrice(
        CreateBaseMetric(MetricType::ApplyOffer, ItemId, {{"event_id", OfferId}, {"bank_service_id", ServiceId}}));
}

void BridgeBuildReport::Persist(SaveTable table)
{
    PriceStatisticsReport::Persist(table);
    table.Field("bridge_item_id", BridgeItemId);
    // Has to be saved with the id: the metric type hangs on it, so without this line an
    // accelerated build would come back from the file as a plain start.
    table.NonZeroFlag("acceleration", Acceleration);
}

std::optional<Dictionary> BridgeBuildReport::CreateMetric() const
{
    // The flag is not among the metric's fields; the choice of type is what carries it.
    return PricedMetric(Acceleration ? MetricType::BridgeBuildAccelerate : MetricType::BridgeBuildStart, BridgeItemId);
}

void ContractAccelerateStatisticsReport::Persist(SaveTable table)
{
    PriceStatisticsReport::Persist(table);
    // The start report uses this key too. They do not clash, since each report has a record of its
    // own, marked with its type.
    table.Field("contract_item_id", ContractItemId);
}

std::optional<Dictionary> ContractAccelerateStatisticsReport::CreateMetric() const
{
    return PricedMetric(MetricType::ContractAccelerate, ContractItemId);
}

void ContractStartStatisticsReport::Persist(SaveTable table)
{
    PriceStatisticsReport::Persist(table);
    table.Field("contract_item_id", ContractItemId);
}

std::optional<Dictionary> ContractStartStatisticsReport::CreateMetric() const
{
    return PricedMetric(MetricType::ContractStart, ContractItemId);
}

std::optional<Dictionary> CraftReport::CreateMetric() const
{
    // ItemId is inherited, and so is the saving, which is why there is no Persist here.
    return PricedMetric(MetricType::Craft, ItemId);
}

std::optional<Dictionary> DismantleReport::CreateMetric() const
{
    return PricedMetric(MetricType::Dismantle, ItemId);
}

void EngineRentReport::Persist(SaveTable table)
{
    PriceStatisticsReport::Persist(table);
    table.Field("transport_item_id", TransportItemId);
}

std::optional<Dictionary> EngineRentReport::CreateMetric() const
{
    // The rented transport is the metric's item, just as it is for upgrades and repairs; the
    // metric type tells these apart.
    return PricedMetric(MetricType::EngineRent, TransportItemId);
}

void EngineUpgradeReport::Persist(SaveTable table)
{
    PriceStatisticsReport::Persist(table);
    table.Field("transport_item_id", TransportItemId);
    table.NonZeroFlag("acceleration", Acceleration);
}

std::optional<Dictionary> EngineUpgradeReport::CreateMetric() const
{
    // Starting and accelerating an upgrade of the same transport give metrics with the same item
    // and different types.
    return PricedMetric(Acceleration ? MetricType::EngineUpgradeAccelerate : MetricType::EngineUpgradeStart,
                        TransportItemId);
}

void GameTransactionReport::Persist(SaveTable table)
{
    PriceStatisticsReport::Persist(table);
    // The direction is saved as a flag and becomes a sign only in the metric.
    table.NonZeroFlag("income", IsIncome);
    table.Field("context_type", ContextTypeCode);
    table.Field("context_id", ContextItemId);
}

std::optional<Dictionary> GameTransactionReport::CreateMetric() const
{
    // Income is sent as flow_type 1 and spending as -1. With IsIncome false, ContextTypeCode 4 and
    // ContextItemId 90, the metric gets context 4, flow_type -1 and 90 as its item. The item price
    // list goes in as an extra field, before WithPrice is applied to the whole.
    return WithPrice(CreateBaseMetric(
        MetricType::GameTransaction, ContextItemId,
        {{"context", ContextTypeCode}, {"flow_type", IsIncome ? 1 : -1}, {"price_item_list", CreateItemPriceList()}}));
}

void InstallModificationReport::Persist(SaveTable table)
{
    // The direct base here is AbstractItemReport. Calling PriceStatisticsReport::Persist instead
    // would pass over whatever the nearer base saves.
    AbstractItemReport::Persist(table);
    table.Field("engine_item_id", EngineItemId);
    table.Field("mod_level", ModificationLevel);
}

std::optional<Dictionary> InstallModificationReport::CreateMetric() const
{
    // The metric has other names for both saved fields: engine_item_id goes out as train_id and
    // mod_level as upgrade_level.
    return PricedMetric(MetricType::InstallModification, ItemId,
                        {{"train_id", EngineItemId}, {"upgrade_level", ModificationLevel}});
}

std::optional<Dictionary> InstantFinishResearchReport::CreateMetric() const
{
    return PricedMetric(MetricType::InstantFinishResearch, ItemId);
}

void MapEventReport::Persist(SaveTable table)
{
    PriceStatisticsReport::Persist(table);
    table.Field("map_event_item_id", MapEventItemId);
    table.NonZeroFlag("failure", Failure);
}

std::optional<Dictionary> MapEventReport::CreateMetric() const
{
    // A start and a failure of the same event carry the same item, and both go through
    // PricedMetric; only the type differs.
    return PricedMetric(Failure ? MetricType::MapEventFail : MetricType::MapEventStart, MapEventItemId);
}

void MapZoneOpenReport::Persist(SaveTable table)
{
    PriceStatisticsReport::Persist(table);
    table.Field("zone_item_id", ZoneItemId);
}

std::optional<Dictionary> MapZoneOpenReport::CreateMetric() const
{
    return PricedMetric(MetricType::MapZoneOpen, ZoneItemId);
}

void MineAdministratorPurchaseReport::Persist(SaveTable table)
{
    PriceStatisticsReport::Persist(table);
    table.Field("administrator_item_id", AdministratorItemId);
    table.Field("mine_group_id", MineGroupId);
}

std::optional<Dictionary> MineAdministratorPurchaseReport::CreateMetric() const
{
    // The administrator is the item, and the group goes along as group_id, a shorter name than the
    // saved mine_group_id.
    return PricedMetric(MetricType::MineAdministratorPurchase, AdministratorItemId, {{"group_id", MineGroupId}});
}

void MineBuildUpgradeReport::Persist(SaveTable table)
{
    PriceStatisticsReport::Persist(table);
    table.Field("mine_item_id", MineItemId);
    table.Field("mine_group_id", MineGroupId);
    table.NonZeroFlag("acceleration", Acceleration);
}

std::optional<Dictionary> MineBuildUpgradeReport::CreateMetric() const
{
    // The group is sent with both types. MineItemId 12 in group 3 with Acceleration set gives
    // MineBuildUpgradeAccelerate, item 12 and group_id 3.
    return PricedMetric(Acceleration ? MetricType::MineBuildUpgradeAccelerate : MetricType::MineBuildUpgradeStart,
                        MineItemId, {{"group_id", MineGroupId}});
}

void QuarterBuildUpgradeReport::Persist(SaveTable table)
{
    PriceStatisticsReport::Persist(table);
    table.Field("city_item_id", CityItemId);
    table.Field("quarter_item_id", QuarterItemId);
    table.NonZeroFlag("acceleration", Acceleration);
}

std::optional<Dictionary> QuarterBuildUpgradeReport::CreateMetric() const
{
    // The quarter is the item; its city goes along as location_id.
    return PricedMetric(Acceleration ? MetricType::QuarterBuildUpgradeAccelerate : MetricType::QuarterBuildUpgradeStart,
                        QuarterItemId, {{"location_id", CityItemId}});
}

void QuestTaskAccelerateStatisticsReport::Persist(SaveTable table)
{
    PriceStatisticsReport::Persist(table);
    table.Field("quest_item_id", QuestItemId);
    table.Field("task_item_id", TaskItemId);
}

std::optional<Dictionary> QuestTaskAccelerateStatisticsReport::CreateMetric() const
{
    // The task is the item, since it is the task that is sped up; the quest only says where the
    // task belongs.
    return PricedMetric(MetricType::QuestTaskAccelerate, TaskItemId, {{"quest_id", QuestItemId}});
}

void RepairReport::Persist(SaveTable table)
{
    PriceStatisticsReport::Persist(table);
    table.Field("transport_item_id", TransportItemId);
    table.NonZeroFlag("acceleration", Acceleration);
}

std::optional<Dictionary> RepairReport::CreateMetric() const
{
    return PricedMetric(Acceleration ? MetricType::RepaitAccelerate : MetricType::RepairStart, TransportItemId);
}

void ReputationPurchaseReport::Persist(SaveTable table)
{
    PriceStatisticsReport::Persist(table);
    table.Field("city_item_id", CityItemId);
}

std::optional<Dictionary> ReputationPurchaseReport::CreateMetric() const
{
    // What is bought has no id of its own in this report, so the city takes the item's place.
    return PricedMetric(MetricType::ReputationPurchase, CityItemId);
}

void RouteBuildReport::Persist(SaveTable table)
{
    PriceStatisticsReport::Persist(table);
    table.Field("route_id", RouteId);
    table.NonZeroFlag("acceleration", Acceleration);
}

std::optional<Dictionary> RouteBuildReport::CreateMetric() const
{
    // A route's id is not passed as an item id: the item is 0, and anything that looks for the
    // route has to read route_id.
    return PricedMetric(Acceleration ? MetricType::RouteBuildAccelerate : MetricType::RouteBuild, 0,
                        {{"route_id", RouteId}});
}

void RouteUpgradeReport::Persist(SaveTable table)
{
    PriceStatisticsReport::Persist(table);
    table.Field("route_id", RouteId);
    table.Field("level", Level);
    table.NonZeroFlag("acceleration", Acceleration);
}

std::optional<Dictionary> RouteUpgradeReport::CreateMetric() const
{
    // RouteId 15 and Level 3 give route_id 15 and route_level 3 with item 0, whether the upgrade
    // is started or accelerated.
    return PricedMetric(Acceleration ? MetricType::RouteUpgradeAccelerate : MetricType::RouteUpgradeStart, 0,
                        {{"route_id", RouteId}, {"route_level", Level}});
}

void ShopPurchaseStatisticsReport::Persist(SaveTable table)
{
    // The product name and the purchase type below are saved and restored, although CreateMetric
    // reads neither.
    PriceStatisticsReport::Persist(table);
    table.Field("product_id", ProductId);
    table.Field("product_name", ProductName);
    table.Field("purchase_type", PurchaseType);
    table.Field("quantity", Quantity);
}

std::optional<Dictionary> ShopPurchaseStatisticsReport::CreateMetric() const
{
    // The product id is text, but the metric takes a number: "1205" gives 1205, and text that is
    // no number gives 0 instead of costing the whole metric. The empty braces mean no extra
    // fields; they are there so that Quantity can follow in its own place.
    return PricedMetric(MetricType::ShopPurchase, Text::ParseInt(ProductId).value_or(0), {}, Quantity);
}

std::optional<Dictionary> StartResearchReport::CreateMetric() const
{
    return PricedMetric(MetricType::StartResearch, ItemId);
}
