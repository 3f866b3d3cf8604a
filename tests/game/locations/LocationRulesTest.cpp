/*
 * Checks the rules by which a location run is started, timed, won or lost, stored and restored.
 * Some tests take the rival or a victory condition alone with hand-set amounts, others a Location
 * that holds both and moves them on from its Tick. The player's side is the stock of one resource
 * in the shared inventory, unless a test passes no slot. A condition follows that stock between
 * Activate and Deactivate, so tests that reuse one go through Deactivate, Reset and Activate
 * before the next case.
 */
#include "game/common/GameTransactionContextType.h"
#include "game/economy/ItemManager.h"
#include "game/economy/Tools.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/inventory/InventorySlot.h"
#include "game/economy/items/ResourceItem.h"
#include "game/locations/Location.h"
#include "game/locations/LocationOpponent.h"
#include "game/locations/LocationVictoryCondition.h"
#include "support/GameTest.h"

#include <climits>

namespace
{
// The JSON definitions below name the parcels by the bare number 4101, so a new value for kParcels
// has to go into them as well.
constexpr int kParcels = 4101, kRace = 4201, kEvent = 4202;

class LocationRules : public GameTest
{
protected:
    LocationRules()
    {
        // In the race, equal minimum and maximum values leave the rival's curve no room to vary:
        // he holds 1000 parcels at 600 s, the moment the race's duration ends.
        AddItem<ResourceItem>(kParcels);
        // Levels listed out of order: they count in the order of m_Level.
        AddItem<LocationItem>(kRace,
                              R"("m_LocationType": "Multi", "m_ConditionType": "ResourceAmountGreaterThanOpponent",
            "m_ConditionResourceItemId": 4101, "m_ConditionDuration": 600, "m_LevelParameters": [
            {"m_Level": 2, "m_TransitionVictoryCount": 3, "m_GloryReward": 20,
             "m_Rewards": [{"m_RequiredPlayerValue": 0, "m_GoldReward": 2}]},
            {"m_Level": 1, "m_TransitionVictoryCount": 2, "m_GloryReward": 10,
             "m_OpponentCurveAmountMin": 1000, "m_OpponentCurveAmountMax": 1000,
             "m_OpponentCurveTimeMin": 600, "m_OpponentCurveTimeMax": 600,
             "m_Rewards": [{"m_RequiredPlayerValue": 10, "m_SilverReward": 5},
                           {"m_RequiredPlayerValue": 50, "m_SilverReward": 50, "m_Items": [{"m_ItemId": 4101, "m_Amount": 3}]}]}])");
        // The goal of 500 parcels and the 200 of the first reward are separate thresholds: one
        // completes the run, the other makes it a victory. With 300 parcels the run is not
        // complete, yet its result is a victory; with 150 it is a defeat.
        AddItem<LocationItem>(kEvent, R"("m_LocationType": "Event", "m_ConditionType": "ReachItemAmount",
            "m_ConditionResourceItemId": 4101, "m_ConditionResourceAmount": 500,
            "m_AvailabilityBeginTimestamp": 1000, "m_AvailabilityEndTimestamp": 2000,
            "m_LevelParameters": [{"m_Level": 1, "m_TransitionVictoryCount": 1,
                                   "m_Rewards": [{"m_RequiredPlayerValue": 200, "m_SilverReward": 9}]}])");
        StartLevel();
    }

    static Ref<InventorySlot> Parcels() { return InventoryManager::Instance()->GetSlot(kParcels); }
    // Without a slot the location is built as it would be away from its map: its condition has no
    // stock to read and keeps the amount it holds.
    static Ptr<Location> MakeLocation(int itemId, bool withSlot = true)
    {
        return Make<Location>(*FindItem<LocationItem>(itemId), withSlot ? Parcels() : nullptr);
    }
    /// Holds exactly this many parcels.
    static void Hold(int amount)
    {
        // The whole stock goes first because Give only adds. The Give counts as a receipt, so a
        // Hold above 0 would also add to a listening condition that counts received items.
        Tools::Withdraw({.m_Items = {{kParcels, Stock(kParcels)}}}, GameTransactionContextType::location, 0);
        Give(kParcels, amount);
    }
};
} // namespace

