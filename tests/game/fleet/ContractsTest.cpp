/*
 * Follows contracts from their start to the collected reward, over rails, water and air and in
 * city quarters, with the wear, repair, hire and choice of the units that carry them. A test fills
 * the level, starts it, sends a contract, lets time pass and then compares stock, money and
 * states. Time passes in two ways: the game runs, or it is paused or closed for a while. A
 * finished transport is still listed until the next frame, so some tests let frames pass before
 * they send again.
 */
#include "FleetTest.h"

#include "game/city/quarters/ContractQuarters.h"
#include "game/services/statistics/PricedReports.h"
#include "game/services/statistics/StatisticsBatcher.h"
#include "game/world/buildings/MapQuarterLogic.h"

using ContractsTest = FleetTest;
using enum ContractState;

TEST_F(ContractsTest, ATrainHaulsUntilItBreaksAndIsRepaired)
{
    StartLevel();
    TransportEngine& engine = NewEngine();
    TransportWagon& wagon = NewWagon();
    const auto first = Send(kRailway);
    EXPECT_EQ(first->GetStartPrice().m_GameMoney, 10) << "the factors of engine and wagon add up";
    EXPECT_TRUE(engine.Occupied() && wagon.Occupied() && Route(kRailway).Occupied());

    // The contract's own time runs out before its train is home. The reward is held back in
    // between, and only the train's return frees the units and the route.
    WaitUntil([&] { return first->State() != Executing; }, 62);
    EXPECT_EQ(first->State(), WaitingForComplete) << "the train is still on its way";
    EXPECT_FALSE(Collect(first));
    AwaitReturn(first);
    EXPECT_FALSE(engine.Occupied() || wagon.Occupied() || Route(kRailway).Occupied());
    EXPECT_TRUE(Collect(first));
    // The player began with 1000 silver: 10 went for the start and 30 came with the reward.
    EXPECT_EQ(std::tuple(Stock(kCoal), Stock(kBolt), Player().MoneyGame(), Player().Experience()),
              std::tuple(8, 1, 1020, 8));
    EXPECT_FALSE(Contracts().GetContract(kRailway));

    // The finished transport leaves the list with the next frame; a new one on the same route
    // would be refused before that.
    Frames();
    RunWhole(Send(kRailway));
    EXPECT_EQ(engine.CurrentDamage(), 100);
    EXPECT_FALSE(engine.Broken() || wagon.Broken()) << "the last of their kinds";

    // A second engine and wagon lift the protection of the last of a kind, so the third run can
    // break the worn pair. That pair has to be named in the profile, as there is now a choice.
    NewEngine();
    NewWagon();
    RunWhole(Send(kRailway, kHaul, TransportProfile{engine, {wagon}}));
    EXPECT_TRUE(engine.Broken() && wagon.Broken() && !engine.Exploitable());

    const int silver = Player().MoneyGame();
    engine.StartRepairing();
    wagon.StartRepairing();
    EXPECT_EQ(Player().MoneyGame(), silver - 40);
    // The wagon is finished at once for gold, while the engine's repair is left to run out during
    // the pause.
    EXPECT_TRUE(wagon.Rapid());
    EXPECT_EQ(Player().MoneyReal(), 48);
    PauseFor(10min + 1s);
    EXPECT_TRUE(!engine.Broken() && !wagon.Broken() && engine.Exploitable());
    EXPECT_EQ(engine.CurrentDamage() + wagon.CurrentDamage(), 0);
}

TEST_F(ContractsTest, ANewMineDeliversOverItsNewRailway)
{
    PlaceMine(7002, 2, kMineItem, TileAt(6, 14));
    PlaceRailway(8006, kTown, 7002, TilesAlong(14, 1, 6));
    StartLevel();
    // The mine is begun first and the game runs for a moment before the railway to it is begun.
    // Both are then finished by the paused minute.
    Mine(7002).StartBuilding();
    RunFor(2);
    Route(8006).StartBuilding();
    PauseFor(1min);
    ASSERT_EQ(Mine(7002).State(), MineState::Working);

    NewEngine();
    NewWagon(kBigWagon);
    const auto contract = Send(8006);
    AwaitReturn(contract);
    // The mine gives out the finished contract itself, so it can be collected from there.
    EXPECT_TRUE(Mine(7002).GetCompletedContract() == contract);
    Collect(contract);
    EXPECT_EQ(Stock(kCoal), 10) << "four more wait for room";
    // A contract with an uncollected rest stays open: 14 coal came, 10 fitted, and the other four
    // keep it from closing.
    EXPECT_EQ(contract->State(), WaitingForClose);
}

