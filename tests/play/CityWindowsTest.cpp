/*
 * These tests play a city's windows by taps and check what the game holds afterwards: quarter
 * states, silver, gold, stocks and the windows still open. The fixture enters the first city with
 * purchase questions switched off, and tests usually set the purse to known sums before they act.
 * Buttons that cost something are often tapped twice, so that a double charge would show in the
 * balance. Prices are read before the purchase, while the quarter is still at the level they
 * belong to. Catalogue values that a test needs are swapped through Override, which puts them back
 * when it leaves its scope.
 */
#include "CityWindows.h"
#include "base/Format.h"
#include "engine/scene/Scenes.h"
#include "game/city/CityReputationManager.h"
#include "game/city/quarters/ContractQuarters.h"
#include "game/city/quarters/ScienceQuarters.h"
#include "game/content/GlobalParameters.h"
#include "game/content/LocMan.h"
#include "game/content/profiles/CityScreenProfiles.h"
#include "game/core/GameManager.h"
#include "game/economy/items/ContractItem.h"
#include "game/economy/items/FleetItems.h"
#include "game/economy/items/MapItems.h"
#include "game/economy/items/SimpleItems.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/gui/controls/buttons/UIBaseButton.h"
#include "game/gui/items/ResourceHolders.h"
#include "game/gui/items/UIResourceItem.h"
#include "game/gui/tooltips/UITooltipView.h"
#include "game/hud/UIHighlightPointer.h"
#include "game/presentation/city/BuildingZoneView.h"
#include "game/presentation/map/objects/MapShield.h"
#include "game/quests/guide/ActionQueue.h"
#include "game/quests/guide/BaseGuide.h"
#include "game/windows/city/building/UIBuildingWindow.h"
#include "game/windows/city/hall/ReputationWindows.h"
#include "game/windows/city/passengers/UIResidentialWindowEx.h"
#include "game/windows/city/quarters/UILabQuarterWindowContext.h"
#include "game/windows/city/quarters/UIScienceQuarterWindowContext.h"
#include "game/windows/contracts/cards/UIContractContainer.h"
#include "game/windows/contracts/cards/UIContractPanelBig.h"
#include "game/windows/contracts/mine/UICityShield.h"
#include "game/world/mines/MineLogic.h"
#include "support/LayoutTest.h"
#include "toolkit/widgets/UILabel.h"
#include "toolkit/widgets/UISprite.h"
#include "toolkit/widgets/controls/UISlider.h"

using testing::IsEmpty;

namespace
{
/// The same city for a player of the first level, to whom most of its quarters are still locked.
class NewPlayersCity : public CityWindowsTest
{
protected:
    // The base fixture's step to level 10 is left out, which is what keeps the quarters locked.
    void SetUp() override
    {
        StartPlaying();
        EnterFirstCity();
    }
};
} // namespace

TEST_F(CityWindowsTest, APlotsListBuildsTheChosenQuarterForItsPriceOnce)
{
    auto& market = *FirstCity().GetQuarters({QuarterType::Trade}).front();
    const Pay price = market.Item()->GetPrice();
    // The purse holds the price plus 100, so a single payment leaves exactly 100. At a price of
    // 500 that is 600 down to 100, and a second charge could not leave the same sum.
    SetMoney(price.m_GameMoney + 100, 0);
    std::map<int, int> stock;
    for (const ItemPrice& item : price.m_Items)
    {
        // Stock is noted after the gift, since the player may already own some of the item.
        Give(item.m_ItemId, item.m_Amount);
        stock[item.m_ItemId] = Stock(item.m_ItemId);
    }
    Tap(Shown().GetBuildingZoneView(market.ZoneBuildingId())->Shield());
    auto& list = Window<UIBuildingWindow>("UIBuildingWindow");
    const auto row = list.FindRow(market.ItemId());
    ASSERT_TRUE(row);
    EXPECT_FALSE(row->GetSceneObject().FindChild("Unavailable")->IsActive());
    // A build click that carries an id other than the row's own, here one higher, must not be
    // taken by the list.
    EXPECT_FALSE(list.CallEvent(ComponentId::ButtonBuild, UIEventId::OnClick, market.ItemId() + 1));
    // The spot is kept because it is tapped twice with no RunFor in between; the second tap must
    // neither pay again nor open anything.
    const Spot build = row->BuildButton();
    Tap(build);
    Tap(build);
    RunFor(1);
    EXPECT_EQ(market.State(), QuarterState::Building);
    EXPECT_EQ(Silver(), 100);
    for (const ItemPrice& item : price.m_Items)
        EXPECT_EQ(Stock(item.m_ItemId), stock[item.m_ItemId] - item.m_Amount);
    EXPECT_THAT(OpenWindows(), IsEmpty());
}

