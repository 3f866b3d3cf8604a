// The windows that an engine's services open: what taking one apart gave, its automatic repairer, the medal for its
// last modification and the exchange of the festive engine, played by taps on the shipped game.

#include "TransportFleet.h"
#include "game/fleet/transport/EngineExchange.h"
#include "game/fleet/workshop/TransportHealController.h"
#include "game/gui/GUIManager.h"
#include "game/gui/controls/buttons/UIBaseButton.h"
#include "game/gui/controls/display/UITexturePlus.h"
#include "game/gui/items/inventory/UIInventoryItem.h"
#include "game/gui/items/inventory/UIItemPanelView.h"
#include "game/windows/fleet/UIAutohealWindowContext.h"
#include "game/windows/fleet/UIDismantleWindowContext.h"
#include "game/windows/fleet/UIEngineWindowContext.h"
#include "game/windows/fleet/UIExchangeEngineWindowContext.h"
#include "game/windows/fleet/cards/UIEngineWindowRating.h"
#include "game/windows/fleet/depot/UIDepoWindow.h"
#include "game/windows/fleet/engine/UIEngineWindow.h"
#include "game/windows/fleet/engine/UIEngineWindowBadges.h"
#include "game/windows/fleet/services/UIAllModificationWindow.h"
#include "game/windows/fleet/services/UIAutohealWindow.h"
#include "game/windows/fleet/services/UIDismantleWindow.h"
#include "game/windows/fleet/services/UIExchangeEngineWindow.h"
#include "support/LayoutTest.h"
#include "toolkit/widgets/UITexture.h"

namespace
{
// The exchange runs from kSnowdrift to kDrover: the first is the engine handed in, the second the
// one that the fleet gets for it.
constexpr int kDrover = UIInventoryItem::CHRISTMAS_EXCHANGE_ITEM_ID_MOGUL;
constexpr int kSnowdrift = UIInventoryItem::CHRISTMAS_EXCHANGE_ITEM_ID_CHRIST;
constexpr int kIronBolt = 3282, kIronValve = 3281;

// Takes the first engine in the fleet's order whose item is a Puffin, looked up anew on each call.
// Callers use the result unchecked, so the fleet they start with has to hold one.
Ref<TransportEngine> APuffin()
{
    return FindFirst(Fleet().Engines(), [](const Ptr<TransportEngine>& engine) { return engine->ID() == kPuffin; });
}

// Compares ID(), the item's id that engines of one kind share; Id(), used for the depot's cards,
// tells single engines apart. The count is of this moment, so tests take it before and after a
// step.
int EnginesOf(int itemId)
{
    return static_cast<int>(
        std::ranges::count_if(Fleet().Engines(), [&](const auto& engine) { return engine->ID() == itemId; }));
}

/// Takes a Puffin to its last modification, as the rules install them.
void ModifyFully(const Ref<TransportEngine>& engine)
{
    EngineModification& modification = engine->Modification();
    // The level is read again on each round, so the loop ends because Install raises it; an engine
    // already at its last level is left as it is.
    while (modification.Level() < modification.MaxLevel())
        modification.Install();
}

// Hands out the fleet's own controller by reference, so a mode set through it stays set for later
// calls until it is set back.
TransportHealController& Healer()
{
    return Fleet().HealController();
}

// True only when the interface, window and map locks are all released. Tests ask after closing
// their windows, to catch a lock that a payment took and kept.
bool NothingHoldsTheInput()
{
    const GUIManager& gui = *GUIManager::Instance();
    return !gui.InterfaceInputLock.Active() && !gui.WindowsInputLock.Active() && !gui.MapInputLock.Active();
}
} // namespace

// Opens an engine's services the way a player reaches them: the engine window at a chosen section,
// then a button in it. Tests start with the purchase confirmation on and switch it off themselves
// where a tap has to pay at once.
class FleetServicesTest : public TransportTest
{
protected:
    void SetUp() override
    {
        TransportTest::SetUp();
        // The setting is static and one test below turns it off, so it is set anew here; otherwise
        // a later test in the same process would wait for a confirmation that never opens.
        GUIManager::SetPurchaseConfirmEnabled(true);
    }