TEST_F(LocationRules, TheRivalFollowsHisCurveInStepsUpToItsCap)
{
    const auto rival = Make<LocationOpponent>();
    EXPECT_EQ(rival->ResourceAmount(), 0);
    rival->CurveControlTime = 600;
    rival->CurveControlAmount = 1000;
    rival->MaxCurveTime = 3600;
    rival->RefreshIntervalMin = 0;
    rival->RefreshIntervalMax = 0.5f;
    // The amount is the control amount times the square of curve time over control time: 300 s
    // give 1000 * 0.5 * 0.5 = 250, and 900 s give 2250. The tick to 3900 s stops at MaxCurveTime,
    // 3600 s, which gives 1000 * 6 * 6 = 36000, and the last tick adds nothing.
    for (const auto [tick, amount] : {std::pair(300.0f, 250), {300, 1000}, {300, 2250}, {3000, 36000}, {900, 36000}})
    {
        rival->Tick(tick);
        EXPECT_EQ(rival->ResourceAmount(), amount) << "at " << rival->ElapsedTime() << " s";
    }
    EXPECT_EQ(rival->CurveTime(), 3600);

    // A short interval still waits a second; a long one holds the amount between refreshes.
    rival->Reset();
    rival->MaxCurveTime = 1e9f;
    // The first tick after a Reset refreshes at once, at 0.5 s. The drawn interval of at most 0.5
    // s is raised to 1 s, which puts the next refresh at 1.5 s.
    rival->Tick(0.5f);
    EXPECT_EQ(rival->CurveTime(), 0.5f);
    EXPECT_GE(rival->RefreshTime(), 1.5f);
    // The new interval applies from the next refresh on. The first tick reaches 2.5 s, past the
    // refresh due at 1.5 s, and sets the next to 102.5 s, so the ticks to 4.5 s and 54.5 s leave
    // the curve at 2.5 s.
    rival->RefreshIntervalMin = rival->RefreshIntervalMax = 100;
    rival->Tick(2);
    rival->Tick(2);
    const float curve = rival->CurveTime();
    rival->Tick(50);
    EXPECT_EQ(rival->CurveTime(), curve);

    // Some ten days into an uncapped run he would leave 32 bits.
    rival->Reset();
    // 881280 s are 1468.8 times the control time, which gives about 2157 million parcels, above
    // INT_MAX at about 2147 million. The amount stays at that limit.
    rival->Tick(10.2f * 86400);
    EXPECT_EQ(rival->ResourceAmount(), INT_MAX);
}

TEST_F(LocationRules, TheRivalStoresHisTimesAndRefreshesAtTheFirstTickAfterARestore)
{
    const auto rival = Make<LocationOpponent>();
    rival->MaxCurveTime = 1000;
    rival->RefreshIntervalMin = rival->RefreshIntervalMax = 100;
    rival->Tick(30);
    // The tick to 30 s set the next refresh to 130 s, so this one moves only the elapsed time and
    // the two stored times differ.
    rival->Tick(5);
    EXPECT_EQ(rival->Store(), (Dictionary{{"elapsed_time", 35.0f}, {"curve_time", 30.0f}}));

    const auto restored = Make<LocationOpponent>();
    restored->MaxCurveTime = 1000;
    // The refresh time is not in the record. Restore puts it at the elapsed time, 35 s, so the
    // next tick brings the curve from 30 s straight to 36 s.
    EXPECT_TRUE(restored->Restore(rival->Store()));
    EXPECT_EQ(restored->RefreshTime(), 35);
    restored->Tick(1);
    EXPECT_EQ(restored->CurveTime(), 36);
    EXPECT_TRUE(restored->Restore({}));
    EXPECT_EQ(restored->ElapsedTime(), 0);
}

