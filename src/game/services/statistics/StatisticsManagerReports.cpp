// The operations that turn their arguments into one report of the open batch.

#include "game/services/statistics/StatisticsManager.h"

#include "base/Log.h"
#include "engine/platform/WallClock.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/core/time/GameSessionManager.h"
#include "game/economy/items/BaseItem.h"
#include "game/services/statistics/PricedReports.h"
#include "game/services/statistics/ProgressReports.h"
#include "game/services/statistics/StatisticsBatcher.h"

namespace
{
// Last step of every batched report. It takes the report by value, so the stamps below go into a
// copy and the caller's object stays as it was. The three stamps overwrite whatever the report
// held in those fields, so setting them beforehand has no effect. The session manager and the
// player profile must both exist by now, as neither is checked.
template <class T>
void Add(T report)
{
    report.SessionId = GameSessionManager::Instance()->CurrentSessionId();
    report.Timestamp = WallClock::UnixSeconds();
    // The balance at the moment of the call. Whether it already lacks the price of a purchase
    // depends on whether the caller charged the player before reporting.
    report.GoldBalance = PlayerProfileManager::Instance()->MoneyReal();
    // The shared pointer is made for the concrete kind and only then converted to the base, so the
    // batch keeps the full report with the fields of its kind.
    StatisticsBatcher::AddReport(std::make_shared<T>(std::move(report)));
}

// Starts a report of any kind that has the two price fields; the caller fills in the rest and
// passes it to Add. The purchased part is taken as given and is not compared with the price.
template <class T>
T Priced(const Pay& price, int purchasedGoldPrice)
{
    T report;
    report.Price = price;
    report.PurchasedGoldPrice = purchasedGoldPrice;
    return report;
}

// Lets the item reports accept a null item: the report is still recorded, with item id 0.
int IdOf(const BaseItem* item)
{
    return item ? item->m_itemId : 0;
}
} // namespace

// OnInstanceStart calls this when a quest that is not a dialog is activated. Direct calls are not
// filtered by category.
void StatisticsManager::ReportQuestStart(int questItemId)
{
    QuestStartStatisticsReport report;
    report.QuestItemId = questItemId;
    Add(report);
}

// The counterpart for a closed quest, a kind of its own rather than a flag on the start report.
void StatisticsManager::ReportQuestFinish(int questItemId)
{
    QuestFinishStatisticsReport report;
    report.QuestItemId = questItemId;
    Add(report);
}

// Called for each closed contract through the handler set in OnInstanceStart. It carries no price,
// unlike the reports of starting and accelerating a contract.
void StatisticsManager::ReportContractFinish(int contractItemId)
{
    ContractFinishStatisticsReport report;
    report.ContractItemId = contractItemId;
    Add(report);
}

void StatisticsManager::ReportDropRandomPart(int itemId, int quantity)
{
    DropRandomPartReport report;
    report.ItemId = itemId;
    report.Quantity = quantity;
    Add(report);
}

void StatisticsManager::ReportBankClose(BankType, BankCurrencyType, BankCloseReason, int)
{
    // The batch files keep no kind for a closed shop: its type id, 41, stays reserved.
}

// Recorded whether or not the player bought; DidBuy tells the two apart. This kind is not in the
// list that Restore replays, so it reaches a batch only through here.
void StatisticsManager::ReportLackOfResourceWindowClose(const std::string& resourceName, int amount, bool didBuy)
{
    LackOfResourcesReport report;
    report.ResourceName = resourceName;
    report.Amount = amount;
    report.DidBuy = didBuy;
    Add(report);
}

// Joins a batch like any other report, so it needs a session and a profile. The loading start,
// step and finish reports need neither and go out directly.
void StatisticsManager::ReportGameLoadingTime(float loadingTimeInSeconds)
{
    GameLoadingTimeReport report;
    report.LoadingTimeInSeconds = loadingTimeInSeconds;
    Add(report);
}

// Victory and defeat share one kind, so a lost location is recorded too, with Victory false.
void StatisticsManager::ReportLocationComplete(int locationItemId, bool victory)
{
    LocationCompleteStatisticsReport report;
    report.LocationItemId = locationItemId;
    report.Victory = victory;
    Add(report);
}

// The names and the purchase type are stored as passed in, with no check for empty strings.
// Quantity stands beside the price, which is not multiplied by it.
void StatisticsManager::ReportShopPurchase(const std::string& productId, const std::string& productName,
                                           const std::string& purchaseType, int quantity, const Pay& price,
                                           int purchasedGoldPrice)
{
    auto report = Priced<ShopPurchaseStatisticsReport>(price, purchasedGoldPrice);
    report.ProductId = productId;
    report.ProductName = productName;
    report.PurchaseType = purchaseType;
    report.Quantity = quantity;
    Add(report);
}