TEST_F(CityWindowsTest, APlotListsWhatItOffersOneBelowTheOtherDownToTheLast)
{
    // The expected rows are worked out from the city's quarters: those that belong to this plot,
    // still wait to be built and are not hidden from the shop.
    const int plot = FirstCity().GetQuarters({QuarterType::Trade}).front()->ZoneBuildingId();
    std::vector<Ref<BaseQuarterLogic>> offers;
    for (const auto& quarter : FirstCity().Quarters())
        if (quarter->Profile().m_BuildingZoneItemId == plot && quarter->State() == QuarterState::WaitForBuilding &&
            !quarter->Item()->m_ShopHide)
            offers.emplace_back(quarter);
    // Offers that compare as equal keep the city's order, which a plain sort would not promise;
    // the rows are then compared index by index.
    std::ranges::stable_sort(offers, [](const auto& a, const auto& b) { return a->CompareTo(b.Get()) < 0; });
    ASSERT_GT(offers.size(), 3U) << "more than fit";

    Tap(Shown().GetBuildingZoneView(plot)->Shield());
    const auto& rows = Window<UIBuildingWindow>("UIBuildingWindow").ListItems();
    ASSERT_EQ(rows.size(), offers.size());
    for (std::size_t index = 0; index < rows.size(); ++index)
    {
        // The sorted offers and the rows have to agree in order, not just in content. Height grows
        // upwards, so each row must have a smaller y than the one before it.
        EXPECT_EQ(rows[index]->QuarterItemId(), offers[index]->ItemId()) << index;
        if (index > 0)
            EXPECT_LT(rows[index]->GetSceneObject().Position().y, rows[index - 1]->GetSceneObject().Position().y);
    }
    // Ten taps are meant to bring the list to its end, so that the last row's button can be
    // reached by a real tap.
    for (int step = 0; step < 10; ++step)
        TapButton("Down");
    RunFor(1);
    Tap(rows.back()->InfoButton());
    // The list itself is one open window, so a second one shows that the tap arrived.
    EXPECT_GT(OpenWindows().size(), 1U) << "the last one can be reached, and tells what it is";
}

TEST_F(CityWindowsTest, ABuildThatCannotBePaidLeavesTheListOpenAndUntouched)
{
    auto& market = *FirstCity().GetQuarters({QuarterType::Trade}).front();
    // An empty purse is all that stands in the way here, as the fixture's level has already been
    // reached.
    SetMoney(0, 0);
    Tap(Shown().GetBuildingZoneView(market.ZoneBuildingId())->Shield());
    const auto row = Window<UIBuildingWindow>("UIBuildingWindow").FindRow(market.ItemId());
    Tap(row->BuildButton());
    RunFor(1);
    EXPECT_EQ(market.State(), QuarterState::WaitForBuilding);
    EXPECT_TRUE(Contains(OpenWindows(), "UIBuildingWindow"));
}

TEST_F(NewPlayersCity, ALockedQuarterSaysSoOnItsButtonAndATapTellsWhyWithoutAskingForGold)
{
    auto& market = *FirstCity().GetQuarters({QuarterType::Trade}).front();
    // A price in gold is forced on the market. Without it there might be nothing to ask about, and
    // the checks for a missing gold question would prove little.
    const Override<int> gold(market.Item()->m_priceReal, 5);
    // The fixture has switched this question off, so it has to come back on before the test can
    // tell whether it appears.
    GUIManager::SetPurchaseConfirmEnabled(true);
    SetMoney(100000, 100);
    const Spot plot = Shown().GetBuildingZoneView(market.ZoneBuildingId())->Shield();
    Tap(plot);
    auto row = Window<UIBuildingWindow>("UIBuildingWindow").FindRow(market.ItemId());
    ASSERT_TRUE(row);
    // The reason shown in the row is kept and must come back word for word within the info window.
    const std::string reason = row->GetSceneObject().FindChild("Unavailable/Reason")->GetComponent<UILabel>()->Text();
    EXPECT_THAT(reason, testing::HasSubstr("level 2"));
    EXPECT_EQ(row->BuildButton()->Caption(), LocMan::GetStr("quarter_locked_button"));
    EXPECT_EQ(row->GetSceneObject().FindChild("Build/Face")->GetComponent<UISprite>()->SpriteName(), "grey_button");

    // The button and the portrait must behave alike: each opens the info window on top of the
    // list, and closing it leads back to the list.
    for (const Spot tap : {Spot(row->BuildButton()), Spot(row->GetSceneObject().FindChild("Portrait"))})
    {
        Tap(tap);
        EXPECT_EQ(OpenWindows().back(), "UIInfoWindow") << "no question about gold";
        EXPECT_THAT(TextOf(), testing::HasSubstr(reason));
        TapButton("Close");
        EXPECT_EQ(OpenWindows().back(), "UIBuildingWindow");
    }
    EXPECT_EQ(market.State(), QuarterState::WaitForBuilding);
    // Both sums are compared in one go, so neither silver nor gold may have moved during the taps.
    EXPECT_EQ(std::tuple(Silver(), Gold()), std::tuple(100000, 100));

    // Once the level is there, the same row offers to build, for the gold that it asks first.
    CloseWindows();
    // Level 2 is the one that the reason named, so this is the first level at which the row may
    // offer to build.
    ReachLevel(2);
    Tap(plot);
    // The row is looked up again because its window was closed; the earlier one belonged to that
    // window.
    row = Window<UIBuildingWindow>("UIBuildingWindow").FindRow(market.ItemId());
    EXPECT_EQ(row->BuildButton()->Caption(), LocMan::GetStr("start_build"));
    Tap(row->BuildButton());
    EXPECT_EQ(OpenWindows().back(), "UIPurchaseConfirmWindow");
}

