/*
 * Turns the game's statistics reports into calls on the app's Java analytics class. Report walks a
 * batch, and Forward finds the concrete kind of a report by run-time casts, reads its fields and
 * picks the matching proxy method. The proxy either calls a Java method made for the purpose or
 * packs the numbers into a dictionary that goes out as a named event. Shop purchases and the kinds
 * told without a price are settled first; the others must derive from the priced report, whose
 * three amounts are read once and shared by the long chain of tests.
 */
#include "game/services/statistics/Dev2DevStatisticsService.h"

#include "base/Format.h"
#include "base/Json.h"
#include "game/services/statistics/PricedReports.h"
#include "game/services/statistics/ProgressReports.h"

namespace
{
// Gives null when the report is of another kind, which lets the caller test and name the result in
// one `if`. The pointer refers into the report itself and is good only as long as that lives.
template <class Kind>
const Kind* As(const StatisticsReport& report)
{
    // The kinds are final, so this matches the exact class alone.
    return dynamic_cast<const Kind*>(&report);
}
} // namespace

void Dev2DevProxyAndroid::SetEnabled(bool value)
{
    Log::Info(Format("Dev2DevProxyAndroid::SetEnabled value={0}", value));
    // The flag crosses as an int, 1 for true and 0 for false; passing the bool itself would hand
    // the bridge another argument type.
    m_sender.CallStatic("setEnabled", value ? 1 : 0);
}

void Dev2DevProxyAndroid::InGamePurchase(const std::string& productId, const std::string& type, int amount, float price,
                                         const std::string& currencyName)
{
    // The five values travel as separate arguments and not as JSON, so their order is part of the
    // agreement with the Java side.
    m_sender.CallStatic("onIngamePurchase", productId, type, amount, price, currencyName);
}

void Dev2DevProxyAndroid::LevelUp(int level)
{
    // The Java method is named by text, so the C++ compiler cannot notice when the two sides no
    // longer match.
    m_sender.CallStatic("onLevelUp", level);
}

void Dev2DevProxyAndroid::TutorialCompleted(int step)
{
    m_sender.CallStatic("onTutorialCompleted", step);
}

// The payload becomes JSON text here, so Java gets two strings however many fields an event has,
// and a new event needs no further Java method name.
void Dev2DevProxyAndroid::CustomEvent(std::string_view name, const Dictionary& payload)
{
    m_sender.CallStatic("onCustomEvent", name, Json::Write(payload));
}

// Puts in the three amounts first, then the fields of `own`. MapZoneOpen(0, 20, 5, 7), for
// instance, sends silver 0, gold 20, purchasedGold 5 and zoneItemId 7. Zeros are sent too, so a
// priced event has the three amount keys even when nothing was paid.
void Dev2DevProxyAndroid::PricedEvent(std::string_view name, int silver, int gold, int purchasedGold,
                                      const Dictionary& own)
{
    Dictionary payload{{"silver", silver}, {"gold", gold}, {"purchasedGold", purchasedGold}};
    // Assignment by key means that an entry of `own` called silver, gold or purchasedGold would
    // replace the amount set above. The callers below use other keys, and a new one must do the
    // same.
    for (const auto& [key, value] : own)
        payload[key] = value;
    CustomEvent(name, payload);
}

void Dev2DevProxyAndroid::AirContractRefresh(int silver, int gold, int purchasedGold)
{
    // `own` stays at its empty default, so the event carries the three amounts and nothing else.
    PricedEvent("AirContractRefresh", silver, gold, purchasedGold);
}

void Dev2DevProxyAndroid::BridgeBuildStart(int silver, int gold, int purchasedGold, int bridgeItemId)
{
    // The key is literal text, so renaming the parameter does not change what is sent.
    // BridgeBuildAccelerate uses the same key, which lets both events of one bridge be matched by
    // id.
    PricedEvent("BridgeBuildStart", silver, gold, purchasedGold, {{"bridgeItemId", bridgeItemId}});
}

