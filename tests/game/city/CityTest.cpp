/*
 * Plays through the life of whole towns: a test places cities with their quarters, starts the
 * level, then builds, upgrades, ticks or restarts and compares what the game reports. Placing
 * comes before StartLevel, and quarters are then addressed by their index in the placing order,
 * whatever order the town lists them in. Several tests restart midway and look their quarters up
 * again, so that the saved state is held to the same expectations as the live one. The last test
 * leaves the towns aside and drives the wishes that a server sends for a city.
 */
#include "TownTest.h"

#include "base/Files.h"
#include "base/Maths.h"
#include "game/city/CityReputationManager.h"
#include "game/city/quarters/ContractQuarters.h"
#include "game/city/quarters/TransportQuarters.h"
#include "game/economy/Tools.h"
#include "game/economy/ToolsRules.h"
#include "game/world/routes/RouteLogic.h"
#include "game/world/zones/GlobalMapZone.h"
#include "support/OnlineGameTest.h"
#include "support/VisitAll.h"

#include <set>

using testing::ElementsAre;

namespace
{
class CityTest : public TownTest
{
protected:
    /// A letter for each plot, lowest level first: unavailable, free, built on or coming.
    static std::string Plots()
    {
        // The number of the state picks the letter, so the letters have to follow the order of the
        // enum's values. Plots are asked for by item id, which makes the result independent of the
        // order in the profile.
        std::string states;
        for (int plot = kPlot; plot < kPlot + 6; ++plot)
            states += "_fBc"[static_cast<int>(Town().GetBuildingZoneByItemId(plot)->State())];
        return states;
    }
    static std::vector<int> WaitingJobs(int cityItemId = kTown)
    {
        // Keeps the order in which the town lists the contracts, because some tests check that
        // order as well as the content.
        return Mapped(Town(cityItemId).CompletedContracts(), &Contract::ID);
    }
};

using CityWishesTest = OnlineGameTest;
} // namespace

TEST_F(CityTest, GrowsWithItsTownHallAndOpensPlots)
{
    // The market's plot, the fourth, opens at level 2 of the hall, so building there is refused at
    // first. The market is also placed before the houses but listed after them: the town does not
    // keep the placing order.
    PlaceTown(kTown, {{kHall, 0}, {kMarket, kPlot + 3}, {kHouses, kPlot}});
    StartLevel();
    EXPECT_THAT(Mapped(Town().GetQuarters(), &BaseQuarterLogic::ItemId), ElementsAre(kHall, kHouses, kMarket));
    EXPECT_EQ(Plots(), "fffc__");
    EXPECT_EQ(TryBuild(Quarter(1)), GameErrorCode::InvalidState);

    // The amounts add up from one step to the next: 0 + 3 = 3, 3 - 5 stops at 0, 0 + 50 = 50,
    // INT_MAX stops at the cap of 100 instead of overflowing, and 100 - 1 = 99. The last step
    // leaves the town one point short for the checks below.
    for (const auto& [amount, expected] : {std::pair{3, 3}, {-5, 0}, {50, 50}, {INT_MAX, 100}, {-1, 99}})
    {
        Town().AddReputation(amount);
        EXPECT_EQ(Town().Reputation(), expected);
    }
    auto& hall = *Town().AdministartionQuarter();
    // The check does more than answer: when the reputation is too low it also brings up the window
    // that the next line looks for.
    EXPECT_FALSE(hall.CheckReputation());
    EXPECT_TRUE(WindowsManager::Instance()->IsWindowExistsOrEqueued("UIReputationInsufficientWindow"));
    ASSERT_TRUE(Town().BuyReputation());
    // The player starts with 50 gold. The full price of 4 is taken although a single point was
    // missing.
    EXPECT_EQ(Player().MoneyReal(), 46);
    EXPECT_TRUE(hall.IsCanUpgrade());

    hall.StartUpgrading();
    ASSERT_TRUE(hall.Rapid());
    // The town's level counts from 0, so a hall on its second item gives 1. The upgrade also uses
    // the reputation up.
    EXPECT_EQ(Town().Level(), 1);
    EXPECT_EQ(Town().Reputation(), 0);
    // The fourth plot has opened, and the next one to open is now shown as coming although it
    // needs level 4, two levels further on. The sixth stays unavailable until it is next in line.
    EXPECT_EQ(Plots(), "ffffc_");
    EXPECT_TRUE(WindowsManager::Instance()->IsWindowExistsOrEqueued("UINewQuarterWindow"));

    Build(Quarter(1));
    RestartAfter();
    EXPECT_EQ(Plots(), "fffBc_");
    // The window announces a change of level, so loading a town that already has that level must
    // not bring it up again.
    EXPECT_FALSE(WindowsManager::Instance()->IsWindowExistsOrEqueued("UINewQuarterWindow"));

    // There are two reputation entries, for town levels 0 and 1. At level 2 nothing is left to
    // fill, so buying fails while the check passes.
    Upgrade(Quarter(0)); // Past the last entry of reputation.
    EXPECT_FALSE(Town().BuyReputation());
    EXPECT_TRUE(Town().AdministartionQuarter()->CheckReputation());
}

