/*
 * Takes one kind of quarter at a time and checks what it adds to the common life of building,
 * upgrading and being destroyed: taxes, storage limits, contracts that start by themselves,
 * bonuses and reports. Most tests tick a single quarter directly, which moves its own timers
 * without running the rest of the game; where saving matters they restart instead. The expected
 * sums follow from the prices and times set in TownTest and from a player who starts with 1000
 * silver and 50 gold.
 */
#include "TownTest.h"

#include "game/city/quarters/ScienceQuarters.h"
#include "game/core/time/LogicTimeManager.h"
#include "game/economy/drops/Drop.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/fleet/contracts/AirContract.h"
#include "game/fleet/contracts/ContractRewardUtility.h"
#include "game/services/statistics/StatisticsBatcher.h"

using QuartersTest = TownTest;

TEST_F(QuartersTest, ConstructionRunsOnTheClockUnlessThatIsHeldAndCanBeBoughtOut)
{
    PlaceTown(kTown, {{kMarket, kPlot}});
    StartLevel();
    BaseQuarterLogic& market = Quarter(0);
    TryBuild(market);
    // With the quarter timers switched off a tick is lost, not saved up: the full 600 seconds are
    // still there afterwards.
    LogicTimeManager::Instance()->SetQuarterTimerEnabled(false);
    market.Tick(1000);
    EXPECT_EQ(market.Timer(), 600);
    LogicTimeManager::Instance()->SetQuarterTimerEnabled(true);
    // One second short of the end, then far past it. The surplus must not leave a negative timer
    // or run into anything that follows.
    market.Tick(599);
    EXPECT_EQ(market.State(), QuarterState::Building);
    market.Tick(10000);
    EXPECT_TRUE(market.IsWorking());
    EXPECT_EQ(market.Timer(), 0);
    EXPECT_FALSE(market.Rapid());

    market.StartUpgrading();
    // The second call finds the upgrade running and must not charge again: 1000 - 100 for building
    // - 200 for level 2 = 700.
    market.StartUpgrading();
    EXPECT_EQ(Player().MoneyGame(), 700);
    // Level 2 takes 1200 seconds, so 600 are left and the price is half of the 10 gold. The level
    // stays at 1 until the work is done.
    market.Tick(600);
    EXPECT_EQ(market.Level(), 1);
    ASSERT_TRUE(market.Rapid());
    EXPECT_EQ(Player().MoneyReal(), 45) << "Half of the next level's time was left";
    EXPECT_EQ(market.Level(), 2);
    EXPECT_EQ(market.GetMaxLevel(), 3);
}

TEST_F(QuartersTest, TheTownHallHoldsOneTaxAtATimeAndNoUpgradeMeanwhile)
{
    PlaceTown(kTown, {{kHall, 0}});
    StartLevel();
    auto& hall = *Town().AdministartionQuarter();
    // Three days in one tick only run the timer down; the next tick, however short, makes the tax
    // due. It is a single tax, not three.
    hall.Tick(3 * 86400);
    EXPECT_FALSE(hall.CanTaxPull());
    hall.Tick(1);
    ASSERT_TRUE(hall.CanTaxPull());
    hall.StartUpgrading();
    EXPECT_EQ(hall.State(), QuarterState::NeedClick);

    // The drop is built while the tax is still due; TaxPull then lets the hall work again and
    // starts a new day. Together they pay the 40 silver once.
    hall.BuildTaxDrop()->Collect();
    hall.TaxPull();
    EXPECT_EQ(Player().MoneyGame(), 1040);
    EXPECT_TRUE(hall.IsWorking());
    EXPECT_EQ(hall.RemainingTaxTime(), 86400);
}

TEST_F(QuartersTest, AWarehouseRaisesTheLimitsOfItsCurrentLevelUntilItIsPulledDown)
{
    PlaceTown(kTown, {{kWarehouse, kPlot}});
    StartLevel();
    const auto limits = [] {
        InventoryManager& inventory = *InventoryManager::Instance();
        return std::pair(inventory.GetSlot(kCoal)->AmountLimit(), inventory.GetSlot(kWood)->AmountLimit());
    };
    TryBuild(Quarter(0));
    RestartAfter();
    // A warehouse under construction adds nothing, not even after loading.
    EXPECT_EQ(limits(), std::pair(10, 10));
    Quarter(0).Rapid();
    // Coal has two bonuses on this level, 50.9 and 20, which add up without the fraction: 10 + 70
    // = 80. Wood has none yet.
    EXPECT_EQ(limits(), std::pair(80, 10));
    Quarter(0).StartUpgrading();
    RestartAfter();
    // During an upgrade the bonuses of the old level stay in force, and loading must neither lose
    // them nor add them twice.
    EXPECT_EQ(limits(), std::pair(80, 10));
    Quarter(0).Rapid();
    // The new level replaces the old bonuses: coal gets 10 + 100, not 80 + 100.
    EXPECT_EQ(limits(), std::pair(110, 40));
    Town().DestroyQuarter(Quarter(0));
    EXPECT_EQ(limits(), std::pair(10, 10));
}