    UIEngineWindow& EngineWindowOf(const Ref<TransportEngine>& engine, EngineWindowSection section)
    {
        auto context = Make<UIEngineWindowContext>(Any(engine));
        // The section has to be in the context before the window opens with it, since the buttons
        // tapped next belong to that section.
        context->m_FocusWindowSection = section;
        UIEngineWindow& window = OpenWindow<UIEngineWindow>("UIEngineWindow", context, true);
        Frames(2);
        return window;
    }
    // Leaves the engine window open beneath the repairer's, which is why tests find it on top
    // again once an installation is paid for.
    UIAutohealWindow& AutohealWindowFromTheBadge(const Ref<TransportEngine>& engine)
    {
        EngineWindowOf(engine, EngineWindowSection::Wagons);
        TapButton("AutohealButton");
        return Window<UIAutohealWindow>("UIAutohealWindow");
    }
    // Reads the opacity of the badge's main texture, which tells the repairer's state: 1 while it
    // is switched on, 0.5 while it is installed but switched off.
    static float BadgeAlpha(UIEngineWindow& window)
    {
        return window.Autoheal()->MainTexture()->GetComponent<UITexture>()->GetColor().a;
    }
};

TEST_F(FleetServicesTest, DismantlingASparePuffinAsksFirstAndThenShowsWhatItGave)
{
    ReachLevel(6);
    const Ref<TransportEngine> spare = Fleet().CreateEngine(*FindItem<TransportItem>(kPuffin));
    // Counted once the spare has joined the fleet, so a single dismantling has to leave exactly
    // one fewer.
    const int puffins = EnginesOf(kPuffin);
    EngineWindowOf(spare, EngineWindowSection::Dismantle);
    TapButton("DismantleButton");
    Frames(2);
    ASSERT_TRUE(IsOnTop("UIConfirmationWindow"));
    // A second tap as quick as the first takes nothing more apart.
    const Spot ok(Part("Ok"));
    // Both taps go to a spot worked out beforehand, so the second needs no button to be there
    // still when the first has closed the confirmation.
    Tap(ok);
    Tap(ok);

    auto& shown = Window<UIDismantleWindow>("UIDismantleWindow");
    EXPECT_EQ(EnginesOf(kPuffin), puffins - 1);
    EXPECT_EQ(OpenWindows(), std::vector<std::string>{"UIDismantleWindow"}) << "the engine window gave way";
    const DismantleResult& result = shown.GetDismantleResult();
    EXPECT_EQ(result.m_DismantledItem, FindItem<TransportItem>(kPuffin));
    EXPECT_EQ(TextOf("Message1"), LocMan::GetStrFormat("dismantle_window_message1", result.m_DismantledItem->Name()));
    const Pay& reward = result.m_ResultReward;
    // Each currency above zero gets one entry and each item stack one, whatever its amount: 50
    // silver, no gold, three bolts and a valve make 1 + 0 + 2 = 3.
    const std::size_t parts =
        (reward.m_GameMoney > 0 ? 1 : 0) + (reward.m_RealMoney > 0 ? 1 : 0) + reward.m_Items.size();
    EXPECT_EQ(Part("Rewards").Children().size(), parts);
    TapButton("Take");
    RunFor(1);
    EXPECT_THAT(OpenWindows(), testing::IsEmpty());
}

