/*
 * Tests what happens to units between journeys: taking slots, wearing out, breaking, being healed,
 * repaired, upgraded, assembled or dismantled, and the research that unlocks them. Most tests call
 * a controller of the fleet directly and read the outcome from three places: the unit, the
 * player's money and stock, and the requested windows. Refusal turns a rejected action into its
 * error code, with Undefined meaning success. Tests that register items do so before StartLevel.
 * Many steps depend on the damage or stock left by the step before, so their order matters.
 */
#include "FleetTest.h"

#include "game/economy/items/SimpleItems.h"
#include "game/fleet/research/Research.h"
#include "game/fleet/research/ResearchManager.h"
#include "game/fleet/research/ResearchRapidProxy.h"
#include "game/fleet/research/ResearchUtility.h"
#include "game/fleet/units/RepairableItemProxy.h"
#include "game/fleet/workshop/CraftController.h"
#include "game/fleet/workshop/TransportCraftController.h"
#include "game/fleet/workshop/TransportHealController.h"
#include "game/fleet/workshop/TransportModificationController.h"
#include "game/shop/UITinyShopWindowContext.h"

using WorkshopTest = FleetTest;
using enum GameErrorCode;

TEST_F(WorkshopTest, EnginesEnterServiceWhileSlotsAreFree)
{
    StartLevel();
    TransportExploitController& slots = Fleet().ExploitController();
    Give(kEngine, 3);
    TransportEngine& express = NewEngine(kExpress);
    // Delivered engines join the fleet instead of lying in the stock.
    EXPECT_EQ(Stock(kEngine), 0);
    EXPECT_TRUE(IsRequested("UINewTransportWindow"));
    // Three engines hold three of the six slots. The express needs four, so the three left are not
    // enough.
    EXPECT_EQ(Refusal([&](auto error) { return slots.StartExploiting(express, error); }), NoFreeSpaceInDepot);

    // Taking one engine out of service leaves exactly the four slots the express needs. The engine
    // that was taken out stays out.
    slots.FinishExploiting(Fleet().Engines()[0]);
    slots.OccupyFreeSlotsAutomatically();
    EXPECT_THAT(Mapped(Fleet().Engines(), &TransportEngine::Exploitable),
                testing::ElementsAre(false, true, true, true));
    // The modification doubles the engine's slot size to 2, even with the depot full. That makes 2
    // + 1 + 4 = 7 of six slots, and the free count is then 0, not -1.
    Fleet().ModificationController().UpgradeEngine(Fleet().Engines()[1]);
    EXPECT_EQ(
        std::pair(slots.GetOccupiedSlotsCount(TransportType::Train), slots.GetFreeSlotsCount(TransportType::Train)),
        std::pair(7, 0));
}

TEST_F(WorkshopTest, BeginnersAndTutorialsAreSparedBreakdowns)
{
    SetParameter("NonBreakTransportPlayerLevel", 2);
    StartLevel();
    TransportEngine& ship = NewEngine(kShip);
    // At the starting level, below the limit of 2, the voyage costs none of its usual 50 damage.
    RunWhole(Send(kLane, kVoyage));
    EXPECT_EQ(ship.CurrentDamage(), 0);

    Player().AddExperience(100);
    // Goes to 89, one point short of breaking, then to 90 with breakage switched off. A broken
    // unit would stay broken, so the single check after both attempts covers them both.
    ship.InflictDamage(ship.CriticalDamage() - 1);
    ship.TryBreak();
    ship.InflictDamage(1);
    Fleet().SetBreakageEnabled(false);
    ship.TryBreak();
    EXPECT_FALSE(ship.Broken());
    Fleet().SetBreakageEnabled(true);
    ship.TryBreak();
    EXPECT_TRUE(ship.Broken());
}

TEST_F(WorkshopTest, DurabilityFallsIntoThreeClasses)
{
    StartLevel();
    TransportWagon& wagon = NewWagon();
    // The pairs sit on both sides of each border: up to 20 is class 1, 21 to 70 is class 2, and 71
    // starts class 3.
    for (const auto& [damage, durabilityClass] : {std::pair{20, 1}, {21, 2}, {70, 2}, {71, 3}})
    {
        // Damage adds up, so the difference to the wanted total is inflicted: 20, 1, 49 and 1.
        wagon.InflictDamage(damage - wagon.CurrentDamage());
        EXPECT_EQ(wagon.GetDurabilityClass(), durabilityClass) << damage;
    }
}

