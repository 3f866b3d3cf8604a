/*
 * Plays the game through its transport, rent, repair and station windows and checks what reaches
 * the money, stock, contracts and fleet. A TransportTest case arranges vehicles and slots, opens a
 * window, taps it as a player would, and then reads the managers or the window's contract data.
 * Double taps guard against paying twice, and vehicles are broken or slots withdrawn under an open
 * window to see that it keeps up. The LayoutTest cases at the end only bring windows into a given
 * state and pass them to CheckLayout.
 */
#include "TransportFleet.h"
#include "base/Format.h"
#include "base/Ranges.h"
#include "engine/platform/Java.h"
#include "game/city/CityScreenLogic.h"
#include "game/city/CityScreenManager.h"
#include "game/common/ids/LocationIds.h"
#include "game/content/LocMan.h"
#include "game/core/GameManager.h"
#include "game/economy/ItemManager.h"
#include "game/economy/Tools.h"
#include "game/fleet/contracts/ContractExecuteUtility.h"
#include "game/fleet/contracts/ContractManager.h"
#include "game/fleet/transport/TransportLogic.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/fleet/units/TransportWagon.h"
#include "game/fleet/workshop/TransportExploitController.h"
#include "game/gui/GUIManager.h"
#include "game/gui/controls/buttons/UIBaseButton.h"
#include "game/gui/controls/lists/UIListView.h"
#include "game/gui/items/inventory/InventoryItemProxy.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/hud/UIHighlightPointer.h"
#include "game/presentation/camera/MapCameraController.h"
#include "game/presentation/fleet/TransportView.h"
#include "game/presentation/pictures/ImageManager.h"
#include "game/shop/UITinyShopWindow.h"
#include "game/shop/UITinyShopWindowItem.h"
#include "game/windows/fleet/UIRentWindowContext.h"
#include "game/windows/fleet/WagonStatsCalculator.h"
#include "game/windows/fleet/air/UIAirTransportWindow.h"
#include "game/windows/fleet/transport/GroupBuilders.h"
#include "game/windows/fleet/transport/UITransportWindow.h"
#include "game/world/MapObjectStorage.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/routes/RouteLogic.h"
#include "game/world/routes/RouteManager.h"
#include "game/world/zones/GlobalMapZone.h"
#include "game/world/zones/GlobalMapZoneManager.h"
#include "support/JavaTrace.h"
#include "support/LayoutTest.h"
#include "toolkit/widgets/UITexture.h"

