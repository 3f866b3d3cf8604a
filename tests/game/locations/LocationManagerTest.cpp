/*
 * Runs locations of a small made-up catalogue through their whole life: the start check, the
 * payment, the run, the close with its result window, the reward and the saved section. The
 * fixture adds its items in the constructor, before a test calls StartLevel, and the server time
 * stays unknown until a test sets it. Rewards won away from the main map go through a list of
 * pending pays, which loading the main map pays out, so many tests end a run on its map and then
 * go back. Results are read from what the window manager would save, so no window has to open.
 */
#include "game/locations/LocationManager.h"
#include "base/Json.h"
#include "game/common/GameTransactionContextType.h"
#include "game/core/GameManager.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/core/time/LogicTimeManager.h"
#include "game/economy/Tools.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/items/ResourceItem.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/locations/LocationCompletedWindowContext.h"
#include "game/locations/LocationOpponent.h"
#include "game/locations/LocationVictoryCondition.h"
#include "game/windows/locations/UIExtraFeeWindowContext.h"
#include "support/GameTest.h"

using namespace std::chrono_literals;

namespace
{
// The JSON of the fixture repeats 4101 and 4102 as plain numbers, and the test of the saved
// section names 4201 and 4202 as text. A changed id has to be changed there too.
constexpr int kParcels = 4101, kTicket = 4102, kRace = 4201, kSprint = 4202;
constexpr int kEvent = LocationIds::kAirEvent;
// The event's window is laid around this moment, from 100 s before it to 1000 s after it. A test
// has to set the server's clock to it before the event may start.
constexpr std::int64_t kNow = 1'800'000'000;

// The catalogue holds two races and an event, so that limits by kind, prices in silver and in
// items, and timed windows can each be tested by themselves.
class LocationManagerTest : public GameTest
{
protected:
    LocationManagerTest()
    {
        AddItem<ResourceItem>(kParcels);
        AddItem<ResourceItem>(kTicket);
        AddItem<ResourceItem>(Location::GLORY_ITEM_ID);
        // A minute's race whose rival hardly moves: five parcels win 40 silver, and the second win a level.
        AddItem<LocationItem>(kRace, R"("m_LocationType": "Multi", "m_priceGame": 100,
            "m_ConditionType": "ResourceAmountGreaterThanOpponent", "m_ConditionResourceItemId": 4101,
            "m_ConditionDuration": 60, "m_StartItems": [{"m_ItemId": 4101, "m_Amount": 1}], "m_LevelParameters": [
            {"m_Level": 1, "m_TransitionVictoryCount": 2, "m_GloryReward": 10,
             "m_OpponentCurveAmountMin": 1, "m_OpponentCurveAmountMax": 1,
             "m_OpponentCurveTimeMin": 1000000, "m_OpponentCurveTimeMax": 1000000,
             "m_Rewards": [{"m_RequiredPlayerValue": 1, "m_SilverReward": 40}]}, {"m_Level": 2}])");
        // A race of the same kind whose rival gets to 100 in 100 s.
        AddItem<LocationItem>(kSprint,
                              R"("m_LocationType": "Multi", "m_priceItems": [{"m_ItemId": 4102, "m_Amount": 2}],
            "m_ConditionType": "ResourceAmountFasterThanOpponent", "m_ConditionResourceItemId": 4101,
            "m_ConditionResourceAmount": 100, "m_LevelParameters": [{"m_Level": 1, "m_TransitionVictoryCount": 5,
             "m_OpponentCurveAmountMin": 100, "m_OpponentCurveAmountMax": 100,
             "m_OpponentCurveTimeMin": 100, "m_OpponentCurveTimeMax": 100}])");
        // An event of fifty parcels in its window.
        AddItem<LocationItem>(kEvent, fmt::format(R"("m_LocationType": "Event", "m_ConditionType": "ReachItemAmount",
            "m_ConditionResourceItemId": 4101, "m_ConditionResourceAmount": 50, "m_CompleteCountLimit": 2,
            "m_AvailabilityBeginTimestamp": {}, "m_AvailabilityEndTimestamp": {}, "m_LevelParameters": [
            {{"m_Level": 1, "m_TransitionVictoryCount": 1, "m_GloryReward": 3,
             "m_Rewards": [{{"m_RequiredPlayerValue": 50, "m_GoldReward": 7}}]}}])",
                                                  kNow - 100, kNow + 1000));
    }