TEST_F(WorkshopTest, TheRepairerSpendsTheLargestStockAndStopsWithoutParts)
{
    StartLevel();
    TransportHealController& healer = Fleet().HealController();
    TransportEngine& ship = NewEngine(kShip);
    const auto autoheal = [&](auto error) { return healer.AutohealEngine(ship, error); };
    EXPECT_EQ(Refusal(autoheal), EngineAutohealNotInstalled);
    // Installing costs 5 of the player's 50 gold.
    healer.InstallEngineAutoheal(ship);
    EXPECT_EQ(Player().MoneyReal(), 45);
    // With 19 damage the repairer declines; the 3 added below make 22, which is enough.
    ship.InflictDamage(19);
    EXPECT_EQ(Refusal(autoheal), EngineLowDamage);

    Give(kBolt, 3);
    Give(kGear, 4);
    ship.InflictDamage(3);
    EXPECT_EQ(Refusal(autoheal), Undefined);
    // Gears are the larger stock and go first: four of them heal 12, leaving 10. Two bolts heal 8
    // more, leaving 2. The third bolt is kept, since its 4 points exceed what is left.
    EXPECT_EQ(std::tuple(Stock(kGear), Stock(kBolt), ship.CurrentDamage()), std::tuple(0, 1, 2));

    // A part used by hand may heal more than is needed; the damage stops at 0.
    EXPECT_TRUE(healer.HealEngine(ship, {.m_Items = {{kBolt, 1}}}));
    EXPECT_EQ(ship.CurrentDamage(), 0);
    // The last bolt is gone, so the repairer finds nothing to use on the 50 damage of this voyage
    // and switches itself off.
    AwaitReturn(Send(kLane, kVoyage));
    EXPECT_FALSE(ship.AutohealEnabled());
}

TEST_F(WorkshopTest, AWagonIsHealedByHandOnlyWhileItIsWornAndRunning)
{
    StartLevel();
    TransportHealController& healer = Fleet().HealController();
    TransportWagon& wagon = NewWagon();
    Give(kBolt, 2);
    const Pay bolt{.m_Items = {{kBolt, 1}}};
    const auto heal = [&](const Pay& pay) {
        return Refusal([&](auto error) { return healer.HealWagon(wagon, pay, error); });
    };
    EXPECT_EQ(heal(bolt), TransportIsNotDamaged);
    wagon.InflictDamage(10);
    // The player has no such item in stock either, yet the answer is InvalidArgument: whether the
    // payment can heal is judged before whether it can be paid.
    EXPECT_EQ(heal({.m_Items = {{kWagon, 1}}}), InvalidArgument) << "worth no heal points";
    EXPECT_EQ(heal({.m_Items = {{kBolt, 3}}}), InsufficientFunds);
    EXPECT_EQ(heal(bolt), Undefined);
    EXPECT_EQ(std::pair(wagon.CurrentDamage(), Stock(kBolt)), std::pair(6, 1));

    wagon.Break();
    // Broken units need a repair, and the refused attempt must not take the bolt.
    EXPECT_EQ(heal(bolt), EngineIsBroken);
    EXPECT_EQ(Stock(kBolt), 1);
}

TEST_F(WorkshopTest, TheLastModificationIsCelebratedAndRewardedOnce)
{
    StartLevel();
    TransportModificationController& fitter = Fleet().ModificationController();
    TransportEngine& engine = NewEngine();
    const auto claim = [&](auto error) { return fitter.ClaimMaxUpgradeReward(engine, error); };
    const auto upgrade = [&](auto error) { return fitter.UpgradeEngine(engine, error); };
    engine.InflictDamage(30);
    // The elements of a braced list are evaluated from left to right, so these five calls run in
    // the order written. Passing them as ordinary function arguments would not guarantee that.
    EXPECT_THAT((std::array{Refusal(claim), Refusal(upgrade), Refusal(upgrade), Refusal(claim), Refusal(claim)}),
                testing::ElementsAre(MaxModificationLevelNotReached, Undefined, MaxModificationLevelReached, Undefined,
                                     RewardAlreadyReceived));
    // Silver is 1000 - 100 for the one upgrade that went through, gold is 50 + 7 for the reward
    // paid once, and durability is the new 150 less the 30 damage, which the upgrade does not
    // heal.
    EXPECT_EQ(std::tuple(Player().MoneyGame(), Player().MoneyReal(), engine.GetCurrentDurability()),
              std::tuple(900, 57, 120));
    EXPECT_TRUE(IsRequested("UIAllModificationWindow"));

    // Clears the first celebration, so the check below can only see a window requested by the
    // second engine.
    WindowsManager::Instance()->CloseAllWindows();
    fitter.UpgradeEngine(NewEngine());
    EXPECT_FALSE(IsRequested("UIAllModificationWindow"));
}