TEST_F(CityWindowsTest, TheTownHallAsksForReputationThenRisesALevelForOnePrice)
{
    CityScreenLogic& city = FirstCity();
    SetMoney(100000, 100);
    Tap(View(Hall()));
    Window("UICityAdminView");
    EXPECT_THAT(TextOf("Level"), testing::HasSubstr("1"));
    // The city has not earned its reputation yet, so the first tap on Upgrade leads to the window
    // that sells what is missing and not to the upgrade.
    TapButton("Upgrade");
    Window("UIReputationInsufficientWindow");
    const int gold = Gold(), silverBefore = Silver();
    // The price is read before the tap, while the reputation is still missing.
    const Pay reputationPrice = city.ReputationIncreasePrice();
    // The button names one price, in gold, and the fill-up takes just that.
    EXPECT_EQ(TextOf("Buy"), LocMan::GetStrFormat("rep_add_button", reputationPrice.m_RealMoney));
    // TapTwice taps again only if the button still shows. Either way the gold below may have
    // fallen by one price only.
    TapTwice("Buy");
    EXPECT_EQ(city.Reputation(), city.MaxReputationForCurrentLevel());
    EXPECT_EQ(Gold(), gold - reputationPrice.m_RealMoney);
    EXPECT_EQ(Silver(), silverBefore) << "the fill-up takes silver that its button does not name";
    // Only the town hall's window is left, so the upgrade can be tried again from there.
    EXPECT_EQ(OpenWindows(), std::vector<std::string>{"UICityAdminView"});

    // Both the price and the silver are read after the fill-up and before the upgrade, so the
    // difference belongs to the upgrade alone.
    const Pay upgradePrice = Hall().ItemNextUpgrade()->GetPrice();
    const int silver = Silver();
    TapButton("Upgrade");
    Window("UIQuarterUpgradeWindow");
    // The town hall's window has a button of the same name; waiting for the upgrade window first
    // makes sure that it is the one on top.
    TapTwice("Upgrade");
    EXPECT_EQ(Hall().State(), QuarterState::Upgrading);
    EXPECT_EQ(Silver(), silver - upgradePrice.m_GameMoney);
    EXPECT_THAT(OpenWindows(), IsEmpty()) << "The town hall's window goes once its upgrade has begun";

    // The level is read while the upgrade is under way, as it rises only when the upgrade
    // finishes. Reputation then starts again from 0 for the new level.
    const int level = city.Level();
    Hall().FinishUpgrading(true);
    EXPECT_EQ(city.Level(), level + 1);
    EXPECT_EQ(city.Reputation(), 0);
}

TEST_F(CityWindowsTest, TheReputationWindowSellsWhatIsMissingOnceAndLeavesByEscape)
{
    CityScreenLogic& city = FirstCity();
    SetMoney(100000, 100);
    UIBaseWindow& window = OpenWindow("UICityReputationWindow", city.GetCityLogic(), true);
    // The bar starts at nothing out of the level's maximum; with a maximum of 50 it would read
    // 0/50 here and 50/50 after the purchase.
    EXPECT_EQ(TextOf("Progress/Amount"), Format("0/{0}", city.MaxReputationForCurrentLevel()));
    // What the other goods bring, one below the other.
    const auto rows = window.GetComponentsInChildren<UIResourceExchangeItem>();
    // More than two rows are needed for the order below to say something.
    ASSERT_GT(rows.size(), 2U);
    for (std::size_t index = 1; index < rows.size(); ++index)
        EXPECT_LT(rows[index]->GetSceneObject().Position().y, rows[index - 1]->GetSceneObject().Position().y);
    const int gold = Gold(), silver = Silver();
    const Pay price = city.ReputationIncreasePrice();
    TapTwice("Buy");
    EXPECT_EQ(Gold(), gold - price.m_RealMoney);
    EXPECT_EQ(Silver(), silver - price.m_GameMoney);
    EXPECT_EQ(TextOf("Progress/Amount"), Format("{0}/{0}", city.MaxReputationForCurrentLevel()));
    PressEscape();
    RunFor(1);
    EXPECT_THAT(OpenWindows(), IsEmpty());
    // Gold is compared once more because leaving the window must not charge again.
    EXPECT_EQ(Gold(), gold - price.m_RealMoney);
}

TEST_F(CityWindowsTest, TheReputationWindowCountsDownOnlyToAChangeThatTheServerHasNamed)
{
    // There is no server here, so nobody has said when the cities want something else.
    ASSERT_LE(CityReputationManager::Instance()->RemainTime(), 0);
    OpenWindow("UICityReputationWindow", FirstCity().GetCityLogic(), true);
    RunFor(1);
    EXPECT_FALSE(Shows("Wanted/Changes"));
    CloseWindows();

    // The window is opened only after the time is restored. 3725 seconds are 1 hour, 2 minutes and
    // 5 seconds, hence 01:02:05.
    CityReputationManager::Instance()->Restore({{"remainTime", 3725}});
    OpenWindow("UICityReputationWindow", FirstCity().GetCityLogic(), true);
    Frames(2);
    // The last digit may be anything from 5 down to 0, because a few seconds can pass before the
    // text is read. The text must end with the time, right after a vertical bar.
    EXPECT_THAT(TextOf("Wanted/Changes"), testing::ContainsRegex("\\|01:02:0[0-5]$"));
}