    static LocationManager& Locations() { return *LocationManager::Instance(); }
    static Location& Find(int itemId) { return *Locations().FindLocation(itemId); }
    static void SetServerTime(std::int64_t time) { LogicTimeManager::Instance()->SetServerTime(time); }
    /// Starts it and waits for its map.
    void Start(int itemId)
    {
        Locations().StartLocation(itemId);
        WaitForLevel();
        // A failed ASSERT leaves only this helper, not the test that called it, so the lines after
        // a failed start still run.
        ASSERT_EQ(GameManager::LocationItemId(), itemId);
    }
    void BackToMainMap()
    {
        Game().LoadLocation(LocationIds::kMainMap);
        WaitForLevel();
    }
    // Makes the stock exactly this amount by emptying it first. The race hands out one parcel at
    // its start, so a plain gift of five would leave six.
    static void Hold(int amount)
    {
        Tools::Withdraw({.m_Items = {{kParcels, Stock(kParcels)}}}, GameTransactionContextType::location, 0);
        Give(kParcels, amount);
    }
    /// The results that wait to be seen, as window names with their contexts.
    static std::vector<std::pair<std::string, LocationCompletedWindowContext>> Results()
    {
        // Storing into a scratch section lists the waiting requests and leaves the queue as it is,
        // so this may be called repeatedly, even from within a callback.
        Dictionary section;
        WindowsManager::Instance()->Store(section);
        std::vector<std::pair<std::string, LocationCompletedWindowContext>> results;
        for (const Dictionary& request : GetRecords(GetData(section, "assured_windows"), "requests"))
            results.emplace_back(GetString(request, "window"),
                                 LocationCompletedWindowContext::ParseContextString(GetString(request, "context")));
        return results;
    }
    static int Silver() { return Player().MoneyGame(); }
};
} // namespace

TEST_F(LocationManagerTest, TheLocationsComeFromTheCatalogueButTheMainMap)
{
    StartLevel();
    std::vector<int> ids;
    for (const Ptr<Location>& location : Locations().Locations())
        ids.push_back(location->ItemId());
    // The order is checked as well as the ids. The Christmas and coffee maps are there although
    // the fixture doesn't add them.
    EXPECT_EQ(ids, (std::vector{LocationIds::kChristmas, kEvent, LocationIds::kCoffeeEvent, kRace, kSprint}));
    EXPECT_FALSE(Locations().FindLocation(LocationIds::kMainMap));
    // A location has its victory condition from the beginning, but it is active only once a run
    // has started.
    EXPECT_FALSE(Find(kRace).VictoryCondition().As<LocationVictoryConditionResource>()->Active());
}