namespace
{
TEST_F(TransportTest, ATrainIsPutTogetherAndPaysItsStartOnce)
{
    const Ref<MineLogic> mine = MineOf(kWoodGroup);
    UITransportWindow& window = Open();
    EXPECT_FALSE(Shows("NextContract"));
    Choose(kPuffin);
    // An engine alone is not a train: Start and the barrier's light stay hidden until a wagon is
    // coupled.
    EXPECT_FALSE(Shows("Start") || Shows("Barrier/Light"));
    Choose(kPlankWagon);
    RunFor(1);
    EXPECT_TRUE(Shows("Barrier/Light"));
    EXPECT_FALSE(Shows("FlyingShield"));
    EXPECT_EQ(Part("Slot1").GetComponent<UITexture>()->MainTexture(),
              ImageManager::Instance().GetTexture(kPlankWagon, TextureType::_256));

    // Built from the window's data before the start, so that the fuel price is known beforehand
    // and the train can be found by the same contract id afterwards.
    const auto offer = Make<Contract>(window.GetContractData());
    const int fuel = offer->GetStartPrice().m_Items.at(0).m_Amount, coal = Stock(kCoal);
    // Coal lying at the mine counts towards the fuel. Were the fuel 10, the player would pay 9,
    // and a second charge from the double tap would show in the stock.
    mine->Storage().Deposit(kCoal, 1);
    TapTwice("Start");
    EXPECT_EQ(Stock(kCoal), coal - (fuel - 1));
    const Ref<TransportLogic> train = Fleet().GetTransport(offer->Id());
    ASSERT_TRUE(train);
    EXPECT_EQ(train->Wagons().size(), 1u);
    WaitUntil([&] { return mine->IsAnyCompletedContractExists(); }, 120);
}

TEST_F(TransportTest, BoughtVehiclesAreCoupledAndAFullTrainSwapsItsLastOtherWagon)
{
    ReachLevel(9);
    const int gold = Gold();
    Open();
    BuyEngine(kBumblebee);
    // BuyEngine taps Ok twice, so this also shows that the price is taken once.
    EXPECT_EQ(Gold(), gold - FindItem<BaseItem>(kBumblebee)->m_priceReal);
    EXPECT_EQ(Fleet().GetEngine(Window<UITransportWindow>().GetContractData().m_EngineId)->ID(), kBumblebee);

    AddWagons(kPlankWagon, 2);
    // The hopper is priced in items, so they must be in stock before its buy button is tapped.
    Give(FindItem<WagonItem>(kHopper)->m_priceItems);
    Frames(2);
    Choose(kPlankWagon);
    Choose(kPlankWagon);
    // Two wagons fill this train, so plank wagons no longer offer to be selected.
    EXPECT_FALSE(Card({FindItem<BaseItem>(kPlankWagon)->Name(), LocMan::GetStr("select_button")}));
    TapCard(kHopper, LocMan::GetStr("buy_button"));
    // The purchase couples the hopper at once. As the train is full, the last plank wagon makes
    // way: two planks become a plank and a hopper.
    EXPECT_EQ(ChosenWagons(), (std::vector{kPlankWagon, kHopper}));
    TapCard(kPlankWagon, LocMan::GetStr("transport_deselect"));
    EXPECT_EQ(ChosenWagons(), std::vector{kHopper});
    // With the plank wagon gone the hopper has moved up into the first slot, so button 0 empties
    // the train.
    TapButton("SlotButton0");
    EXPECT_TRUE(ChosenWagons().empty());
}

// The camera follows the new train out, and a tap on the map meanwhile does what it does at rest.
TEST_F(TransportTest, ATapOnTheMapActsWhileTheCameraFollowsATrainOfABoughtEngine)
{
    ReachLevel(9);
    Open();
    BuyEngine(kBumblebee);
    AddWagons(kPlankWagon, 1);
    Frames(2);
    Choose(kPlankWagon);
    // Without the fuel in stock, Start would bring up the mini shop instead of sending the train.
    StockUpFor(*Make<Contract>(Window<UITransportWindow>().GetContractData()));
    TapButton("Start");
    RunFor(1);
    // The tap proves something only while the camera is still moving, so the test stops here if it
    // has already come to rest.
    ASSERT_EQ(MapCameraController::Current()->State(), CameraControllerState::Focusing);
    Tap(MineOf(kWoodGroup));
    RunFor(1);
    EXPECT_EQ(OpenWindows(), std::vector<std::string>{"UIRapidContractWindow"});
}

TEST_F(TransportTest, TheAutomaticChoiceTakesTheBestThatWorksAndPagingKeepsIt)
{
    ReachLevel(9);
    const Ref<TransportEngine> badger = AddEngine(kBadger);
    AddWagons(kHopper, 2);
    // Breaks the second of the two new hoppers, so the automatic choice can use just one and has
    // to fill up with a plank wagon.
    Fleet().Wagons().back()->Break();
    UITransportWindow& window = Open(HaulsOf(kWoodGroup, 3));
    TapButton("Auto");
    // The window starts on the first of three contracts, so going back wraps round to the third.
    // The engine and wagons chosen must survive the change.
    TapButton("PreviousContract");
    EXPECT_EQ(window.GetContractData().m_EngineId, badger->Id());
    EXPECT_EQ(ChosenWagons(), (std::vector{kHopper, kPlankWagon}));
    EXPECT_EQ(window.GetContractData().m_ContractItemId, HaulsOf(kWoodGroup, 3).m_Contracts.back()->ID());

    // Losing a wagon from the fleet clears the choice, so the engine id falls back to 0.
    Fleet().DestroyWagon(Fleet().Wagons().back());
    EXPECT_EQ(window.GetContractData().m_EngineId, 0);
    for (const auto& engine : Fleet().Engines())
        engine->Break();
    // With every engine broken there is nothing to choose: a second window opens over this one and
    // the engine id stays 0.
    TapButton("Auto");
    EXPECT_EQ(OpenWindows().size(), 2u);
    EXPECT_EQ(window.GetContractData().m_EngineId, 0);
}

TEST_F(TransportTest, NothingIsPaidForATrainThatCannotLeave)
{
    Open();
    TapButton("Auto");
    const int coal = Stock(kCoal);
    // The train is already chosen when its wagons break, so Start must look at their state again
    // before it takes fuel.
    std::ranges::for_each(Fleet().Wagons(), &TransportWagon::Break);
    Frames(2);
    TapButton("Start");
    EXPECT_EQ(Stock(kCoal), coal);
    EXPECT_EQ(CountContracts(), 0);
    PressEscape();
    EXPECT_TRUE(OpenWindows().empty());

    // The cards went back to the pool, and serve again.
    Open();
    Choose(kPuffin);
    // The wagons are still broken, so with a working engine chosen a card must offer the repair.
    EXPECT_TRUE(Card({LocMan::GetStr("start_repair_button_text")}));
}

TEST_F(TransportTest, FuelFromTheMiniShopResumesTheStartOnce)
{
    // Takes all the coal there is, so the start cannot be paid and has to go through the mini
    // shop.
    Tools::Withdraw({.m_Items = {{kCoal, Stock(kCoal)}}}, GameTransactionContextType::shop, 0);
    Open();
    TapButton("Auto");
    Frames(2);
    TapButton("Start");
    EXPECT_EQ(CountContracts(), 0);
    Tap(Window<UITinyShopWindow>()
            .GetComponentInChildren<UITinyShopWindowItem>()
            ->GetComponentInChildren<UIBaseButton>());
    // No second tap on Start follows: the purchase itself must carry the interrupted start
    // through.
    RunFor(2);
    EXPECT_EQ(CountContracts(), 1);
    // The start used up what was bought. Coal left over would mean that the purchase and the fuel
    // price disagree.
    EXPECT_EQ(Stock(kCoal), 0);
    EXPECT_TRUE(OpenWindows().empty());
}

TEST_F(TransportTest, AReserveEngineIsChosenOnlyIfItEntersService)
{
    ReachLevel(4);
    // As many slots as there are engines already, which leaves the badger in reserve.
    LimitSlots(TransportType::Train, CountOf(Fleet().Engines()));
    const Ref<TransportEngine> badger = AddEngine(kBadger);
    const std::string use = LocMan::GetStr("transport_select_reserve_use_btn");
    Open();
    EXPECT_FALSE(Card({FindItem<BaseItem>(kBadger)->Name()}));
    EXPECT_EQ(Card({LocMan::GetStr("itempanel_add_train")}), Cards().back());
    CloseWindows();

    // The window is opened with slots to spare so that the badger gets its card, then the slots
    // are cut before the tap. Entering service fails and the engine id must stay 0.
    LimitSlots(TransportType::Train, 9);
    UITransportWindow& window = Open();
    LimitSlots(TransportType::Train, 1);
    TapCard(kBadger, use);
    EXPECT_EQ(window.GetContractData().m_EngineId, 0);
    LimitSlots(TransportType::Train, 9);
    TapCard(kBadger, use);
    EXPECT_EQ(window.GetContractData().m_EngineId, badger->Id());
    EXPECT_TRUE(badger->Exploitable());
}

TEST_F(TransportTest, AWagonTooHeavyForTheEngineNamesOneThatPullsIt)
{
    ReachLevel(28);
    // Owned but not chosen, so that there is an engine in the fleet for the card to name.
    AddEngine(kSovereign);
    Open();
    Choose(kPuffin);
    const std::string need = LocMan::GetStrFormat("need_transport", FindItem<BaseItem>(kSovereign)->Name());
    const Ref<SceneObject> card = Card({FindItem<BaseItem>(kHeavyHopper)->Name(), need});
    ASSERT_TRUE(card) << TextOf("Cards");
    // The hint takes the place of the button, so the wagon cannot be coupled to the weaker engine.
    EXPECT_FALSE(card->FindDescendant("Main")->IsActive());
}

TEST_F(TransportTest, AShipNeedsNoWagons)
{
    GoToSea(*this);
    UITransportWindow& window = Open(HaulsOf(kSeaCoalGroup));
    EXPECT_FALSE(Shows("Auto") || Shows("DropInactive") || Shows("Start"));
    // The event is sent directly, with an item id. The window turns down a land engine for a sea
    // route by returning false, and accepts the ship.
    EXPECT_FALSE(window.CallEvent(ComponentId::TransportWindowSelectTransport, UIEventId::OnClick, kPuffin));
    EXPECT_TRUE(window.CallEvent(ComponentId::TransportWindowSelectTransport, UIEventId::OnClick, kDabchick));
    RunFor(0.6f);
    TapButton("Start");
    ASSERT_EQ(Fleet().Transport().size(), 1u);
    const TransportLogic& ship = *Fleet().Transport().front();
    EXPECT_EQ(ship.Engine()->ID(), kDabchick);
    // The load leaves the mine's stock at departure, not on arrival.
    EXPECT_EQ(MineOf(kSeaCoalGroup).ConsumedResource(), ship.GetContract()->GetFixedReward().m_Items.at(0).m_Amount);

    const SceneObject& hull = *TransportView::Of(ship)->Segments().at(0);
    // A copy, since hull refers to the moving object and its position will have changed after two
    // seconds.
    const Vec3 departure = hull.Position();
    RunFor(2);
    EXPECT_NE(hull.Position(), departure) << "the ship sails";
    const Ref<Contract> haul = ship.GetContract();
    // The limit follows the haul's own duration with 60 to spare, so the test holds if the
    // contract's length changes.
    WaitUntil([&] { return MineOf(kSeaCoalGroup).IsAnyCompletedContractExists(); }, haul->Duration() + 60);
}

TEST_F(TransportTest, ABrokenEngineIsRepairedFromItsCardAndComesBackToTheList)
{
    const Ptr<TransportEngine> engine = Fleet().Engines().front();
    engine->Break();
    // Set after the break, so the engine is both broken and in service when the window opens.
    // Repairing it alone must leave it in service.
    engine->SetExploitable(true);
    Open();
    TapCard(kPuffin, LocMan::GetStr("start_repair_button_text"));
    Window("UIRepairWindow");
    TapTwice("Repair");
    EXPECT_EQ(Silver(), 50000 - engine->RepairPrice().m_GameMoney);
    EXPECT_TRUE(Card({LocMan::GetStr("repair_in_progress")}));
    EXPECT_TRUE(engine->Exploitable());
    // The whole repair time passes while the game is paused, so the repair has to be found
    // finished on return.
    PauseFor(std::chrono::duration<double>(engine->RepairDuration()));
    RunFor(2);
    EXPECT_FALSE(Card({LocMan::GetStr("repair_in_progress")}));
    EXPECT_FALSE(engine->Broken());
}

TEST_F(TransportTest, RepairingAllPaysForEachAndTakesThemOutOfService)
{
    LimitSlots(TransportType::Train, 9);
    // A second engine of the same item; with more than one to repair, the card leads to the window
    // that can repair all.
    AddEngine(kPuffin);
    std::ranges::for_each(Fleet().Engines(), &TransportEngine::Break);
    Fleet().Engines().front()->SetExploitable(true);
    // Added up while the engines are still broken, before the repair changes their state.
    const int total = SumOf(Fleet().Engines(), [](const auto& engine) { return engine->RepairPrice().m_GameMoney; });
    Open();
    TapCard(kPuffin, LocMan::GetStr("start_repair_button_text"));
    Window("UIRepairWindowEX");
    TapButton("All");
    EXPECT_EQ(TextOf("Terms/Price"), ToText(total));
    TapTwice("Repair");
    EXPECT_EQ(Silver(), 50000 - total);
    // Unlike a single repair, this one takes engines out of service, including the first, which
    // was put back above.
    for (const auto& engine : Fleet().Engines())
        EXPECT_TRUE(engine->GetRepairState() == RepairState::Repairing && !engine->Exploitable());
}

TEST_F(TransportTest, HiringPaysOnceAndHandsOverAWholeTrain)
{
    const Ptr<Contract> contract = HaulsOf(kWoodGroup, 2).m_Contracts.back();
    std::vector<TransportProfile> hired;
    // The callback collects the trains, so the size of hired tells how often one was handed over.
    const auto offer = [&] {
        ASSERT_TRUE(OfferRent(contract, [&](const TransportProfile& train) { hired.push_back(train); }));
        Window("UIRentWindow");
    };
    offer();
    PressEscape();
    EXPECT_EQ(Gold(), 500);

    // Short of gold, the player is told what it was for.
    offer();
    // The window is already open when the gold goes, so the shortage has to be noticed at the tap.
    SetMoney(Silver(), 0);
    TapButton("Rent");
    Window("UIInfoWindow");
    const std::string engineName = RentUtility::FindRentStock(*contract->ItemData())->TransportItem->Name();
    EXPECT_THAT(TextOf(), testing::HasSubstr("Purchase: " + engineName + "\n"));
    EXPECT_TRUE(hired.empty());
    CloseWindows();
    SetMoney(Silver(), 500);

    offer();
    // Read before the tap, because hiring closes the window.
    const int shown = std::stoi(TextOf("Cost"));
    TapTwice("Rent");
    ASSERT_EQ(hired.size(), 1u);
    const TransportEngine& engine = *hired[0].m_engine;
    // The hired train comes with as many wagons as its engine can pull.
    ASSERT_EQ(CountOf(hired[0].m_wagons), engine.WagonCountLimit());
    const int gold = engine.Item()->m_priceReal + engine.WagonCountLimit() * hired[0].m_wagons[0]->Item()->m_priceReal;
    // One and a half times the purchase price, rounded up: 100 gold gives 301 / 2 = 150, and 101
    // gives 304 / 2 = 152.
    EXPECT_EQ(shown, (gold * 3 + 1) / 2);
    EXPECT_EQ(Gold(), 500 - shown);
    EXPECT_TRUE(OpenWindows().empty());
}

TEST_F(TransportTest, AWatchedVideoHiresATrainOnceAndAFailedOrCancelledOneNothing)
{
    // With a video ready, the Rent button plays it instead of taking gold.
    m_Platform.android.PrepareVideos(true);
    const Ptr<Contract> contract = HaulsOf(kWoodGroup, 2).m_Contracts.back();
    std::vector<TransportProfile> hired;
    const auto watch = [&](std::initializer_list<const char*> outcomes) {
        ASSERT_TRUE(OfferRent(contract, [&](const TransportProfile& train) { hired.push_back(train); }));
        Window("UIRentWindow");
        RunFor(1);
        // Cleared just before the tap, so the trace holds only the calls that the tap causes.
        m_Platform.android.calls.clear();
        TapButton("Rent");
        EXPECT_THAT(JavaTrace(m_Platform.android.calls, "RIDuzVideoAdsHelper"),
                    testing::Contains(R"(showVideo("rent_transport", []))"));
        for (const char* outcome : outcomes)
        {
            // Plays the part of the Java side, which reports a video's progress as messages to a
            // named receiver.
            Java::PostMessage("RIDuzVideoAdsCallbackReceiver", outcome, "");
            Frames(2);
        }
    };
    const int gold = Gold();
    watch({"OnVideoStarted", "OnVideoFailed"});
    CloseWindows();
    watch({"OnVideoCancelled"});
    EXPECT_TRUE(hired.empty());
    CloseWindows();

    // The second finish must not hand over another train.
    watch({"OnVideoStarted", "OnVideoFinished", "OnVideoFinished"});
    EXPECT_EQ(hired.size(), 1u);
    EXPECT_EQ(Gold(), gold);
    EXPECT_TRUE(OpenWindows().empty());
}

TEST_F(TransportTest, AVideoWatchedAfterTheLevelIsLoadedAgainStillHiresATrain)
{
    m_Platform.android.PrepareVideos(true);
    // As a trip to an event map and back would.
    Game().LoadLocation(LocationIds::kMainMap);
    WaitForLevel();
    CloseWindows();
    std::vector<TransportProfile> hired;
    // The contract is made after the reload, so it belongs to the mine of the new level and not to
    // the old one.
    ASSERT_TRUE(OfferRent(HaulsOf(kWoodGroup, 2).m_Contracts.back(),
                          [&](const TransportProfile& train) { hired.push_back(train); }));
    Window("UIRentWindow");
    RunFor(1);
    TapButton("Rent");
    for (const char* outcome : {"OnVideoStarted", "OnVideoFinished"})
    {
        // The message finds its receiver by name, so one must be listening again after the reload,
        // and it must reach the new rent window.
        Java::PostMessage("RIDuzVideoAdsCallbackReceiver", outcome, "");
        Frames(2);
    }
    EXPECT_EQ(hired.size(), 1u);
}

TEST_F(TransportTest, AStationsWindowLastsOnlyWhileTheStationWorks)
{
    const Ref<BaseQuarterLogic> station =
        CityScreenManager::Instance()->FindWorkingQuarter(QuarterType::TransportTrain);
    OpenWindow("UITransportQuarterWindow", station);
    EXPECT_EQ(TextOf("Bonus/Amount"), "+1");
    // A reference to the live list, so the later checks see the pointers as they change.
    const auto& pointers = GUIManager::Instance()->m_Pointer->Pointers();
    // An id that is not this station's must be ignored; the next message, with the right id,
    // brings one pointer.
    Window().GetSceneObject().SendMessage("ShowUpgradeGuidePointerIDs", std::vector{station->Id() + 1});
    EXPECT_TRUE(pointers.empty());
    Window().GetSceneObject().SendMessage("ShowUpgradeGuidePointerIDs", std::vector{station->Id()});
    EXPECT_EQ(pointers.size(), 1u);
    station->ForcingStartUpgrading();
    EXPECT_TRUE(OpenWindows().empty());
    // Goes straight to the manager, since this time the window must not appear: a station being
    // upgraded does not work.
    WindowsManager::Instance()->OpenWindow("UITransportQuarterWindow", station);
    EXPECT_TRUE(OpenWindows().empty());
}

TEST_F(TransportTest, EnginesAreGroupedBestFirst)
{
    // These engines are made outside the fleet, so their level and damage can be set freely and no
    // other engine gets into the groups.
    const auto engine = [](int itemId, int level, int damage) {
        const auto made = Make<TransportEngine>(0, FindItem<TransportItem>(itemId));
        made->Modification().SetLevel(level);
        made->InflictDamage(damage);
        return made;
    };
    const std::vector engines{engine(kBadger, 0, 0), engine(kPuffin, 0, 40), engine(kPuffin, 0, 5),
                              engine(kPuffin, 3, 70), engine(kPuffin, 0, 1)};
    // Each row becomes a list of positions in engines, which makes the expected order readable.
    const auto rows = Mapped(TransportWindowEngineGroupBuilder::Build(engines), [&](const auto& row) {
        return Mapped(row->InventoryItems,
                      [&](const auto& member) { return IndexOf(engines, member.template As<TransportEngine>()); });
    });
    // The upgraded puffin leads in spite of its damage of 70. Those with damage 1 and 5 share a
    // row, the lesser first; 40 gets a row of its own, and the badger comes last.
    EXPECT_EQ(rows, (std::vector<std::vector<int>>{{3}, {4, 2}, {1}, {0}}));
}

TEST_F(TransportTest, WagonsAreRatedBetweenTheWorstAndTheBest)
{
    WagonStatsCalculator stats;
    // Before Setup there is no range to measure against, and the value is 1 even for a capacity of
    // 0.
    EXPECT_EQ(stats.Capacity.EvaluateNormalizedValue(0), 1);
    stats.Setup();
    // After Setup the plank wagon marks the bottom of the scale and the heavy hopper the top.
    EXPECT_EQ(stats.Capacity.EvaluateNormalizedValue(FindItem<WagonItem>(kPlankWagon)->GetCapacityStat()), 0);
    EXPECT_EQ(stats.Capacity.EvaluateNormalizedValue(FindItem<WagonItem>(kHeavyHopper)->GetCapacityStat()), 1);
}

TEST_P(LayoutTest, UITransportWindow)
{
    OpenWindow("UITransportWindow", HaulsOf(kWoodGroup), true);
    CheckLayout("empty");
    CloseWindows();

    ReachLevel(28);
    UITransportWindowContext context = HaulsOf(kWoodGroup, 4);
    // The last of four contracts, so the window is laid out on a page other than its first.
    context.m_ActiveContract = context.m_Contracts.back();
    context.m_SelectedEngine = AddEngine(kSovereign);
    AddWagons(kHopper, 3);
    AddWagons(kHeavyHopper, 2);
    // One broken wagon stays in the fleet, so the list has that state to show as well.
    Fleet().Wagons().front()->Break();
    OpenWindow("UITransportWindow", context, true);
    TapButton("Auto");
    RunFor(1);
    CheckLayout("ready");
}

TEST_P(LayoutTest, UITransportWindowAtSea)
{
    GoToSea(*this);
    UITransportWindowContext context = HaulsOf(kSeaCoalGroup);
    // This second ship takes the other slot that GoToSea leaves free, and is chosen from the
    // start.
    context.m_SelectedEngine = AddEngine(kDabchick);
    OpenWindow("UITransportWindow", context, true);
    CheckLayout();
}

TEST_P(LayoutTest, UIRentWindow)
{
    // An empty callback will do, because the hire is not carried out here.
    OfferRent(HaulsOf(kWoodGroup).m_Contracts.front(), {});
    Window("UIRentWindow");
    CheckLayout();
}

// The second argument is what the window is opened for, here a quarter whose building QuarterOf
// has finished.
WINDOW_LAYOUT(UITransportQuarterWindow, QuarterOf(QuarterType::TransportTrain));
WINDOW_LAYOUT(UIRepairWindow, Fleet().Engines().front());
WINDOW_LAYOUT(UIRepairWindowEX, Fleet().Wagons().front());
} // namespace
