#include "base/Format.h"
#include "base/Ranges.h"
#include "base/Text.h"
#include "game/city/CityScreenLogic.h"
#include "game/city/CityScreenManager.h"
#include "game/content/LocMan.h"
#include "game/economy/ItemManager.h"
#include "game/economy/Tools.h"
#include "game/fleet/contracts/AirContract.h"
#include "game/fleet/contracts/ContractExecuteUtility.h"
#include "game/fleet/contracts/ContractManager.h"
#include "game/fleet/transport/TransportLogic.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/fleet/units/TransportWagon.h"
#include "game/fleet/views/TransportView.h"
#include "game/fleet/workshop/TransportExploitController.h"
#include "game/gui/GUIManager.h"
#include "game/gui/controls/buttons/UIBaseButton.h"
#include "game/gui/controls/lists/UIListView.h"
#include "game/gui/items/inventory/InventoryItemProxy.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/hud/UIHighlightPointer.h"
#include "game/presentation/pictures/ImageManager.h"
#include "game/shop/UITinyShopWindow.h"
#include "game/shop/UITinyShopWindowItem.h"
#include "game/windows/fleet/UIRentWindowContext.h"
#include "game/windows/fleet/WagonStatsCalculator.h"
#include "game/windows/fleet/air/UIAirContractPanelItem.h"
#include "game/windows/fleet/air/UIAirTransportWindow.h"
#include "game/windows/fleet/air/UIAirTransportWindowEngineSelector.h"
#include "game/windows/fleet/transport/GroupBuilders.h"
#include "game/windows/fleet/transport/UITransportWindow.h"
#include "game/world/MapObjectStorage.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/mines/MineManager.h"
#include "game/world/routes/RouteLogic.h"
#include "game/world/routes/RouteManager.h"
#include "game/world/zones/GlobalMapZone.h"
#include "game/world/zones/GlobalMapZoneManager.h"
#include "support/LayoutTest.h"
#include "toolkit/widgets/UITexture.h"

namespace
{
using ResourceIds::kCoal;

constexpr int kPuffin = 14, kBadger = 15, kBumblebee = 3503, kSovereign = 3095, kDabchick = 10431;
constexpr int kThistledown = 10441, kAurora = 746;
constexpr int kPlankWagon = 703, kHopper = 10411, kHeavyHopper = 10415;
constexpr int kWoodGroup = 1, kSeaCoalGroup = 21;

TransportManager& Fleet()
{
    return *TransportManager::Instance();
}

Ref<TransportEngine> AddEngine(int itemId)
{
    const Ref<TransportEngine> engine = Fleet().CreateEngine(*FindItem<TransportItem>(itemId));
    Fleet().ExploitController().StartExploiting(engine);
    return engine;
}

void AddWagons(int itemId, int count)
{
    while (count-- > 0)
        Fleet().CreateWagon(*FindItem<WagonItem>(itemId));
}

void LimitSlots(TransportType type, int count)
{
    Fleet().ExploitController().SetOverridedSlotsCount(type, count);
    Fleet().ExploitController().SetOverrideSlotsCountEnabled(true);
}

Ref<MineLogic> MineOf(int group)
{
    return FindBy(MineManager::Instance()->Mines(), &MineLogic::GroupId, group);
}

/// The first contracts of a mine, as its window hands them over.
UITransportWindowContext HaulsOf(int group, int contracts = 1)
{
    const Ref<MineLogic> mine = MineOf(group);
    const Ref<RouteLogic> route = mine->Routes().front();
    UITransportWindowContext context{
        .m_UniqueId = route->Id(), .m_Route = route, .m_Mine = mine, .m_TransportStartReverse = true};
    for (const ContractItem* item : mine->GetAvailableContractsData())
        if (CountOf(context.m_Contracts) < contracts)
            context.m_Contracts.push_back(Make<Contract>(ContractData(route, *item, 0, mine)));
    return context;
}

Ref<BaseQuarterLogic> QuarterOf(QuarterType type)
{
    const Ref<BaseQuarterLogic> quarter = CityScreenManager::Instance()->GetAllBuildebleQuarterList(type).empty()
                                              ? CityScreenManager::Instance()->GetAllQuarterList(type).at(0)
                                              : CityScreenManager::Instance()->GetAllBuildebleQuarterList(type).at(0);
    quarter->FinishBuilding(true);
    return quarter;
}

/// Opens the whole map, and builds a mine at sea with a ship for it.
void GoToSea(PlayTest& game)
{
    game.ReachLevel(15);
    for (const Ref<GlobalMapZone>& zone : GlobalMapZoneManager::Instance()->Zones())
        zone->OpenInstant();
    MineOf(kSeaCoalGroup)->PrebuildMine(0);
    MineOf(kSeaCoalGroup)->Routes().front()->ForceWorkingState();
    LimitSlots(TransportType::Water, 2);
    AddEngine(kDabchick);
    game.CloseWindows();
}

UIAirTransportWindow& OpenAirfield(PlayTest& game, const std::vector<int>& airships)
{
    game.ReachLevel(8);
    const Ref<BaseQuarterLogic> airfield = QuarterOf(QuarterType::TransportAir);
    LimitSlots(TransportType::Air, 1);
    std::ranges::for_each(airships, AddEngine);
    game.CloseWindows();
    game.OpenWindow("UIAirTransportQuarterWindow", airfield);
    game.TapButton("Start");
    return game.Window<UIAirTransportWindow>();
}

class TransportTest : public PlayTest
{
protected:
    void SetUp() override
    {
        PlayTest::SetUp();
        StartPlaying();
        SetMoney(50000, 500);
    }