TEST_F(ContractsTest, ARewardIsCollectedAsFarAsItFitsAndTheRestCanBeSold)
{
    // The small limit forces a partial collection, and the price makes the unsold rest visible in
    // silver.
    AddItem<ResourceItem>(ResourceIds::kStone, R"("m_InventoryAmountLimit": 10, "m_SellPriceMoneyGame": 2)");
    AddItem<ContractItem>(
        620, R"("m_rewardMoneyGame": 100, "m_experience": 10, "m_rewardItems": [{"m_ItemId": 75, "m_Amount": 40}],
        "m_completeRewards": )" +
                 Always(kBolt));
    StartLevel();
    const auto contract = Start(Quarter(kMarketIndex), 620);
    RunFor(2);

    EXPECT_TRUE(Collect(contract));
    // Room for 10 of 40 stones is a quarter of the reward, so a quarter of the silver is paid
    // along with them: 25 of 100, which leaves 75.
    EXPECT_EQ(contract->GetRemainingAssuredReward(), (Pay{75, 0, {{ResourceIds::kStone, 30}}, 7}));
    EXPECT_EQ(Stock(kBolt), 0) << "the random part comes last";
    EXPECT_FALSE(Collect(contract));
    EXPECT_TRUE(IsRequested("UIWarehouseFullWindow"));

    Contracts().SellContractExcess(contract, {}, SellContractExcessDropMode::None);
    EXPECT_EQ(contract->State(), Closed);
    // The 25 came with the collected part and the 60 from selling 30 stones at 2 each. The random
    // bolt is given now that the contract closes.
    EXPECT_EQ(std::tuple(Player().MoneyGame(), Player().Experience(), Stock(kBolt)), std::tuple(1000 + 25 + 60, 10, 1));
}

TEST_F(ContractsTest, ATransferContractFillsTheStorageAtTheHeadOfItsRoute)
{
    // The storage starts with 12 wood and no coal, so the coal found later was brought by the
    // train.
    AddItem<MapQuarterItem>(520, R"("m_StorageContent": [{"m_ItemId": 702, "m_Amount": 12}])");
    PlaceMapQuarter(7000, 520, TileAt(1, 12), R"("m_Prebuilded": true)");
    PlaceRailway(8005, 7000, kTown, TilesAlong(12, 1, 6), R"("m_IsPrebuilt": true)");
    StartLevel();
    NewEngine();
    NewWagon(kBigWagon);
    RunWhole(Send(8005));
    const MapObjectStorage& storage = MapQuarter(7000).Storage();
    // The 14 coal and the bolt go to the storage at the head, and the player's own stock gets none
    // of the coal.
    EXPECT_EQ(std::tuple(storage.GetItemsAmount(kCoal), storage.GetItemsAmount(kBolt), Stock(kCoal)),
              std::tuple(14, 1, 0));

    // The storage gives what it can of each item: 12 of the 30 wood and all 3 coal. The silver and
    // the missing 18 wood fall to the player, and an item covered in full is left out of his part.
    const auto parts = ContractExecuteUtility::SeparateExecutePay({5, 0, {{kWood, 30}, {kCoal, 3}}}, storage);
    EXPECT_EQ(parts.storagePay, (Pay{0, 0, {{kWood, 12}, {kCoal, 3}}}));
    EXPECT_EQ(parts.inventoryPay, (Pay{5, 0, {{kWood, 18}}}));
}

