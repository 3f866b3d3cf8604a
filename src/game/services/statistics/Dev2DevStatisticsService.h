/*
 * Defines the way from the game's statistics reports to an analytics service: an interface with
 * one call per operation, two implementations of it, and the service that chooses the calls. The
 * service owns a single proxy and reaches it through the interface alone, so delivery can change
 * without touching the choice of calls. One implementation sends to Java, the other writes a few
 * of the calls to the log. Switching and reporting are separate paths through the same proxy, and
 * the only state the service keeps besides it is the last value of the switch.
 */
#pragma once

#include "base/Object.h"
#include "base/Value.h"
#include "game/content/AndroidBridges.h"
#include "game/services/statistics/StatisticsReport.h"

/// What the game tells the analytics service. Amounts of silver, gold and bought gold come first where there is a
/// price.
class IDev2DevProxy
{
public:
    // The service deletes its proxy through a pointer to this class; without a virtual destructor
    // the derived part, with its Java sender, would not be destroyed properly.
    virtual ~IDev2DevProxy() = default;

    // The methods are pure, so a new one has to be added to both proxies below before either can
    // be created again.
    virtual void SetEnabled(bool value) = 0;
    // `amount` is the number of items, while `price` is counted in the one currency named. The
    // service calls this once for each positive part of a price, so one purchase can arrive up to
    // three times.
    virtual void InGamePurchase(const std::string& productId, const std::string& type, int amount, float price,
                                const std::string& currencyName) = 0;
    virtual void LevelUp(int level) = 0;
    // The service calls this only for steps of the first tutorial.
    virtual void TutorialCompleted(int step) = 0;
    virtual void AirContractRefresh(int silver, int gold, int purchasedGold) = 0;
    // The ids are bare ints like the amounts, so swapped arguments compile. The order must stay
    // the same in this interface, in the proxies and in the service's calls.
    virtual void BridgeBuildStart(int silver, int gold, int purchasedGold, int bridgeItemId) = 0;
    virtual void BridgeBuildAccelerate(int silver, int gold, int purchasedGold, int bridgeItemId) = 0;
    virtual void ContractAccelerate(int silver, int gold, int purchasedGold, int contractItemId) = 0;
    // Has no amounts, because the service handles this kind before it looks for a price.
    virtual void ContractFinish(int contractItemId) = 0;
    virtual void ContractStart(int silver, int gold, int purchasedGold, int contractItemId) = 0;
    virtual void DropRandomPart(int itemId, int quantity) = 0;
    virtual void EngineRent(int silver, int gold, int purchasedGold, int transportItemId) = 0;
    // Comes from the same kind of report as MapEventStart; the report's Failure flag decides which
    // of the two is called.
    virtual void MapEventFail(int silver, int gold, int purchasedGold, int mapEventItemId) = 0;
    virtual void MapEventStart(int silver, int gold, int purchasedGold, int mapEventItemId) = 0;
    virtual void MapZoneOpen(int silver, int gold, int purchasedGold, int zoneItemId) = 0;
    virtual void MineAdministratorPurchase(int silver, int gold, int purchasedGold, int administratorItemId,
                                           int mineGroupId) = 0;
    virtual void MineBuildUpgradeAccelerate(int silver, int gold, int purchasedGold, int mineItemId,
                                            int mineGroupId) = 0;
    virtual void MineBuildUpgradeStart(int silver, int gold, int purchasedGold, int mineItemId, int mineGroupId) = 0;
    // The city comes before the quarter, here and in the start call below.
    virtual void QuarterBuildUpgradeAccelerate(int silver, int gold, int purchasedGold, int cityItemId,
                                               int quarterItemId) = 0;
    virtual void QuarterBuildUpgradeStart(int silver, int gold, int purchasedGold, int cityItemId,
                                          int quarterItemId) = 0;
    virtual void QuestTaskAccelerate(int silver, int gold, int purchasedGold, int questItemId, int taskItemId) = 0;
    virtual void QuestStart(int questItemId) = 0;
    virtual void QuestFinish(int questItemId) = 0;
    // Takes the same arguments as RepaitAccelerate, since the service chooses between the two in
    // one expression by the report's Acceleration flag.
    virtual void RepairStart(int silver, int gold, int purchasedGold, int transportItemId) = 0;
    virtual void RepaitAccelerate(int silver, int gold, int purchasedGold, int transportItemId) = 0;
    virtual void ReputationPurchase(int silver, int gold, int purchasedGold, int cityItemId) = 0;
    virtual void RouteBuild(int silver, int gold, int purchasedGold, int routeId) = 0;
    virtual void RouteBuildAccelerate(int silver, int gold, int purchasedGold, int routeId) = 0;
    // `level` comes last, after the route id, and is passed on from the report as it is.
    virtual void RouteUpgrade(int silver, int gold, int purchasedGold, int routeId, int level) = 0;
    virtual void RouteUpgradeAccelerate(int silver, int gold, int purchasedGold, int routeId, int level) = 0;
    virtual void EngineUpgrade(int silver, int gold, int purchasedGold, int transportItemId) = 0;
    virtual void EngineUpgradeAccelerate(int silver, int gold, int purchasedGold, int transportItemId) = 0;
    // `victory` is a yes or no in the form of an int: the service passes 1 for a victory and 0
    // otherwise.
    virtual void LocationComplete(int locationItemId, int victory) = 0;
};