    UITransportWindow& Open(UITransportWindowContext context = HaulsOf(kWoodGroup))
    {
        return OpenWindow<UITransportWindow>("UITransportWindow", std::move(context), true);
    }

    const std::vector<Ref<SceneObject>>& Cards() { return Window<UITransportWindow>().ItemsListView()->Items(); }

    /// The card that shows all of the texts.
    Ref<SceneObject> Card(std::initializer_list<std::string> texts)
    {
        return FindFirst(Cards(), [&](Ref<SceneObject> card) {
            return std::ranges::all_of(
                texts, [&](const std::string& text) { return TextOf(card->Name()).find(text) != std::string::npos; });
        });
    }

    /// Scrolls to the item's card with a button of that caption, and taps that.
    void TapCard(int itemId, const std::string& caption)
    {
        const Ref<SceneObject> card = Card({FindItem<BaseItem>(itemId)->Name(), caption});
        ASSERT_TRUE(card) << itemId << " " << caption << " in " << TextOf("Cards");
        Window<UITransportWindow>().ItemsListView()->ScrollToItem(card);
        Frames(2);
        TapButton(card->Name() + (card->FindDescendant("Buy") ? "/Buy" : "/Main"));
        RunFor(0.6f);
    }
    void Choose(int itemId) { TapCard(itemId, LocMan::GetStr("select_button")); }

    std::vector<int> ChosenWagons()
    {
        return Mapped(Window<UITransportWindow>().GetContractData().m_WagonsIds,
                      [](int id) { return Fleet().GetWagon(id)->ID(); });
    }

    void TapTwice(std::string_view button)
    {
        const Spot spot = Part(button);
        Tap(spot);
        Tap(spot);
    }