TEST_F(WorkshopTest, UnitsAreAssembledAndDismantledButNeverTheLast)
{
    AddItem<RecipeItem>(240, R"("m_StartPriceSilver": 10, "m_RewardItemsFixed": [{"m_ItemId": 230, "m_Amount": 2}],
        "m_RewardItemsRandom": )" +
                                 Always(kBolt));
    StartLevel();
    TransportCraftController& works = Fleet().CraftController();
    // The engine's item has no assembly price, unlike kWagon, which costs 30 silver.
    EXPECT_EQ(Refusal([&](auto error) { return works.AssembleEngine(FindItem<TransportItem>(kEngine), 1, error); }),
              EngineIsNotAssemblable);
    works.AssembleWagon(FindItem<WagonItem>(kWagon), 2);
    const auto dismantle = [&](auto error) { return works.DismantleWagon(Fleet().Wagons()[0], error); };
    EXPECT_EQ(Refusal(dismantle), Undefined);
    EXPECT_EQ(Refusal(dismantle), LastCoalWagonDismantle);
    // NewEngine creates the fleet's first engine here, so it is also the last one and must stay.
    EXPECT_EQ(Refusal([&](auto error) { return works.DismantleEngine(NewEngine(), error); }), LastCoalEngineDismantle);

    // Three rounds give 3 x 2 fixed and 3 x 1 random bolts, merged into one entry of 9.
    EXPECT_EQ(Game().GetCraftController()->CraftRecipe(FindItem<RecipeItem>(240), 3)->m_ResultReward,
              (Pay{0, 0, {{kBolt, 9}}}));
    // Two wagons cost 60 and three rounds of the recipe 30. The one gear comes from the wagon that
    // was dismantled.
    EXPECT_EQ(std::tuple(Player().MoneyGame(), Stock(kGear), Stock(kBolt)), std::tuple(1000 - 60 - 30, 1, 9));
}

TEST_F(WorkshopTest, ARepairListGroupsOnlyWhatWaits)
{
    StartLevel();
    for (const int item : {kWagon, kWagon, kBigWagon, kWagon})
        NewWagon(item).Break();
    Fleet().Wagons()[1]->StartRepairing();
    const auto list = RepairableItemProxy::GroupByItem(Fleet().Wagons());
    // Wagons 0 and 3 share an item and both wait, so they form the group of 2. Wagon 1 has the
    // same item but is already in repair and stands apart, as does the big wagon.
    EXPECT_THAT(Mapped(list, &RepairableItemProxy::Amount), testing::ElementsAre(2, 1, 1));
    // Starts one unit of the group, not both: the first goes into repair while wagon 3 keeps
    // waiting.
    list[0]->StartRepairing();
    EXPECT_EQ(list[0]->GetRepairState(), RepairState::Repairing);
    EXPECT_EQ(Fleet().Wagons()[3]->GetRepairState(), RepairState::WaitingForRepair);
}