TEST_F(CityWindowsTest, TheReputationWindowLeadsToAMineOfTheWantedGoods)
{
    // What the city wants is asked of the manager and not written down here, so the test follows
    // the content.
    const int wanted = CityReputationManager::Instance()->GetCityReputation(FirstCity().CityItemId()).m_ResourceId;
    const auto mines = FirstCity().GetCityLogic()->GetConnectedMines();
    // Without a connected mine of these goods the Find button would have nowhere to lead, and the
    // checks below would fail for another reason.
    ASSERT_TRUE(std::ranges::any_of(mines, [&](const Ref<MineLogic>& mine) {
        return mine->ItemData()->m_resourceItemId == wanted;
    })) << "a line runs to a mine of what the city wants";
    OpenWindow("UICityReputationWindow", FirstCity().GetCityLogic(), true);
    TapButton("Find");
    RunFor(1);
    EXPECT_THAT(OpenWindows(), IsEmpty());
    EXPECT_FALSE(CityScreenManager::Instance()->ShownCity()) << "the mine is on the map";
    // A live queue means that the guide to the mine has begun.
    EXPECT_TRUE(ActionQueue::Live());
}

TEST_F(CityWindowsTest, PullingDownAQuarterRefundsItsShareOfWhatItCostOnce)
{
    BaseQuarterLogic& market = *FirstCity().GetQuarters({QuarterType::Trade}).front();
    // The quarter is built through the city, so that its screen has a view of it for the tool to
    // tap.
    ASSERT_TRUE(FirstCity().StartBuildingQuarter(market.Id()));
    market.FinishBuilding(true);
    // The price is taken while the market stands at its first level, the only one that was paid
    // for.
    const Pay price = market.Item()->GetPrice();
    PullDownPenniless(market);
    EXPECT_EQ(market.State(), QuarterState::WaitForBuilding);
    const float share = GlobalParameters::Current().GetFloat(GlobalParameters::Type::DestroyPriceMultiplier);
    // The purse was emptied just before the demolition, so the balance is the refund itself. A
    // part of a coin is rounded up: a price of 101 at a share of 0.5 would give 51.
    EXPECT_EQ(Silver(), CeilToInt(static_cast<float>(price.m_GameMoney) * share));
    EXPECT_FALSE(CityScreenManager::Instance()->SelectionModeActive());
    EXPECT_THAT(OpenWindows(), IsEmpty());
}

// The demolish tool says what to tap while it is on. With nothing here to pull down it says so at the button and
// stays off, so that the plots keep their signs and their taps.
TEST_F(CityWindowsTest, TheDemolishToolSaysWhatToTapWhileItIsOn)
{
    // The market has not been built at this point, which is what leaves the tool without a target.
    BaseQuarterLogic& market = *FirstCity().GetQuarters({QuarterType::Trade}).front();
    EXPECT_FALSE(Shows("DemolishHint"));
    TapButton("Build");
    RunFor(1);
    EXPECT_FALSE(CityScreenManager::Instance()->SelectionModeActive());
    EXPECT_FALSE(Shows("DemolishHint"));
    // The refusal comes as a tooltip, a separate object from the DemolishHint, so it is looked up
    // in the scene.
    const Ref<UITooltipView> hint = Scenes::Find<UITooltipView>();
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->State(), UITooltipView::TooltipState::Showing);
    EXPECT_EQ(hint->GetComponentInChildren<UILabel>()->Text(), "Nothing in this town can be demolished now");
    // A tap on the plot must still open the build list, which shows that the refused tool has not
    // taken over the taps.
    Tap(Shown().GetBuildingZoneView(market.ZoneBuildingId())->Shield());
    Window("UIBuildingWindow");
    CloseWindows();
    RunFor(1);

    ASSERT_TRUE(FirstCity().StartBuildingQuarter(market.Id()));
    market.FinishBuilding(true);
    RunFor(1);
    // Whatever the finished building has dropped is collected first, so that it is out of the way
    // of the taps.
    CollectDrops();
    TapButton("Build");
    EXPECT_EQ(TextOf("DemolishHint"), "Click a building marked with dynamite to demolish it");
    Tap(View(market));
    Window("UIQuarterDestroyWindow");
    TapTwice("Destroy");
    CollectDrops();
    EXPECT_FALSE(Shows("DemolishHint")) << "the demolition ends the tool";
}