TEST_F(LocationManagerTest, TheStartCheckNamesTheFirstReasonThatHoldsItBack)
{
    // The coffee event asks for user level 5, which the test's player lacks, and has no time
    // window, so its lock can be seen by itself.
    AddItem<LocationItem>(LocationIds::kCoffeeEvent, R"("m_LocationType": "Event",
        "m_LockParametersEx": {"m_UserLevel": 5})");
    StartLevel();
    std::string reason;
    // Also holds the check to its contract: it gives a reason exactly when it refuses. The
    // location's description is cut off at its marker, and a reason without the marker is returned
    // whole.
    const auto check = [&](int itemId) {
        reason.clear();
        const bool may = Locations().CheckStartLocation(Find(itemId), &reason);
        EXPECT_EQ(may, reason.empty()) << reason;
        return reason.substr(0, reason.find(" location="));
    };
    EXPECT_EQ(check(kRace), "") << "neither start nor finish: no server time needed";
    EXPECT_EQ(check(kEvent), "Invalid server time");
    // The window opens at kNow - 100, so this is one second too early.
    SetServerTime(kNow - 101);
    EXPECT_EQ(check(kEvent), "Start time error");
    SetServerTime(kNow);
    EXPECT_EQ(check(kEvent), "");
    // The finish now equals the present moment, and that already counts as over.
    Find(kEvent).AlterActivityTimeInterval(kNow - 100, kNow);
    EXPECT_EQ(check(kEvent), "Finish time error");
    Find(kEvent).AlterActivityTimeInterval(kNow - 100, kNow + 1000);
    EXPECT_EQ(check(LocationIds::kCoffeeEvent), "Location item locked");
    EXPECT_NE(reason.find("[Location: Item="), std::string::npos);

    // Starts the location itself, past the manager, so no price is paid and no map is loaded.
    Find(kEvent).Start(0, kNow);
    EXPECT_EQ(check(kEvent), "Working locations limit reached") << "the limit counts the tested location itself";
    // The coffee event is still locked, yet the limit is what gets named: it is tested before the
    // lock.
    EXPECT_EQ(check(LocationIds::kCoffeeEvent), "Working locations limit reached");
    EXPECT_EQ(check(kRace), "") << "another kind";
    // A run that is lost but not closed still takes up its place. Only Close gives it back.
    Find(kEvent).InstantDefeat();
    EXPECT_EQ(check(kEvent), "Working locations limit reached") << "until it is closed";
    Find(kEvent).Close();
    // The event may be completed twice. The defeat above was the first time and this victory is
    // the second, so defeats count towards the limit too.
    Find(kEvent).Start(0, kNow);
    Find(kEvent).InstantVictory();
    Find(kEvent).Close();
    EXPECT_EQ(check(kEvent), "Complete count per event limit reached");
    // This window begins before the old one's end at kNow + 1000, so it is taken as the same event
    // moved, and the count of completions stays.
    Find(kEvent).AlterActivityTimeInterval(kNow - 10, kNow + 5000);
    EXPECT_EQ(check(kEvent), "Complete count per event limit reached") << "the same event";
    // One second after the last window's end at kNow + 5000 counts as another event. It lies in
    // the future, so the start time is now what holds it back.
    Find(kEvent).AlterActivityTimeInterval(kNow + 5001, kNow + 9000);
    EXPECT_EQ(check(kEvent), "Start time error") << "a new event";
}

TEST_F(LocationManagerTest, AStartPaysOnceForgetsTheLastRunAndGoesToItsMap)
{
    StartLevel();
    SetServerTime(kNow);
    std::vector<int> started;
    // The listener is called from within StartLocation, while the main map is still loaded.
    // Whoever listens can't expect the new map to be there.
    Locations().LocationStart.Add(&Locations(), [&](const Ref<Location>& location) {
        started.push_back(location->ItemId());
        EXPECT_EQ(GameManager::LocationItemId(), LocationIds::kMainMap) << "before the switch";
    });
    const int silver = Silver();
    Locations().StartLocation(kRace);
    // The second call comes before the level has switched. It has to fail on the limit, or the
    // price of 100 would be taken twice.
    Locations().StartLocation(kRace);
    ExpectError("Working locations limit reached");
    EXPECT_EQ(started, std::vector{kRace});
    WaitForLevel();
    EXPECT_EQ(GameManager::LocationItemId(), kRace);
    EXPECT_EQ(Silver(), silver - 100);
    EXPECT_EQ(Stock(kParcels), 1) << "the map's start items";
    EXPECT_EQ(Find(kRace).State(), LocationState::Working);
    EXPECT_EQ(Find(kRace).LastStartTimestamp(), kNow);
    EXPECT_EQ(Find(kRace).LifeTime(), 0) << "no finish time";

    Locations().StartLocation(987);
    ExpectError("Location not found locationItemId=987");
}