// The item comes last in the parameters, after the price, unlike in the other priced operations.
// All the ids are plain integers, so a swapped pair compiles without complaint.
void StatisticsManager::ReportApplyOffer(int offerId, int serviceId, const Pay& price, int purchasedGoldPrice,
                                         int itemId)
{
    auto report = Priced<ApplyOfferStatisticsReport>(price, purchasedGoldPrice);
    report.OfferId = offerId;
    report.ServiceId = serviceId;
    report.ItemId = itemId;
    Add(report);
}

void StatisticsManager::ReportQuestTaskAccelerate(int questItemId, int taskItemId, const Pay& price,
                                                  int purchasedGoldPrice)
{
    auto report = Priced<QuestTaskAccelerateStatisticsReport>(price, purchasedGoldPrice);
    report.QuestItemId = questItemId;
    report.TaskItemId = taskItemId;
    Add(report);
}

void StatisticsManager::ReportContractStart(int contractItemId, const Pay& price, int purchasedGoldPrice)
{
    auto report = Priced<ContractStartStatisticsReport>(price, purchasedGoldPrice);
    report.ContractItemId = contractItemId;
    Add(report);
}

// Acceleration of a contract is a separate kind. Bridges, mines, quarters, routes, repairs and
// engine upgrades use one kind for both and set a flag instead.
void StatisticsManager::ReportContractAccelerate(int contractItemId, const Pay& price, int purchasedGoldPrice)
{
    auto report = Priced<ContractAccelerateStatisticsReport>(price, purchasedGoldPrice);
    report.ContractItemId = contractItemId;
    Add(report);
}

// The price is all that this kind adds to the common fields, so nothing is set between Priced and
// Add.
void StatisticsManager::ReportAirContractRefresh(const Pay& price, int purchasedGoldPrice)
{
    auto report = Priced<AirContractRefreshReport>(price, purchasedGoldPrice);
    Add(report);
}

void StatisticsManager::ReportMineAdministratorPurchase(int administratorItemId, int mineGroupId, const Pay& price,
                                                        int purchasedGoldPrice)
{
    auto report = Priced<MineAdministratorPurchaseReport>(price, purchasedGoldPrice);
    report.AdministratorItemId = administratorItemId;
    report.MineGroupId = mineGroupId;
    Add(report);
}

void StatisticsManager::ReportMapZoneOpen(int zoneItemId, const Pay& price, int purchasedGoldPrice)
{
    auto report = Priced<MapZoneOpenReport>(price, purchasedGoldPrice);
    report.ZoneItemId = zoneItemId;
    Add(report);
}

void StatisticsManager::ReportEngineRent(int transportItemId, const Pay& price, int purchasedGoldPrice)
{
    auto report = Priced<EngineRentReport>(price, purchasedGoldPrice);
    report.TransportItemId = transportItemId;
    Add(report);
}

void StatisticsManager::ReportReputationPurchase(int cityItemId, const Pay& price, int purchasedGoldPrice)
{
    auto report = Priced<ReputationPurchaseReport>(price, purchasedGoldPrice);
    report.CityItemId = cityItemId;
    Add(report);
}

// Leaves Acceleration at its default, which is all that sets a start apart from an acceleration of
// the same bridge.
void StatisticsManager::ReportBridgeBuildStart(int bridgeItemId, const Pay& price, int purchasedGoldPrice)
{
    auto report = Priced<BridgeBuildReport>(price, purchasedGoldPrice);
    report.BridgeItemId = bridgeItemId;
    Add(report);
}

void StatisticsManager::ReportBridgeBuildAccelerate(int bridgeItemId, const Pay& price, int purchasedGoldPrice)
{
    auto report = Priced<BridgeBuildReport>(price, purchasedGoldPrice);
    report.BridgeItemId = bridgeItemId;
    // Without this line the report could not be told from that of a normal start, since both share
    // the kind and the other fields.
    report.Acceleration = true;
    Add(report);
}

// Carries the mine and its group, two integers side by side that the compiler cannot tell apart;
// keep their order when calling.
void StatisticsManager::ReportMineBuildUpgradeStart(int mineItemId, int mineGroupId, const Pay& price,
                                                    int purchasedGoldPrice)
{
    auto report = Priced<MineBuildUpgradeReport>(price, purchasedGoldPrice);
    report.MineItemId = mineItemId;
    report.MineGroupId = mineGroupId;
    Add(report);
}