TEST_F(CityWindowsTest, HousesSendPassengersToAnotherCityForTheStartPriceOnce)
{
    const Ref<RouteLogic> route = OpenPassengerRoute();
    CloseWindows();
    RunFor(1);
    // Not every house need have a view on the city's screen, and the tap below needs one, so the
    // first with a view is chosen. The cast to a reference throws if the quarter is of another
    // type.
    auto& houses = dynamic_cast<ResidentialQuarterLogic&>(
        *FindFirst(FirstCity().GetQuarters({QuarterType::Residential}),
                   [](const auto& each) { return static_cast<bool>(View(*each)); }));
    // Coaches for every journey that the houses offer.
    for (const ContractItem* journey : ItemManager::Instance()->GetItems<ContractItem>(houses.Item()->m_contracts))
        for (const int wagon : journey->m_wagonIds)
            if (const WagonItem* coach = FindItem<WagonItem>(wagon); coach && !coach->m_isTender)
                TransportManager::Instance()->CreateWagon(*coach);
    Tap(View(houses));
    Window("UIResidentialWindow");
    TapButton("Start");
    auto& window = Window<UIResidentialWindowEx>("UIResidentialWindowEx");
    EXPECT_FALSE(CityScreenManager::Instance()->ShownCity()) << "Passengers are sent from the map";
    // The route just built has to be chosen from the start, as the test never picks one itself.
    ASSERT_EQ(window.SelectedRoute(), route);
    const Ref<UIContractPanelBig> card = window.ContractContainer()->ActivePanel();
    // A disabled card would make the taps below useless; the message then prints the card's own
    // reason.
    ASSERT_FALSE(card->ContractPanelItemData().IsDisabled()) << card->ContractPanelItemData().DisabledText;
    const Pay price = card->ContractPanelItemData().Contract->GetStartPrice();
    const int silver = Silver();
    // The spot is noted before the first tap because that tap is expected to close the window. The
    // second lands where the button was and must not pay again.
    const Spot start = card->DefaultButton();
    Tap(start);
    Tap(start);
    RunFor(1);

    // Contracts and transports are both found by the route's id, so one id answers whether
    // passengers and train are under way.
    const Ref<Contract> passengers = ContractManager::Instance()->GetContract(route->Id());
    ASSERT_TRUE(passengers);
    EXPECT_EQ(passengers->State(), ContractState::Executing);
    EXPECT_EQ(Silver(), silver - price.m_GameMoney);
    // The houses must hold the very same contract as the route, not just one like it.
    EXPECT_EQ(houses.ActiveContract(), passengers);
    EXPECT_THAT(OpenWindows(), IsEmpty());
    EXPECT_TRUE(TransportManager::Instance()->GetTransport(route->Id()));
}

TEST_F(CityWindowsTest, ACardThatCannotStartSaysWhyAndLeadsToTheHousesThatItNeeds)
{
    const Ref<RouteLogic> route = OpenPassengerRoute();
    CloseWindows();
    // This is a quarter that already works, since the cards compare its level with what each
    // journey asks.
    BaseQuarterLogic& houses = WorkingQuarter(QuarterType::Residential);
    const auto journeys =
        Filtered(ItemManager::Instance()->GetItems<ContractItem>(houses.Item()->m_contracts),
                 [](const ContractItem* item) { return item->m_transportType == TransportType::Train; });
    // At least one journey must ask for more than the houses have, or the loop below would never
    // see a card that wants an upgrade.
    ASSERT_TRUE(std::ranges::any_of(journeys, [&](const auto* item) { return item->m_itemLevel > houses.Level(); }));
    // The data is returned by value, so it can still be read when the window it came from has
    // closed.
    const auto card = [](UIResidentialWindowEx& window, const ContractItem& journey) {
        return window.ContractContainer()->FindPanel(journey.m_itemId)->ContractPanelItemData();
    };

    auto& window = OpenWindow<UIResidentialWindowEx>("UIResidentialWindowEx", houses, true);
    ASSERT_EQ(window.SelectedRoute(), route);
    for (const ContractItem* journey : journeys)
    {
        const UIContractPanelItemData data = card(window, *journey);
        // With houses at level 1, a journey of level 2 must offer the upgrade and name level 2,
        // while one of level 1 must show no reason at all.
        const bool tooBig = journey->m_itemLevel > houses.Level();
        EXPECT_EQ(data.Upgrade, tooBig) << journey->m_itemId;
        EXPECT_EQ(data.DisabledText, tooBig ? LocMan::GetStrFormat("quarter_req_level", journey->m_itemLevel) : "");
    }
    CloseWindows();

    // Without houses at the other end, a card offers to build them, and its button leads there.
    const Ref<CityLogic> other = route->HeadNode().As<CityLogic>() == FirstCity().GetCityLogic()
                                     ? route->TailNode().As<CityLogic>()
                                     : route->HeadNode().As<CityLogic>();
    // The route may list the first city at its head or its tail; the destination is whichever end
    // is not the first city.
    CityScreenLogic& destination = *other->GetCityScreenLogic();
    for (const auto& theirs : destination.GetQuarters({QuarterType::Residential}))
        if (theirs->IsPlaced())
            destination.DestroyQuarter(*theirs);
    // The window is opened anew after the houses are gone, so its cards are made for the changed
    // city.
    auto& again = OpenWindow<UIResidentialWindowEx>("UIResidentialWindowEx", houses, true);
    const ContractItem& first = *journeys.front();
    const UIContractPanelItemData data = card(again, first);
    EXPECT_TRUE(data.Build);
    // The reason names the destination, because the houses are missing there and not in the city
    // whose window is open.
    EXPECT_EQ(data.DisabledText, LocMan::GetStrFormat("quarter_req_opposite", destination.Item()->Name()));
    const int silver = Silver();
    Tap(again.ContractContainer()->FindPanel(first.m_itemId)->DefaultButton());
    RunFor(1);
    EXPECT_FALSE(Contains(OpenWindows(), "UIResidentialWindowEx"));
    EXPECT_TRUE(ActionQueue::Live()) << "the guide leads to a plot for houses";
    // The button only leads to the place and must not pay for a start.
    EXPECT_EQ(Silver(), silver);
}