    static int CountContracts() { return CountOf(MineOf(kWoodGroup)->GetActiveContracts()); }
};

TEST_F(TransportTest, ATrainIsPutTogetherAndPaysItsStartOnce)
{
    const Ref<MineLogic> mine = MineOf(kWoodGroup);
    UITransportWindow& window = Open();
    EXPECT_FALSE(Shows("NextContract"));
    Choose(kPuffin);
    EXPECT_FALSE(Shows("Start") || Shows("Barrier/Light"));
    Choose(kPlankWagon);
    RunFor(1);
    EXPECT_TRUE(Shows("Barrier/Light"));
    EXPECT_FALSE(Shows("FlyingShield"));
    EXPECT_EQ(Part("Slot1").GetComponent<UITexture>()->MainTexture(),
              ImageManager::Instance().GetTexture(kPlankWagon, TextureType::_256));

    const auto offer = Make<Contract>(window.GetContractData());
    const int fuel = offer->GetStartPrice().m_Items.at(0).m_Amount, coal = Stock(kCoal);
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
    TapCard(kBumblebee, LocMan::GetStr("buy_button"));
    Window("UIPurchaseConfirmWindow");
    TapTwice("Ok");
    RunFor(2);
    while (OpenWindows().size() > 1)
        WindowsManager::Instance()->TopWindow()->Close();
    EXPECT_EQ(Gold(), gold - FindItem<BaseItem>(kBumblebee)->m_priceReal);
    EXPECT_EQ(Fleet().GetEngine(Window<UITransportWindow>().GetContractData().m_EngineId)->ID(), kBumblebee);

    AddWagons(kPlankWagon, 2);
    Give(FindItem<WagonItem>(kHopper)->m_priceItems);
    Frames(2);
    Choose(kPlankWagon);
    Choose(kPlankWagon);
    EXPECT_FALSE(Card({FindItem<BaseItem>(kPlankWagon)->Name(), LocMan::GetStr("select_button")}));
    TapCard(kHopper, LocMan::GetStr("buy_button"));
    EXPECT_EQ(ChosenWagons(), (std::vector{kPlankWagon, kHopper}));
    TapCard(kPlankWagon, LocMan::GetStr("transport_deselect"));
    EXPECT_EQ(ChosenWagons(), std::vector{kHopper});
    TapButton("SlotButton0");
    EXPECT_TRUE(ChosenWagons().empty());
}

TEST_F(TransportTest, TheAutomaticChoiceTakesTheBestThatWorksAndPagingKeepsIt)
{
    ReachLevel(9);
    const Ref<TransportEngine> badger = AddEngine(kBadger);
    AddWagons(kHopper, 2);
    Fleet().Wagons().back()->Break();
    UITransportWindow& window = Open(HaulsOf(kWoodGroup, 3));
    TapButton("Auto");
    TapButton("PreviousContract");
    EXPECT_EQ(window.GetContractData().m_EngineId, badger->Id());
    EXPECT_EQ(ChosenWagons(), (std::vector{kHopper, kPlankWagon}));
    EXPECT_EQ(window.GetContractData().m_ContractItemId, HaulsOf(kWoodGroup, 3).m_Contracts.back()->ID());

    Fleet().DestroyWagon(Fleet().Wagons().back());
    EXPECT_EQ(window.GetContractData().m_EngineId, 0);
    for (const auto& engine : Fleet().Engines())
        engine->Break();
    TapButton("Auto");
    EXPECT_EQ(OpenWindows().size(), 2u);
    EXPECT_EQ(window.GetContractData().m_EngineId, 0);
}

TEST_F(TransportTest, NothingIsPaidForATrainThatCannotLeave)
{
    Open();
    TapButton("Auto");
    const int coal = Stock(kCoal);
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
    EXPECT_TRUE(Card({LocMan::GetStr("start_repair_button_text")}));
}

TEST_F(TransportTest, FuelFromTheMiniShopResumesTheStartOnce)
{
    Tools::Withdraw({.m_Items = {{kCoal, Stock(kCoal)}}}, GameTransactionContextType::shop, 0);
    Open();
    TapButton("Auto");
    Frames(2);
    TapButton("Start");
    EXPECT_EQ(CountContracts(), 0);
    Tap(Window<UITinyShopWindow>()
            .GetComponentInChildren<UITinyShopWindowItem>()
            ->GetComponentInChildren<UIBaseButton>());
    RunFor(2);
    EXPECT_EQ(CountContracts(), 1);
    EXPECT_EQ(Stock(kCoal), 0);
    EXPECT_TRUE(OpenWindows().empty());
}

TEST_F(TransportTest, AReserveEngineIsChosenOnlyIfItEntersService)
{
    ReachLevel(4);
    LimitSlots(TransportType::Train, CountOf(Fleet().Engines()));
    const Ref<TransportEngine> badger = AddEngine(kBadger);
    const std::string use = LocMan::GetStr("transport_select_reserve_use_btn");
    Open();
    EXPECT_FALSE(Card({FindItem<BaseItem>(kBadger)->Name()}));
    EXPECT_EQ(Card({LocMan::GetStr("itempanel_add_train")}), Cards().back());
    CloseWindows();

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
    AddEngine(kSovereign);
    Open();
    Choose(kPuffin);
    const std::string need = LocMan::GetStrFormat("need_transport", FindItem<BaseItem>(kSovereign)->Name());
    const Ref<SceneObject> card = Card({FindItem<BaseItem>(kHeavyHopper)->Name(), need});
    ASSERT_TRUE(card) << TextOf("Cards");
    EXPECT_FALSE(card->FindDescendant("Main")->IsActive());
}

TEST_F(TransportTest, AShipNeedsNoWagons)
{
    GoToSea(*this);
    UITransportWindow& window = Open(HaulsOf(kSeaCoalGroup));
    EXPECT_FALSE(Shows("Auto") || Shows("DropInactive") || Shows("Start"));
    EXPECT_FALSE(window.CallEvent(ComponentId::TransportWindowSelectTransport, UIEventId::OnClick, kPuffin));
    EXPECT_TRUE(window.CallEvent(ComponentId::TransportWindowSelectTransport, UIEventId::OnClick, kDabchick));
    RunFor(0.6f);
    TapButton("Start");
    ASSERT_EQ(Fleet().Transport().size(), 1u);
    const TransportLogic& ship = *Fleet().Transport().front();
    EXPECT_EQ(ship.Engine()->ID(), kDabchick);
    EXPECT_EQ(MineOf(kSeaCoalGroup)->ConsumedResource(), ship.GetContract()->GetFixedReward().m_Items.at(0).m_Amount);

    const SceneObject& hull = *ship.View()->Segments().at(0);
    const Vec3 departure = hull.Position();
    RunFor(2);
    EXPECT_NE(hull.Position(), departure) << "the ship sails";
    const Ref<Contract> haul = ship.GetContract();
    WaitUntil([&] { return MineOf(kSeaCoalGroup)->IsAnyCompletedContractExists(); }, haul->Duration() + 60);
}

TEST_F(TransportTest, ABrokenEngineIsRepairedFromItsCardAndComesBackToTheList)
{
    const Ptr<TransportEngine> engine = Fleet().Engines().front();
    engine->Break();
    engine->SetExploitable(true);
    Open();
    TapCard(kPuffin, LocMan::GetStr("start_repair_button_text"));
    Window("UIRepairWindow");
    TapTwice("Repair");
    EXPECT_EQ(Silver(), 50000 - engine->RepairPrice().m_GameMoney);
    EXPECT_TRUE(Card({LocMan::GetStr("repair_in_progress")}));
    EXPECT_TRUE(engine->Exploitable());
    PauseFor(std::chrono::duration<double>(engine->RepairDuration()));
    RunFor(2);
    EXPECT_FALSE(Card({LocMan::GetStr("repair_in_progress")}));
    EXPECT_FALSE(engine->Broken());
}

TEST_F(TransportTest, RepairingAllPaysForEachAndTakesThemOutOfService)
{
    LimitSlots(TransportType::Train, 9);
    AddEngine(kPuffin);
    std::ranges::for_each(Fleet().Engines(), &TransportEngine::Break);
    Fleet().Engines().front()->SetExploitable(true);
    const int total = SumOf(Fleet().Engines(), [](const auto& engine) { return engine->RepairPrice().m_GameMoney; });
    Open();
    TapCard(kPuffin, LocMan::GetStr("start_repair_button_text"));
    Window("UIRepairWindowEX");
    TapButton("All");
    EXPECT_EQ(TextOf("Terms/Price"), ToText(total));
    TapTwice("Repair");
    EXPECT_EQ(Silver(), 50000 - total);
    for (const auto& engine : Fleet().Engines())
        EXPECT_TRUE(engine->GetRepairState() == RepairState::Repairing && !engine->Exploitable());
}

TEST_F(TransportTest, HiringPaysOnceAndHandsOverAWholeTrain)
{
    const Ptr<Contract> contract = HaulsOf(kWoodGroup, 2).m_Contracts.back();
    std::vector<TransportProfile> hired;
    const auto offer = [&] {
        ASSERT_TRUE(OfferRent(contract, [&](const TransportProfile& train) { hired.push_back(train); }));
        Window("UIRentWindow");
    };
    offer();
    PressEscape();
    EXPECT_EQ(Gold(), 500);

    // Short of gold, the player is told what it was for.
    offer();
    SetMoney(Silver(), 0);
    TapButton("Rent");
    Window("UIInfoWindow");
    const std::string engineName = RentUtility::FindRentStock(*contract->ItemData())->TransportItem->Name();
    EXPECT_THAT(TextOf(), testing::HasSubstr("Purchase: " + engineName + "\n"));
    EXPECT_TRUE(hired.empty());
    CloseWindows();
    SetMoney(Silver(), 500);

    offer();
    const int shown = std::stoi(TextOf("Cost"));
    TapTwice("Rent");
    ASSERT_EQ(hired.size(), 1u);
    const TransportEngine& engine = *hired[0].m_engine;
    ASSERT_EQ(CountOf(hired[0].m_wagons), engine.WagonCountLimit());
    const int gold = engine.Item()->m_priceReal + engine.WagonCountLimit() * hired[0].m_wagons[0]->Item()->m_priceReal;
    EXPECT_EQ(shown, (gold * 3 + 1) / 2);
    EXPECT_EQ(Gold(), 500 - shown);
    EXPECT_TRUE(OpenWindows().empty());
}

void StockUpFor(const Contract& contract)
{
    PlayTest::Give(contract.GetBaseStartPrice().m_Items);
}

TEST_F(TransportTest, AnAirshipFliesAndASecondOneIsHiredWhenTheAirfieldIsFull)
{
    const Ptr<Contract> first = OpenAirfield(*this, {kThistledown}).ContractPanels().at(0)->GetContract();
    const Any airfield = Window().GetContext();
    StockUpFor(*first);
    int silver = Silver();
    TapTwice("Flight00/Start");
    EXPECT_EQ(first->State(), ContractState::Executing);
    EXPECT_EQ(Silver(), silver - first->GetStartPrice().m_GameMoney);

    CloseWindows();
    const auto card = OpenWindow<UIAirTransportWindow>("UIAirTransportWindow", airfield, true).ContractPanels().at(1);
    const Ptr<Contract> second = card->GetContract();
    EXPECT_TRUE(card->IsNoSlots());
    EXPECT_EQ(TextOf("InTheAir/Count"), "1 / 1");
    StockUpFor(*second);
    silver = Silver();
    const int gold = Gold();
    TapButton("Flight01/Start");
    Window("UIRentWindow");
    TapButton("Rent");
    EXPECT_EQ(second->State(), ContractState::Executing);
    EXPECT_LT(Gold(), gold);
    EXPECT_EQ(Silver(), silver - second->GetStartPrice().m_GameMoney);

    PauseFor(std::chrono::hours(1));
    CloseWindows();
    OpenWindow("UIAirTransportWindow", airfield, true);
    TapButton("Flight00/Start");
    EXPECT_EQ(first->State(), ContractState::Closed);
    Frames(2);
    EXPECT_EQ(TextOf("InTheAir/Count"), "1 / 1");
}

TEST_F(TransportTest, TheAirfieldPagesItsAirshipsAndCategoriesAndIsNotUpgradedWhileAContractWorks)
{
    UIAirTransportWindow& window = OpenAirfield(*this, {kAurora, kThistledown, kAurora});
    for (const int shown : {kThistledown, kAurora, kThistledown})
    {
        EXPECT_EQ(TextOf("Airship/Name"), FindItem<BaseItem>(shown)->Name());
        EXPECT_EQ(Fleet().GetEngine(window.ContractPanels().at(0)->GetContract()->GetContractData().m_EngineId)->ID(),
                  shown);
        TapButton("Airship/Next");
    }
    TapButton("Details");
    Frames(2);
    const Ptr<Contract> offer = window.ContractPanels().at(0)->GetContract();
    EXPECT_EQ(offer->ItemData()->m_AirCategory, AirContractCategory::Details);
    TapButton("Flight00/Decline");
    PauseFor(std::chrono::hours(1));
    RunFor(2);
    EXPECT_EQ(offer->State(), ContractState::Closed);
    ASSERT_EQ(window.ContractPanels().size(), 3u);
    EXPECT_NE(window.ContractPanels().at(0)->GetContract(), offer);
    TapButton("Flight00/Decline");

    const Any airfield = window.GetContext();
    CloseWindows();
    OpenWindow("UIAirTransportQuarterWindow", airfield);
    TapButton("Upgrade");
    EXPECT_EQ(OpenWindows().size(), 2u);
    EXPECT_FALSE(WindowsManager::Instance()->IsWindowExistsOrEqueued("UIQuarterUpgradeWindow"));
}

TEST_F(TransportTest, WithNoAirshipInServiceTheAirfieldOffersOneFromTheReserveElseOneForHire)
{
    UIAirTransportWindow& window = OpenAirfield(*this, {});
    auto& selector = *window.GetComponentInChildren<UIAirTransportWindowEngineSelector>();
    EXPECT_FALSE(Shows("Airship/Previous"));
    // The level that opens the airfield brings it an airship.
    const Ref<TransportEngine> spare = FindBy(Fleet().Engines(), &TransportEngine::ID, kThistledown);
    ASSERT_TRUE(spare);
    ASSERT_FALSE(spare->Exploitable());
    ASSERT_GT(spare->SlotSize(), 0) << "a reserve airship that needs a slot";
    const auto offered = [&] {
        return Mapped(selector.Items(), [](const auto& entry) { return std::pair(entry.item, entry.engine.Get()); });
    };

    // No slot is free: the airship for hire, full and badged, stands in for the one in the reserve.
    LimitSlots(TransportType::Air, 0);
    selector.Refresh();
    ASSERT_EQ(selector.Items().size(), 1u);
    const TransportItem* hired = selector.SelectedItem().item;
    ASSERT_TRUE(hired);
    EXPECT_TRUE(hired->m_Leasehold);
    EXPECT_FALSE(selector.SelectedItem().engine);
    EXPECT_TRUE(Shows("Airship/Hired"));
    EXPECT_FALSE(Shows("Airship/InReserve"));
    EXPECT_EQ(TextOf("Airship/Name"), hired->Name());

    // A free slot: the reserve airship is offered with its note, and "use" puts it into service.
    LimitSlots(TransportType::Air, 1);
    selector.Refresh();
    EXPECT_THAT(offered(), testing::ElementsAre(std::pair(spare->ItemData(), spare.Get())));
    EXPECT_TRUE(Shows("Airship/InReserve"));
    EXPECT_FALSE(Shows("Airship/Hired"));
    TapButton("Airship/Use");
    EXPECT_TRUE(spare->Exploitable());
    EXPECT_THAT(offered(), testing::ElementsAre(std::pair(spare->ItemData(), spare.Get())));
    EXPECT_FALSE(Shows("Airship/InReserve"));
    EXPECT_FALSE(Shows("Airship/Previous"));
}

TEST_F(TransportTest, AFlightCardPutsTheReserveAirshipInServiceAndThenStartsWithIt)
{
    const Any airfield = OpenAirfield(*this, {}).GetContext();
    const Ref<TransportEngine> spare = FindBy(Fleet().Engines(), &TransportEngine::ID, kThistledown);
    ASSERT_TRUE(spare);
    ASSERT_FALSE(spare->Exploitable());
    const auto card = [&] { return Window<UIAirTransportWindow>().ContractPanels().at(0); };
    const auto reopenWithSlots = [&](int count) {
        CloseWindows();
        LimitSlots(TransportType::Air, count);
        OpenWindow("UIAirTransportWindow", airfield, true);
    };

    // With no slot free for it, the airship stays in the reserve and the card offers one for hire.
    reopenWithSlots(0);
    EXPECT_FALSE(card()->InReserve());
    EXPECT_TRUE(card()->IsNoSlots());
    reopenWithSlots(1);

    // The card names the airship beside it, and its button does what the airship's own does.
    EXPECT_EQ(card()->InReserve(), spare);
    EXPECT_FALSE(card()->IsNoTransport() || card()->IsNoSlots());
    EXPECT_EQ(TextOf("Flight00/Reason"), LocMan::GetStrFormat("air_card_in_reserve", spare->ItemData()->Name()));
    EXPECT_EQ(TextOf("Flight00/Start"), LocMan::GetStr("reserve_window_use_btn"));
    TapButton("Flight00/Start");
    Frames(2);
    EXPECT_TRUE(spare->Exploitable());
    EXPECT_FALSE(card()->InReserve());
    EXPECT_FALSE(Shows("Flight00/Unavailable"));
    EXPECT_EQ(TextOf("Flight00/Start"), LocMan::GetStr("start_contract_label"));
    StockUpFor(*card()->GetContract());
    const Ptr<Contract> flight = card()->GetContract();
    RunFor(0.5f); // Sooner, it would be the second of a double tap on the button that has turned into this one.
    TapTwice("Flight00/Start");
    EXPECT_EQ(flight->State(), ContractState::Executing);
}

TEST_F(TransportTest, AStationsWindowLastsOnlyWhileTheStationWorks)
{
    const Ref<BaseQuarterLogic> station =
        CityScreenManager::Instance()->FindWorkingQuarter(QuarterType::TransportTrain);
    OpenWindow("UITransportQuarterWindow", station);
    EXPECT_EQ(TextOf("Bonus/Amount"), "+1");
    const auto& pointers = GUIManager::Instance()->m_Pointer->Pointers();
    Window().GetSceneObject().SendMessage("ShowUpgradeGuidePointerIDs", std::vector{station->Id() + 1});
    EXPECT_TRUE(pointers.empty());
    Window().GetSceneObject().SendMessage("ShowUpgradeGuidePointerIDs", std::vector{station->Id()});
    EXPECT_EQ(pointers.size(), 1u);
    station->ForcingStartUpgrading();
    EXPECT_TRUE(OpenWindows().empty());
    WindowsManager::Instance()->OpenWindow("UITransportQuarterWindow", station);
    EXPECT_TRUE(OpenWindows().empty());
}

TEST_F(TransportTest, EnginesAreGroupedBestFirst)
{
    const auto engine = [](int itemId, int level, int damage) {
        const auto made = Make<TransportEngine>(0, FindItem<TransportItem>(itemId));
        made->Modification().SetLevel(level);
        made->InflictDamage(damage);
        return made;
    };
    const std::vector engines{engine(kBadger, 0, 0), engine(kPuffin, 0, 40), engine(kPuffin, 0, 5),
                              engine(kPuffin, 3, 70), engine(kPuffin, 0, 1)};
    const auto rows = Mapped(TransportWindowEngineGroupBuilder::Build(engines), [&](const auto& row) {
        return Mapped(row->InventoryItems,
                      [&](const auto& member) { return IndexOf(engines, member.template As<TransportEngine>()); });
    });
    EXPECT_EQ(rows, (std::vector<std::vector<int>>{{3}, {4, 2}, {1}, {0}}));
}

TEST_F(TransportTest, WagonsAreRatedBetweenTheWorstAndTheBest)
{
    WagonStatsCalculator stats;
    EXPECT_EQ(stats.Capacity.EvaluateNormalizedValue(0), 1);
    stats.Setup();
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
    context.m_ActiveContract = context.m_Contracts.back();
    context.m_SelectedEngine = AddEngine(kSovereign);
    AddWagons(kHopper, 3);
    AddWagons(kHeavyHopper, 2);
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
    context.m_SelectedEngine = AddEngine(kDabchick);
    OpenWindow("UITransportWindow", context, true);
    CheckLayout();
}

TEST_P(LayoutTest, UIAirTransportWindow)
{
    UIAirTransportWindow& window = OpenAirfield(*this, {kThistledown, kAurora});
    CheckLayout("offers");
    const Any airfield = window.GetContext();
    TapButton("Flight01/Decline");
    Fleet().Engines().back()->Break();
    StockUpFor(*window.ContractPanels().at(0)->GetContract());
    TapButton("Flight00/Start");
    CloseWindows();
    OpenWindow("UIAirTransportWindow", airfield, true);
    CheckLayout("busy");
}

// The level that opens the airfield brings an airship, which waits in the reserve.
TEST_P(LayoutTest, UIAirTransportWindowWithAnAirshipInReserve)
{
    OpenAirfield(*this, {});
    CheckLayout();
}

TEST_P(LayoutTest, UIRentWindow)
{
    OfferRent(HaulsOf(kWoodGroup).m_Contracts.front(), {});
    Window("UIRentWindow");
    CheckLayout();
}

WINDOW_LAYOUT(UITransportQuarterWindow, QuarterOf(QuarterType::TransportTrain));
WINDOW_LAYOUT(UIAirTransportQuarterWindow, QuarterOf(QuarterType::TransportAir));
WINDOW_LAYOUT(UIRepairWindow, Fleet().Engines().front());
WINDOW_LAYOUT(UIRepairWindowEX, Fleet().Wagons().front());
WINDOW_LAYOUT(UIAirRepairWindow);
} // namespace