TEST_F(QuartersTest, TheLaboratoryRunsTheContractOfItsMode)
{
    PlaceTown(kTown, {{kLab, kPlot}});
    StartLevel();
    auto& lab = Quarter<LabQuarterLogic>(0);
    const auto job = [&] { return lab.ActiveContract() ? lab.ActiveContract()->ID() : 0; };
    Build(lab);
    EXPECT_EQ(job(), kSilverJob);
    // Ends the startup mode, which lasts 900 seconds. The contract already running is not
    // exchanged; the regular one follows when it has been closed.
    lab.Tick(900);
    EXPECT_EQ(lab.CurrentMode(), LabQuarterLogicMode::Regular);
    EXPECT_EQ(job(), kSilverJob);
    lab.ActiveContract()->ForcedClose();
    EXPECT_EQ(job(), kCoalJob);

    ASSERT_TRUE(lab.ActivatePremiumMode());
    EXPECT_EQ(Stock(kCoal), 3) << "The unfinished contract is paid out";
    // Premium does not wait like that: the regular contract is paid out at once and the premium
    // one takes its place.
    EXPECT_EQ(job(), kWoodJob);
    Ptr<GameError> error;
    EXPECT_FALSE(lab.ActivatePremiumMode(&error));
    EXPECT_EQ(error->Code(), GameErrorCode::QuarterPremiumModeAlreadyEnabled);
    // Only the first activation costs its 5 gold.
    EXPECT_EQ(Player().MoneyReal(), 45);

    lab.StartUpgrading();
    // The laboratory has no contract while it is being upgraded, and the premium time stands
    // still: 1199 seconds later all 3000 are left. The contract comes back with the finished
    // upgrade.
    EXPECT_EQ(job(), 0);
    lab.Tick(1199);
    EXPECT_EQ(lab.CurrentModeRemainingTime(), 3000);
    lab.Rapid();
    EXPECT_EQ(job(), kWoodJob);
    Town().DestroyQuarter(lab);
    EXPECT_EQ(job(), 0);
    // Destroying the laboratory drops its contract without pay, unlike the change of mode above.
    EXPECT_EQ(Stock(kWood), 0);
    EXPECT_THAT(Town().CompletedContracts(), testing::IsEmpty());

    using enum LabQuarterLogicMode;
    // The saved mode decides, not the time left: without a mode the laboratory is in startup even
    // if premium time is recorded, and an unknown number falls back to regular.
    for (const auto& [fields, mode] : {std::pair{R"("remaining_premium_time": 120)", Startup},
                                       {R"("remaining_premium_time": 120, "mode": 2)", Premium},
                                       {R"("mode": 7)", Regular}})
    {
        lab.Restore(Json::Parse(fmt::format(R"({{"quarterId": 3100, {}}})", fields)).AsDictionary());
        EXPECT_EQ(lab.CurrentMode(), mode) << fields;
    }
}

TEST_F(QuartersTest, TheInstituteStartsByItselfAndAgainAfterEachReward)
{
    PlaceTown(kTown, {{kInstitute, 0}});
    StartLevel();
    // Nobody starts a contract here. The short run lets the institute do it, and the hour away
    // outlasts its 10 minutes.
    RunFor(1.5f);
    RestartAfter(1h);
    // Held by its own pointer, because the quarter shows a new contract as soon as this one has
    // been rewarded.
    const Ptr<Contract> done = Quarter(0).ActiveContract();
    done->Complete();
    ASSERT_TRUE(ContractRewardUtility::CollectContractReward(done, {}, ContractRewardCollectionDropMode::Silent,
                                                             ContractRewardCollectionExcessMode::KeepExcess));
    EXPECT_EQ(Player().MoneyGame(), 1007);
    EXPECT_EQ(Quarter(0).ActiveContract()->State(), ContractState::Executing);
    EXPECT_EQ(Quarter(0).ActiveContract()->GetContractData().m_ImageId, kInstitute) << "its cards show the quarter";
}