TEST_F(LocationManagerTest, AStartThatLacksItemsWaitsForTheMiniShopAndRunsAgainFromItsCheck)
{
    StartLevel();
    // One ticket of the two that the sprint costs.
    Give(kTicket, 1);
    Locations().StartLocation(kSprint);
    Frames(3);
    EXPECT_EQ(Find(kSprint).State(), LocationState::Idle);
    EXPECT_EQ(Stock(kTicket), 1) << "nothing is taken";
    EXPECT_EQ(GameManager::LocationItemId(), LocationIds::kMainMap);
    // Either outcome shows that the window was asked for: it is queued, or its layout isn't among
    // the test's data and the log says so.
    EXPECT_TRUE(Logged("There is no window layout named UIInfoWindowEx") ||
                WindowsManager::Instance()->IsWindowExistsOrEqueued("UIInfoWindowEx"))
        << "a ticket that no mini shop sells is named to the player";
    // Now both tickets are there, and the same call goes through with nothing left over from the
    // first try.
    Give(kTicket, 1);
    Start(kSprint);
    EXPECT_EQ(Stock(kTicket), 0);
}

TEST_F(LocationManagerTest, ARunGoesOnElsewhereAndEndsWithItsWindowOnTheMainMap)
{
    StartLevel();
    Give(kTicket, 2);
    Start(kSprint);
    RunFor(20);
    BackToMainMap();
    EXPECT_EQ(Find(kSprint).State(), LocationState::Working);
    // At least 20, not exactly, as loading the main map may add some time of its own.
    EXPECT_GE(Find(kSprint).ElapsedTime(), 20);
    std::vector<int> closed;
    // At the time of this call the location is already idle and its result already queued, so a
    // listener may rely on both.
    Locations().LocationClose.Add(&Locations(), [&](const Ref<Location>& location) {
        closed.push_back(location->ItemId());
        EXPECT_EQ(location->State(), LocationState::Idle);
        EXPECT_EQ(Results().size(), 1u) << "the window is asked for first";
    });
    // With the 20 s above this makes 105 s, past the 100 s in which the rival gathers his hundred.
    RunFor(85);
    EXPECT_EQ(Find(kSprint).State(), LocationState::Idle);
    EXPECT_EQ(closed, std::vector{kSprint});
    EXPECT_EQ(Find(kSprint).TotalDefeatCount(), 1);
    const auto results = Results();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].first, "UILocationDefeatWindow");
    EXPECT_EQ(results[0].second.m_LocationItemId, kSprint);
    EXPECT_GE(results[0].second.m_VictoryConditionInfo.m_OpponentResourceAmount, 100);
    EXPECT_EQ(results[0].second.m_VictoryConditionInfo.m_TargetResourceAmount, 100);
    // A defeat pays nothing, but its window still carries the numbers of the race.
    EXPECT_EQ(results[0].second.m_Reward, Pay());
}

TEST_F(LocationManagerTest, AWinOnItsMapWaitsForTheMainMapAndAWinThatEndsALevelPaysItsGlory)
{
    StartLevel();
    Start(kRace);
    Hold(5);
    const int silver = Silver();
    // The race lasts 60 s. The two seconds more leave room for the tick that closes it.
    RunFor(62);
    EXPECT_EQ(Find(kRace).TotalVictoryCount(), 1);
    EXPECT_EQ(Silver(), silver) << "the reward belongs to the main map";
    // The win is owed, not lost: it waits here until the main map is loaded.
    ASSERT_EQ(Locations().PendingPaysController().PendingPays().size(), 1u);
    EXPECT_EQ(Results().at(0).first, "UILocationVictoryWindow");
    EXPECT_EQ(Results().at(0).second.m_Reward, (Pay{.m_GameMoney = 40}));

    BackToMainMap();
    EXPECT_EQ(Silver(), silver + 40);
    EXPECT_TRUE(Locations().PendingPaysController().PendingPays().empty());
    // Loads the main map a second time, to show that the paid entry has left the list.
    BackToMainMap();
    EXPECT_EQ(Silver(), silver + 40) << "paid once";

    // The second win completes the level: its glory comes with the reward, and the window shows the level played.
    Start(kRace);
    Hold(5);
    RunFor(62);
    BackToMainMap();
    // The first reward, the price of the second run and the second reward: 40 - 100 + 40 leaves 20
    // less than at the beginning.
    EXPECT_EQ(Silver(), silver + 40 - 100 + 40);
    EXPECT_EQ(Player().Glory(), 10);
    // Two wins complete the first level, so the location stands at index 1. The result below still
    // says 0, since it keeps the level that was played.
    EXPECT_EQ(Find(kRace).CurrentLevelParametersIndex(), 1);
    const auto results = Results();
    ASSERT_EQ(results.size(), 2u);
    // Glory travels in the reward as an item like the others, and the first result is still in the
    // queue, so this one is the second.
    EXPECT_EQ(results[1].second.m_Reward, (Pay{.m_GameMoney = 40, .m_Items = {{Location::GLORY_ITEM_ID, 10}}}));
    EXPECT_EQ(results[1].second.m_LevelIndex, 0);
}

