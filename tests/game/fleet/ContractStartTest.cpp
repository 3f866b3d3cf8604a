/*
 * Starts contracts by the ways the game offers, from the mine, with a chosen transport, for
 * passengers and again after a finished run, and compares the player's money, the stocks and the
 * listed contract before and after. Each way has a check that only names the error and a start
 * that acts, and the refusal tests hold the two against each other. The tests build a start from
 * the level's own route and mine, so the level has to be running first.
 */
#include "FleetTest.h"

#include "base/Json.h"
#include "game/common/GameError.h"
#include "game/fleet/contracts/ContractStart.h"
#include "game/services/statistics/StatisticsBatcher.h"
#include "game/world/MapObjectStorage.h"

using enum GameErrorCode;

// Adds a haul with a large price in coal to the fleet's fixture, so that a mine's storage can
// cover a part of it and leave a rest to the player.
class ContractStartTest : public FleetTest
{
protected:
    static constexpr int kCoalHaul = 613;

    ContractStartTest()
    {
        AddItem<ContractItem>(kCoalHaul, R"("m_transportType": "Train", "m_duration": 60, "m_startMoneyGame": 5,
            "m_startItems": [{"m_ItemId": 99, "m_Amount": 50}], "m_transportIds": [200], "m_wagonIds": [210],
            "m_rewardItems": [{"m_ItemId": 99, "m_Amount": 4}])");
    }

    /// On the mine's railway, as the mine window and the transport window fill it in.
    static ContractStart OnRailway(const TransportProfile& transport, int job = kHaul)
    {
        // The start points at the running level's route, mine and storage, so StartLevel has to
        // come first. The contract is only made here: it becomes the route's contract once a start
        // accepts it.
        RouteLogic& route = Route(kRailway);
        MineLogic& mine = Mine(kMine);
        return {.contract = Make<Contract>(ContractData(route, Job(job), kTown, &mine)),
                .transport = transport,
                .route = &route,
                .storage = &mine.Storage(),
                .mine = &mine};
    }

    /// What the statistics were told that the player paid for the contract's start.
    static std::vector<Pay> ReportedStarts(int job)
    {
        std::vector<Pay> prices;
        // The batch is written out and parsed again, so the prices are read from the serialized
        // form and not from the report objects.
        const Value batch = Json::Parse(StatisticsBatchJsonSerializer::Serialize(*StatisticsBatcher::CurrentBatch()));
        // Reports without a contract's id are passed over before the id is read as a number. The
        // prices keep the order of the reports.
        for (const Value& report : batch["reports"].AsList())
            if (!report["contract_item_id"].IsNull() && report["contract_item_id"].AsInteger() == job)
                prices.emplace_back().Restore(report["price"].AsDictionary());
        return prices;
    }
};

TEST_F(ContractStartTest, TheMinesStorageGivesWhatItHoldsAndThePlayerPaysAndIsReportedForTheRest)
{
    // The batcher is a component of the level, so it is added before the level starts.
    LevelObject(R"({"components": [{"type": "StatisticsBatcherBehaviour"}]})");
    StartLevel();
    StatisticsBatcher::SetSmallBatchModeEnabled(false);
    const ContractStart start = OnRailway({NewEngine(), {NewWagon()}}, kCoalHaul);
    // Taken while the storage is still empty, so the inventory's share is the whole price. After
    // the deposit below it would be 30 coal less.
    const Pay price = ContractStarts::MineShares(start).inventoryPay;
    const int coal = price.m_Items.at(0).m_Amount;
    // With 30 coal or less the storage would cover everything, and there would be no division to
    // test.
    ASSERT_GT(coal, 30);
    Mine(kMine).Storage().Deposit(kCoal, 30);
    // The player gets two coal more than his share. Exactly these two have to be left at the end,
    // which shows that he did not pay for the storage's 30 as well.
    Give(kCoal, coal - 30 + 2);
    const int silver = Player().MoneyGame();

    // Working out the shares takes nothing: the coal is still in both places when FromMine
    // collects it.
    const auto shares = ContractStarts::MineShares(start);
    EXPECT_EQ(shares.storagePay, (Pay{0, 0, {{kCoal, 30}}}));
    EXPECT_EQ(shares.inventoryPay, (Pay{price.m_GameMoney, 0, {{kCoal, coal - 30}}}));
    const auto view = ContractStarts::FromMine(start);
    ASSERT_TRUE(view);
    EXPECT_TRUE(*view) << "the transport is on the route";
    EXPECT_EQ(std::tuple(Mine(kMine).Storage().GetItemsAmount(kCoal), Stock(kCoal), Player().MoneyGame()),
              std::tuple(0, 2, silver - price.m_GameMoney));
    // There is exactly one report, and it holds the player's share without the 30 coal from the
    // storage.
    EXPECT_THAT(ReportedStarts(kCoalHaul), testing::ElementsAre(shares.inventoryPay));
    EXPECT_EQ(Contracts().GetContract(kRailway), start.contract);
    EXPECT_EQ(start.contract->State(), ContractState::Executing);
    // The mine is drawn down by what the contract will deliver, and already at the start.
    EXPECT_EQ(Mine(kMine).ConsumedResource(), start.contract->GetFixedReward().m_Items.at(0).m_Amount);
}