TEST_F(QuartersTest, TheAirfieldShowsAWaitingFlightBeforeTheOneThatEndsFirst)
{
    AddItem<QuarterItem>(190, R"("m_type": "TransportAir")");
    AddItem<ContractItem>(610, R"("m_transportType": "Air", "m_duration": 600, "m_rewardMoneyGame": 7)");
    PlaceTown(kTown, {{190, 0}});
    StartLevel();
    const auto flight = [](float secondsLeft) {
        // The flight is given a city but no quarter; the airfield still has to find it among the
        // contracts of its town.
        const auto contract = Make<AirContract>(ContractData(*FindItem<ContractItem>(610), kTown));
        ContractManager::Instance()->RegisterContract(contract);
        contract->Execute();
        contract->SetRemainingTime(secondsLeft);
        return contract;
    };
    const auto late = flight(500), soon = flight(100);
    EXPECT_EQ(Quarter(0).ActiveContract(), soon);
    // A finished flight waits for the player, so it goes before the one that is still in the air,
    // however soon that one ends.
    late->CompleteExecution();
    late->Complete();
    EXPECT_EQ(Quarter(0).ActiveContract(), late);
    EXPECT_THAT(Town().CompletedContracts(), testing::ElementsAre(late));
}

TEST_F(QuartersTest, WorkingBonusQuartersAddUpForTheContractsThatTheyName)
{
    AddItem<QuarterItem>(190, R"("m_type": "BonusQuarter", "m_ReputationFactor": 0.5,
        "m_ContractBonuses": [{"m_ContractItemId": 601, "m_RewardFactor": 0.25, "m_DurationFactor": -0.125}])");
    // The two bonus quarters without a plot stand from the start and count; the third has yet to
    // be built and does not.
    PlaceTown(kTown, {{190, 0}, {190, 0}, {190, kPlot}, {kMarket, 0}, {kMarket, 0}});
    StartLevel();
    const auto factors = [](const Ptr<Contract>& contract) {
        const ContractFactors& all = contract->Factors();
        return std::tuple(all.QuarterFixedRewardFactor, all.QuarterDurationFactor, all.QuarterReputationFactor);
    };
    // 1 + 2 x 0.25 = 1.5, 1 - 2 x 0.125 = 0.75 and 1 + 2 x 0.5 = 2. These fractions are exact in
    // binary, so comparing with equality works. The other job is not named and gets just the
    // reputation.
    EXPECT_EQ(factors(Start(Quarter(3), kCoalJob)), std::tuple(1.5f, 0.75f, 2.0f));
    EXPECT_EQ(factors(Start(Quarter(4), kWoodJob)), std::tuple(1.0f, 1.0f, 2.0f));
}

TEST_F(QuartersTest, ReportsNameTheLevelThatWasPaidForAndTheBoughtGold)
{
    PlaceTown(kTown, {{kMarket, kPlot}});
    LevelObject(R"({"components": [{"type": "StatisticsBatcherBehaviour"}]})");
    StartLevel();
    StatisticsBatcher::SetSmallBatchModeEnabled(false);
    // Leaves 3 gold that were not bought and adds 20 that were.
    Player().SpendMoney(0, 47);
    Player().AddMoney(0, 20, 20);
    TryBuild(Quarter(0));
    Quarter(0).Rapid();
    Quarter(0).StartUpgrading();
    Quarter(0).SpeedUpBuilding();

    std::vector<std::pair<int, int>> reported;
    const Value batch = Json::Parse(StatisticsBatchJsonSerializer::Serialize(*StatisticsBatcher::CurrentBatch()));
    for (const Value& report : batch["reports"].AsList())
        if (!report["quarter_item_id"].IsNull())
            reported.emplace_back(report["quarter_item_id"].AsInteger(), report["purchased_gold_price"].AsInteger());
    using testing::Pair;
    // The first speed-up costs 10 gold: the 3 unbought are spent first, so 7 of it is bought gold.
    // The second takes all 10 from bought gold. Silver payments report 0, and the upgrade already
    // names the item of the level being paid for.
    EXPECT_THAT(reported,
                testing::ElementsAre(Pair(kMarket, 0), Pair(kMarket, 7), Pair(kMarket + 1, 0), Pair(kMarket + 1, 10)));
}