TEST_F(LocationManagerTest, ARunThatEndsWhileTheGameIsClosedIsClosedAtTheNextStartAndOneBeforeGoesOn)
{
    StartLevel();
    Start(kRace);
    Hold(5);
    RunFor(3);
    BackToMainMap();
    // 3 s of play and 30 s away make at least 33, short of the race's 60, so the run has to go on
    // without a result.
    RestartAfter(30s);
    EXPECT_EQ(Find(kRace).State(), LocationState::Working);
    EXPECT_GE(Find(kRace).ElapsedTime(), 33);
    EXPECT_TRUE(Results().empty());

    const int silver = Silver();
    // Two minutes away take the run past its end while no code of the game is running to notice
    // it.
    RestartAfter(2min);
    // Nothing is closed during the load itself, so the game needs a moment for its first tick.
    RunFor(1.5f);
    EXPECT_EQ(Find(kRace).State(), LocationState::Idle) << "closed by the first tick of the game";
    EXPECT_EQ(Find(kRace).TotalVictoryCount(), 1);
    EXPECT_EQ(Silver(), silver + 40) << "won on the stored amount, and paid on the main map";
    ASSERT_EQ(Results().size(), 1u);
    // Another restart checks that the result is saved until it is seen, and that the reward isn't
    // paid again with it.
    RestartAfter(1s);
    EXPECT_EQ(Results().size(), 1u) << "the window waits until it is seen";
    EXPECT_EQ(Silver(), silver + 40);
}

TEST_F(LocationManagerTest, TheServersWindowMovesTheEndOfARun)
{
    StartLevel();
    SetServerTime(kNow);
    Start(kEvent);
    // The finish at kNow + 1000 less the start at kNow.
    EXPECT_EQ(Find(kEvent).LifeTime(), 1000);
    // Every level learns the server's time anew.
    SetServerTime(kNow);
    RunFor(100);
    const float elapsed = Find(kEvent).ElapsedTime();
    // The unknown id 987 is in the list to show that it is passed over and doesn't stop the
    // others.
    Locations().RefreshLocationsWithServerProfiles({{kEvent, kNow - 100, kNow + 600}, {987, 1, 2}});
    // Life time counts from the start of the run, so the new end is the 600 s left from kNow plus
    // what has been played: about 700 after 100 s.
    EXPECT_FLOAT_EQ(Find(kEvent).LifeTime(), 600 + elapsed);
    EXPECT_EQ(Find(kEvent).FinishTimestamp(), kNow + 600);
    // A finish of 0 means that there is no end in sight. The start is cleared with it, although a
    // real one was sent.
    Locations().RefreshLocationsWithServerProfiles({{kEvent, kNow - 100, 0}});
    EXPECT_EQ(Find(kEvent).LifeTime(), 0);
    EXPECT_EQ(Find(kEvent).StartTimestamp(), 0);
    // The race isn't running, so its new window must not give it a life time.
    Locations().RefreshLocationsWithServerProfiles({{kRace, kNow + 10, kNow + 20}});
    EXPECT_EQ(Find(kRace).LifeTime(), 0) << "only a running map is re-aimed";
}