TEST_F(CityTest, BuildsWithinItsLimitsAndFreesThePlotOfADestroyedQuarter)
{
    // Both of the first two quarters want the same plot, the two markets compete for a limit of
    // one, and the station has no plot at all. That gives each refusal below a quarter of its own.
    PlaceTown(kTown, {{kMarket, kPlot}, {kHouses, kPlot}, {kMarket, kPlot + 1}, {kHouses, kPlot + 2}, {kStation, 0}},
              R"([{"m_QuarterType": "Trade", "m_Amount": 1}, {"m_QuarterType": "Residential", "m_Amount": 0}])");
    StartLevel();
    const auto offered = [] {
        return Mapped(Town().GetAvalableForBuildingQuarters({QuarterType::Trade, QuarterType::Residential}),
                      &BaseQuarterLogic::ItemId);
    };
    EXPECT_THAT(offered(), ElementsAre(kMarket, kMarket));

    Build(Quarter(0));
    EXPECT_THAT(offered(), testing::IsEmpty());
    // The reasons differ: the plot of quarter 1 is taken, the limit for trade stops quarter 2
    // although its plot is free, and quarter 4 cannot be built because no plot offers it.
    EXPECT_EQ(TryBuild(Quarter(1)), GameErrorCode::InvalidState);
    EXPECT_EQ(TryBuild(Quarter(2)), GameErrorCode::CityQuartersLimitReached);
    EXPECT_EQ(TryBuild(Quarter(4)), GameErrorCode::InvalidObject);
    // 1000 silver less 100 for the one market that was started: refusals cost nothing.
    EXPECT_EQ(Player().MoneyGame(), 900);
    EXPECT_EQ(TryBuild(Quarter(3)), std::nullopt) << "A limit of 0 only hides the type";

    // The upgrade turns the item into kMarket + 1. Pulling the quarter down has to take it back to
    // the first level, or a later rebuild would begin with the wrong item.
    Upgrade(Quarter(0));
    Town().DestroyQuarter(Quarter(0));
    EXPECT_EQ(Quarter(0).ItemId(), kMarket);
    EXPECT_EQ(Town().GetBuildingZonesByQuarter(kMarket).size(), 2u);

    // Leaves 99 silver, one less than the market costs. Getting this refusal also shows that the
    // destroyed market no longer counts towards the limit, which had stopped the same quarter
    // before.
    Tools::Withdraw({Player().MoneyGame() - 99}, GameTransactionContextType::quarter, 0);
    EXPECT_EQ(TryBuild(Quarter(2)), GameErrorCode::InsufficientFunds);
    EXPECT_FALSE(Quarter(2).IsPlaced());
}