TEST_F(ContractStartTest, AHiredTransportCostsNothingMore)
{
    StartLevel();
    const int silver = Player().MoneyGame();
    ContractStart start = OnRailway({NewEngine(kHiredEngine), {NewWagon(kHiredWagon)}});
    // The same job needs silver when the units are owned, as the NoSilver case below shows, so an
    // equal sum afterwards means that the hired start charged nothing.
    start.hired = true;
    EXPECT_TRUE(ContractStarts::FromMine(start));
    EXPECT_EQ(Player().MoneyGame(), silver);
    EXPECT_EQ(Contracts().GetContract(kRailway), start.contract);
}

// Each value is one obstacle that Apply puts before a start that would otherwise be accepted, so
// the refusal has a single cause.
enum class Spoil
{
    BusyRoute,
    NoEngine,
    EngineAtWork,
    WagonAtWork,
    BrokenWagon,
    TrainWithoutWagons,
    NoSilver
};

struct RefusedStart
{
    const char* name;
    Spoil spoil;
    /// None where the mine's start has no such rule.
    std::optional<GameErrorCode> fromMine;
    GameErrorCode chosen;
};

/// The mine window's start, or the transport window's.
class ContractStartRefusal : public ContractStartTest,
                             public testing::WithParamInterface<std::tuple<RefusedStart, bool>>
{
protected:
    static void Apply(Spoil spoil, ContractStart& start)
    {
        switch (spoil)
        {
        // Another train takes the start's own route. The route then has a contract already, and
        // the refused start must leave that one in place.
        case Spoil::BusyRoute: Send(kRailway, kHaul, TransportProfile{NewEngine(), {NewWagon()}}); break;
        case Spoil::NoEngine: start.transport.m_engine = nullptr; break;
        // The start's engine leaves on the main line with a wagon of its own. The railway stays
        // free, so only the engine can be the reason; the next case does the same with the wagons.
        case Spoil::EngineAtWork:
            Send(kMainLine, kHaul, TransportProfile{start.transport.m_engine, {NewWagon()}});
            break;
        case Spoil::WagonAtWork: Send(kMainLine, kHaul, TransportProfile{NewEngine(), start.transport.m_wagons}); break;
        case Spoil::BrokenWagon: start.transport.m_wagons.front()->Break(); break;
        case Spoil::TrainWithoutWagons: start.transport.m_wagons.clear(); break;
        case Spoil::NoSilver: Player().SpendMoney(Player().MoneyGame(), 0); break;
        }
    }
};

// A refused start takes nothing and sets nothing off.
TEST_P(ContractStartRefusal, IsToldWhyAndTakesNothing)
{
    const auto& [refusal, chosen] = GetParam();
    const std::optional<GameErrorCode> expected = chosen ? refusal.chosen : refusal.fromMine;
    if (!expected)
        GTEST_SKIP() << "not a rule of this start";
    StartLevel();
    ContractStart start = OnRailway({NewEngine(), {NewWagon()}});
    // The silver and the route's contract are read after this, because the sent trains and the
    // emptied purse change them too.
    Apply(refusal.spoil, start);
    const int silver = Player().MoneyGame();
    const Ref<Contract> before = Contracts().GetContract(kRailway);
    const auto check = [&](OptionalOut<GameError> error) {
        return chosen ? ContractStarts::CheckChosen(start, error) : ContractStarts::CheckFromMine(start, error);
    };
    // First the check alone has to name the error, then the start itself has to fail without
    // changing anything.
    EXPECT_EQ(Refusal(check), *expected);
    EXPECT_FALSE(chosen ? ContractStarts::Chosen(start) : ContractStarts::FromMine(start));
    EXPECT_EQ(Player().MoneyGame(), silver);
    EXPECT_EQ(Contracts().GetContract(kRailway), before);
}