void Dev2DevProxyAndroid::BridgeBuildAccelerate(int silver, int gold, int purchasedGold, int bridgeItemId)
{
    PricedEvent("BridgeBuildAccelerate", silver, gold, purchasedGold, {{"bridgeItemId", bridgeItemId}});
}

void Dev2DevProxyAndroid::ContractAccelerate(int silver, int gold, int purchasedGold, int contractItemId)
{
    PricedEvent("ContractAccelerate", silver, gold, purchasedGold, {{"contractItemId", contractItemId}});
}

void Dev2DevProxyAndroid::ContractFinish(int contractItemId)
{
    // Skips PricedEvent, so the payload has no amount keys, not even with zeros.
    CustomEvent("ContractFinish", {{"contractItemId", contractItemId}});
}

void Dev2DevProxyAndroid::ContractStart(int silver, int gold, int purchasedGold, int contractItemId)
{
    PricedEvent("ContractStart", silver, gold, purchasedGold, {{"contractItemId", contractItemId}});
}

void Dev2DevProxyAndroid::DropRandomPart(int itemId, int quantity)
{
    CustomEvent("DropRandomPart", {{"itemId", itemId}, {"quantity", quantity}});
}

void Dev2DevProxyAndroid::EngineRent(int silver, int gold, int purchasedGold, int transportItemId)
{
    PricedEvent("EngineRent", silver, gold, purchasedGold, {{"transportItemId", transportItemId}});
}

void Dev2DevProxyAndroid::MapEventFail(int silver, int gold, int purchasedGold, int mapEventItemId)
{
    // A failure carries amounts like a start does, because both come from the same priced report.
    PricedEvent("MapEventFail", silver, gold, purchasedGold, {{"mapEventItemId", mapEventItemId}});
}

void Dev2DevProxyAndroid::MapEventStart(int silver, int gold, int purchasedGold, int mapEventItemId)
{
    PricedEvent("MapEventStart", silver, gold, purchasedGold, {{"mapEventItemId", mapEventItemId}});
}

void Dev2DevProxyAndroid::MapZoneOpen(int silver, int gold, int purchasedGold, int zoneItemId)
{
    PricedEvent("MapZoneOpen", silver, gold, purchasedGold, {{"zoneItemId", zoneItemId}});
}

void Dev2DevProxyAndroid::MineAdministratorPurchase(int silver, int gold, int purchasedGold, int administratorItemId,
                                                    int mineGroupId)
{
    // Two ids follow the amounts. Both are ints, so only the key beside each number tells the
    // receiver which is which.
    PricedEvent("MineAdministratorPurchase", silver, gold, purchasedGold,
                {{"administratorItemId", administratorItemId}, {"mineGroupId", mineGroupId}});
}

void Dev2DevProxyAndroid::MineBuildUpgradeAccelerate(int silver, int gold, int purchasedGold, int mineItemId,
                                                     int mineGroupId)
{
    PricedEvent("MineBuildUpgradeAccelerate", silver, gold, purchasedGold,
                {{"mineItemId", mineItemId}, {"mineGroupId", mineGroupId}});
}

void Dev2DevProxyAndroid::MineBuildUpgradeStart(int silver, int gold, int purchasedGold, int mineItemId,
                                                int mineGroupId)
{
    PricedEvent("MineBuildUpgradeStart", silver, gold, purchasedGold,
                {{"mineItemId", mineItemId}, {"mineGroupId", mineGroupId}});
}

void Dev2DevProxyAndroid::QuarterBuildUpgradeAccelerate(int silver, int gold, int purchasedGold, int cityItemId,
                                                        int quarterItemId)
{
    PricedEvent("QuarterBuildUpgradeAccelerate", silver, gold, purchasedGold,
                {{"cityItemId", cityItemId}, {"quarterItemId", quarterItemId}});
}