TEST_F(LocationRules, TheRivalRacesDecideTiesApart)
{
    const auto rival = Make<LocationOpponent>();
    rival->MaxCurveTime = 1e9f;
    const auto holding = [&](int amount) {
        // Control values of 1: the amount is the square of the curve time.
        rival->Reset();
        rival->Tick(std::sqrt(static_cast<float>(amount)));
    };
    const auto greater = Make<LocationVictoryConditionResourceAmountGreater>(kParcels, Parcels(), rival, 60);
    for (const auto [player, opponent, result] : {std::tuple(50, 49, LocationVictoryCompletionResult::Victory),
                                                  {50, 50, LocationVictoryCompletionResult::Defeat}})
    {
        greater->Deactivate();
        greater->Reset();
        greater->Activate();
        Hold(player);
        // Half of the 60 s are left here. The next tick overshoots to 61 s, and the remaining time
        // stops at 0 rather than at -1.
        greater->Tick(30);
        EXPECT_FALSE(greater->CheckCompletion());
        greater->Tick(31);
        EXPECT_TRUE(greater->CheckCompletion());
        EXPECT_EQ(greater->RemainingTime(), 0);
        // The rival is set after the last tick and still decides the result, so his amount is read
        // when the result is asked for. A tie goes to him: 50 against 50 is a defeat.
        holding(opponent);
        EXPECT_EQ(greater->GetCompletionResult(), result) << player << " against " << opponent;
    }
    EXPECT_EQ(greater->GetInfo().m_Duration, 60);
    EXPECT_EQ(greater->GetInfo().m_OpponentResourceAmount, 50);

    const auto faster = Make<LocationVictoryConditionResourceAmountFaster>(kParcels, 100, Parcels(), rival);
    faster->Activate();
    // The race is done once either side has 100, and the player wins with the target reached and
    // no less than the rival. 90 against 81 leads but is short of 100, 100 against 121 is behind,
    // and 121 against 121 wins: here a tie goes to the player, unlike in the race above.
    for (const auto [player, opponent, done, result] :
         {std::tuple(90, 81, false, LocationVictoryCompletionResult::Defeat),
          {90, 100, true, LocationVictoryCompletionResult::Defeat},
          {100, 121, true, LocationVictoryCompletionResult::Defeat},
          {121, 121, true, LocationVictoryCompletionResult::Victory}})
    {
        Hold(player);
        faster->Tick(1);
        holding(opponent);
        EXPECT_EQ(faster->CheckCompletion(), done) << player << " against " << opponent;
        EXPECT_EQ(faster->GetCompletionResult(), result) << player << " against " << opponent;
    }
    const LocationVictoryConditionInfo info = faster->GetInfo();
    EXPECT_EQ(std::tuple(info.m_PlayerResourceAmount, info.m_OpponentResourceAmount, info.m_TargetResourceAmount),
              std::tuple(121, 121, 100));
}

TEST_F(LocationRules, ItemsCountOnlyWhileTheRunListensOnTheLoadedMap)
{
    const auto received = Make<LocationVictoryConditionGetItem>(kParcels, 10, Parcels(), false);
    Give(kParcels, 5);
    received->Activate();
    Give(kParcels, 6);
    // Six parcels count, since the five before Activate came too early. Emptying the stock takes
    // nothing back, so four more make 10 although only four are held.
    Hold(0);
    EXPECT_FALSE(received->CheckCompletion());
    Give(kParcels, 4);
    EXPECT_TRUE(received->CheckCompletion());
    EXPECT_EQ(received->GetCompletionResult(), LocationVictoryCompletionResult::Victory);
    received->Deactivate();
    Give(kParcels, 4);
    EXPECT_EQ(received->Counter(), 10);
    // The first entry for the parcels is the one that counts: 10 + 3 is 13, without the 8 or the
    // other item's 9. This also works on a condition that no longer listens.
    received->FinaleUpdateAmount({.m_Items = {{702, 9}, {kParcels, 3}, {kParcels, 8}}});
    EXPECT_EQ(received->GetInfo().m_PlayerResourceAmount, 13);
    EXPECT_EQ(received->Store(), (Dictionary{{"counter", 13}}));

    // Elsewhere the map's slot is not there, and the count keeps what was stored.
    const auto elsewhere = Make<LocationVictoryConditionGetItem>(kParcels, 10, nullptr, false);
    // Restore comes before Activate, and activating keeps the restored 7.
    EXPECT_TRUE(elsewhere->Restore({{"counter", 7}}));
    elsewhere->Activate();
    Give(kParcels, 5);
    EXPECT_EQ(elsewhere->PlayerValue(), 7);
}