void StatisticsManager::ReportMineBuildUpgradeAccelerate(int mineItemId, int mineGroupId, const Pay& price,
                                                         int purchasedGoldPrice)
{
    auto report = Priced<MineBuildUpgradeReport>(price, purchasedGoldPrice);
    report.MineItemId = mineItemId;
    report.MineGroupId = mineGroupId;
    report.Acceleration = true;
    Add(report);
}

// The city comes first and the quarter second, as in the accelerating twin below.
void StatisticsManager::ReportQuarterBuildUpgradeStart(int cityItemId, int quarterItemId, const Pay& price,
                                                       int purchasedGoldPrice)
{
    auto report = Priced<QuarterBuildUpgradeReport>(price, purchasedGoldPrice);
    report.CityItemId = cityItemId;
    report.QuarterItemId = quarterItemId;
    Add(report);
}

void StatisticsManager::ReportQuarterBuildUpgradeAccelerate(int cityItemId, int quarterItemId, const Pay& price,
                                                            int purchasedGoldPrice)
{
    auto report = Priced<QuarterBuildUpgradeReport>(price, purchasedGoldPrice);
    report.CityItemId = cityItemId;
    report.QuarterItemId = quarterItemId;
    report.Acceleration = true;
    Add(report);
}

void StatisticsManager::ReportMapEventStart(int mapEventItemId, const Pay& price, int purchasedGoldPrice)
{
    auto report = Priced<MapEventReport>(price, purchasedGoldPrice);
    report.MapEventItemId = mapEventItemId;
    Add(report);
}

// A failed event uses the same kind as a started one, marked by Failure instead of Acceleration.
// It takes a price as well, so both reports of one event can carry an amount.
void StatisticsManager::ReportMapEventFailure(int mapEventItemId, const Pay& price, int purchasedGoldPrice)
{
    auto report = Priced<MapEventReport>(price, purchasedGoldPrice);
    report.MapEventItemId = mapEventItemId;
    report.Failure = true;
    Add(report);
}

void StatisticsManager::ReportRouteBuildStart(int routeId, const Pay& price, int purchasedGoldPrice)
{
    auto report = Priced<RouteBuildReport>(price, purchasedGoldPrice);
    report.RouteId = routeId;
    Add(report);
}

void StatisticsManager::ReportRouteBuildAccelerate(int routeId, const Pay& price, int purchasedGoldPrice)
{
    auto report = Priced<RouteBuildReport>(price, purchasedGoldPrice);
    report.RouteId = routeId;
    report.Acceleration = true;
    Add(report);
}

// Building a route and upgrading it are different kinds. Only the upgrade records a level, and it
// is stored as passed, so the caller decides whether it is the old or the new one.
void StatisticsManager::ReportRouteStartUpgrading(int routeId, int level, const Pay& price, int purchasedGoldPrice)
{
    auto report = Priced<RouteUpgradeReport>(price, purchasedGoldPrice);
    report.RouteId = routeId;
    report.Level = level;
    Add(report);
}

void StatisticsManager::ReportRouteRapidFinishUpgrading(int routeId, int level, const Pay& price,
                                                        int purchasedGoldPrice)
{
    auto report = Priced<RouteUpgradeReport>(price, purchasedGoldPrice);
    report.RouteId = routeId;
    report.Level = level;
    // Marks the rapid finish; the route and level are filled exactly as for the start of an
    // upgrade.
    report.Acceleration = true;
    Add(report);
}

void StatisticsManager::ReportRepairStart(int transportItemId, const Pay& price, int purchasedGoldPrice)
{
    auto report = Priced<RepairReport>(price, purchasedGoldPrice);
    report.TransportItemId = transportItemId;
    Add(report);
}

void StatisticsManager::ReportRepairAccelerate(int transportItemId, const Pay& price, int purchasedGoldPrice)
{
    auto report = Priced<RepairReport>(price, purchasedGoldPrice);
    report.TransportItemId = transportItemId;
    report.Acceleration = true;
    Add(report);
}

// Takes no level, unlike the route upgrade, so the report tells only which transport was upgraded.
void StatisticsManager::ReportEngineStartUpgrading(int transportItemId, const Pay& price, int purchasedGoldPrice)
{
    auto report = Priced<EngineUpgradeReport>(price, purchasedGoldPrice);
    report.TransportItemId = transportItemId;
    Add(report);
}

void StatisticsManager::ReportEngineRapidFinishUpgrading(int transportItemId, const Pay& price, int purchasedGoldPrice)
{
    auto report = Priced<EngineUpgradeReport>(price, purchasedGoldPrice);
    report.TransportItemId = transportItemId;
    report.Acceleration = true;
    Add(report);
}