/// Calls the app's Java class: levels, the tutorial and purchases have methods of their own, everything else goes as
/// a custom event named after the operation, with its numbers as a compact JSON object.
class Dev2DevProxyAndroid final : public IDev2DevProxy
{
public:
    void SetEnabled(bool value) override;
    void InGamePurchase(const std::string& productId, const std::string& type, int amount, float price,
                        const std::string& currencyName) override;
    void LevelUp(int level) override;
    void TutorialCompleted(int step) override;
    void AirContractRefresh(int silver, int gold, int purchasedGold) override;
    void BridgeBuildStart(int silver, int gold, int purchasedGold, int bridgeItemId) override;
    void BridgeBuildAccelerate(int silver, int gold, int purchasedGold, int bridgeItemId) override;
    void ContractAccelerate(int silver, int gold, int purchasedGold, int contractItemId) override;
    void ContractFinish(int contractItemId) override;
    void ContractStart(int silver, int gold, int purchasedGold, int contractItemId) override;
    void DropRandomPart(int itemId, int quantity) override;
    void EngineRent(int silver, int gold, int purchasedGold, int transportItemId) override;
    void MapEventFail(int silver, int gold, int purchasedGold, int mapEventItemId) override;
    void MapEventStart(int silver, int gold, int purchasedGold, int mapEventItemId) override;
    void MapZoneOpen(int silver, int gold, int purchasedGold, int zoneItemId) override;
    void MineAdministratorPurchase(int silver, int gold, int purchasedGold, int administratorItemId,
                                   int mineGroupId) override;
    void MineBuildUpgradeAccelerate(int silver, int gold, int purchasedGold, int mineItemId, int mineGroupId) override;
    void MineBuildUpgradeStart(int silver, int gold, int purchasedGold, int mineItemId, int mineGroupId) override;
    void QuarterBuildUpgradeAccelerate(int silver, int gold, int purchasedGold, int cityItemId,
                                       int quarterItemId) override;
    void QuarterBuildUpgradeStart(int silver, int gold, int purchasedGold, int cityItemId, int quarterItemId) override;
    void QuestTaskAccelerate(int silver, int gold, int purchasedGold, int questItemId, int taskItemId) override;
    void QuestStart(int questItemId) override;
    void QuestFinish(int questItemId) override;
    void RepairStart(int silver, int gold, int purchasedGold, int transportItemId) override;
    void RepaitAccelerate(int silver, int gold, int purchasedGold, int transportItemId) override;
    void ReputationPurchase(int silver, int gold, int purchasedGold, int cityItemId) override;
    void RouteBuild(int silver, int gold, int purchasedGold, int routeId) override;
    void RouteBuildAccelerate(int silver, int gold, int purchasedGold, int routeId) override;
    void RouteUpgrade(int silver, int gold, int purchasedGold, int routeId, int level) override;
    void RouteUpgradeAccelerate(int silver, int gold, int purchasedGold, int routeId, int level) override;
    void EngineUpgrade(int silver, int gold, int purchasedGold, int transportItemId) override;
    void EngineUpgradeAccelerate(int silver, int gold, int purchasedGold, int transportItemId) override;
    void LocationComplete(int locationItemId, int victory) override;

private:
    // Writes the payload as JSON and sends it with the name. It is private so that callers have to
    // use the typed methods, which fix the event names and keys in one place.
    void CustomEvent(std::string_view name, const Dictionary& payload);
    /// The amounts of a price, then `own`.
    void PricedEvent(std::string_view name, int silver, int gold, int purchasedGold, const Dictionary& own = {});

