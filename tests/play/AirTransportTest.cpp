#include "TransportFleet.h"
#include "base/Text.h"
#include "game/fleet/contracts/AirContract.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/windows/fleet/air/UIAirContractPanelItem.h"
#include "game/windows/fleet/air/UIAirTransportWindowEngineSelector.h"
#include "support/LayoutTest.h"

namespace
{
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
        // Like the other vehicles' cards, it says how many of them the player has.
        EXPECT_EQ(TextOf("Airship/Owned"),
                  LocMan::GetStrFormat("existing_item_amount_label",
                                       std::ranges::count(Fleet().Engines(), shown, &TransportUnit::ID)));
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
    EXPECT_FALSE(Shows("Airship/InReserve") || Shows("Airship/Owned"));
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

WINDOW_LAYOUT(UIAirTransportQuarterWindow, QuarterOf(QuarterType::TransportAir));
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
    // A line is a name, the place that it serves and a time.
    const auto names = [] {
        const auto texts = Text::Split(TextOf("RunningContracts"), '|');
        std::vector<std::string> names;
        for (std::size_t index = 0; index < texts.size(); index += 3)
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