TEST_F(CityTest, ItsGrowthUnlocksItemsAndTheUpgradesOfOtherQuarters)
{
    // City 77 is never placed, and its entry must not keep item 1 locked once city 31 has reached
    // its value.
    AddItem<ResourceItem>(
        1, R"("m_LockParametersEx": {"m_CityLevel": [{"m_Id": 31, "m_Value": 2}, {"m_Id": 77, "m_Value": 9}]})");
    AddItem<ResourceItem>(2, R"("m_LockParametersEx": {"m_BuiltQuarterId": 150})");
    // Names the right quarter in a city that is not placed, so this item stays locked to the end.
    AddItem<ResourceItem>(3, R"("m_LockParametersEx": {"m_BuiltQuarterId": 150, "m_BuiltQuarterCityId": 32})");
    PlaceTown(kTown, {{kHall, 0}, {kMarket, kPlot}});
    StartLevel();
    const auto unlocked = [] {
        return Filtered(std::vector{1, 2, 3}, [](int id) { return FindItem(id)->CheckUnlock(); });
    };
    // A quarter under construction does not count as built; item 2 opens when Rapid finishes the
    // work.
    TryBuild(Quarter(1));
    EXPECT_THAT(unlocked(), testing::IsEmpty());
    Quarter(1).Rapid();
    EXPECT_THAT(unlocked(), ElementsAre(2));

    // A quarter may not get ahead of the town hall. The hall itself is exempt, otherwise neither
    // could ever move.
    EXPECT_FALSE(Tools::CheckAdministrationLevelForQuarterUpgrade(Quarter(1)));
    EXPECT_FALSE(Tools::CheckQuarterUpgradePossible(Quarter(1), {}));
    EXPECT_TRUE(Tools::CheckQuarterUpgradePossible(Quarter(0), {}));
    Upgrade(Quarter(0));
    EXPECT_TRUE(Tools::CheckQuarterUpgradePossible(Quarter(1), {}));
    Upgrade(Quarter(1));
    // The lock's value of 2 is met after one upgrade of the hall, so it counts levels from 1. Item
    // 2 asks for item 150 and stays open although the market is now item 151: a higher level of
    // the quarter still satisfies it.
    EXPECT_THAT(unlocked(), ElementsAre(1, 2));

    // The hall's second level has a cap of 200, so the 150 fits whole. The entry for the unplaced
    // city 77 is passed over without disturbing the first.
    Tools::Deposit({.m_CityReputations = {{kTown, kCoal, 150}, {77, kCoal, 5}}}, GameTransactionContextType::quarter, 0,
                   false);
    EXPECT_EQ(Town().Reputation(), 150);
}

TEST_F(CityTest, OffersSilverFirstAndGoodsWithoutRoomLast)
{
    PlaceTown(kTown, {{kMarket, 0}, {kMarket, 0}, {kMarket, 0}});
    StartLevel();
    // Fills the coal slot to its limit of 10, so the 3 coal of the second job have no room.
    Give(kCoal, 10);
    for (int market = 0; const int job : {kSilverJob, kCoalJob, kWoodJob})
        Start(Quarter(market++), job)->FreeRapidCompleteExecution();
    // The contracts were finished in the order silver, coal, wood, so this order comes from
    // sorting: the job without room stands at the front, and wood follows silver while none of it
    // is in stock.
    EXPECT_THAT(WaitingJobs(), ElementsAre(kCoalJob, kSilverJob, kWoodJob));

    // A single piece of wood in stock swaps wood and silver; coal stays where it was. The list
    // therefore has to follow the inventory even when no contract has changed.
    Give(kWood, 1);
    EXPECT_THAT(WaitingJobs(), ElementsAre(kCoalJob, kWoodJob, kSilverJob));

    RestartAfter();
    // After loading, only the content is compared. The order is checked again once a contract has
    // left the list.
    EXPECT_THAT(WaitingJobs(), testing::UnorderedElementsAre(kCoalJob, kSilverJob, kWoodJob));
    Quarter(0).ActiveContract()->ForcedClose();
    EXPECT_THAT(WaitingJobs(), ElementsAre(kCoalJob, kWoodJob));
}

