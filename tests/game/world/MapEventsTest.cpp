/*
 * Checks the events that hold up a train on its route, from the stop to the payout. The fixture
 * puts one engine on an hour's contract and makes events come quickly. A test then waits for the
 * hold-up and lets it run out, accepts it, or ends the contract under it. The chance of success is
 * 1 or 0, so the outcome is not left to luck.
 */
#include "SmallMapTest.h"

#include "game/economy/drops/DropManager.h"
#include "game/economy/items/FleetItems.h"
#include "game/fleet/contracts/Contract.h"
#include "game/fleet/contracts/ContractManager.h"
#include "game/fleet/transport/TransportLogic.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/windows/city/map/UIMapEventResultWindowContext.h"
#include "game/world/events/MapEvent.h"
#include "game/world/events/MapEventsManager.h"

namespace
{
/// A train that shuttles for an hour, and an attempt at an event every few seconds.
class MapEventsTest : public SmallMapTest
{
protected:
    static constexpr int kEngine = 570, kContract = 571, kEventItem = 572, kRoute = 8001;

    void StartWithEvent(float chanceOfSuccess)
    {
        // Items, parameters and the template go in before StartLevel. The engine and the contract
        // come after it, as they need the route and the mine of the running level.
        AddItem<TransportItem>(kEngine, R"("m_transportType": "Train", "m_speed": 60, "m_Size": 50)");
        AddItem<ContractItem>(kContract, R"("m_transportType": "Train", "m_duration": 3600)");
        // In the format string {{ and }} give single braces, and only {} takes the chance.
        AddItem<MapEventItem>(kEventItem,
                              fmt::format(R"("m_TransportType": "Train", "m_Probability": 1, "m_Duration": 20,
            "m_SuccessProbabilty": {}, "m_SuccessMoenyGame": 40, "m_FailureMoneyGame": 5000,
            "m_FailureItems": [{{"m_ItemId": 99, "m_Amount": 9}}])",
                                          chanceOfSuccess));
        // Neither this event nor the next may be chosen. Both have a hundred times the first one's
        // probability, so a wrong choice would hardly go unnoticed.
        AddItem<MapEventItem>(kEventItem + 1, R"("m_TransportType": "Water", "m_Probability": 100)");
        AddItem<MapEventItem>(kEventItem + 2, R"("m_TransportType": "Train", "m_Probability": 100, "m_ShowAd": true)");
        SetParameter("MapEventMinTime", 0.1);
        SetParameter("MapEventMaxTime", 0.1);
        AddAsset("Prefabs/MapEvent.template", R"({"components": [{"type": "MapEvent"}]})");
        PlaceWorkingMine(7001, 4);
        StartLevel();

        const auto engine = TransportManager::Instance()->CreateEngine(*FindItem<TransportItem>(kEngine));
        const auto contract = Make<Contract>(
            ContractData(kRoute, Route(kRoute), *FindItem<ContractItem>(kContract), 0, engine, {}, Mine(7001)));
        TransportManager::Instance()->CreateTransport(kRoute, engine, {}, Route(kRoute), contract, false);
        ContractManager::Instance()->RegisterContract(contract);
        contract->Execute();
    }

    static const auto& Events() { return MapEventsManager::Instance()->ActiveEvents(); }
    static TransportLogic& Train() { return *TransportManager::Instance()->GetTransport(kRoute); }

    // The event is gone once it ends, so a test that looks at it later must hold it by Ref, which
    // then reads false.
    MapEvent& AwaitHoldUp()
    {
        WaitUntil([] { return !Events().empty() && Events()[0]->State() == MapEvent::ShieldState::WaitForClick; });
        return *Events()[0];
    }

    static void AcceptAndCloseResult(MapEvent& event)
    {
        event.AcceptEvent();
        const auto result =
            WindowsManager::Instance()->TopWindowQueue().back().m_Context.Get<UIMapEventResultWindowContext>();
        result.m_MapEvent->ApplyResult(result.m_IsSuccess);
        // The second call must change nothing, or success would pay 40 twice and failure would
        // take the last 3 coal as well.
        result.m_MapEvent->ApplyResult(result.m_IsSuccess);
        DropManager::Instance()->CollectRegisteredDrop();
        EXPECT_TRUE(Events().empty());
    }
};
} // namespace

TEST_F(MapEventsTest, ATrainStandsUntilTheEventRunsOutWhichAnOpenWindowPutsOff)
{
    StartWithEvent(1);
    const Ref<MapEvent> event = AwaitHoldUp();
    EXPECT_EQ(event->ItemData()->m_itemId, kEventItem) << "not the ship's, nor one that needs a video";
    const float stoppedAt = Train().Advance();
    event->Hold = true;
    // Held for 30 seconds, the event outlasts its duration of 20. Once released it ends within 3,
    // so the time held counts towards the duration.
    RunFor(30);
    EXPECT_EQ(Train().Advance(), stoppedAt);
    EXPECT_EQ(Events().size(), 1u) << "one to a route";

    event->Hold = false;
    RunFor(3);
    EXPECT_FALSE(event);
    EXPECT_GT(Train().Advance(), stoppedAt);
    // An event that runs out neither pays nor costs money.
    EXPECT_EQ(Player().MoneyGame(), 1000);
}

TEST_F(MapEventsTest, SuccessPaysOnce)
{
    StartWithEvent(1);
    AcceptAndCloseResult(AwaitHoldUp());
    EXPECT_EQ(Player().MoneyGame(), 1040);
}

TEST_F(MapEventsTest, FailureTakesNoMoreThanThePlayerHas)
{
    StartWithEvent(0);
    Give(kCoal, 12);
    AcceptAndCloseResult(AwaitHoldUp());
    // The loss of 5000 stops at 0, while the 9 items are covered in full: 12 - 9 leaves 3.
    EXPECT_EQ(Player().MoneyGame(), 0);
    EXPECT_EQ(Stock(kCoal), 3);
}

TEST_F(MapEventsTest, TheEndOfTheContractLetsTheTrainGoHome)
{
    StartWithEvent(1);
    // The train is still standing here, so the end of the contract has to clear the event before
    // the trip can finish.
    AwaitHoldUp().ActiveContract()->FreeSpeedUp();
    EXPECT_TRUE(Events().empty());
    WaitUntil([] { return Mine(7001).IsAnyCompletedContractExists(); });
}