TEST_F(LocationRules, AHeldAmountWinsByTheFirstRewardAndKeepsWhatTheRunningContractsBring)
{
    const Ptr<Location> location = MakeLocation(kEvent);
    auto& held = dynamic_cast<LocationVictoryConditionReachItemAmount&>(*location->VictoryCondition());
    for (const auto [amount, result] :
         {std::pair(300, LocationVictoryCompletionResult::Victory), {150, LocationVictoryCompletionResult::Defeat}})
    {
        held.Deactivate();
        held.Reset();
        held.Activate();
        Hold(amount);
        held.Tick(1);
        EXPECT_FALSE(held.CheckCompletion());
        EXPECT_EQ(held.GetCompletionResult(), result) << amount;
    }
    Hold(500);
    held.Tick(1);
    EXPECT_TRUE(held.CheckCompletion());

    // The end of a run: what the contracts bring counts, and neither the result nor a store reads the slot again.
    Hold(150);
    held.Tick(1);
    // The tick before this took the 150 from the slot. With the 60 from the contracts it makes
    // 210, which passes the first reward's 200 and turns a defeat into a victory.
    held.FinaleUpdateAmount({.m_Items = {{kParcels, 60}}});
    held.Deactivate();
    EXPECT_EQ(held.GetCompletionResult(), LocationVictoryCompletionResult::Victory);
    Hold(0);
    EXPECT_EQ(held.GetInfo().m_PlayerResourceAmount, 210);
    EXPECT_EQ(held.Store(), (Dictionary{{"amount", 210}}));
    EXPECT_EQ(location->GetVictoryReward(), (Pay{.m_GameMoney = 9}));

    // Without levels only a negative amount loses.
    const auto bare = Make<LocationVictoryConditionReachItemAmount>(kParcels, 5, nullptr);
    EXPECT_EQ(bare->GetCompletionResult(), LocationVictoryCompletionResult::Victory);
}

TEST_F(LocationRules, AGreaterRaceRestoredWithoutItsTimeEndsAtOnceAndTheStubLosesEveryRun)
{
    const auto rival = Make<LocationOpponent>();
    const auto greater = Make<LocationVictoryConditionResourceAmountGreater>(kParcels, nullptr, rival, 60);
    // The missing remaining_time comes back as 0, not as the 60 s of the constructor, so one tick
    // completes the race. With no slot to read, the restored 4 parcels stay.
    EXPECT_TRUE(greater->Restore({{"player_resource_amount", 4}}));
    greater->Activate();
    greater->Tick(1);
    EXPECT_TRUE(greater->CheckCompletion());
    EXPECT_EQ(greater->Store(), (Dictionary{{"remaining_time", 0.0f}, {"player_resource_amount", 4}}));
    EXPECT_EQ(
        greater->ToString(),
        "[ResourseAmountGreaterThanOpponentCondition: Duration=60, RemainingTime=0, CachedPlayerResourceAmount=4]");

    const auto stub = Make<LocationVictoryConditionStub>();
    EXPECT_TRUE(stub->CheckCompletion());
    EXPECT_EQ(stub->GetCompletionResult(), LocationVictoryCompletionResult::Defeat);
    EXPECT_EQ(stub->GetInfo().ToJsonObject(), (LocationVictoryConditionInfo{}.ToJsonObject()));
    EXPECT_FALSE(stub->Restore({}));
    EXPECT_EQ(stub->ToString(), "LocationVictoryConditionStub");
}

TEST_F(LocationRules, TheResultRecordNeedsAllFourNumbers)
{
    const LocationVictoryConditionInfo info{12, 7, 100, 60.5f};
    const Dictionary json = info.ToJsonObject();
    // Dictionary keeps its keys in the order they were added; sorted by name, duration would come
    // first.
    EXPECT_EQ(json.begin()->first, "player_resource_amount");
    const LocationVictoryConditionInfo back = LocationVictoryConditionInfo::ParseJsonObject(json);
    EXPECT_EQ(back.ToJsonObject(), json);
    Dictionary partial = json;
    partial.Remove("duration");
    EXPECT_ANY_THROW((void)LocationVictoryConditionInfo::ParseJsonObject(partial));
}

TEST_F(LocationRules, VictoriesClimbTheLevelsInTheirOrderAndStopAtTheLast)
{
    const Ptr<Location> location = MakeLocation(kRace);
    ASSERT_EQ(location->LevelParameters().size(), 2u);
    EXPECT_EQ(location->CurrentLevelParameters(), &location->LevelParameters()[0]);
    EXPECT_EQ(location->CurrentLevelParameters()->m_Level, 1);
    EXPECT_EQ(location->Opponent()->CurveControlAmount, 1000);
    EXPECT_EQ(location->VictoryCondition()->LevelParameters(), location->CurrentLevelParameters());

    std::vector<int> indices;
    // Level 1 needs two victories, so the second run moves the index to 1. Level 2 needs three, so
    // the fifth run moves it to 2, where the last two runs leave it.
    for (int run = 0; run < 7; ++run)
    {
        location->Start(0, 100 + run);
        location->InstantVictory();
        location->Close();
        indices.push_back(location->CurrentLevelParametersIndex());
    }
    EXPECT_EQ(indices, (std::vector{0, 1, 1, 1, 2, 2, 2}));
    // Index 2 is one past the last level. The current parameters then remain those of the last
    // level, and further victories raise the total but not the count for the level.
    EXPECT_EQ(location->CurrentLevelParameters(), &location->LevelParameters()[1]);
    EXPECT_EQ(location->CurrentLevelVictoryCount(), 0);
    EXPECT_EQ(location->TotalVictoryCount(), 7);
    EXPECT_EQ(location->GetLevelUpReward(), (Pay{.m_Items = {{Location::GLORY_ITEM_ID, 20}}}));
    EXPECT_EQ(&location->GetLevelPrameters(-1), &LocationLevelParameters::Default());
    EXPECT_EQ(location->LastStartTimestamp(), 106);
}