TEST_F(CityTest, PassengersOccupyHousesAndWaitInBothCities)
{
    PlaceTown(kTown, {{kStation, 0}, {kHouses, kPlot}});
    PlaceTown(kPort, {{kStation, 0}, {kHouses, kPlot}});
    PlaceRailway(900, kTown, kPort, TilesAlong(2, 1, 5));
    StartLevel();
    Build(Quarter(1));
    Build(Quarter(1, kPort));
    // The route is offered to the houses before it has been built.
    EXPECT_EQ(Quarter<ResidentialQuarterLogic>(1).FindAvailableRoutes().size(), 1u);
    Route(900).StartBuilding();
    Route(900).FinishBuilding();

    ContractData trip(Route(900), *FindItem<ContractItem>(kSilverJob), kTown, &Quarter(1));
    // The trip belongs to the houses it starts from; this id is what ties the houses in the other
    // city to it. They then report the route as theirs and cannot be destroyed while the trip
    // lasts.
    trip.m_SecondCityQuarterId = Quarter(1, kPort).Id();
    const auto contract = Start(trip);
    EXPECT_EQ(Quarter<ResidentialQuarterLogic>(1, kPort).Route(), &Route(900));
    EXPECT_FALSE(Quarter(1, kPort).Destroyable());

    contract->CompleteExecution();
    contract->Complete();
    // One contract waits in both towns at once, and closing it has to clear both lists and release
    // the houses at the far end.
    EXPECT_THAT(WaitingJobs(kTown), ElementsAre(kSilverJob));
    EXPECT_THAT(WaitingJobs(kPort), ElementsAre(kSilverJob));
    contract->Close();
    EXPECT_THAT(WaitingJobs(kPort), testing::IsEmpty());
    EXPECT_TRUE(Quarter(1, kPort).Destroyable());
}

TEST_F(CityTest, TakesRoutesAndGivesSlotsOnceItsZoneIsOpenAndItsHarbourBuilt)
{
    // The second city lies in a zone that is still closed. Everything in it has to behave as
    // absent until the zone opens, even the station that already stands there.
    AddItem<AreaItem>(800, R"("m_priceGame": 1, "m_cityItemIds": [32])");
    PlaceZone(800);
    PlaceTown(kTown, {{kHarbour, 0}});
    // Two harbours for one lane: the first is offered on the last plot to open, the second on a
    // plot that is open already. The hint for the player has to lead to the second.
    PlaceTown(kPort, {{kHarbour, kPlot + 5}, {kHarbour, kPlot}, {kStation, 0}});
    PlaceShippingLane(900, kTown, kPort, TilesAlong(2, 1, 5));
    StartLevel();
    const auto check = [] { return Town(kPort).GetCityLogic()->CanLinkRoute(Route(900)); };
    auto& station = Quarter<TrainQuarterLogic>(2, kPort);
    EXPECT_THAT(check().m_Message, testing::HasSubstr("city_not_available"));
    // The station stands and works, yet it gives no slots and is not found as a working quarter
    // while its city is closed.
    EXPECT_EQ(station.GetProvidedSlotsCount(TransportType::Train), 0);
    EXPECT_FALSE(CityScreenManager::Instance()->FindWorkingQuarter(QuarterType::TransportTrain));

    int announcements = 0;
    // Two events are expected: the opening of the zone (0 to 3 slots) and the finished upgrade (3
    // to 4). Starting the upgrade changes no count and so must not announce anything; the old 3
    // slots stay in use meanwhile.
    station.ProvidedSlotsCountChange.Add(&station, [&] { ++announcements; });
    Zone(800).OpenInstant();
    station.StartUpgrading();
    EXPECT_EQ(station.GetProvidedSlotsCount(TransportType::Train), 3);
    EXPECT_EQ(station.GetProvidedSlotsCount(TransportType::Water), 0);
    station.Rapid();
    EXPECT_EQ(station.GetProvidedSlotsCount(TransportType::Train), 4);
    EXPECT_EQ(announcements, 2);
    EXPECT_TRUE(WindowsManager::Instance()->IsWindowExistsOrEqueued("UINewSlotWindow"));

    EXPECT_FALSE(Quarter(0, kPort).CanLinkRoute(Route(900)).m_FixAction) << "Its plot is out of reach";
    EXPECT_THAT(check().m_FixActionMessage, testing::HasSubstr("water_build_quarter"));
    Build(Quarter(1, kPort));
    Route(900).StartBuilding();
    RestartAfter();
    EXPECT_EQ(Route(900).TailLink(), &Quarter(1, kPort));
    // The link is both saved and found again through the route, so this guards against entering
    // the same route twice.
    EXPECT_EQ(Quarter(1, kPort).LinkedRoutes().size(), 1u);
}