TEST_F(CityWindowsTest, AnEngineThatIsTakenMeanwhileCostsNothingAndStartsNothing)
{
    const Ref<RouteLogic> route = OpenPassengerRoute();
    CloseWindows();
    BaseQuarterLogic& houses = WorkingQuarter(QuarterType::Residential);
    for (const ContractItem* journey : ItemManager::Instance()->GetItems<ContractItem>(houses.Item()->m_contracts))
        for (const int wagon : journey->m_wagonIds)
            if (const WagonItem* coach = FindItem<WagonItem>(wagon); coach && !coach->m_isTender)
                TransportManager::Instance()->CreateWagon(*coach);
    auto& window = OpenWindow<UIResidentialWindowEx>("UIResidentialWindowEx", houses, true);
    const Ref<UIContractPanelBig> card = window.ContractContainer()->ActivePanel();
    // The card must have chosen an engine before it can be taken away from it.
    ASSERT_TRUE(card->TransportProfileCurrent());
    const Ref<TransportEngine> engine = card->TransportProfileCurrent()->m_engine;
    // The engine is given to the route directly, past the window, so the card goes on holding an
    // engine that is no longer free.
    engine->SetTransport(route);
    const int silver = Silver();
    Tap(card->DefaultButton());
    RunFor(1);
    EXPECT_EQ(Silver(), silver);
    // A refused start must leave no half of itself behind: silver, contract and transport are each
    // checked, and the window stays open for another choice.
    EXPECT_FALSE(ContractManager::Instance()->GetContract(route->Id()));
    EXPECT_FALSE(TransportManager::Instance()->GetTransport(route->Id()));
    EXPECT_FALSE(Contains(OpenWindows(), "UITransportWindow")) << "The card still had the engine";
    EXPECT_TRUE(Contains(OpenWindows(), "UIResidentialWindowEx"));
}

// Past the last record of its reputation a city has nothing more to earn.
TEST_F(CityWindowsTest, ACityBeyondItsLastReputationLevelShowsAFullBar)
{
    CityScreenLogic& city = FirstCity();
    const auto& levels = city.Item()->m_reputationLevels;
    // Only the first record is kept, so a single upgrade of the town hall already goes past the
    // end. The list has to be shortened before that upgrade, and it is restored when the test
    // ends, since other tests read the same catalogue.
    const Override<std::vector<CityItem::ReputationLevel>> shortened(levels, {levels.front()});
    Hall().ForcingStartUpgrading();
    Hall().FinishUpgrading(true);
    // This confirms that the city has really left its records behind; otherwise the bar would be
    // that of an ordinary level.
    ASSERT_FALSE(city.GetReputationLevel());
    auto& window = OpenWindow<UICityReputationWindow>("UICityReputationWindow", city.GetCityLogic(), true);
    // The bar is full at 1, and the badge keeps the level of the last record there is.
    EXPECT_EQ(window.ReputationSlider()->SliderValue(), 1);
    EXPECT_EQ(TextOf("Progress/Badge/Level"), ToText(levels.front().m_level));
    EXPECT_FALSE(Shows("Buy"));
}

TEST_F(CityWindowsTest, TheUpgradeGuidePointsOnlyFromTheWindowOfItsQuarter)
{
    // The pointers are counted afresh at each call, so one helper serves before, during and after
    // the window.
    const auto pointers = [] { return GUIManager::Instance()->m_Pointer->Pointers().size(); };
    // Each window is paired with the quarter it is opened for, and the same steps must hold for
    // both.
    for (const auto& [name, quarter] : {std::pair<std::string, BaseQuarterLogic*>{"UICityAdminView", &Hall()},
                                        {"UIResidentialWindow", &WorkingQuarter(QuarterType::Residential)}})
    {
        SCOPED_TRACE(name);
        auto& window = OpenWindow(name, Ref<BaseQuarterLogic>(quarter), true);
        // An id that belongs to another quarter comes first and must be ignored; only then is the
        // window's own id sent, which must give exactly one pointer.
        window.GetSceneObject().SendMessage("ShowUpgradeGuidePointerIDs", std::vector{quarter->Id() + 1});
        EXPECT_EQ(pointers(), 0u);
        window.GetSceneObject().SendMessage("ShowUpgradeGuidePointerIDs", std::vector{quarter->Id()});
        EXPECT_EQ(pointers(), 1u);
        CloseWindows();
        RunFor(1);
        EXPECT_EQ(pointers(), 0u) << "A closed window takes its pointer along";
    }
}