TEST_F(TransportTest, TheAirfieldsFirstAirshipComesWithItsLevelAndOnlyAStartedFlightIsListedOnTheMap)
{
    SetMoney(1000, 20);
    ReachLevel(8);
    for (const Ref<GlobalMapZone>& zone : GlobalMapZoneManager::Instance()->Zones())
        zone->OpenInstant();
    QuarterOf(QuarterType::TransportAir);
    CloseWindows();
    // The institutes of the towns that have opened begin their studies.
    RunFor(6);
    // A line is a name and a time.
    const auto names = [] {
        const auto texts = Text::Split(TextOf("RunningContracts"), '|');
        std::vector<std::string> names;
        for (std::size_t index = 0; index < texts.size(); index += 2)
            names.push_back(texts[index]);
        return names;
    };
    const auto openFlights = [&] {
        OpenWindow("UIAirTransportQuarterWindow",
                   CityScreenManager::Instance()->GetAllQuarterList(QuarterType::TransportAir).at(0));
        TapButton("Start");
        Frames(2);
        return Window<UIAirTransportWindow>().ContractPanels().at(0);
    };
    const std::vector<std::string> before = names();

    // The offers looked at are not listed, then or after a restart.
    ASSERT_FALSE(openFlights()->IsNoSlots());
    EXPECT_EQ(TextOf("Airship/Name"), FindItem<BaseItem>(kThistledown)->Name()) << "the level brings an airship";
    TapButton("Close");
    RunFor(1);
    EXPECT_EQ(names(), before);
    RestartAfter();
    EXPECT_EQ(names(), before);

    // The airship goes from the reserve into service and flies; its flight is listed and counts down, and an offer
    // declined meanwhile is not.
    openFlights();
    EXPECT_TRUE(Shows("Airship/InReserve"));
    TapButton("Airship/Use");
    TapButton("Details");
    Frames(2);
    TapButton("Flight00/Decline");
    TapButton("Crystal");
    Frames(2);
    const Ref<UIAirContractPanelItem> card = Window<UIAirTransportWindow>().ContractPanels().at(0);
    ASSERT_FALSE(card->IsNoTransport() || card->IsNoSlots());
    const Ptr<Contract> flight = card->GetContract();
    StockUpFor(*flight);
    TapTwice("Flight00/Start");
    ASSERT_EQ(flight->State(), ContractState::Executing);
    CloseWindows();
    RunFor(1);
    const auto flying = Text::Split(TextOf("RunningContracts"), '|');
    ASSERT_EQ(names().size(), before.size() + 1);
    EXPECT_EQ(names().back(), flight->ItemData()->Name());
    RunFor(2);
    EXPECT_LT(Text::Split(TextOf("RunningContracts"), '|').back(), flying.back()) << "the flight's time counts down";
    const std::vector<std::string> listed = names();
    RestartAfter();
    EXPECT_EQ(names(), listed);
}