TEST_F(CityTest, ARestartChangesNothingAndTimeAwayRunsEveryTimerDown)
{
    // Brings together the kinds of state that carry a timer: an upgrade, a construction, a tax, a
    // laboratory's mode and a running contract.
    PlaceTown(kTown,
              {{kHall, 0}, {kStation, 0}, {kLab, kPlot}, {kWarehouse, kPlot + 1}, {kTower, kPlot + 2}, {kMarket, 0}});
    StartLevel();
    Town().AddReputation(42);
    Quarter(1).StartUpgrading();
    Build(Quarter(2));
    Build(Quarter(3));
    TryBuild(Quarter(4));
    Start(Quarter(5), kCoalJob);
    // An odd amount of time, so that timers stand in the middle of their run with a fraction when
    // they are saved.
    CityScreenManager::Instance()->Tick(12.5f);

    const Dictionary before = RecordOf(*CityScreenManager::Instance());
    const float timerBefore = Quarter(1).Timer();
    RestartAfter();
    // Real seconds pass during the restart and are taken off the timers as time away. The
    // difference is measured on one timer, allowed between 0 and 4 seconds, and ticked back below;
    // without that the two records could never match exactly.
    const float loadingTime = timerBefore - Quarter(1).Timer();
    EXPECT_THAT(loadingTime, testing::FloatNear(2, 2));
    CityScreenManager::Instance()->Tick(-loadingTime);
    EXPECT_EQ(Json::Write(RecordOf(*CityScreenManager::Instance())), Json::Write(before));

    // 25 hours outlast the day of the tax, the 20 minutes of the station's upgrade and the 10
    // minutes of the tower and the contracts. The short run afterwards gives the hall the further
    // tick it needs before its tax can be pulled.
    RestartAfter(25h);
    RunFor(1.5f);
    EXPECT_FALSE(Town().HasBuildingQuarters());
    EXPECT_EQ(Quarter(1).Level(), 2);
    EXPECT_TRUE(Player().ControlCenterBuilded());
    EXPECT_TRUE(Town().AdministartionQuarter()->CanTaxPull());
    // The silver job is the laboratory's startup contract, the coal job the market's.
    EXPECT_THAT(WaitingJobs(), testing::UnorderedElementsAre(kSilverJob, kCoalJob));
}

