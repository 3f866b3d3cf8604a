/*
 * Keeps one constant table that ties each report kind's type id to its C++ type and constructor,
 * and builds the parts that report kinds share, both for saving and for the server. The
 * StaticActivator functions are searches of that table by id, class name or type, and a kind
 * without a row cannot be created or given an id here. Each Persist calls its parent's first and
 * then adds its own fields to the same table. Metrics are built in layers: CreateBaseMetric makes
 * the common keys, and PricedMetric adds the items and overwrites the money.
 */
#include "game/services/statistics/StatisticsReport.h"

#include "base/Log.h"
#include "base/Object.h"
#include "base/Ranges.h"
#include "game/services/statistics/PricedReports.h"
#include "game/services/statistics/ProgressReports.h"

namespace
{
// One row of the table. The type is held by pointer because a std::type_info cannot be copied, and
// the constructor is a plain function pointer so that the whole table can be constexpr.
struct ActivatorInfo
{
    // Must be unique in kKinds: a lookup by id yields one row, so a second kind with the same id
    // could not be reached by it.
    int typeId;
    const std::type_info* type;
    std::shared_ptr<StatisticsReport> (*constructor)();
};

// Makes the row for T, which must derive from StatisticsReport and have a default constructor. The
// lambda captures nothing, which is what lets it turn into the function pointer.
template <class T>
constexpr ActivatorInfo Kind(int typeId)
{
    return {typeId, &typeid(T), []() -> std::shared_ptr<StatisticsReport> { return std::make_shared<T>(); }};
}

// 15, 16 and 41 are reserved.
constexpr ActivatorInfo kKinds[] = {
    Kind<AirContractRefreshReport>(1),
    Kind<ApplyOfferStatisticsReport>(2),
    Kind<BridgeBuildReport>(3),
    Kind<ContractAccelerateStatisticsReport>(4),
    Kind<ContractFinishStatisticsReport>(5),
    Kind<ContractStartStatisticsReport>(6),
    Kind<CraftReport>(7),
    Kind<DismantleReport>(8),
    Kind<DropRandomPartReport>(9),
    Kind<EngineRentReport>(10),
    Kind<EngineUpgradeReport>(11),
    Kind<GameLoadingTimeReport>(12),
    Kind<GameSessionReport>(13),
    Kind<GameTransactionReport>(14),
    Kind<InstallModificationReport>(17),
    Kind<InstantFinishResearchReport>(18),
    Kind<LevelStatisticsReport>(19),
    Kind<LocationCompleteStatisticsReport>(20),
    Kind<MapEventReport>(21),
    Kind<MapZoneOpenReport>(22),
    Kind<MineAdministratorPurchaseReport>(23),
    Kind<MineBuildUpgradeReport>(24),
    Kind<QuarterBuildUpgradeReport>(25),
    Kind<QuestFinishStatisticsReport>(26),
    Kind<QuestStartStatisticsReport>(27),
    Kind<QuestTaskAccelerateStatisticsReport>(28),
    Kind<RepairReport>(29),
    Kind<ReputationPurchaseReport>(30),
    Kind<RouteBuildReport>(31),
    Kind<RouteUpgradeReport>(32),
    Kind<ShopPurchaseStatisticsReport>(33),
    Kind<StartResearchReport>(34),
    Kind<TutorialStatisticsReport>(35),
    Kind<VideoOfferReport>(36),
    Kind<GameLoadingStartReport>(37),
    Kind<GameLoadingStepReport>(38),
    Kind<GameLoadingFinishReport>(39),
    Kind<GameIntroReport>(40),
    Kind<LackOfResourcesReport>(42),
};
} // namespace

void StatisticsReport::Persist(SaveTable table)
{
    // These keys belong to the saved form only. CreateBaseMetric sends the same three values as
    // "session_id", "metric_ts" and "balance_hard", so renaming a key on one side does not rename
    // it on the other.
    table.Field("sid", SessionId);
    table.Field("ts", Timestamp);
    table.Field("gold_balance", GoldBalance);
}