TEST_F(LocationManagerTest, EventShieldsShowWhatRunsElsewhereAndWhatMayStartFromTheMainMap)
{
    StartLevel();
    std::vector<int> removed, shown;
    // Both lists are emptied on each call, so they hold the last announcement and not a sum of
    // them.
    Locations().EventLocationShieldsChange.Add(
        &Locations(), [&](const std::vector<Ref<Location>>& gone, const std::vector<Ref<Location>>& come) {
            removed.clear();
            shown.clear();
            for (const Ref<Location>& location : gone)
                removed.push_back(location->ItemId());
            for (const Ref<Location>& location : come)
                shown.push_back(location->ItemId());
        });
    // The shields are worked out from time to time and not on each frame. Six seconds are enough
    // for another round.
    RunFor(6);
    EXPECT_EQ(shown, std::vector<int>());
    EXPECT_EQ(removed, std::vector{kEvent}) << "no server time yet; the untyped maps are no events";
    SetServerTime(kNow);
    RunFor(6);
    // The server's time is all that has changed: with it the event is known to be inside its
    // window.
    EXPECT_EQ(shown, std::vector{kEvent});

    Start(kEvent);
    removed.clear();
    // Subscribes again now that another map is loaded, this time for the removed shields alone.
    // The list was emptied first, so what it holds below comes from a call made on the event's
    // map.
    Locations().EventLocationShieldsChange.Add(
        &Locations(), [&](const std::vector<Ref<Location>>& gone, const std::vector<Ref<Location>>&) {
            removed.clear();
            for (const Ref<Location>& location : gone)
                removed.push_back(location->ItemId());
        });
    RunFor(6);
    EXPECT_EQ(removed, std::vector{kEvent}) << "never on its own map";
}

TEST_F(LocationManagerTest, TheSectionKeepsEachLocationUnderItsIdAndThePendingPays)
{
    StartLevel();
    Start(kRace);
    // Owed to the sprint's map, which this test never loads, so no map change can pay it. The
    // fields are the map, whether to show a window, the pay, and the unlimited flag.
    Locations().PendingPaysController().PendingPays().push_back({kSprint, true, {.m_Items = {{kParcels, 2}}}, false});
    Dictionary section;
    Locations().Store(section);
    std::vector<std::string> keys;
    for (const auto& [key, value] : GetData(section, "locations"))
        keys.push_back(key);
    // Every location is saved, also those never started, each with its item id as a text key.
    EXPECT_EQ(keys, (std::vector<std::string>{"2588", "3103", "3956", "4201", "4202"}));
    // A working location is saved as the number 2, so the values of the state can't be renumbered
    // without misreading saved games.
    EXPECT_EQ(GetInt(GetData(GetData(section, "locations"), "4201"), "state"), 2);
    EXPECT_EQ(GetList(GetData(section, "pending_pays"), "pending_pays").size(), 1u);

    RestartAfter(1s);
    EXPECT_EQ(Find(kRace).State(), LocationState::Working);
    const auto& pays = Locations().PendingPaysController().PendingPays();
    ASSERT_EQ(pays.size(), 1u) << "owed to another map";
    EXPECT_EQ(std::tuple(pays[0].m_LocationItemId, pays[0].m_Verbose, pays[0].m_Pay.m_Items[0].m_Amount),
              std::tuple(kSprint, true, 2));
}