// Starting and instantly finishing research are two kinds, so neither needs a flag. A null item is
// recorded with id 0.
void StatisticsManager::ReportStartResearch(const BaseItem* researchItem, const Pay& price, int purchasedGoldPrice)
{
    auto report = Priced<StartResearchReport>(price, purchasedGoldPrice);
    report.ItemId = IdOf(researchItem);
    Add(report);
}

void StatisticsManager::ReportInstantFinishResearch(const BaseItem* researchItem, const Pay& price,
                                                    int purchasedGoldPrice)
{
    auto report = Priced<InstantFinishResearchReport>(price, purchasedGoldPrice);
    report.ItemId = IdOf(researchItem);
    Add(report);
}

void StatisticsManager::ReportCraft(const BaseItem* craftedItem, const Pay& price, int purchasedGoldPrice)
{
    auto report = Priced<CraftReport>(price, purchasedGoldPrice);
    report.ItemId = IdOf(craftedItem);
    Add(report);
}

// Has no price, so it starts from a plain report and not from Priced.
void StatisticsManager::ReportDismantle(const BaseItem* dismantledItem)
{
    DismantleReport report;
    report.ItemId = IdOf(dismantledItem);
    Add(report);
}

void StatisticsManager::ReportInstallModification(const BaseItem* modificationItem, const BaseItem* engineItem,
                                                  int modificationLevel, const Pay& price, int purchasedGoldPrice)
{
    auto report = Priced<InstallModificationReport>(price, purchasedGoldPrice);
    // The two items are looked up separately: a null engine gives EngineItemId 0 and leaves the id
    // of the modification intact.
    report.ItemId = IdOf(modificationItem);
    report.EngineItemId = IdOf(engineItem);
    report.ModificationLevel = modificationLevel;
    Add(report);
}

// OnPlayerLevelUp calls this with the level from the event, while both balances are read from the
// profile at this moment. Gold comes from the same getter that Add uses for GoldBalance.
void StatisticsManager::ReportLevelUp(int level)
{
    LevelStatisticsReport report;
    report.Level = level;
    report.Silver = PlayerProfileManager::Instance()->MoneyGame();
    report.Gold = PlayerProfileManager::Instance()->MoneyReal();
    Add(report);
}

void StatisticsManager::ReportTutorial(int tutorialId, int tutorialStep)
{
    const std::int64_t now = WallClock::UnixSeconds();
    // Stores the new time and returns the old one in a single step, so each duration is measured
    // from the previous tutorial report, whichever tutorial that belonged to.
    const std::int64_t last = std::exchange(m_LastTutorialReportTimestamp, now);
    TutorialStatisticsReport report;
    report.TutorialId = tutorialId;
    report.TutorialStep = tutorialStep;
    // Seconds since the previous step: from 1000 to 1045 gives 45. If the clock was set back, say
    // from 1000 to 990, the result is 0 and the next step counts from 990. It is also 0 while no
    // earlier time is known, when the stored value is still 0.
    report.Duration = last < 1 || now < last ? 0 : static_cast<int>(now - last);
    Add(report);
}

void StatisticsManager::ReportGameSession(const GameSessionReport& session)
{
    Log::Warning("GameSessionManager::ReportGameSession startTime={0} finishTime={1} delta={2} sessionId={3}",
                 session.StartTime, session.FinishTime, session.FinishTime - session.StartTime,
                 GameSessionManager::Instance()->CurrentSessionId());
    // Add stamps a copy with the current session id, the same call that the log line uses, so an
    // id already in the passed report is not kept.
    Add(session);
}

void StatisticsManager::ReportGameTransaction(bool isIncome, const Pay& pay, GameTransactionContextType contextType,
                                              int contextItemId)
{
    // Income and spending both go into Price, and only IsIncome gives the direction. The purchased
    // part of the gold is not known here and is recorded as 0.
    auto report = Priced<GameTransactionReport>(pay, 0);
    report.IsIncome = isIncome;
    // The enumerator's number goes into the report, so renumbering GameTransactionContextType
    // would change what newly written codes mean beside those already stored.
    report.ContextTypeCode = static_cast<int>(contextType);
    report.ContextItemId = contextItemId;
    Add(report);
}

void StatisticsManager::ReportVideoOffer(int offerId, FyberStartOffersResult result)
{
    VideoOfferReport report;
    report.OfferTypeId = offerId;
    // The codes differ from the enum's own numbers, so a plain cast would swap two results:
    // Finished is 0 and becomes 1, Aborted is 1 and becomes 0. Error stays 2, and any other value
    // is recorded as 2 too.
    report.ResultCode = result == FyberStartOffersResult::Finished  ? 1
                        : result == FyberStartOffersResult::Aborted ? 0
                                                                    : 2;
    Add(report);
}