TEST_F(FleetServicesTest, TheDismantleWindowShowsSilverGoldAndItemsInARowCentredAndAnEmptyRewardAlone)
{
    const TransportItem* puffin = FindItem<TransportItem>(kPuffin);
    // The result is put together by hand, so the amounts are known and no engine has to be taken
    // apart. Gold is left at zero and must get no entry of its own.
    OpenWindow("UIDismantleWindow",
               UIDismantleWindowContext{{puffin, {.m_GameMoney = 50, .m_Items = {{kIronBolt, 3}, {kIronValve, 1}}}}});
    const std::vector<Ref<SceneObject>> entries = Part("Rewards").Children();
    ASSERT_EQ(entries.size(), 3U);
    EXPECT_EQ(TextOf("Rewards/000/Amount"), "50");
    EXPECT_EQ(TextOf("Rewards/001/Amount"), "x3");
    EXPECT_EQ(TextOf("Rewards/002/Amount"), "x1");
    EXPECT_EQ(TextOf("Rewards/001/Name"), FindItem(kIronBolt)->Name());
    // Entries stand 290 apart around the middle: for three of them the places are -290, 0 and 290.
    for (std::size_t index = 0; index < entries.size(); ++index)
        EXPECT_FLOAT_EQ(entries[index]->LocalPosition().x, -290.0f + 290.0f * static_cast<float>(index)) << index;
    CloseWindows();

    OpenWindow("UIDismantleWindow", UIDismantleWindowContext{{puffin, {}}});
    EXPECT_TRUE(Part("Rewards").Children().empty());
    TapButton("Close");
    RunFor(1);
    EXPECT_THAT(OpenWindows(), testing::IsEmpty());

    // Anything else opens nothing.
    WindowsManager::Instance()->OpenWindow("UIDismantleWindow", APuffin());
    // Time for a window to appear, so that the empty list below means that the engine, given in
    // place of the window's own context, was refused.
    RunFor(1);
    EXPECT_THAT(OpenWindows(), testing::IsEmpty());
}

TEST_F(FleetServicesTest, AutomaticRepairAsksTakesItsGoldAndSwitchesOffAndOnWithoutClosing)
{
    const Ref<TransportEngine> puffin = APuffin();
    const int price = puffin->GetEnableAutohealPrice().m_RealMoney;
    // A known price above zero gives the gold checks below their meaning: with a price of 0,
    // paying and not paying would look the same.
    ASSERT_EQ(price, 5);
    const int gold = Gold();
    AutohealWindowFromTheBadge(puffin);
    EXPECT_EQ(TextOf("Message"), LocMan::GetStr("repairer_win_text"));
    EXPECT_TRUE(Shows("Install"));
    EXPECT_FALSE(Shows("InstallFree"));
    EXPECT_FALSE(Shows("Switch"));

    // Turned down, nothing is taken; agreed, the price once.
    TapButton("Install");
    Frames(2);
    ASSERT_TRUE(IsOnTop("UIPurchaseConfirmWindow"));
    // Escape closes the confirmation alone; the repairer's window beneath it has to stay, ready
    // for the second try.
    PressEscape();
    RunFor(1);
    EXPECT_TRUE(IsOnTop("UIAutohealWindow"));
    EXPECT_EQ(Gold(), gold);
    TapButton("Install");
    Frames(2);
    TapButton("Ok");
    RunFor(1);
    EXPECT_EQ(Gold(), gold - price);
    EXPECT_TRUE(puffin->AutohealInstalled() && puffin->AutohealEnabled());
    // Installing closes the repairer's window and uncovers the engine window, unlike the switch
    // further down, which keeps its window open.
    EXPECT_TRUE(IsOnTop("UIEngineWindow"));
    auto& engineWindow = Window<UIEngineWindow>("UIEngineWindow");
    EXPECT_EQ(engineWindow.Autoheal()->MainTexture()->TextureName(), "Textures/Dynamic/healer_color_128");
    EXPECT_FLOAT_EQ(BadgeAlpha(engineWindow), 1);

    TapButton("AutohealButton");
    Window<UIAutohealWindow>("UIAutohealWindow");
    EXPECT_FALSE(Shows("Install"));
    EXPECT_EQ(TextOf("Message"), LocMan::GetStr("repairer_win_text_disactivate"));
    EXPECT_EQ(TextOf("Switch"), LocMan::GetStr("repairer_win_disactivate_btn"));
    TapButton("Switch");
    Frames(2);
    EXPECT_FALSE(puffin->AutohealEnabled());
    EXPECT_TRUE(IsOnTop("UIAutohealWindow"));
    EXPECT_EQ(TextOf("Message"), LocMan::GetStr("repairer_win_text_activate"));
    EXPECT_EQ(TextOf("Switch"), LocMan::GetStr("repairer_win_activate_btn"));
    // The engine window still lies beneath, and its badge has to follow the switch without being
    // opened again.
    EXPECT_FLOAT_EQ(BadgeAlpha(engineWindow), 0.5f);
    TapButton("Switch");
    EXPECT_TRUE(puffin->AutohealEnabled());
    // Gold is still down by one price after switching off and on: only the installation costs
    // anything.
    EXPECT_EQ(Gold(), gold - price);
    CloseWindows();
    EXPECT_TRUE(NothingHoldsTheInput());
}

