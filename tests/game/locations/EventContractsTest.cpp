#include "../fleet/FleetTest.h"

#include "game/core/time/LogicTimeManager.h"
#include "game/locations/LocationManager.h"
#include "game/locations/LocationVictoryCondition.h"

namespace
{
/// The tests' clock as the server's.
constexpr std::int64_t kNow = 1'905'076'800;

/// The fleet's world as an event map of 200 s, won by a thousand of the mine's resource.
class EventContracts : public FleetTest
{
protected:
    EventContracts()
    {
        AddItem<LocationItem>(kEventMap, fmt::format(R"("m_LocationType": "Event", "m_ConditionType": "ReachItemAmount",
            "m_ConditionResourceItemId": 99, "m_ConditionResourceAmount": 1000, "m_AvailabilityEndTimestamp": {})",
                                                     kNow + 200));
        StartLevel();
        LogicTimeManager::Instance()->SetServerTime(kNow);
    }

    static Location& Event() { return *LocationManager::Instance()->FindLocation(kEventMap); }
    /// A haul under way on the map, as its window starts one.
    static Ptr<Contract> Run()
    {
        static int id = 0;
        const auto contract = Make<Contract>(ContractData(Job(kHaul), 0));
        contract->SetId(++id);
        Contracts().RegisterContract(contract);
        contract->Execute();
        return contract;
    }
    void StartEvent()
    {
        LocationManager::Instance()->StartLocation(kEventMap);
        WaitForLevel();
        ASSERT_EQ(GameManager::LocationItemId(), kEventMap);
    }
};
} // namespace

TEST_F(EventContracts, ARunEndedWithContractsUnderWayPaysWhatWillComeBackOnceAndWarnsOfWhatWillNot)
{
    StartEvent();
    EXPECT_EQ(Event().LifeTime(), 200);
    const Ptr<Contract> back = Run();
    EXPECT_FALSE(IsRequested("UIInfoWindowEx")) << "back in time";
    back->CompleteExecution();

    // Twenty seconds before the end, a contract of a minute will not be back: a warning, and no pay for it.
    Event().SetLifeTime(Event().ElapsedTime() + 20);
    const Ptr<Contract> late = Run();
    EXPECT_TRUE(IsRequested("UIInfoWindowEx"));
    const int silver = Player().MoneyGame();
    const Pay owed = back->GetFixedReward();
    ASSERT_GT(owed.m_GameMoney, 0);
    WaitUntil([] { return Event().State() == LocationState::Idle; });
    EXPECT_EQ(Event().m_ExpiredContractId, kHaul);
    EXPECT_EQ(Event().m_RewardForStartedContracts.m_GameMoney, owed.m_GameMoney);
    EXPECT_EQ(Player().MoneyGame(), silver + owed.m_GameMoney);
    const auto& condition = dynamic_cast<const LocationVictoryConditionReachItemAmount&>(*Event().VictoryCondition());
    EXPECT_GE(condition.CurrentAmount(), owed.m_Items.at(0).m_Amount) << "what comes back counts for the race";

    // The next run has no end in sight: it ends by its condition and pays nothing of the last one's contracts.
    Game().LoadLocation(LocationIds::kMainMap);
    WaitForLevel();
    LocationManager::Instance()->RefreshLocationsWithServerProfiles({{kEventMap, 0, 0}});
    StartEvent();
    EXPECT_TRUE(Contracts().Contracts().empty()) << "the map starts afresh";
    EXPECT_EQ(Event().LifeTime(), 0);
    const Pay none = Event().m_RewardForStartedContracts;
    EXPECT_EQ(none, Pay());
    const int before = Player().MoneyGame();
    Give(99, 1000);
    RunFor(2);
    EXPECT_EQ(Event().TotalVictoryCount(), 2);
    EXPECT_EQ(Player().MoneyGame(), before);
}

TEST_F(EventContracts, NothingIsLateWithoutAnEndInSightNorOnceTheRunIsOver)
{
    LocationManager::Instance()->RefreshLocationsWithServerProfiles({{kEventMap, kNow - 10, 0}});
    StartEvent();
    EXPECT_EQ(Event().LifeTime(), 0);
    Run();
    RunFor(4);
    EXPECT_FALSE(IsRequested("UIInfoWindowEx")) << "neither at its start nor at the check after the map's load";
    EXPECT_EQ(Event().m_ExpiredContractId, 0);

    // A timed run that is over: its time left is below zero, and still nothing is late.
    Event().SetLifeTime(Event().ElapsedTime() + 1);
    WaitUntil([] { return Event().State() == LocationState::Idle; });
    Run();
    EXPECT_FALSE(IsRequested("UIInfoWindowEx"));
}

TEST_F(EventContracts, StartingTheMapThatIsPlayedBeginsItAfresh)
{
    LocationManager::Instance()->RefreshLocationsWithServerProfiles({{kEventMap, 0, 0}});
    StartEvent();
    Run();
    Give(99, 5);
    Event().InstantDefeat();
    RunFor(2);
    ASSERT_EQ(Event().State(), LocationState::Idle);
    ASSERT_EQ(GameManager::LocationItemId(), kEventMap);

    StartEvent();
    EXPECT_TRUE(Contracts().Contracts().empty()) << "the last run's contracts are gone";
    EXPECT_EQ(Stock(99), 0) << "and so is what it gathered";
}