TEST_F(WorkshopTest, ResearchUnlocksInOrderAndRunsOnAnyMap)
{
    // Requires 301 and also 999, which no item defines. The unknown one must not block the
    // research forever.
    AddItem<ResearchItem>(300, R"("m_deliveryTime": 3600, "m_LockParametersEx": {"m_Researches": [301, 999]})");
    AddItem<ResearchItem>(
        301,
        R"("m_priceGame": 40, "m_deliveryTime": 600, "m_fastDeliveryPriceReal": 6, "m_AccelerateAlwaysByMoney": true)");
    StartLevel();
    // Holds the function, not the manager, so each lab() fetches the current one after a change of
    // map or a restart.
    const auto lab = ResearchManager::Instance;
    EXPECT_EQ(Refusal([&](auto error) { return lab()->StartResearching(lab()->FindResearch(300), error); }),
              RequireResearch);
    lab()->StartResearching(lab()->FindResearch(301));
    lab()->InstantFinishResearching(lab()->FindResearch(301));
    // 1000 - 40 silver for starting and 50 - 6 gold for finishing at once.
    EXPECT_EQ(std::pair(Player().MoneyGame(), Player().MoneyReal()), std::pair(960, 44));
    EXPECT_TRUE(IsRequested("UINewResearchWindow"));

    lab()->StartResearching(lab()->FindResearch(300));
    SwitchMap(kEventMap);
    PauseFor(40min);
    SwitchMap(LocationIds::kMainMap);
    // Of 3600 seconds, 40 minutes take 2400 although another map was being played. The 1200 left
    // are what the restart after 20 minutes uses up.
    EXPECT_NEAR(lab()->FindResearch(300)->RemainingTime(), 1200, 30);
    EXPECT_FALSE(FindItem(kExpress)->CheckUnlock());
    RestartAfter(20min);
    EXPECT_TRUE(FindItem(kExpress)->CheckUnlock());
    EXPECT_EQ(ResearchUtility::GetRedirectFromResearchTarget(*lab()->FindResearch(300)).itemToBuy, FindItem(kExpress));
}

TEST_F(WorkshopTest, AResearchFinishedEarlyForItemsFromTheMiniShopIsFinishedOnceTheyAreBought)
{
    constexpr int kRope = 240;
    AddItem<ThingItem>(kRope, R"("m_MinishopItemId": 241)");
    AddItem<MinishopItem>(241);
    AddItem<ResearchItem>(300,
                          R"("m_deliveryTime": 600, "m_FastDeliveryPriceItems": [{"m_ItemId": 240, "m_Amount": 2}])");
    StartLevel();
    const auto research = ResearchManager::Instance()->FindResearch(300);
    research->StartResearching();
    const auto proxy = Make<ResearchRapidProxy>(research);
    int closeRequests = 0;
    proxy->OnCloseRapidWindow.Add(proxy.Get(), [&] { ++closeRequests; });
    Give(kRope, 1);

    // One rope of the two required is in stock, so the research is not finished; the mini shop is
    // queued instead and the window stays open.
    EXPECT_FALSE(proxy->Rapid());
    const auto& requests = WindowsManager::Instance()->TopWindowQueue();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].m_Name, "UITinyShopWindow");
    // Takes a copy of the context, so the action can still be called later whatever happens to the
    // queue.
    const auto shop = requests[0].m_Context.Get<UITinyShopWindowContext>();
    EXPECT_EQ(shop.m_RequiredPay, proxy->RapidPrice());
    EXPECT_EQ(research->State(), ResearchState::Researching);
    EXPECT_EQ(closeRequests, 0);

    // Plays the part of the shop: the missing rope arrives, then the stored action tries again.
    // Both ropes are spent and the window is asked to close once.
    Give(kRope, 1);
    shop.m_ContinueAction();
    EXPECT_EQ(research->State(), ResearchState::Researched);
    EXPECT_EQ(Stock(kRope), 0);
    EXPECT_EQ(closeRequests, 1);
}

TEST_F(WorkshopTest, WhatANewPlayersEnginesRequireIsResearchedSilently)
{
    // 300 and 301 require each other, so following the requirements must not loop endlessly.
    AddItem<ResearchItem>(300, R"("m_LockParametersEx": {"m_Researches": [301]})");
    AddItem<ResearchItem>(301, R"("m_LockParametersEx": {"m_Researches": [300]})");
    AddItem<ResearchItem>(302, R"("m_ResearchOnStart": true)");
    AddItem<ResearchItem>(303);
    // The starting engine is locked by 300, which pulls in 301 as well. 302 is researched through
    // its own flag, and 303 has no reason to be.
    AddStartItem(kExpress, 1);
    StartLevel();
    using enum ResearchState;
    EXPECT_THAT(Mapped(ResearchManager::Instance()->Researches(), &Research::State),
                testing::ElementsAre(Researched, Researched, Researched, NotResearched));
    // With its research granted the engine goes straight into service, and no window announces
    // research the player did not do.
    EXPECT_TRUE(Fleet().Engines().at(0)->Exploitable());
    EXPECT_FALSE(IsRequested("UINewResearchWindow"));
}