TEST_F(ContractsTest, FactorsComeFromUnitsAndBonusQuartersAndFreezeAtTheStart)
{
    AddItem<ContractItem>(
        620, R"("m_startMoneyGame": 1, "m_startMoneyReal": 3, "m_TransferItemsIds": [702], "m_startItems": [
        {"m_ItemId": 99, "m_Amount": 2}, {"m_ItemId": 702, "m_Amount": 1}, {"m_ItemId": 230, "m_Amount": 2}])");
    StartLevel();
    const TransportProfile train{NewEngine(), {NewWagon(), NewWagon(kBigWagon)}};
    // Made only to be priced: the transport is applied to it, but it is never sent.
    Contract& priced = *Make<Contract>(ContractData(Job(620), kTown));
    priced.ApplyTransport(&train);
    // Silver, gold and coal grow threefold, from 1, 3 and 2. The one wood is the transfer item and
    // takes the cargo's factor, 4.5, rounded to 4, and the two bolts stay as they are.
    EXPECT_EQ(priced.GetStartPrice(), (Pay{3, 9, {{kCoal, 6}, {kWood, 4}, {kBolt, 2}}}))
        << "cargo scales by 4.5, to the even";

    Build(Quarter(kGuildIndex));
    const auto running = Send(kMainLine, kHaul, train);
    // Built after the start, this quarter must not change the running contract even when its
    // factors are refreshed.
    Build(Quarter(kGuildIndex, kPort));
    running->RefreshFactors();
    EXPECT_EQ(running->Duration(), 45);

    // Calculates from the ids alone and with no running contract, so it sees the quarters as they
    // stand now, the one in the port included.
    const auto factorsOn = [](int routeId) {
        return ContractFactorsCalculator::Calculate({routeId, kHaul, kPort, 0, kEngine, {99}, {kBigWagon}});
    };
    EXPECT_EQ(factorsOn(kMainLine).GetResultFixedRewardFactor(), 3.5f * 1.5f) << "both cities count";
    EXPECT_EQ(factorsOn(kRailway).QuarterReputationFactor, 1.5f);
}

TEST_F(ContractsTest, AShipIsHurriedForGold)
{
    StartLevel();
    TransportEngine& ship = NewEngine(kShip);
    const auto voyage = Send(kLane, kVoyage);
    const auto transport = Fleet().GetTransport(kLane);
    const float speed = transport->AdvanceSpeed();
    // Leaves the player one gold short. Hurrying is refused, and with a single gold added it
    // succeeds and takes the last of his money.
    Player().SpendMoney(0, 48);
    EXPECT_FALSE(voyage->Rapid());
    Player().AddMoney(0, 1);
    EXPECT_TRUE(voyage->Rapid());
    EXPECT_EQ(std::tuple(Player().MoneyReal(), transport->AdvanceSpeed()), std::tuple(0, 5 * speed));
    RunWhole(voyage);
    // The second voyage wears the ship out, and it breaks although it is the only one.
    RunWhole(Send(kLane, kVoyage));
    EXPECT_TRUE(ship.Broken()) << "only the last locomotive is spared";
}

// A tutorial's step finishes a contract whether or not the player can pay, but what he cannot pay is not reported.
TEST_F(ContractsTest, AnUncheckedEarlyFinishTakesAndReportsOnlyWhatThePlayerCanPay)
{
    StartLevel();
    StatisticsBatcher::StartBatching();
    NewEngine(kShip);
    // Counts the reports by their actual type, since the batch holds reports of several kinds.
    const auto accelerations = [] {
        return std::ranges::count_if(StatisticsBatcher::CurrentBatch()->Reports, [](const auto& report) {
            return dynamic_cast<const ContractAccelerateStatisticsReport*>(&*report) != nullptr;
        });
    };
    const auto unpaid = Send(kLane, kVoyage);
    const int price = unpaid->GetRapidCompletePrice().m_RealMoney;
    ASSERT_GT(price, 0);
    // Leaves one gold less than the price: with a price of 5 the player keeps 4. He still has all
    // of it afterwards, so a sum that is too small is not taken in part.
    Player().SpendMoney(0, Player().MoneyReal() - price + 1);
    EXPECT_TRUE(unpaid->RapidCompleteExecution(false));
    EXPECT_NE(unpaid->State(), Executing);
    EXPECT_EQ(std::tuple(Player().MoneyReal(), accelerations()), std::tuple(price - 1, 0));
    // The lane has to be free again before the second voyage can be sent.
    RunWhole(unpaid);

    Player().AddMoney(0, 100);
    const auto paid = Send(kLane, kVoyage);
    const int gold = Player().MoneyReal();
    // Asked anew, as the price belongs to this voyage and need not equal the first one.
    const int secondPrice = paid->GetRapidCompletePrice().m_RealMoney;
    EXPECT_TRUE(paid->RapidCompleteExecution(false));
    EXPECT_EQ(std::tuple(Player().MoneyReal(), accelerations()), std::tuple(gold - secondPrice, 1));
}