// Seven obstacles by two starts make fourteen tests, of which one, the train without wagons from
// the mine, is skipped.
INSTANTIATE_TEST_SUITE_P(
    ContractStartTest, ContractStartRefusal,
    testing::Combine(
        testing::Values(RefusedStart{"BusyRoute", Spoil::BusyRoute, InvalidState, InvalidState},
                        RefusedStart{"NoEngine", Spoil::NoEngine, InvalidObject, InvalidObject},
                        RefusedStart{"EngineAtWork", Spoil::EngineAtWork, EngineIsOccupied, EngineIsOccupied},
                        RefusedStart{"WagonAtWork", Spoil::WagonAtWork, WagonIsOccupied, WagonIsOccupied},
                        RefusedStart{"BrokenWagon", Spoil::BrokenWagon, EngineIsBroken, EngineIsBroken},
                        RefusedStart{"TrainWithoutWagons", Spoil::TrainWithoutWagons, std::nullopt, InvalidObject},
                        RefusedStart{"NoSilver", Spoil::NoSilver, InsufficientFunds, InsufficientFunds}),
        testing::Bool()),
    [](const auto& info) {
        // Gives names such as BusyRouteChosen. They have to be unique and free of spaces and
        // punctuation.
        return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "Chosen" : "FromMine");
    });

TEST_F(ContractStartTest, PassengersTakeUpTheHousesAtTheOtherEndAndNeedAWorkingRoute)
{
    constexpr int kUnbuilt = 8009;
    // Placed without being marked as prebuilt, so the line exists in the level but is not working.
    PlaceRailway(kUnbuilt, kTown, kPort, TilesAlong(14, 1, 6));
    StartLevel();
    // A passenger contract has no mine, so the start's mine and storage are left unset.
    const auto onLine = [](int routeId) {
        RouteLogic& line = Route(routeId);
        return ContractStart{.contract = Make<Contract>(ContractData(&line, Job(kHaul), kPort, Ref<MineLogic>())),
                             .transport = {NewEngine(), {NewWagon()}},
                             .route = &line};
    };
    const ContractStart start = onLine(kMainLine);
    BaseQuarterLogic& houses = Quarter(kHousesIndex, kPort);
    EXPECT_TRUE(ContractStarts::ForPassengers(start, &houses));
    EXPECT_EQ(start.contract->GetContractData().m_SecondCityQuarterId, houses.Id());
    EXPECT_EQ(Contracts().GetContract(kMainLine), start.contract);

    // Makes sure of the premise: on a working line the refusal below would need another cause.
    ASSERT_NE(Route(kUnbuilt).State(), RouteState::Working);
    EXPECT_EQ(Refusal([&](OptionalOut<GameError> error) {
                  return ContractStarts::CheckForPassengers(onLine(kUnbuilt), error);
              }),
              GameErrorCode::InvalidState);
}

TEST_F(ContractStartTest, ARestartSendsTheUnitsOfItsBindingAgainOnceTheyAreBackAndTheMineHoldsOut)
{
    StartLevel();
    TransportEngine& engine = NewEngine();
    const Ptr<Contract> first = Send(kRailway, kHaul, TransportProfile{&engine, {NewWagon()}});
    // A copy, since the binding has to outlive the contract that it came from.
    const ContractData binding = first->GetContractData();
    const auto ready = [&](OptionalOut<GameError> error) { return ContractStarts::CheckAgainReady(binding, error); };
    EXPECT_EQ(Refusal(ready), EngineIsOccupied);
    RunWhole(first);
    EXPECT_EQ(Refusal(ready), Undefined);

    // Read after the first run, so that the differences below belong to the second start alone.
    const int consumed = Mine(kMine).ConsumedResource(), silver = Player().MoneyGame();
    const ContractStart again = ContractStarts::AgainOf(binding);
    EXPECT_EQ(again.transport.m_engine, &engine);
    const auto view = ContractStarts::Again(again);
    ASSERT_TRUE(view);
    EXPECT_TRUE(*view) << "the transport is on the route";
    EXPECT_EQ(Contracts().GetContract(kRailway), again.contract);
    EXPECT_EQ(Player().MoneyGame(), silver - again.contract->GetStartPrice().m_GameMoney);
    EXPECT_GT(Mine(kMine).ConsumedResource(), consumed);
    EXPECT_EQ(Refusal([&](OptionalOut<GameError> error) { return ContractStarts::CheckAgain(again, error); }),
              InvalidState)
        << "it runs already";

    // The units have to be back before the mine is emptied, or the engine at work would be refused
    // instead of the mine.
    RunWhole(again.contract);
    Mine(kMine).ConsumeResource(Mine(kMine).RemainingResource());
    Ptr<GameError> error;
    EXPECT_FALSE(ready(&error));
    EXPECT_EQ(error->Context().As<MineLogic>(), &Mine(kMine)) << "the window tells a worked-out mine by it";
}