TEST_F(CityTest, LoadsDamagedRecords)
{
    // Item 12345 does not exist, so the sixth quarter is left out of the town, and the saved
    // record for 3105 has nothing to attach to.
    PlaceTown(kTown,
              {{kHall, 0}, {kStation, 0}, {kMarket, kPlot}, {kWarehouse, kPlot + 1}, {kHouses, kPlot + 2}, {12345, 0}});
    PlaceRailway(17, kTown, 1, TilesAlong(2, 1, 5));
    // Each entry is damaged in its own way: wrong types, an empty city that reads as id 0, an item
    // that is no quarter (99), a station already at its top level (112) but marked as upgrading,
    // times far out of range and an unknown state. One bad entry must not stop those after it from
    // loading.
    WriteProfile(
        R"({"CityScreenManager": {"citiesData": [7, {}, {"id": 31, "cityReputation": -2147483648, "quarterList": [
        null, {"quarterId": 3105}, {"quarterId": 3100, "itemId": 99, "state": 4},
        {"quarterId": 3101, "itemId": 112, "state": 3, "remainTime": 50, "linked_routes": ["17", "x", 999, [], null]},
        {"quarterId": 3102, "state": 1, "buildElapsedTime": -1e30, "remainTime": 3e38},
        {"quarterId": 3103, "itemId": 100, "state": 2}, {"quarterId": 3104, "state": 77}]}]}})");
    StartLevel();
    ExpectError("Cannot find QuarterItem with ID = 12345");
    ExpectError("Cannot find city(0) in the list");
    EXPECT_TRUE(Logged("Cannot find quarterId(3105) in the list"));
    RunFor(2);

    EXPECT_EQ(Quarter(0).ItemId(), kHall);
    EXPECT_TRUE(Quarter(0).IsWorking()) << "No tax is due, so no click would ever free it";
    EXPECT_TRUE(Quarter(1).IsWorking()) << "There is no level to upgrade to";
    // Of the five entries only "17" names a route that exists; it is accepted although it is
    // written as a string.
    EXPECT_THAT(Quarter(1).LinkedRoutes(), ElementsAre(&Route(17)));
    EXPECT_FALSE(Quarter(2).IsCanSpeedUp());
    EXPECT_FALSE(Quarter(4).Rapid());
    // The saved reputation is the lowest int, and taking 1 from that would overflow, so it has to
    // be limited before it is used.
    Town().AddReputation(-1);
    EXPECT_EQ(Town().Reputation(), 0);
}

TEST_F(CityTest, AnyOneKeyMayBeMissingOrAbsurd)
{
    PlaceTown(kTown, {{kHall, 0},
                      {kStation, 0},
                      {kLab, kPlot},
                      {kWarehouse, kPlot + 1},
                      {kTower, kPlot + 2},
                      {kHouses, 0},
                      {kMarket, 0}});
    StartLevel();
    Town().AddReputation(42);
    Build(Quarter(2));
    Build(Quarter(3));
    // Two long ticks, because the first runs the tax timer down and the next one makes the hall
    // wait for a click.
    for (int day = 0; day < 2; ++day)
        CityScreenManager::Instance()->Tick(90000);
    ASSERT_EQ(Quarter(0).State(), QuarterState::NeedClick);
    Quarter(1).StartUpgrading();
    TryBuild(Quarter(4));
    Start(Quarter(6), kCoalJob);
    CityReputationManager::Instance()->GetCityReputation(kTown);
    Game().StoreImmediate();
    // Taken once, before the loop. Each round stores a profile of its own at the end, and starting
    // from that one would pile the damage of the rounds up.
    const Dictionary stored = StoredProfile();

    constexpr std::array kSections{"CityScreenManager", "CityReputationManager"};
    const std::set<std::string> keys = KeysOfRecords(stored, kSections);
    // Keeps the test from passing for nothing: if the town above no longer produced one of these
    // keys, the loop would skip it without a word.
    ASSERT_THAT(keys, testing::IsSupersetOf({"linked_routes", "remainTaxTime", "mode", "remainTime", "amount"}));
    for (const std::string& key : keys)
    {
        for (const Value& absurd : Absurdities(key.ends_with("Time") || key.ends_with("_time")))
        {
            SCOPED_TRACE(key + " = " + Json::Write(absurd));
            // Changes the key in every record that has it, in both sections. A null stands for a
            // missing key, so the key is removed instead of being set.
            const Dictionary profile = WithRecordsEdited(stored, kSections, [&](Dictionary& record) {
                if (record.Contains(key))
                    absurd.IsNull() ? void(record.Remove(key)) : void(record[key] = absurd);
            });
            WriteProfile(Json::Write(profile));
            KillAndRestartAfter(1h);
            // Some values cannot be held by the field's type at all. Then the whole file is
            // refused, kept unchanged under another name, and the backup is loaded in its place.
            if (DoesNotFit(absurd))
            {
                ExpectError("does not convert");
                ExpectError("Loading from backup");
                EXPECT_EQ(Files::Read(m_Platform.folder / "gameData.json.bad"), Json::Write(profile));
            }
            ASSERT_TRUE(GameManager::RestoreSuccessFlag());
            RunFor(1.5f);
            // Loading is not enough: each quarter must still give a price that is not negative and
            // take being finished and destroyed. The answer of Rapid is ignored because it depends
            // on the state that the damaged record led to.
            for (int index = 0; index < 7; ++index)
            {
                BaseQuarterLogic& quarter = Quarter(index);
                EXPECT_GE(quarter.RapidPrice().m_RealMoney, 0) << index;
                quarter.Rapid();
                Town().DestroyQuarter(quarter);
            }
            // Adding to the reputation would overflow into the negative if an absurdly high value
            // had been loaded as it was.
            Town().AddReputation(1);
            EXPECT_GE(Town().Reputation(), 0);
            Game().StoreImmediate();
            // Without a usable id the record belongs to no known city, which is reported and
            // otherwise survived.
            if (key == "id")
                ExpectError("Cannot find city");
        }
    }
}