TEST_F(ContractsTest, ShipsAndAirshipsWearOutBreakAndAreRepairedWhileTheGameIsClosed)
{
    StartLevel();
    TransportEngine& ship = NewEngine(kShip);
    TransportEngine& airship = NewEngine(kAirship);
    // A ship sails on a route and an airship flies an offer, so each engine comes with its own way
    // of starting a run.
    const std::pair<TransportEngine*, std::function<Ptr<Contract>()>> kinds[]{
        {&ship, [&] { return Send(kLane, kVoyage); }}, {&airship, [&] { return Ptr<Contract>(Fly(airship)); }}};
    for (const auto& [engine, run] : kinds)
    {
        // Each run adds 50 damage, so the second one reaches 100 and breaks the engine.
        for (const int damage : {50, 100})
        {
            const Ptr<Contract> contract = run();
            contract->FreeSpeedUp();
            WaitUntil([&] { return contract->State() == ContractState::WaitingForClose; });
            // What does not fit is thrown away. Otherwise the full store would keep a later
            // contract open.
            EXPECT_TRUE(Collect(contract, ContractRewardCollectionExcessMode::DiscardExcess)) << engine->ID();
            EXPECT_EQ(engine->CurrentDamage(), damage) << engine->ID();
            Frames();
        }
        EXPECT_TRUE(engine->Broken() && !engine->Exploitable()) << engine->ID();
        engine->StartRepairing();
    }
    EXPECT_EQ(Stock(kCoal), 10) << "four runs of 4, as far as there was room";
    // The repairs were begun in the loop and have to finish by the time that passes while the game
    // is closed.
    RestartAfter(10min + 1s);
    for (const auto& engine : Fleet().Engines())
        EXPECT_TRUE(!engine->Broken() && engine->Exploitable() && engine->CurrentDamage() == 0) << engine->ID();
}

TEST_F(ContractsTest, AirOffersAreFilledFlownDeclinedAndReplacedAtTheNextLevel)
{
    // Valid from level 2 on, so the new player is not offered it until he gains a level at the
    // end.
    AddItem<ContractItem>(
        613, R"("m_transportType": "Air", "m_AirCategory": "Crystal", "m_minPlayerLevel": 2, "m_maxPlayerLevel": 9)");
    StartLevel();
    const auto offers = [] { return Contracts().GetOrCreateAirContracts(2, kTown, AirContractCategory::Crystal); };
    const auto first = offers();
    EXPECT_THAT(Mapped(first, &AirContract::StartItems),
                testing::UnorderedElementsAre(std::vector<ItemPrice>{{kBolt, 2}}, std::vector<ItemPrice>{{kGear, 1}}));
    // An air contract takes no railway engine, and the refused attempt leaves the offer open for
    // the airship.
    EXPECT_EQ(
        Refusal([&](auto error) { return ContractExecuteUtility::ExecuteAirContract(first[0], NewEngine(), error); }),
        GameErrorCode::InvalidTransportType);

    TransportEngine& airship = NewEngine(kAirship);
    const auto flight = Fly(airship);
    first[1]->RestartContract();
    // Asking again returns the same contracts, so a flight under way is not replaced by a new
    // offer.
    EXPECT_TRUE(offers() == first);
    EXPECT_TRUE(airship.Occupied());
    PauseFor(5min + 1s);
    Frames();
    EXPECT_EQ(std::tuple(airship.Occupied(), airship.CurrentDamage(), Fleet().AirTransport().size()),
              std::tuple(false, 50, 0));
    EXPECT_TRUE(Collect(flight));
    EXPECT_EQ(Player().Experience(), 32);
    EXPECT_TRUE(Contracts().AirContracts().empty());

    EXPECT_EQ(offers().at(1)->ID(), kFlight);
    // The experience lifts the player to a level where contract 613 is allowed, and both open
    // offers give way to it.
    Player().AddExperience(100);
    EXPECT_THAT(Mapped(offers(), &Contract::ID), testing::ElementsAre(613, 613));
}