    // Bound to the Java class by its full name when the proxy is created. The name is plain text,
    // so moving or renaming that class has to be followed here by hand.
    JavaSender m_sender{"com.quillfarrow.dune717.d2d.Dev2DevHelper"};
};

/// Says what it was asked, but for the custom events, which it drops silently.
class Dev2DevProxyStub final : public IDev2DevProxy
{
public:
    // Leaves only a line in the log; no state is kept, so setting the same value twice gives two
    // lines.
    void SetEnabled(bool value) override { Log::Info(Format("Dev2DevProxyStub::SetEnabled value={0}", value)); }
    void InGamePurchase(const std::string& productId, const std::string& type, int amount, float price,
                        const std::string& currencyName) override
    {
        // Logs one line per call, so a purchase told in two currencies shows up as two lines with
        // the same product and different prices.
        Log::Info(
            Format("Dev2DevProxyStub::InGamePurchase productId={0} type={1}  amount={2} price={3} currencyName={4}",
                   productId, type, amount, price, currencyName));
    }
    void LevelUp(int level) override { Log::Info(Format("Dev2DevProxyStub::LevelUp level={0}", level)); }
    void TutorialCompleted(int step) override
    {
        Log::Info(Format("Dev2DevProxyStub::TutorialCompleted step={0}", step));
    }
    // The empty bodies from here on are needed to make the class concrete, as the interface has no
    // defaults. The parameters are unnamed because nothing reads them.
    void AirContractRefresh(int, int, int) override {}
    void BridgeBuildStart(int, int, int, int) override {}
    void BridgeBuildAccelerate(int, int, int, int) override {}
    void ContractAccelerate(int, int, int, int) override {}
    void ContractFinish(int) override {}
    void ContractStart(int, int, int, int) override {}
    void DropRandomPart(int, int) override {}
    void EngineRent(int, int, int, int) override {}
    void MapEventFail(int, int, int, int) override {}
    void MapEventStart(int, int, int, int) override {}
    void MapZoneOpen(int, int, int, int) override {}
    void MineAdministratorPurchase(int, int, int, int, int) override {}
    void MineBuildUpgradeAccelerate(int, int, int, int, int) override {}
    void MineBuildUpgradeStart(int, int, int, int, int) override {}
    void QuarterBuildUpgradeAccelerate(int, int, int, int, int) override {}
    void QuarterBuildUpgradeStart(int, int, int, int, int) override {}
    void QuestTaskAccelerate(int, int, int, int, int) override {}
    void QuestStart(int) override {}
    void QuestFinish(int) override {}
    void RepairStart(int, int, int, int) override {}
    void RepaitAccelerate(int, int, int, int) override {}
    void ReputationPurchase(int, int, int, int) override {}
    void RouteBuild(int, int, int, int) override {}
    void RouteBuildAccelerate(int, int, int, int) override {}
    void RouteUpgrade(int, int, int, int, int) override {}
    void RouteUpgradeAccelerate(int, int, int, int, int) override {}
    void EngineUpgrade(int, int, int, int) override {}
    void EngineUpgradeAccelerate(int, int, int, int) override {}
    void LocationComplete(int, int) override {}
};

/// Hands the reports of every batch that the server has taken to the analytics service, whether it is enabled or
/// not: the Java side decides what to pass on. A server flag switches it. The statistics manager owns it.
class Dev2DevStatisticsService final : public Object, public IStatisticsService
{
public:
    // Answers from the stored flag without asking Java: the value last given to SetEnabled, or
    // false before the first call.
    [[nodiscard]] bool Enabled() const { return m_Enabled; }
    /// Tells the Java side only of a change.
    void SetEnabled(bool value);

    // The callback is not called. The proxy's methods return nothing, so there is no result of
    // delivery to hand on.
    void Report(const StatisticsReports& reports, StatisticsServiceReportCallback callback) override;

private:
    // Sorts out one report. Depending on its kind and contents this leads to no proxy call, to
    // one, or to as many as three for a shop purchase.
    void Forward(const StatisticsReport& report);

    // SetEnabled compares against this to let only changes through. As it starts at false, the
    // Java side is told nothing until the first switch to true.
    bool m_Enabled = false;
    // Filled when the service is created and not replaced by its methods, so they use it without a
    // null test. The unique ownership also means that the service cannot be copied. Its type is
    // the interface, so another proxy can take this place with no change to the reporting code.
    std::unique_ptr<IDev2DevProxy> m_Proxy = std::make_unique<Dev2DevProxyAndroid>();
};