void Dev2DevProxyAndroid::QuarterBuildUpgradeStart(int silver, int gold, int purchasedGold, int cityItemId,
                                                   int quarterItemId)
{
    PricedEvent("QuarterBuildUpgradeStart", silver, gold, purchasedGold,
                {{"cityItemId", cityItemId}, {"quarterItemId", quarterItemId}});
}

void Dev2DevProxyAndroid::QuestTaskAccelerate(int silver, int gold, int purchasedGold, int questItemId, int taskItemId)
{
    PricedEvent("QuestTaskAccelerate", silver, gold, purchasedGold,
                {{"questItemId", questItemId}, {"taskItemId", taskItemId}});
}

void Dev2DevProxyAndroid::QuestStart(int questItemId)
{
    CustomEvent("QuestStart", {{"questItemId", questItemId}});
}

void Dev2DevProxyAndroid::QuestFinish(int questItemId)
{
    CustomEvent("QuestFinish", {{"questItemId", questItemId}});
}

void Dev2DevProxyAndroid::RepairStart(int silver, int gold, int purchasedGold, int transportItemId)
{
    PricedEvent("RepairStart", silver, gold, purchasedGold, {{"transportItemId", transportItemId}});
}

void Dev2DevProxyAndroid::RepaitAccelerate(int silver, int gold, int purchasedGold, int transportItemId)
{
    // The event name goes out exactly as this literal has it; another spelling would count as a
    // different event for whoever reads the statistics.
    PricedEvent("RepaitAccelerate", silver, gold, purchasedGold, {{"transportItemId", transportItemId}});
}

void Dev2DevProxyAndroid::ReputationPurchase(int silver, int gold, int purchasedGold, int cityItemId)
{
    PricedEvent("ReputationPurchase", silver, gold, purchasedGold, {{"cityItemId", cityItemId}});
}

void Dev2DevProxyAndroid::RouteBuild(int silver, int gold, int purchasedGold, int routeId)
{
    // A route's first event has no "Start" in its name, unlike those of bridges, mines and
    // quarters. Forward chooses between this and RouteBuildAccelerate by the Acceleration flag.
    PricedEvent("RouteBuild", silver, gold, purchasedGold, {{"routeId", routeId}});
}

void Dev2DevProxyAndroid::RouteBuildAccelerate(int silver, int gold, int purchasedGold, int routeId)
{
    PricedEvent("RouteBuildAccelerate", silver, gold, purchasedGold, {{"routeId", routeId}});
}

void Dev2DevProxyAndroid::RouteUpgrade(int silver, int gold, int purchasedGold, int routeId, int level)
{
    PricedEvent("RouteUpgrade", silver, gold, purchasedGold, {{"routeId", routeId}, {"level", level}});
}

void Dev2DevProxyAndroid::RouteUpgradeAccelerate(int silver, int gold, int purchasedGold, int routeId, int level)
{
    PricedEvent("RouteUpgradeAccelerate", silver, gold, purchasedGold, {{"routeId", routeId}, {"level", level}});
}

void Dev2DevProxyAndroid::EngineUpgrade(int silver, int gold, int purchasedGold, int transportItemId)
{
    PricedEvent("EngineUpgrade", silver, gold, purchasedGold, {{"transportItemId", transportItemId}});
}

void Dev2DevProxyAndroid::EngineUpgradeAccelerate(int silver, int gold, int purchasedGold, int transportItemId)
{
    PricedEvent("EngineUpgradeAccelerate", silver, gold, purchasedGold, {{"transportItemId", transportItemId}});
}

void Dev2DevProxyAndroid::LocationComplete(int locationItemId, int victory)
{
    CustomEvent("LocationComplete", {{"locationItemId", locationItemId}, {"victory", victory}});
}

void Dev2DevStatisticsService::SetEnabled(bool value)
{
    // The flag begins as false, so a first SetEnabled(false) ends here and Java hears nothing. The
    // calls true, true, false reach the proxy twice: for the first true and for the false.
    if (value == m_Enabled)
        return;
    m_Enabled = value;
    m_Proxy->SetEnabled(value);
}