Dictionary StatisticsReport::CreateBaseMetric(MetricType type, int itemId, const Dictionary& own, int count) const
{
    // The three money keys start at 0, so a kind without a price still sends them; WithPrice later
    // overwrites them for a kind that has one.
    Dictionary metric{
        {"metric_type_id", type}, {"session_id", SessionId}, {"metric_ts", Timestamp}, {"balance_hard", GoldBalance},
        {"item_id", itemId},      {"money_game", 0},         {"money_real", 0},        {"bought_real", 0},
        {"count", count}};
    for (const auto& [key, value] : own)
        metric.Append(key, value);
    return metric;
}

void PriceStatisticsReport::Persist(SaveTable table)
{
    StatisticsReport::Persist(table);
    table.Field("purchased_gold_price", PurchasedGoldPrice);
    table.Record("price", Price);
}

Dictionary PriceStatisticsReport::PricedMetric(MetricType type, int itemId, const Dictionary& own, int count) const
{
    // The item list goes in ahead of the caller's keys, and both follow the base keys. WithPrice
    // has to come last, since CreateBaseMetric would otherwise set the money back to 0.
    Dictionary keys{{"price_item_list", CreateItemPriceList()}};
    for (const auto& [key, value] : own)
        keys.Append(key, value);
    return WithPrice(CreateBaseMetric(type, itemId, keys, count));
}

// Works on its own copy and returns it. A price of 500 game money and 20 real, with 5 of the 20
// purchased, gives money_game 500, money_real 20 and bought_real 5.
Dictionary PriceStatisticsReport::WithPrice(Dictionary metric) const
{
    metric["money_game"] = Price.m_GameMoney;
    metric["money_real"] = Price.m_RealMoney;
    metric["bought_real"] = PurchasedGoldPrice;
    return metric;
}

Dictionary PriceStatisticsReport::CreateItemPriceList() const
{
    Dictionary amounts;
    for (const ItemPrice& item : Price.m_Items)
        if (item.m_Amount > 0)
        {
            // Amounts of the same item are added up under one key, which is the item id as text:
            // entries of 3 and 2 for item 7 become "7": 5. Entries of zero or less are skipped
            // before this line, so they leave no key behind.
            Value& sum = amounts[std::to_string(item.m_ItemId)];
            sum = Convert::ToLong(sum) + item.m_Amount;
        }
    return amounts;
}

void AbstractItemReport::Persist(SaveTable table)
{
    PriceStatisticsReport::Persist(table);
    table.Field("item_id", ItemId);
}

std::shared_ptr<StatisticsReport> StaticActivator::CreateInstance(int typeId)
{
    if (const ActivatorInfo* kind = FindBy(kKinds, &ActivatorInfo::typeId, typeId))
        return kind->constructor();
    Log::Error("StaticActivator::CreateInstance: Unable create instance. Info not found for type_id={0}", typeId);
    return nullptr;
}

std::shared_ptr<StatisticsReport> StaticActivator::CreateInstance(std::string_view type)
{
    // Unlike the lookup by id, a miss here is not logged; the caller sees only the null.
    const auto* kind = FindFirst(kKinds, [&](const ActivatorInfo& info) { return ClassNameOf(*info.type) == type; });
    return kind ? kind->constructor() : nullptr;
}

int StaticActivator::GetTypeId(const std::type_info& type)
{
    // Compares exact types, so a class derived from a listed kind does not match its parent's row.
    // The InvalidTypeId returned on a miss equals no id in the table, so CreateInstance gives null
    // for it.
    if (const auto* kind = FindFirst(kKinds, [&](const ActivatorInfo& info) { return *info.type == type; }))
        return kind->typeId;
    Log::Error("StaticActivator::CreateInstance: Unable create instance. Info not found for type={0}",
               ClassNameOf(type));
    return InvalidTypeId;
}

// Null for an unknown id, without a log entry. A type_info lives until the program ends, so the
// caller may keep the pointer.
const std::type_info* StaticActivator::GetType(int typeId)
{
    const ActivatorInfo* kind = FindBy(kKinds, &ActivatorInfo::typeId, typeId);
    return kind ? kind->type : nullptr;
}