TEST_F(LocationRules, ARunEndsByItsTimeOrItsConditionAndPaysTheRewardOfItsValue)
{
    const Ptr<Location> location = MakeLocation(kRace);
    location->Close();
    EXPECT_EQ(location->State(), LocationState::Idle) << "only a completed run closes";
    location->Start(0, 0);
    location->Start(50, 0);
    EXPECT_EQ(location->LifeTime(), 0) << "a second start changes nothing";
    // The rival holds 1000 at 600 s.
    Hold(1001);
    location->Tick(599);
    EXPECT_EQ(location->State(), LocationState::Working) << "no finish time: only the race's 600 s end it";
    location->Tick(1);
    EXPECT_EQ(location->State(), LocationState::CompletedWithVictory);
    EXPECT_FALSE(location->VictoryCondition()->Active());
    // The value 1001 meets both rewards, 10 and 50, and only the higher one is paid: 50 silver,
    // not 55.
    EXPECT_EQ(location->GetVictoryReward(), (Pay{.m_GameMoney = 50, .m_Items = {{kParcels, 3}}}));
    location->Close();
    EXPECT_EQ(std::tuple(location->TotalVictoryCount(), location->EventVictoryCount()), std::tuple(1, 1));

    // The race's own 600 s are far from over, so the life time of 30 s ends this run. With no
    // parcels the player cannot be ahead of the rival, which makes it a defeat.
    location->Start(30, 0);
    Hold(0);
    location->Tick(29);
    EXPECT_EQ(location->State(), LocationState::Working);
    location->Tick(1);
    EXPECT_EQ(location->State(), LocationState::CompletedWithDefeat) << "the life time ended it";
    EXPECT_EQ(location->GetVictoryReward(), Pay());
    location->Close();
    EXPECT_EQ(std::tuple(location->TotalDefeatCount(), location->EventDefeatCount()), std::tuple(1, 1));
}

TEST_F(LocationRules, AStartForgetsTheContractsOfTheLastRun)
{
    const Ptr<Location> location = MakeLocation(kEvent);
    location->m_RewardForStartedContracts = {.m_GameMoney = 70};
    location->m_ExpiredContractId = 611;
    location->Start(0, 0);
    EXPECT_EQ(location->m_RewardForStartedContracts, Pay());
    EXPECT_EQ(location->m_ExpiredContractId, 0);
}

TEST_F(LocationRules, AnActivityWindowThatLeavesTheOldOneBeginsANewEvent)
{
    const Ptr<Location> location = MakeLocation(kEvent);
    EXPECT_EQ(std::tuple(location->StartTimestamp(), location->FinishTimestamp()), std::tuple(1000, 2000));
    location->Start(0, 0);
    location->InstantVictory();
    location->Close();
    location->EventItemsCounter().IncreaseCounter(702, 2);

    // 1500 to 2500 overlaps 1000 to 2000, so the same event goes on. 3000 to 4000 has no moment in
    // common with it and begins event 1, which clears the event's victories and item counts.
    location->AlterActivityTimeInterval(1500, 2500);
    EXPECT_EQ(std::tuple(location->EventId(), location->EventVictoryCount()), std::tuple(0, 1)) << "they overlap";
    location->AlterActivityTimeInterval(3000, 4000);
    EXPECT_EQ(std::tuple(location->EventId(), location->EventVictoryCount()), std::tuple(1, 0));
    EXPECT_EQ(location->GetEventItemsCounter().GetCounter(702), 0);
    EXPECT_TRUE(Logged("Location::OnEventChanged"));
    location->AlterActivityTimeInterval(500, 900);
    EXPECT_EQ(location->EventId(), 2) << "one before the old start";
    location->AlterActivityTimeInterval(700, 0);
    EXPECT_EQ(std::tuple(location->StartTimestamp(), location->FinishTimestamp()), std::tuple(0, 0));
    EXPECT_EQ(location->EventId(), 2);

    // The event id wraps after 65535: the next one is 0, not 65536. The total of victories belongs
    // to the location, not to the event, and stays 1 through all these changes.
    location->Restore({{"event_id", 65535}});
    location->OnEventChanged();
    EXPECT_EQ(location->EventId(), 0);
    EXPECT_EQ(location->TotalVictoryCount(), 1);
}