TEST_F(LocationManagerTest, PendingPaysAreReadWithTheirDefaultsAndPaidInOrderOffTheList)
{
    StartLevel();
    // A controller of the test's own: loading a map doesn't touch its list, but what it deposits
    // still reaches the player.
    LocationPendingPayController controller;
    // Four entries go in: a pay without a map or flags, a bare number, a pay with odd values, and
    // a map without a pay. The number is no record and is dropped, so three come out.
    controller.Restore({{"pending_pays", List{Dictionary{{"pay", Pay{.m_GameMoney = 5}.Store()}}, 3,
                                              Dictionary{{"location_item_id", 0},
                                                         {"verbose", 7},
                                                         {"unlimited", 1},
                                                         {"pay", Pay{.m_Items = {{kParcels, 2}}}.Store()}},
                                              Dictionary{{"location_item_id", kRace}}}}});
    auto& pays = controller.PendingPays();
    ASSERT_EQ(pays.size(), 3u);
    // A missing map stands for the main map, and missing flags are off.
    EXPECT_EQ(std::tuple(pays[0].m_LocationItemId, pays[0].m_Verbose, pays[0].m_Unlimited),
              std::tuple(LocationIds::kMainMap, false, false));
    // A map of 0 is read as the main map too, and a flag is on for other numbers than 1, here 7.
    EXPECT_EQ(std::tuple(pays[1].m_LocationItemId, pays[1].m_Verbose, pays[1].m_Unlimited),
              std::tuple(LocationIds::kMainMap, true, true));
    const Dictionary record = controller.Store();
    // Writing tidies the record: the 0 comes out as the main map's id, and the 7 as 1.
    EXPECT_EQ(GetList(record, "pending_pays")[1], Value(Dictionary{{"location_item_id", LocationIds::kMainMap},
                                                                   {"verbose", 1},
                                                                   {"unlimited", 1},
                                                                   {"pay", Pay{.m_Items = {{kParcels, 2}}}.Store()}}));

    const int silver = Silver();
    controller.DepositForLocation(LocationIds::kMainMap);
    EXPECT_EQ(Silver(), silver + 5);
    EXPECT_EQ(Stock(kParcels), 2);
    // `pays` refers to the controller's own list, so it shows the two paid entries gone. The one
    // for the race stays until its map is paid.
    ASSERT_EQ(pays.size(), 1u);
    EXPECT_EQ(pays[0].m_LocationItemId, kRace);
    const auto& queue = WindowsManager::Instance()->BottomWindowsQueue();
    ASSERT_EQ(queue.size(), 1u) << "only the verbose pay is shown";
    EXPECT_EQ(queue.front().m_Name, "UIExtraFeeWindow");
    EXPECT_EQ(queue.front().m_Context.As<UIExtraFeeWindowContext>()->result, (Pay{.m_Items = {{kParcels, 2}}}));
}

TEST_F(LocationManagerTest, AResultTextNeedsItsRewardAndItsNumbers)
{
    StartLevel();
    // The four numbers are the player's amount, the rival's, the target and the duration, and the
    // last argument is the level's index.
    const LocationCompletedWindowContext context{kRace, {.m_GameMoney = 40}, {5, 0, 0, 60}, 2};
    const std::string text = context.ToContextString();
    std::vector<std::string> keys;
    const Value written = Json::Parse(text);
    for (const auto& [key, value] : written.AsDictionary())
        keys.push_back(key);
    // The order of the keys is part of what is checked, not just their presence.
    EXPECT_EQ(keys, (std::vector<std::string>{"location_item_id", "reward", "victory_condition_info", "level_index"}));
    const auto back = LocationCompletedWindowContext::TryParseContextString(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(std::tuple(back->m_LocationItemId, back->m_Reward, back->m_LevelIndex),
              std::tuple(kRace, Pay{.m_GameMoney = 40}, 2));
    EXPECT_EQ(back->m_VictoryConditionInfo.m_Duration, 60);

    Value parsed = Json::Parse(text);
    // The level's index is the one part that may be missing, and it is then read as 0.
    parsed.AsDictionary().Remove("level_index");
    EXPECT_EQ(LocationCompletedWindowContext::ParseContextString(Json::Write(parsed)).m_LevelIndex, 0);
    // In turn: no reward and no numbers, a reward that is a number instead of a record, JSON that
    // isn't an object, and text that isn't JSON at all.
    for (const char* broken : {R"({"location_item_id": 1, "victory_condition_info": {}})",
                               R"({"location_item_id": 1, "reward": 5, "victory_condition_info": {
                                   "player_resource_amount": 1, "opponent_resource_amount": 1,
                                   "target_resource_amount": 1, "duration": 1}})",
                               "[1]", "not JSON"})
    {
        EXPECT_FALSE(LocationCompletedWindowContext::TryParseContextString(broken)) << broken;
        // Each refusal is logged as an error, which is expected anew for each text, so a silent
        // refusal fails too.
        ExpectError("LocationCompletedWindowContext");
    }
}