TEST_F(FleetServicesTest, TheFreeRepairerStillAsksAndTakesNothing)
{
    // Set before the window opens, as it decides which of the two install buttons is shown.
    Healer().SetInstallHealerFreeModeEnabled(true);
    const Ref<TransportEngine> puffin = APuffin();
    const int gold = Gold();
    auto& window = AutohealWindowFromTheBadge(puffin);
    EXPECT_FALSE(Shows("Install"));
    EXPECT_EQ(TextOf("InstallFree"), LocMan::GetStr("free_btn"));
    // The same widget id leads to whichever install button is in use: InstallFree here, Install
    // when the repairer has its price.
    EXPECT_EQ(window.LocateWidget(UIAutohealWindow::WIDGET_INSTALL_BUTTON), &Part("InstallFree"));
    EXPECT_FALSE(window.LocateWidget(UIAutohealWindow::WIDGET_SWITCH_BUTTON));
    TapButton("InstallFree");
    Frames(2);
    ASSERT_TRUE(IsOnTop("UIPurchaseConfirmWindow"));
    TapButton("Ok");
    RunFor(1);
    EXPECT_TRUE(puffin->AutohealInstalled());
    EXPECT_EQ(Gold(), gold);
    // The mode belongs to the controller and not to the window, so it is put back by hand.
    Healer().SetInstallHealerFreeModeEnabled(false);
}

TEST_F(FleetServicesTest, AQuickDoubleTapPaysOnceAndABrokenEngineIsTurnedAwayWithItsMessage)
{
    // Without the confirmation the tap on Install pays by itself, so two quick taps are two tries
    // at paying.
    GUIManager::SetPurchaseConfirmEnabled(false);
    const Ref<TransportEngine> puffin = APuffin();
    const int gold = Gold();
    auto& window = AutohealWindowFromTheBadge(puffin);
    EXPECT_EQ(window.LocateWidget(UIAutohealWindow::WIDGET_INSTALL_BUTTON), &Part("Install"));
    const Spot install(Part("Install"));
    Tap(install);
    Tap(install);
    RunFor(1);
    EXPECT_EQ(Gold(), gold - puffin->GetEnableAutohealPrice().m_RealMoney);
    EXPECT_TRUE(IsOnTop("UIEngineWindow")) << testing::PrintToString(OpenWindows());
    CloseWindows();
    EXPECT_TRUE(NothingHoldsTheInput());

    const Ref<TransportEngine> broken = AddEngine(kPuffin);
    // Broken before the window opens; the window still offers Install, and the refusal comes only
    // with the tap.
    broken->Break();
    OpenWindow("UIAutohealWindow", UIAutohealWindowContext{broken});
    TapButton("Install");
    RunFor(1);
    EXPECT_FALSE(broken->AutohealInstalled());
    EXPECT_THAT(TextOf(), testing::HasSubstr(LocMan::GetStr("transinfo_win_repairer_broken_transport")));
    EXPECT_THAT(OpenWindows(), testing::Contains("UIAutohealWindow"));
}