TEST_F(LocationRules, AWorkingRunIsStoredAndGoesOnWithFreshCurvesAfterARestore)
{
    const Ptr<Location> location = MakeLocation(kRace, false);
    location->Start(900, 77);
    location->Tick(100);
    location->Tick(20);
    location->EventItemsCounter().IncreaseCounter(702, 3);
    const Dictionary record = location->Store();
    std::vector<std::string> keys;
    for (const auto& [key, value] : record)
        keys.push_back(key);
    // The comparison covers the order of the keys as well as their names, so a key added to Store
    // has to be added here at the same place.
    EXPECT_EQ(keys, (std::vector<std::string>{"state", "victory_count", "defeat_count", "current_level_victory_count",
                                              "current_level_index", "opponent", "victory_condition", "elapsed",
                                              "duration", "start_ts", "finish_ts", "last_start_ts", "event_id",
                                              "event_victory_count", "event_defeat_count", "event_items_counter",
                                              "event_reward_for_started_contracts", "event_have_expired_contracts"}));
    EXPECT_EQ(GetData(record, "event_items_counter"),
              (Dictionary{{"items_counters", List{Dictionary{{"item_id", 702}, {"count", 3}}}}}));

    const Ptr<Location> restored = MakeLocation(kRace, false);
    EXPECT_TRUE(restored->Restore(record));
    EXPECT_EQ(restored->State(), LocationState::Working);
    EXPECT_TRUE(restored->VictoryCondition()->Active());
    EXPECT_EQ(std::tuple(restored->ElapsedTime(), restored->LifeTime(), restored->LastStartTimestamp()),
              std::tuple(120.0f, 900.0f, 77));
    // The rival's record has only his two times, so the control values of his curve come from the
    // level parameters again. His next refresh is due at once.
    EXPECT_EQ(restored->Opponent()->ElapsedTime(), 120);
    EXPECT_EQ(restored->Opponent()->RefreshTime(), 120);
    EXPECT_EQ(restored->GetEventItemsCounter().GetCounter(702), 3);
    EXPECT_EQ(restored->Store(), record);

    // The state is taken as it stands, and a missing key keeps what the location holds.
    EXPECT_TRUE(restored->Restore({{"state", 9}}));
    EXPECT_EQ(static_cast<int>(restored->State()), 9);
    EXPECT_EQ(restored->ElapsedTime(), 120);
}

TEST_F(LocationRules, TheEventCounterCountsWhatItsSlotsReceive)
{
    const Ptr<Location> location = MakeLocation(kEvent);
    LocationEventItemsCounter& counter = location->EventItemsCounter();
    counter.RegisterSlot(Parcels());
    counter.RegisterSlot(Parcels());
    Give(kParcels, 4);
    EXPECT_EQ(counter.GetCounter(kParcels), 4) << "a slot registered twice counts once";
    counter.Reset();
    Give(kParcels, 2);
    EXPECT_EQ(counter.GetCounter(kParcels), 2) << "the slots stay registered";
    counter.UnregisterSlot(Parcels());
    Give(kParcels, 2);
    EXPECT_EQ(counter.GetCounter(kParcels), 2);

    // Restore merges into what is there: the 2 parcels stay and item 9 gets its 3. The entry 7 is
    // no record and is passed over without failing the call.
    EXPECT_TRUE(counter.Restore({{"items_counters", List{Dictionary{{"item_id", 5}, {"count", 0}}, 7,
                                                         Dictionary{{"item_id", 9}, {"count", 3}}}}}));
    EXPECT_EQ(std::tuple(counter.GetCounter(kParcels), counter.GetCounter(5), counter.GetCounter(9)),
              std::tuple(2, 0, 3));
}