TEST_F(CityWindowsTest, TheGuidePointsAtTheFirstOfferThatAPlotHasOfThoseItWants)
{
    auto& market = *FirstCity().GetQuarters({QuarterType::Trade}).front();
    Tap(Shown().GetBuildingZoneView(market.ZoneBuildingId())->Shield());
    auto& list = Window<UIBuildingWindow>("UIBuildingWindow");
    // The first id wanted has no part in this plot's answer, so the guide has to pass over it and
    // settle on the market, the second.
    list.GetSceneObject().SendMessage("ShowGuideQuarterBuilding", std::vector{market.ItemId() + 1, market.ItemId()});
    RunFor(0.5f);
    const auto guide = list.FindRow(market.ItemId())->BuildButton()->GetComponent<BaseGuide>();
    ASSERT_TRUE(guide);
    EXPECT_TRUE(guide->Shield());
    PressEscape();
    RunFor(1);
    // The guide may be gone together with its window, so it is tested before its shield is asked
    // for.
    EXPECT_FALSE(guide && guide->Shield()) << "The list takes its shields along";
}

// Every level's price counts, and gold comes back as silver.
TEST_F(CityWindowsTest, PullingDownAnUpgradedQuarterRefundsEachLevelAndGoldAsSilver)
{
    BaseQuarterLogic& market = *FirstCity().GetQuarters({QuarterType::Trade}).front();
    ASSERT_TRUE(FirstCity().StartBuildingQuarter(market.Id()));
    market.FinishBuilding(true);
    market.ForcingStartUpgrading();
    market.FinishUpgrading(true);
    // A finished upgrade can wait for a click before it takes effect, and the level and the
    // demolition are checked only after that.
    if (market.State() == QuarterState::NeedClick)
        market.Click();
    ASSERT_EQ(market.Level(), 2);
    ASSERT_TRUE(market.Destroyable()) << static_cast<int>(market.State());
    // The market's item is now that of level 2, so the first level's item is found through the
    // upgrade sequence. Its price has to count in the refund as well.
    const auto& first = *ItemManager::Instance()->GetUpgradeSequencePrevious(market.Item()).front();
    // The two levels get plain sums that are easy to add up: 100 and 200 silver make 300, and 0
    // and 3 gold make 3.
    const Override<int> firstSilver(first.m_priceGame, 100), secondSilver(market.Item()->m_priceGame, 200);
    const Override<int> firstGold(first.m_priceReal, 0), secondGold(market.Item()->m_priceReal, 3);
    // Prices in goods are emptied at both levels, so that the refund consists of money alone.
    const Override<std::vector<ItemPrice>> firstItems(first.m_priceItems, {}),
        secondItems(market.Item()->m_priceItems, {});
    PullDownPenniless(market);
    const GlobalParameters& parameters = GlobalParameters::Current();
    const float share = parameters.GetFloat(GlobalParameters::Type::DestroyPriceMultiplier);
    const float rate = parameters.GetFloat(GlobalParameters::Type::RealToGameMoneyRate);
    // Gold is rounded up to whole pieces before it is changed into silver, and the result is
    // rounded up again. At a share of 0.5 and a rate of 10, 300 silver give 150, 3 gold give 1.5
    // and so 2, worth 20 silver, and the purse holds 170.
    EXPECT_EQ(Silver(), CeilToInt(300 * share) + CeilToInt(rate * static_cast<float>(CeilToInt(3 * share))));
    EXPECT_EQ(Gold(), 0);
    // The plot is back at the start of the sequence and not at the level that was pulled down.
    EXPECT_EQ(market.Level(), 1);
}

TEST_F(CityWindowsTest, TheLaboratorySellsItsProfessorOnce)
{
    auto& lab =
        dynamic_cast<LabQuarterLogic&>(*CityScreenManager::Instance()->GetAllQuarterList(QuarterType::Lab).at(0));
    lab.StartBuilding();
    lab.FinishBuilding(true);
    // The purse is set only after the laboratory stands, so the sums below are touched by the
    // purchase alone.
    SetMoney(100000, 1000);
    // The price is asked for before the purchase, while the premium mode is still for sale.
    const Pay price = lab.GetActivatePremiumModePay();
    OpenWindow("UILabQuarterWindow", Make<UILabQuarterWindowContext>(&lab), true);
    EXPECT_TRUE(Shows("Premium")) << "It begins with its first, faster studies";
    TapTwice("Buy");
    EXPECT_EQ(lab.CurrentMode(), LabQuarterLogicMode::Premium);
    EXPECT_EQ(Gold(), 1000 - price.m_RealMoney);
    EXPECT_EQ(Silver(), 100000 - price.m_GameMoney);
}