TEST_F(FleetServicesTest, TheAllModificationsWindowShowsTheEngineItsModificationsAndFullStars)
{
    const Ref<TransportEngine> puffin = APuffin();
    ModifyFully(puffin);
    const EngineModification& modification = puffin->Modification();
    // The loop and the Places_3 paths below count on exactly three levels.
    ASSERT_EQ(modification.MaxLevel(), 3);
    auto& window = OpenWindow<UIAllModificationWindow>("UIAllModificationWindow", puffin, true);
    const std::string puffinName = FindItem<TransportItem>(kPuffin)->Name();
    EXPECT_EQ(TextOf("Caption"), puffinName);
    EXPECT_EQ(TextOf("Message"), LocMan::GetStrFormat("top_upraded_congrats_desc",
                                                      modification.GetModificationItemForLevel(3)->Name(), puffinName));
    const auto rating = window.GetComponentInChildren<UIEngineWindowRating>();
    EXPECT_EQ(rating->Value, 3);
    EXPECT_EQ(rating->MaxValue, 3);
    // The three stand on the places for three, in level order; the other widgets stay hidden.
    for (int level = 1; level <= 3; ++level)
    {
        const SceneObject& place = Part(Format("Places_3/Place{0}", level));
        // Exactly one widget on each place: none missing, and no two stacked on the same one.
        ASSERT_EQ(place.Children().size(), 1U) << level;
        EXPECT_EQ(TextOf(Format("Places_3/Place{0}", level)), modification.GetModificationItemForLevel(level)->Name());
    }
    EXPECT_FALSE(Shows("Medal4"));
    EXPECT_FLOAT_EQ(Part("Action").LocalPosition().y, UIAllModificationWindow::ACTION_CONTENT_POSITON_1.y);
    TapButton("Action/Button");
    RunFor(1);
    EXPECT_THAT(OpenWindows(), testing::IsEmpty());
}

TEST_F(FleetServicesTest, ASnowdriftsSpecialButtonExchangesItForANewDroverOnce)
{
    const Ref<TransportEngine> snowdrift = AddEngine(kSnowdrift);
    const int drovers = EnginesOf(kDrover);
    const Pay price = FindItem<TransportItem>(kSnowdrift)->GetUpgradePrice();
    ASSERT_EQ(price.m_GameMoney, 500);
    // 700 silver pays the price of 500 once and leaves 200, the sum checked after the double tap.
    SetMoney(700, 0);

    OpenWindow("UIDepoWindow", UIDepoWindowContext{.m_DepoSection = DepoSection::Train}, true);
    auto& depot = Window<UIDepoWindow>("UIDepoWindow");
    // The depot's cards can be looked up only once it reports itself ready.
    WaitUntil([&] { return depot.ReadyFlag(); }, 2);
    const Ref<UIItemPanelView> card = depot.GetViewByEngineId(snowdrift->Id());
    ASSERT_TRUE(card);
    EXPECT_FALSE(depot.GetViewByEngineId(APuffin()->Id())->m_SpecialButton->GetSceneObject().IsActiveInHierarchy())
        << "only an engine with something to be exchanged for has the button";
    Tap(card->m_SpecialButton->GetSceneObject());
    Window<UIExchangeEngineWindow>("UIExchangeEngineWindow");
    EXPECT_EQ(TextOf("Given/Name"), FindItem(kSnowdrift)->Name());
    EXPECT_EQ(TextOf("Taken/Name"), FindItem(kDrover)->Name());
    EXPECT_EQ(Part("Price").Children().size(), 1U);
    EXPECT_EQ(Part("Price").Children().front()->Name(), "001");

    const Spot exchange(Part("Exchange"));
    Tap(exchange);
    Tap(exchange);
    RunFor(1);
    EXPECT_EQ(Silver(), 200) << "paid once";
    EXPECT_EQ(EnginesOf(kSnowdrift), 0);
    EXPECT_EQ(EnginesOf(kDrover), drovers + 1);
    // Looks for a Drover with no modifications and no damage, since the fleet may already hold
    // others; the count above shows that one was added.
    const auto drover = FindFirst(Fleet().Engines(), [&](const auto& engine) {
        return engine->ID() == kDrover && engine->Modification().Level() == 0 && engine->CurrentDamage() == 0;
    });
    EXPECT_TRUE(drover);
    EXPECT_FALSE(IsOnTop("UIExchangeEngineWindow"));
    CloseWindows();
    EXPECT_TRUE(NothingHoldsTheInput());
}