TEST_F(CityWishesTest, AsksTheServerAgainWhenThePeriodEndsAndSoonAfterAFailure)
{
    static constexpr const char* kCommand = "server.city_reputation";
    StartOnline();
    const auto wanted = [](int city) {
        return CityReputationManager::Instance()->GetCityReputation(city).m_ResourceId;
    };
    // Coal is the wish until the server has answered.
    EXPECT_EQ(wanted(5), kCoal);

    // Answers are used up in order: the good one, valid for an hour, serves the restart, and the
    // bad status is kept for the question asked when that hour ends.
    m_Server.AnswerNext(kCommand, R"({"status": 100, "left_time": 3600,
        "data": [{"city_item_id": 5, "resource_item_id": 301, "coeff": 3}]})");
    m_Server.AnswerNext(kCommand, R"({"status": 200})");
    RestartAfter();
    WaitForCommands();
    EXPECT_EQ(wanted(5), 301);

    const int asked = m_Server.Count(kCommand);
    // Counts from the same starting point on each call, so the expected numbers are totals and not
    // steps.
    const auto askedAfter = [&](float seconds) {
        CityReputationManager::Instance()->Tick(seconds);
        WaitForCommands();
        return m_Server.Count(kCommand) - asked;
    };
    // 3500 seconds are still within the hour; 100 more reach 3600 and bring one question. It
    // fails, 25 seconds later nothing new has been asked, and 5 more bring the second question.
    EXPECT_EQ(askedAfter(3500), 0);
    EXPECT_EQ(askedAfter(100), 1);
    ExpectError("Invalid status=200");
    EXPECT_EQ(askedAfter(25), 1);

    // One failure for the repeated question and one for the question after the restart. The last
    // good wish has to outlive both, and the restart as well.
    m_Server.AnswerNext(kCommand, HttpAnswer{500, ""});
    m_Server.AnswerNext(kCommand, HttpAnswer{500, ""});
    EXPECT_EQ(askedAfter(5), 2);
    RestartAfter();
    WaitForCommands();
    ExpectError("HTTP 500");
    EXPECT_EQ(wanted(5), 301);
}