TEST_F(CityWindowsTest, TheInstituteAndAmenitiesUpgradeThroughTheirOwnUpgradeWindowsOnce)
{
    // The same run serves both kinds of quarter, so the level and the purse are set once and must
    // last for two upgrades.
    ReachLevel(20);
    SetMoney(1000000, 1000);
    for (const QuarterType type : {QuarterType::Science, QuarterType::BonusQuarter})
    {
        BaseQuarterLogic& quarter = *CityScreenManager::Instance()->GetAllQuarterList(type).at(0);
        quarter.StartBuilding();
        quarter.FinishBuilding(true);
        // Its town hall has to stand higher.
        AdministrationQuarterLogic& hall = *quarter.GetCityScreenLogic()->AdministartionQuarter();
        // The hall is raised until it stands above the quarter: with both at level 1, one pass
        // brings it to 2 and ends the loop.
        while (hall.Level() <= quarter.Level())
        {
            hall.ForcingStartUpgrading();
            hall.FinishUpgrading(true);
        }
        CloseWindows();
        const bool science = type == QuarterType::Science;
        SCOPED_TRACE(science ? "institute" : "amenity");
        // The institute's window wants its own context object, while the amenity's takes the
        // quarter itself; their buttons and upgrade windows have different names too.
        if (science)
            OpenWindow("UIScienceQuarterWindow",
                       Make<UIScienceQuarterWindowContext>(&dynamic_cast<ScienceQuarterLogic&>(quarter)), true);
        else
            OpenWindow("UIBonusQuarterWindow", quarter, true);
        // Silver is read only here, after the building and the hall's upgrades, so that whatever
        // those changed does not count.
        const int silver = Silver();
        const Pay price = quarter.ItemNextUpgrade()->GetPrice();
        // The goods in the price are handed over first, which leaves nothing missing when the
        // upgrade is tapped.
        Give(price.m_Items);
        TapButton(science ? "UpgradeButton" : "Upgrade");
        Window(science ? "UIScienceQuarterUpgradeWindow" : "UIBonusQuarterUpgradeWindow");
        auto cells = Part("Price").GetComponentsInChildren<UIResourceItem>();
        // The cells are put in order from left to right, as the player sees them, because the
        // order in which the search finds them need not be that.
        std::ranges::sort(cells, {}, [](const auto& cell) { return cell->GetSceneObject().Position().x; });
        // The expected list leaves out a currency that costs nothing. A price of 500 silver and
        // two goods, with no gold, gives the silver id followed by the two item ids.
        std::vector<int> shown = Mapped(cells, &UIResourceItem::ItemId), asked;
        if (price.m_RealMoney > 0)
            asked.push_back(UIResourceItem::GOLD);
        if (price.m_GameMoney > 0)
            asked.push_back(UIResourceItem::SILVER);
        for (const ItemPrice& item : price.m_Items)
            asked.push_back(item.m_ItemId);
        EXPECT_EQ(shown, asked) << "money first, then the items in the price's order";
        TapTwice("Upgrade");
        EXPECT_EQ(quarter.State(), QuarterState::Upgrading);
        EXPECT_EQ(Silver(), silver - price.m_GameMoney);
        // Both the upgrade window and the quarter's own window have to go once the upgrade has
        // begun.
        EXPECT_THAT(OpenWindows(), IsEmpty());
    }
}

TEST_F(CityWindowsTest, EscapeLeavesTheUpgradeAndTheBuildListWithoutPaying)
{
    CityScreenLogic& city = FirstCity();
    SetMoney(100000, 100);
    // The reputation is filled up beforehand, or Upgrade would lead to the window that sells the
    // missing part.
    city.AddReputation(city.MaxReputationForCurrentLevel());
    Tap(View(Hall()));
    Window("UICityAdminView");
    TapButton("Upgrade");
    Window("UIQuarterUpgradeWindow");
    // One press closes one window: the first goes back to the town hall's window, the second
    // leaves it.
    PressEscape();
    RunFor(1);
    EXPECT_EQ(OpenWindows(), std::vector<std::string>{"UICityAdminView"});
    PressEscape();
    RunFor(1);

    auto& market = *city.GetQuarters({QuarterType::Trade}).front();
    Tap(Shown().GetBuildingZoneView(market.ZoneBuildingId())->Shield());
    Window("UIBuildingWindow");
    PressEscape();
    RunFor(1);
    EXPECT_THAT(OpenWindows(), IsEmpty());
    // The purse is compared with the sums set at the start, so one check covers both windows that
    // were left.
    EXPECT_EQ(Silver(), 100000);
    EXPECT_EQ(Gold(), 100);
    // The hall still works and the market still waits, so leaving has not quietly begun an upgrade
    // or a building.
    EXPECT_TRUE(Hall().IsWorking());
    EXPECT_EQ(market.State(), QuarterState::WaitForBuilding);
}

// The demolish tool's words in a town leave the town's name and the buttons clear, at every size.
TEST_P(LayoutTest, TheDemolishToolsHintInATown)
{
    // This fixture does not enter a city by itself, so the test takes the first town found on the
    // map and opens its screen directly.
    const Ref<CityMapSprite> town = Scenes::FindAll<CityMapSprite>().front();
    ASSERT_TRUE(GameManager::Instance()->ShowCityScreen(town));
    // A market, for the tool to have something to pull down, built before the town is shown again so that the picture
    // shows it marked with dynamite.
    BaseQuarterLogic& market = *CityScreenManager::Instance()->ShownCity()->GetQuarters({QuarterType::Trade}).front();
    market.StartBuilding();
    market.FinishBuilding(true);
    GameManager::Instance()->HideCityScreen();
    RunFor(1);
    ASSERT_TRUE(GameManager::Instance()->ShowCityScreen(town));
    RunFor(2);
    TapButton("Build");
    // Without the hint on screen the layout check could pass and prove nothing about it, so the
    // test stops here if it is missing.
    ASSERT_TRUE(Shows("DemolishHint"));
    CheckLayout();
}