TEST_F(FleetServicesTest, AnEngineThatChangesBeforeTheExchangeIsNeitherPaidForNorExchanged)
{
    const Ref<TransportEngine> snowdrift = AddEngine(kSnowdrift);
    const Pay price = FindItem<TransportItem>(kSnowdrift)->GetUpgradePrice();
    SetMoney(700, 0);
    OpenWindow("UIExchangeEngineWindow",
               UIExchangeEngineWindowContext{snowdrift, FindItem<TransportItem>(kDrover), price});
    // The window already holds this engine in its context, so the break has to be noticed at the
    // tap and not when the window opens.
    snowdrift->Break();
    TapButton("Exchange");
    RunFor(1);
    EXPECT_EQ(Silver(), 700);
    EXPECT_EQ(EnginesOf(kSnowdrift), 1);
    EXPECT_TRUE(IsOnTop("UIExchangeEngineWindow")) << "the window stays, as it does for a refusal";

    // The rules check the engine right before they pay: one that has just left the fleet costs nothing.
    const Ref<TransportEngine> gone = AddEngine(kSnowdrift);
    const int drovers = EnginesOf(kDrover);
    // The engine leaves the fleet at once, but the reference stays valid until the frame ends; no
    // frame may run between here and the exchange.
    Fleet().DestroyEngine(gone);
    ASSERT_TRUE(gone) << "it lingers until the frame ends";
    Ptr<GameError> error;
    // Calls the rules directly, without a window: the refusal has to return false, fill in the
    // error and leave both silver and fleet as they were.
    EXPECT_FALSE((EngineExchange{gone, FindItem<TransportItem>(kDrover), price}.Exchange(&error)));
    EXPECT_TRUE(error);
    EXPECT_EQ(Silver(), 700);
    EXPECT_EQ(EnginesOf(kDrover), drovers);
}

TEST_P(LayoutTest, UIDismantleWindow)
{
    OpenWindow("UIDismantleWindow",
               UIDismantleWindowContext{{FindItem<TransportItem>(kPuffin),
                                         {.m_GameMoney = 50, .m_Items = {{kIronBolt, 3}, {kIronValve, 1}}}}});
    CheckLayout();
}

TEST_P(LayoutTest, UIAutohealWindow)
{
    OpenWindow("UIAutohealWindow", UIAutohealWindowContext{APuffin()});
    CheckLayout();
    // Sets the installed state directly, without a purchase, so the second layout shows the switch
    // in place of the install button.
    APuffin()->SetAutohealInstalled(true);
    APuffin()->SetAutohealEnabled(true);
    // Closed and opened again, so that the window is built from the engine's new state.
    CloseWindows();
    OpenWindow("UIAutohealWindow", UIAutohealWindowContext{APuffin()});
    // The name keeps this second state apart from the layout checked above under the same test.
    CheckLayout("installed");
}

TEST_P(LayoutTest, UIAllModificationWindow)
{
    // The window congratulates on the last modification, so the engine has to have them all before
    // it opens.
    ModifyFully(APuffin());
    OpenWindow("UIAllModificationWindow", APuffin(), true);
    CheckLayout();
}

TEST_P(LayoutTest, UIExchangeEngineWindow)
{
    const Ref<TransportEngine> snowdrift = AddEngine(kSnowdrift);
    const TransportItem* festive = FindItem<TransportItem>(kSnowdrift);
    OpenWindow("UIExchangeEngineWindow",
               UIExchangeEngineWindowContext{snowdrift, FindItem<TransportItem>(kDrover), festive->GetUpgradePrice()});
    CheckLayout();
}