TEST_F(ContractsTest, PassengersOfAnOlderSaveAreGivenHousesAtBothEnds)
{
    StartLevel();
    NewEngine();
    NewWagon();
    // Sent without naming any houses, which leaves the contract as an older save would hold it.
    // The restart then has to fill in both ends.
    Send(kMainLine);
    RestartAfter(1h);

    const Ptr<Contract> contract = Contracts().GetContract(kMainLine);
    for (const int town : {kTown, kPort})
        EXPECT_TRUE(Quarter(kHousesIndex, town).ActiveContract() == contract);
    EXPECT_EQ(contract->State(), WaitingForComplete) << "time away does not move the train";
    RunWhole(contract);
    EXPECT_FALSE(Quarter(kHousesIndex, kPort).ActiveContract());
}

TEST_F(ContractsTest, HiredStockLeavesAfterOneContract)
{
    StartLevel();
    // The hire is found by the job. value() throws if there is none, and for the voyage there must
    // be none.
    const RentStockInfo stock = RentUtility::FindRentStock(Job(kHaul)).value();
    EXPECT_FALSE(RentUtility::FindRentStock(Job(kVoyage)));
    RunWhole(Send(kRailway, kHaul,
                  TransportProfile{NewEngine(stock.TransportItem->m_itemId), {NewWagon(stock.WagonItem->m_itemId)}}));
    EXPECT_TRUE(Fleet().Engines().empty() && Fleet().Wagons().empty());
    EXPECT_FALSE(IsRequested("UINewTransportWindow"));
}

TEST_F(ContractsTest, ARefusedTransportOccupiesNothing)
{
    StartLevel();
    TransportEngine& engine = NewEngine();
    TransportWagon& wagon = NewWagon();
    const auto contract = Send(kRailway);
    // The train is home and its units are free, but no frame has passed, so the route still has a
    // listed transport.
    AwaitReturn(contract);
    EXPECT_FALSE(Fleet().CreateTransport(kRailway, engine, {wagon}, Route(kRailway), contract, false));
    EXPECT_TRUE(Logged("RegisterTransport failed")) << "the last one is listed until the next frame";
    // The units were free before the attempt and have to be free after it, or a failed start would
    // block them.
    EXPECT_FALSE(engine.Occupied() || wagon.Occupied() || Route(kRailway).Occupied());
}

TEST_F(ContractsTest, TheProposedTransportIsTheLargestFreeOneAndTheLeastWorn)
{
    StartLevel();
    using enum TransportManager::GetTransportProfileError;
    // Filled by each call of the lambda, which is why every check calls profiles() before it reads
    // the error.
    auto error = None;
    const auto profiles = [&] { return Fleet().GetTransportProfiles(Job(kHaul), &error); };
    EXPECT_TRUE(profiles().empty() && error == EngineNotFound);
    // Two engines of one kind, one of them worn: the fresh one has to be taken, and together they
    // give a single profile.
    NewEngine().InflictDamage(40);
    TransportEngine& fresh = NewEngine();
    EXPECT_TRUE(profiles().empty() && error == WagonNotFound);

    NewWagon().InflictDamage(1);
    // The big wagon comes first, then the unworn small one. A single point of damage is enough to
    // pass over the other.
    const std::vector<Ref<TransportWagon>> best{NewWagon(kBigWagon), NewWagon()};
    ASSERT_EQ(profiles().size(), 1);
    EXPECT_TRUE(profiles()[0].m_engine == &fresh && profiles()[0].m_wagons == best);

    // Id stands for this one engine, while ID, compared further down, is the item's id that a
    // whole kind shares.
    const int express = NewEngine(kExpress).Id();
    const auto proposed = [&] {
        return TransportUtility::GetProfileWithMaxCapacityAndSmallestPriceAndFastest(
                   Make<Contract>(ContractData(Job(kHaul), 0)), profiles())
            ->m_engine;
    };
    EXPECT_EQ(proposed()->Id(), express);
    // On the event map the proposal changes from the express to the plain engine, with its speed
    // and duration factor as they hold there.
    SwitchMap(kEventMap);
    EXPECT_EQ(std::tuple(proposed()->ID(), proposed()->Speed(), proposed()->ContractDurationFactor()),
              std::tuple(kEngine, 400, 0.5f));
}