void Dev2DevStatisticsService::Report(const StatisticsReports& reports, StatisticsServiceReportCallback)
{
    // Reports go out one by one in the order of the batch. The pointers are dereferenced without a
    // test, so a batch must hold no null entry.
    for (const auto& report : reports)
        Forward(*report);
}

void Dev2DevStatisticsService::Forward(const StatisticsReport& report)
{
    IDev2DevProxy& proxy = *m_Proxy;
    if (const auto* shop = As<ShopPurchaseStatisticsReport>(report))
    {
        // Each currency of the price is a purchase of its own.
        const auto purchase = [&](int amount, const char* currency) {
            // Product, type and quantity are the same in every call; only the amount and the
            // currency differ. A price of 30 real money and 500 game money with 10 purchased gold
            // gives three calls: 30 "gold", 500 "silver" and 10 "gold_purchased". A float holds
            // whole amounts exactly up to 16,777,216.
            proxy.InGamePurchase(shop->ProductName, shop->PurchaseType, shop->Quantity, static_cast<float>(amount),
                                 currency);
        };
        // Parts that are not positive are skipped: an item sold for silver alone makes one call,
        // and a free one makes none.
        if (shop->Price.m_RealMoney > 0)
            purchase(shop->Price.m_RealMoney, "gold");
        if (shop->Price.m_GameMoney > 0)
            purchase(shop->Price.m_GameMoney, "silver");
        // Bought gold is told in addition to "gold" and not subtracted from it, so the two must
        // not be added up as separate spending.
        if (shop->PurchasedGoldPrice >= 1)
            purchase(shop->PurchasedGoldPrice, "gold_purchased");
        // Leaves even when no call was made, so a shop purchase never reaches the priced chain
        // below.
        return;
    }
    if (const auto* tutorial = As<TutorialStatisticsReport>(report))
    {
        // A step of a repeated tutorial is dropped here. The return stands outside this test, so
        // such a report is not looked at further.
        if (tutorial->FirstTutorial())
            proxy.TutorialCompleted(tutorial->TutorialStep);
        return;
    }
    // Returning a void call is allowed in a void function; it sends the event and ends the search
    // in one statement.
    if (const auto* level = As<LevelStatisticsReport>(report))
        return proxy.LevelUp(level->Level);
    if (const auto* finish = As<ContractFinishStatisticsReport>(report))
        return proxy.ContractFinish(finish->ContractItemId);
    if (const auto* part = As<DropRandomPartReport>(report))
        return proxy.DropRandomPart(part->ItemId, part->Quantity);
    if (const auto* start = As<QuestStartStatisticsReport>(report))
        return proxy.QuestStart(start->QuestItemId);
    if (const auto* finish = As<QuestFinishStatisticsReport>(report))
        return proxy.QuestFinish(finish->QuestItemId);
    // The proxy takes the result as an int, so the flag is turned into 1 or 0 here.
    if (const auto* location = As<LocationCompleteStatisticsReport>(report))
        return proxy.LocationComplete(location->LocationItemId, location->Victory ? 1 : 0);

    // Matches a base class and not one exact kind, so whatever derives from PriceStatisticsReport
    // passes. A report that is neither handled above nor priced is dropped silently.
    const auto* priced = dynamic_cast<const PriceStatisticsReport*>(&report);
    if (!priced)
        return;
    // Game money is silver and real money is gold, as for shop purchases. The proxy takes the
    // three as neighbouring ints in this order, so a swap would compile and put the spending under
    // the wrong currency. With 500 game money, 20 real money and 5 purchased gold, s is 500, g is
    // 20 and p is 5.
    const int s = priced->Price.m_GameMoney, g = priced->Price.m_RealMoney, p = priced->PurchasedGoldPrice;
    // One chain, so at most one event leaves for a priced report. Where a kind covers two
    // operations, a flag picks: a BridgeBuildReport with Acceleration set becomes
    // BridgeBuildAccelerate, without it BridgeBuildStart; for MapEventReport the flag is Failure.
    // A priced kind with no branch falls off the end unsent, so a new kind needs a branch here as
    // well as a proxy method.
    if (As<AirContractRefreshReport>(report))
        proxy.AirContractRefresh(s, g, p);
    else if (const auto* bridge = As<BridgeBuildReport>(report))
        bridge->Acceleration ? proxy.BridgeBuildAccelerate(s, g, p, bridge->BridgeItemId)
                             : proxy.BridgeBuildStart(s, g, p, bridge->BridgeItemId);
    else if (const auto* accelerate = As<ContractAccelerateStatisticsReport>(report))
        proxy.ContractAccelerate(s, g, p, accelerate->ContractItemId);
    else if (const auto* contract = As<ContractStartStatisticsReport>(report))
        proxy.ContractStart(s, g, p, contract->ContractItemId);
    else if (const auto* rent = As<EngineRentReport>(report))
        proxy.EngineRent(s, g, p, rent->TransportItemId);
    else if (const auto* event = As<MapEventReport>(report))
        event->Failure ? proxy.MapEventFail(s, g, p, event->MapEventItemId)
                       : proxy.MapEventStart(s, g, p, event->MapEventItemId);
    else if (const auto* zone = As<MapZoneOpenReport>(report))
        proxy.MapZoneOpen(s, g, p, zone->ZoneItemId);
    else if (const auto* administrator = As<MineAdministratorPurchaseReport>(report))
        proxy.MineAdministratorPurchase(s, g, p, administrator->AdministratorItemId, administrator->MineGroupId);
    else if (const auto* mine = As<MineBuildUpgradeReport>(report))
        mine->Acceleration ? proxy.MineBuildUpgradeAccelerate(s, g, p, mine->MineItemId, mine->MineGroupId)
                           : proxy.MineBuildUpgradeStart(s, g, p, mine->MineItemId, mine->MineGroupId);
    else if (const auto* quarter = As<QuarterBuildUpgradeReport>(report))
        quarter->Acceleration
            ? proxy.QuarterBuildUpgradeAccelerate(s, g, p, quarter->CityItemId, quarter->QuarterItemId)
            : proxy.QuarterBuildUpgradeStart(s, g, p, quarter->CityItemId, quarter->QuarterItemId);
    else if (const auto* task = As<QuestTaskAccelerateStatisticsReport>(report))
        proxy.QuestTaskAccelerate(s, g, p, task->QuestItemId, task->TaskItemId);
    else if (const auto* repair = As<RepairReport>(report))
        repair->Acceleration ? proxy.RepaitAccelerate(s, g, p, repair->TransportItemId)
                             : proxy.RepairStart(s, g, p, repair->TransportItemId);
    else if (const auto* reputation = As<ReputationPurchaseReport>(report))
        proxy.ReputationPurchase(s, g, p, reputation->CityItemId);
    else if (const auto* route = As<RouteBuildReport>(report))
        route->Acceleration ? proxy.RouteBuildAccelerate(s, g, p, route->RouteId)
                            : proxy.RouteBuild(s, g, p, route->RouteId);
    else if (const auto* upgrade = As<RouteUpgradeReport>(report))
        upgrade->Acceleration ? proxy.RouteUpgradeAccelerate(s, g, p, upgrade->RouteId, upgrade->Level)
                              : proxy.RouteUpgrade(s, g, p, upgrade->RouteId, upgrade->Level);
    else if (const auto* engine = As<EngineUpgradeReport>(report))
        engine->Acceleration ? proxy.EngineUpgradeAccelerate(s, g, p, engine->TransportItemId)
                             : proxy.EngineUpgrade(s, g, p, engine->TransportItemId);
}
