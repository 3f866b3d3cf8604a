// The window of one engine or wagon, opened as the player opens it and played by taps on the shipped game.

#include "TransportFleet.h"
#include "game/economy/Tools.h"
#include "game/fleet/research/Research.h"
#include "game/fleet/research/ResearchManager.h"
#include "game/fleet/units/TransportDamage.h"
#include "game/fleet/workshop/TransportModificationController.h"
#include "game/gui/GUIManager.h"
#include "game/gui/controls/buttons/UISpriteButton.h"
#include "game/gui/controls/display/UITexturePlus.h"
#include "game/hud/UIHighlightPointer.h"
#include "game/quests/GlobalEventManager.h"
#include "game/quests/guide/Guide.h"
#include "game/shop/research/UIResearchInfoWindow.h"
#include "game/shop/research/UIResearchInfoWindowContext.h"
#include "game/windows/fleet/UIResearchWindowContext.h"
#include "game/windows/fleet/cards/UIEngineWindowRating.h"
#include "game/windows/fleet/engine/UIEngineWindow.h"
#include "game/windows/fleet/engine/UIEngineWindowBadges.h"
#include "game/windows/fleet/engine/UIEngineWindowEngineInfo.h"
#include "game/windows/fleet/engine/UIEngineWindowEngineStats.h"
#include "game/windows/fleet/engine/UIEngineWindowInstallAnimation.h"
#include "game/windows/fleet/engine/UIEngineWindowModificationSection.h"
#include "game/windows/fleet/engine/UIEngineWindowRepairSection.h"
#include "support/GuideMark.h"
#include "support/LayoutTest.h"
#include "toolkit/tweens/UITweener.h"
#include "toolkit/widgets/UITexture.h"
#include "toolkit/widgets/controls/UISlider.h"

namespace
{
// In the order of the modifications they unlock: the first research opens the first modification,
// and so on.
constexpr int kFirstResearch = 3331, kSecondResearch = 3335, kThirdResearch = 16013;
// The parts in the price of the Puffin's first modification, which is 200 silver, two bolts and
// one valve. Bolts also serve for repairs.
constexpr int kIronBolt = 3282, kIronValve = 3281;

// The subject may be an item, an engine of the fleet or a wagon, and the window chooses its tabs
// by that kind. With no focus given it opens on the subject's default section.
Ptr<UIEngineWindowContext> About(Any subject, EngineWindowSection focus = EngineWindowSection::None)
{
    auto context = Make<UIEngineWindowContext>(std::move(subject));
    context->m_FocusWindowSection = focus;
    return context;
}

// Takes the first Puffin in the fleet's order, so repeated calls give the same engine for as long
// as it stays in the fleet.
Ref<TransportEngine> APuffin()
{
    return FindFirst(Fleet().Engines(), [](const Ptr<TransportEngine>& engine) { return engine->ID() == kPuffin; });
}

void FinishResearch(int researchItemId)
{
    // Grants the research outright, without its price or its waiting time. A failed assertion here
    // leaves only this helper; the calling test goes on.
    const Ref<Research> research = ResearchManager::Instance()->FindResearch(researchItemId);
    research->Grant();
    ASSERT_EQ(research->State(), ResearchState::Researched) << researchItemId;
}

/// Hears the requests for windows.
class RequestListener final : public Object
{};
} // namespace

// Beside the windows on the screen, the fixture keeps the names of the windows that were asked
// for. A test can thus tell that a button made its request, and how often, even where the window
// itself closes again or gives way to another.
class EngineWindowTest : public TransportTest
{
protected:
    void SetUp() override
    {
        // Listening starts after the base has set up the game, so windows requested during that
        // set-up are not counted.
        TransportTest::SetUp();
        // Windows that are not built yet open nothing, but their requests are announced.
        GlobalEventManager::Instance()->RegisterCallBack(
            GlobalEvent::CreatingWindow, m_Requests.Get(), [this](GlobalEvent, const Any& context) {
                // The event's context can hold something else; As then gives nothing and the event
                // is passed over.
                if (const auto request = context.As<PendingWindowProfile>())
                    m_Requested.push_back(request->m_Name);
            });
    }
    // Counts from the start of the test. Closing windows does not reset it, so a test that expects
    // no further request compares with the earlier total.
    [[nodiscard]] int TimesRequested(std::string_view window) const
    {
        return static_cast<int>(std::ranges::count(m_Requested, window));
    }

    UIEngineWindow& OpenOn(Any subject, EngineWindowSection focus = EngineWindowSection::None)
    {
        return OpenWindow<UIEngineWindow>("UIEngineWindow", About(std::move(subject), focus), true);
    }
    /// The tab of that caption.
    void TapTab(std::string_view caption)
    {
        // Tabs are numbered by place, and the same number stands for different sections with
        // different subjects: Tab1 is Modifications for a Puffin but Earnings for a wagon. The
        // caption therefore decides, and a hidden tab is skipped before its text is read.
        for (int tab = 1; tab <= 5; ++tab)
            if (const std::string name = "Tab" + std::to_string(tab); Shows(name) && TextOf(name) == caption)
                return TapButton(name), Frames(2);
        // Reached only if no visible tab bears the caption, as the loop returns from the method on
        // a match.
        FAIL() << caption << " among " << TextOf("Tabs");
    }
    /// Ready for its first modification, with what that costs and a little more silver.
    Ref<TransportEngine> PuffinReadyForItsFirstModification()
    {
        // Level 6 lifts the lock from the modifications, and the research frees the first of them.
        // Both are needed before Install can appear.
        ReachLevel(6);
        FinishResearch(kFirstResearch);
        const Ref<TransportEngine> puffin = APuffin();
        // The price is 200 silver, two bolts and one valve, so a single installation leaves 50
        // silver and no parts. The 50 left over cannot pay for a second one, but a double charge
        // would still show in the stock and the sound count.
        SetMoney(250, 0);
        // Gives the difference to what the profile already holds, so the stock ends at exactly
        // two. With one bolt at hand it gives one more.
        Give(kIronBolt, 2 - Stock(kIronBolt));
        Give(kIronValve, 1 - Stock(kIronValve));
        return puffin;
    }

    /// Taps the guide's marks, four at most, until the engine window is on top, and gives the screen that each tap led
    /// to.
    std::vector<std::string> FollowTheGuideToTheEngineWindow()
    {
        // A mark on the map that opens the depot, and then one in the depot that opens the engine
        // window, give UIDepoWindow, UIEngineWindow. The limit of four steps ends a guide that
        // goes in circles; the caller sees that from the list.
        std::vector<std::string> screens;
        for (int step = 0; step < 4 && !IsOnTop("UIEngineWindow"); ++step)
        {
            // The guide needs a moment to put up its next mark after the screen has changed.
            RunFor(1);
            const std::optional<Spot> mark = GuideMark();
            if (!mark)
            {
                // An ASSERT cannot be used in a method that returns a value. The failure is noted,
                // and the screens reached so far still go back to the caller.
                ADD_FAILURE() << "the guide marks nothing after " << testing::PrintToString(screens);
                break;
            }
            Tap(*mark);
            screens.push_back(OpenWindows().empty() ? "map" : OpenWindows().back());
        }
        return screens;
    }

private:
    // The callback is registered in this object's name, so the fixture holds it for the length of
    // the test.
    Ptr<Object> m_Requests = Make<RequestListener>();
    std::vector<std::string> m_Requested;
};

TEST_F(EngineWindowTest, APuffinsInfoButtonShowsItsTabsAndOpensOnWagons)
{
    Open();
    const Ref<SceneObject> card = Card({FindItem<BaseItem>(kPuffin)->Name()});
    ASSERT_TRUE(card) << TextOf("Cards");
    TapButton(card->Name() + "/Info");
    UIEngineWindow& window = Window<UIEngineWindow>();
    EXPECT_EQ(TextOf("Tabs"), "Modifications|Wagons|Dismantle|Repair");
    // The Info button asks for no section, so this is the default for an engine.
    EXPECT_EQ(window.CurrentSection(), EngineWindowSection::Wagons);
    EXPECT_THAT(TextOf("Wagons/Items"), testing::HasSubstr(FindItem<BaseItem>(kPlankWagon)->Name()));
    EXPECT_FALSE(Shows("Lock"));

    // Below level 6 the lock covers the sections of the locked features, and takes their taps.
    const int silver = Silver();
    // The tap lands in the middle of the lock, above the section's own buttons. If it went
    // through, it could change the level or the silver, which are compared after the loop.
    for (const char* locked : {"Modifications", "Dismantle"})
    {
        TapTab(locked);
        ASSERT_TRUE(Shows("Lock")) << locked;
        EXPECT_THAT(TextOf("Lock"), testing::HasSubstr("6"));
        Tap(Part("Lock"));
        Frames(2);
    }
    EXPECT_EQ(window.Data().engine->Modification().Level(), 0);
    EXPECT_EQ(Silver(), silver);
    // Repair has no level to wait for, so the lock has to go away again when this tab is chosen.
    TapTab("Repair");
    EXPECT_FALSE(Shows("Lock"));
}

TEST_F(EngineWindowTest, TheTabsFollowTheSubjectAndAFocusThatItLacksFallsBackToTheDefault)
{
    using enum EngineWindowSection;
    // A hired engine belongs to the fleet, yet it can be neither modified nor repaired. That makes
    // it a case apart from the Puffin.
    const Ref<TransportEngine> hired = Fleet().CreateEngine(*FindItem<TransportItem>(10401));
    // Each row gives a subject, the section asked for, the tabs expected and the section that must
    // be shown. The Puffin as a mere item has no Repair tab, so a focus on Repair falls back to
    // Wagons; the owned Puffin has all four tabs and keeps its focus. The Aurora and the wagon
    // earn instead of pulling, and fall back to Resources.
    const struct
    {
        Any subject;
        EngineWindowSection focus;
        std::string tabs;
        EngineWindowSection shown;
    } cases[] = {
        {FindItem<TransportItem>(kPuffin), Repair, "Modifications|Wagons|Dismantle", Wagons},
        {APuffin(), Modifications, "Modifications|Wagons|Dismantle|Repair", Modifications},
        {hired, Repair, "Wagons|Dismantle", Wagons},
        {FindItem<TransportItem>(kAurora), Modifications, "Earnings|Dismantle", Resources},
        {Fleet().Wagons().front(), Repair, "Earnings|Dismantle", Resources},
    };
    for (const auto& [subject, focus, tabs, shown] : cases)
    {
        UIEngineWindow& window = OpenOn(subject, focus);
        Frames(2);
        EXPECT_EQ(TextOf("Tabs"), tabs);
        EXPECT_EQ(window.CurrentSection(), shown) << tabs;
        CloseWindows();
    }
}

TEST_F(EngineWindowTest, ASubjectOfAnotherKindOpensNothingOrAnEmptyWindow)
{
    // The context is of the right class but is about a bolt, which is no vehicle. The manager is
    // called directly because the test's own helper hands back a window, and here none may come.
    WindowsManager::Instance()->OpenWindow("UIEngineWindow",
                                           Make<UIEngineWindowContext>(Any(FindItem<BaseItem>(kIronBolt))), true);
    Frames(3);
    EXPECT_FALSE(IsOnTop("UIEngineWindow"));
    // Here the context itself is of another class, a plain number. The window does open, but
    // without a section, a tab or a lock.
    UIEngineWindow& window = OpenWindow<UIEngineWindow>("UIEngineWindow", 7, true);
    Frames(2);
    EXPECT_EQ(window.CurrentSection(), EngineWindowSection::None);
    EXPECT_FALSE(Shows("Tab1"));
    EXPECT_FALSE(Shows("Lock"));
}

TEST_F(EngineWindowTest, AWagonHasNoBadgesAndTheWindowAnswersOnlyItsOwnTags)
{
    UIEngineWindow& window = OpenOn(Fleet().Wagons().front());
    Frames(2);
    // Automatic repair and the reward for the last modification belong to engines, so on a wagon
    // these tags must give nothing, just like an unknown tag. Those for closing and for the stats
    // hold for every subject.
    EXPECT_FALSE(window.LocateWidget(UIEngineWindow::WIDGET_AUTOHEAL));
    EXPECT_FALSE(window.LocateWidget(UIEngineWindow::WIDGET_MAX_UPGRADE_REWARD));
    EXPECT_FALSE(window.LocateWidget("SOMETHING_ELSE"));
    EXPECT_TRUE(window.LocateWidget(UIEngineWindow::WIDGET_CLOSE));
    EXPECT_TRUE(window.LocateWidget(UIEngineWindow::WIDGET_STATS));
    EXPECT_FALSE(window.CallEvent(ComponentId::ButtonClose, UIEventId::OnClick, 0));
}

TEST_F(EngineWindowTest, TheTutorialFindsTheWidgetsOfTheSectionShown)
{
    const Ref<TransportEngine> puffin = PuffinReadyForItsFirstModification();
    UIEngineWindow& window = OpenOn(puffin, EngineWindowSection::Modifications);
    Frames(2);
    // Turns a widget into its name, and a missing one into "none", so that a failure shows which
    // widget was found instead.
    const auto located = [&](std::string_view tag) {
        const Ref<SceneObject> widget = window.LocateWidget(tag);
        return widget ? widget->Name() : std::string("none");
    };
    EXPECT_EQ(located(UIEngineWindow::WIDGET_FIRST_NOT_INSTALLED_UPGRADE), "Select");
    // Install exists only for a chosen modification, so before the tap on Select there is nothing
    // for the tutorial to point at.
    EXPECT_EQ(located(UIEngineWindow::WIDGET_INSTALL_BUTTON), "none");
    TapButton("Row/000000/Select");
    Frames(2);
    EXPECT_EQ(located(UIEngineWindow::WIDGET_INSTALL_PRICE), "InstallPrice");
    EXPECT_EQ(located(UIEngineWindow::WIDGET_INSTALL_BUTTON), "Install");
    // The research for this modification is done, so the panel offers Install in place of
    // Research.
    EXPECT_EQ(located(UIEngineWindow::WIDGET_RESEARCH_BUTTON), "none");
    EXPECT_EQ(located(UIEngineWindow::WIDGET_DISMANTLE_REWARD), "none");
    EXPECT_EQ(located(UIEngineWindow::WIDGET_AUTOHEAL), "AutohealButton");
    EXPECT_EQ(located(UIEngineWindow::WIDGET_MAX_UPGRADE_REWARD), "MedalButton");

    // The located widget is itself tappable. After the switch, the answers turn round: the
    // dismantle tag finds its widget and the install tag finds none.
    Tap(window.LocateWidget(UIEngineWindow::WIDGET_DISMANTLE_SECTION));
    Frames(2);
    EXPECT_EQ(window.CurrentSection(), EngineWindowSection::Dismantle);
    EXPECT_EQ(located(UIEngineWindow::WIDGET_DISMANTLE_REWARD), "DismantleCaption");
    EXPECT_EQ(located(UIEngineWindow::WIDGET_INSTALL_BUTTON), "none");
    window.FocusSection(EngineWindowSection::Repair);
    Frames(2);
    EXPECT_EQ(located(UIEngineWindow::WIDGET_REPAIR_SECTION_CONTENT), "Repair");
}

TEST_F(EngineWindowTest, InstallingTheFirstModificationPaysOnceAndFliesItsPriceIntoThePicture)
{
    const Ref<TransportEngine> puffin = PuffinReadyForItsFirstModification();
    UIEngineWindow& window = OpenOn(puffin, EngineWindowSection::Modifications);
    Frames(2);
    const auto& cells = window.ModificationSectionContent()->Selector()->ItemsWidgets();
    ASSERT_EQ(cells.size(), 3u);
    TapButton("Row/000000/Select");
    Frames(2);
    // Silver, bolts and valves, in that order.
    EXPECT_EQ(TextOf("InstallPrice"), "200|2|1");

    const int played = m_Platform.audio.TimesPlayed("sfx_012");
    // Found once and tapped twice with nothing in between. The second tap comes after the
    // selection has been cleared, and it must not install or pay again.
    const Spot install = Part("Install");
    Tap(install);
    Tap(install);
    EXPECT_EQ(puffin->Modification().Level(), 1);
    // 250 less 200. The stocks go from two bolts and one valve to none, and the sound is heard
    // once.
    EXPECT_EQ(Silver(), 50);
    EXPECT_EQ(Stock(kIronBolt), 0);
    EXPECT_EQ(Stock(kIronValve), 0);
    EXPECT_EQ(m_Platform.audio.TimesPlayed("sfx_012"), played + 1);
    // The mark of the new level swells, the three icons of the price fly, and the row and panel start again from
    // nothing selected.
    const auto swells = [&](int level) {
        // The swelling is a tween on the mark itself, so whether that tween is enabled tells which
        // mark was set off. Only the mark of the level just reached may move.
        return window.EngineInfo()->Rating()->GetRatingItemForValue(level)->GetComponent<UITweener>()->IsEnabled();
    };
    EXPECT_TRUE(swells(1));
    EXPECT_FALSE(swells(2));
    const SceneObject& target = window.EngineInfo()->InstallAnimation()->GetSceneObject();
    // One flying icon for each part of the price: silver, bolt and valve.
    EXPECT_EQ(target.GetComponentsInChildren<UIEngineWindowInstallAnimationResource>().size(), 3u);
    EXPECT_FALSE(window.ModificationSectionContent()->Selector()->SelectedItem());
    // The cells show the new state a moment after the installation, hence the frames before they
    // are read.
    Frames(2);
    EXPECT_TRUE(Shows("Row/000000/Installed"));
    EXPECT_FALSE(Shows("Row/000001/Installed"));
    EXPECT_FALSE(Shows("Install"));
    RunFor(2);
    // Icons that have arrived are removed, so repeated installations do not pile them up on the
    // picture.
    EXPECT_TRUE(target.GetComponentsInChildren<UIEngineWindowInstallAnimationResource>().empty());
}

TEST_F(EngineWindowTest, AMissingValveOpensTheMiniShopAndTakesNothing)
{
    const Ref<TransportEngine> puffin = PuffinReadyForItsFirstModification();
    // Takes away the single valve and leaves the silver and the bolts, so exactly one part of the
    // price is missing. The payment has to be all or nothing: 250 silver and two bolts must still
    // be there afterwards.
    ASSERT_TRUE(Tools::Withdraw({.m_Items = {{kIronValve, 1}}}, GameTransactionContextType::shop, 0));
    OpenOn(puffin, EngineWindowSection::Modifications);
    Frames(2);
    TapButton("Row/000000/Select");
    Frames(2);
    TapButton("Install");
    Frames(2);
    EXPECT_TRUE(IsOnTop("UITinyShopWindow"));
    EXPECT_EQ(puffin->Modification().Level(), 0);
    EXPECT_EQ(Silver(), 250);
    EXPECT_EQ(Stock(kIronBolt), 2);
}

TEST_F(EngineWindowTest, TheLastModificationAsksForTheAllModificationsWindowForTheFirstPuffinOnly)
{
    // Higher than elsewhere in these tests, because here all three modifications are installed,
    // the later ones included.
    ReachLevel(9);
    for (const int research : {kFirstResearch, kSecondResearch, kThirdResearch})
        FinishResearch(research);
    // Installs the three modifications one after another through the window. The price is asked
    // anew on each pass, since it is always that of the next level.
    const auto modifyFully = [&](const Ref<TransportEngine>& puffin) {
        OpenOn(puffin, EngineWindowSection::Modifications);
        for (int level = 0; level < 3; ++level)
        {
            Frames(2);
            GiveWhatItCosts(puffin->Modification().GetUpgradePay());
            // Rows count from 0 and are padded to six digits: at level 2 the next modification is
            // Row/000002, the third.
            TapButton(Format("Row/{0:D6}/Select", level));
            Frames(2);
            TapButton("Install");
        }
        EXPECT_EQ(puffin->Modification().Level(), 3);
    };
    modifyFully(APuffin());
    EXPECT_EQ(TimesRequested("UIAllModificationWindow"), 1);
    // Window throws if no such window is there, so this checks that the request also led to a
    // window and was not merely announced.
    EXPECT_NO_THROW(Window("UIAllModificationWindow")) << "it comes over the engine window";
    // The medal is solid now, and asks for the reward.
    CloseWindows();
    OpenOn(APuffin());
    Frames(2);
    TapButton("MedalButton");
    Frames(2);
    EXPECT_EQ(TimesRequested("UITransportUpgradeRewardWindow"), 1);
    EXPECT_NO_THROW(Window("UITransportUpgradeRewardWindow"));
    CloseWindows();

    const Ref<TransportEngine> second = AddEngine(kPuffin);
    modifyFully(second);
    // Still the one request from the first Puffin: the second has reached its last level too, but
    // adds none.
    EXPECT_EQ(TimesRequested("UIAllModificationWindow"), 1);
}

TEST_F(EngineWindowTest, RepairAtDamageTwelveTakesThreeBoltsAndLeavesNoDamage)
{
    const Ref<TransportEngine> puffin = APuffin();
    ASSERT_TRUE(puffin->Damageable());
    // InflictDamage adds to the damage already there, so the difference brings it to exactly 12
    // whatever the engine started with.
    puffin->InflictDamage(12 - puffin->CurrentDamage());
    Give(kIronBolt, 5 - Stock(kIronBolt));
    UIEngineWindow& window = OpenOn(puffin, EngineWindowSection::Repair);
    Frames(2);
    // The bolts that the player holds come first, the other parts after them and half transparent.
    ASSERT_EQ(TextOf("PartCells/000"), "x5");
    EXPECT_FALSE(Shows("PartCells/001/Count"));
    // A bolt mends 5, so three of them cover a damage of 12 and two, with 10, would not. The
    // fourth tap finds nothing left to mend and must not choose another bolt, although five are in
    // stock.
    for (int tap = 0; tap < 4; ++tap)
        TapButton("PartCells/000/Tap");
    Frames(2);
    EXPECT_EQ(TextOf("PartCells/000/Chosen"), "-3");
    EXPECT_EQ(TextOf("Durability/Plus"), "+15");
    // The player has none of this part, so the tap chooses nothing.
    TapButton("PartCells/001/Tap");
    EXPECT_FALSE(Shows("PartCells/001/Chosen"));

    TapButton("RepairButton");
    // The three points beyond the damage are lost; the damage stops at 0 and does not go below it.
    EXPECT_EQ(puffin->CurrentDamage(), 0);
    EXPECT_EQ(Stock(kIronBolt), 2);
    Frames(2);
    EXPECT_FALSE(Shows("PartCells/000/Chosen"));
    EXPECT_FALSE(Shows("Durability/Plus"));
    // With the bolts used and the choice cleared there is nothing to repair with, so the button is
    // locked again.
    EXPECT_TRUE(window.RepairSectionContent()->OkButton()->Locked());
}

TEST_F(EngineWindowTest, DismantlingASparePuffinAsksFirstAndTheLastWorkingOneStays)
{
    ReachLevel(6);
    // Added so that dismantling it still leaves working engines in the fleet. Otherwise the rule
    // tested at the end would refuse it.
    const Ref<TransportEngine> spare = Fleet().CreateEngine(*FindItem<TransportItem>(kPuffin));
    const auto puffins = [] {
        return std::ranges::count_if(Fleet().Engines(), [](const auto& engine) { return engine->ID() == kPuffin; });
    };
    // Counted after the spare has joined, so one less means that precisely one engine went.
    const auto owned = puffins();
    OpenOn(spare, EngineWindowSection::Dismantle);
    Frames(2);
    EXPECT_FALSE(Shows("Lock"));
    EXPECT_TRUE(Shows("Dismantle/Items/000"));

    // Turned down, it stays; agreed, the engine window gives way to the dismantle window.
    TapButton("DismantleButton");
    Frames(2);
    ASSERT_TRUE(IsOnTop("UIConfirmationWindow"));
    EXPECT_THAT(TextOf("Message"), testing::HasSubstr(LocMan::GetStr("transinfo_win_dismantle_confirm")));
    TapButton("Cancel");
    Frames(2);
    EXPECT_EQ(puffins(), owned);
    TapButton("DismantleButton");
    Frames(2);
    TapButton("Ok");
    Frames(2);
    EXPECT_EQ(puffins(), owned - 1);
    // A Ref does not keep its engine alive. It turns empty when the engine is destroyed, which
    // shows that the spare went and not another Puffin.
    EXPECT_FALSE(spare);
    EXPECT_EQ(TimesRequested("UIDismantleWindow"), 1);
    EXPECT_FALSE(IsOnTop("UIEngineWindow"));

    // The last train engine that works cannot go.
    const Ref<TransportEngine> last = APuffin();
    // A copy, because DestroyEngine takes engines out of the fleet's list while the loop runs.
    const std::vector<Ptr<TransportEngine>> engines = Fleet().Engines();
    // Ships and other kinds may stay: the rule counts train engines, so the last Puffin is
    // protected even while others of another type exist.
    for (const Ptr<TransportEngine>& engine : engines)
        if (engine != last && engine->ItemData()->m_transportType == TransportType::Train)
            Fleet().DestroyEngine(engine);
    OpenOn(last, EngineWindowSection::Dismantle);
    Frames(2);
    TapButton("DismantleButton");
    Frames(2);
    // The question is asked as before. The refusal comes only after the player agrees, as a
    // message in place of the dismantle window.
    TapButton("Ok");
    Frames(2);
    EXPECT_TRUE(last);
    // The total still holds the one request made for the spare.
    EXPECT_EQ(TimesRequested("UIDismantleWindow"), 1);
    EXPECT_THAT(TextOf("Message"), testing::HasSubstr(LocMan::GetStr("game_error_message_3019")));
}

TEST_F(EngineWindowTest, AnEngineThatLeavesTheFleetWhileShownIsRefusedByTheRules)
{
    const Ref<TransportEngine> puffin = PuffinReadyForItsFirstModification();
    OpenOn(puffin, EngineWindowSection::Modifications);
    Frames(2);
    TapButton("Row/000000/Select");
    Frames(2);
    // The engine goes while its modification is chosen and Install is on the screen. The tap must
    // then end in a message, with the silver and the bolts untouched, rather than in a payment for
    // an engine that no longer exists.
    Fleet().DestroyEngine(puffin);
    Frames(2);
    TapButton("Install");
    Frames(2);
    EXPECT_EQ(Silver(), 250);
    EXPECT_EQ(Stock(kIronBolt), 2);
    EXPECT_TRUE(IsOnTop("UIInfoWindow")) << testing::PrintToString(OpenWindows());
}

TEST_F(EngineWindowTest, TheGuideOfANewModificationLeadsFromTheDepotToItsInstallButton)
{
    const Ref<TransportEngine> puffin = PuffinReadyForItsFirstModification();
    // The finished research asks for its own window, which has its turn once the screen is clear. A guide begun before
    // that would take its announcement for the player going elsewhere and end, as every guide does.
    CloseWindows();
    Guide::InstallEngineModificationByReserch(ResearchManager::Instance()->FindResearch(kFirstResearch));
    EXPECT_THAT(FollowTheGuideToTheEngineWindow(), testing::ElementsAre("UIDepoWindow", "UIEngineWindow"));
    RunFor(1);
    // The arrow points at the modification's cell from a side where it covers neither the tabs nor the other cells.
    const std::optional<Spot> mark = GuideMark();
    ASSERT_TRUE(mark);
    // The arrow covers more than the point it marks, so its whole rectangle is compared with the
    // neighbours.
    const Rect arrow = OnScreen(*GUIManager::Instance()->m_Pointer->Pointers().front()->m_PointerTransform);
    for (const char* other : {"Tabs", "Row/000001", "Row/000002"})
        EXPECT_FALSE(arrow.Overlaps(OnScreen(Part(other)))) << other << ": " << Corners(arrow);
    Tap(*mark);
    RunFor(1);
    // The first tap on the mark only chooses the modification. The guide then moves on to Install,
    // where the second tap pays.
    ASSERT_EQ(Window<UIEngineWindow>().ModificationSectionContent()->Selector()->SelectedItem(),
              puffin->Modification().GetModificationItemForLevel(1));
    ASSERT_TRUE(GuideMark());
    // Only the horizontal place is compared, with 40 to spare, since the arrow need not point at
    // the middle of the button.
    EXPECT_NEAR(GuideMark()->point.x, Spot(Part("Install")).point.x, 40);
    Tap(*GuideMark());
    EXPECT_EQ(puffin->Modification().Level(), 1);
}

// As a player meets it: the research is started from its information over the research window, and once it is done
// the information's button leads through the depot to the modification, while the finished research's own window
// waits for a clear screen.
TEST_F(EngineWindowTest, AResearchJustDoneLeadsFromItsInformationToTheModification)
{
    ReachLevel(6);
    // Reaching the level can bring up windows of its own, and the test begins from a clear screen.
    CloseWindows();
    const Ref<TransportEngine> puffin = APuffin();
    // Has to cover the research, which is paid for here, as well as the 200 of the modification
    // that follows.
    SetMoney(1000, 0);
    Give(kIronBolt, 2 - Stock(kIronBolt));
    Give(kIronValve, 1 - Stock(kIronValve));
    const Ref<Research> research = ResearchManager::Instance()->FindResearch(kFirstResearch);
    OpenWindow("UIResearchWindow", UIResearchWindowContext{.m_FocusShowPointerFlag = false}, true);
    Tap(OpenWindow<UIResearchInfoWindow>("UIResearchInfoWindow", UIResearchInfoWindowContext{research})
            .ResearchButton());
    WaitUntil([&] { return research->State() == ResearchState::Researched; }, 3);
    // Opened anew after the research has ended, to get the window in its finished state, in which
    // the button that leads on is shown.
    const auto& info = OpenWindow<UIResearchInfoWindow>("UIResearchInfoWindow", UIResearchInfoWindowContext{research});
    ASSERT_TRUE(info.RedirectButton()->IsActiveInHierarchy());
    Tap(info.RedirectButton());
    EXPECT_THAT(FollowTheGuideToTheEngineWindow(), testing::ElementsAre("UIDepoWindow", "UIEngineWindow"));
    RunFor(1);
    // The first mark is the modification's cell and the second its Install button, so two taps
    // raise the level to 1.
    ASSERT_TRUE(GuideMark());
    Tap(*GuideMark());
    RunFor(1);
    ASSERT_TRUE(GuideMark());
    Tap(*GuideMark());
    EXPECT_EQ(puffin->Modification().Level(), 1);
}

TEST_P(LayoutTest, UIEngineWindowOfAnEngineItem)
{
    OpenWindow("UIEngineWindow", About(FindItem<TransportItem>(kPuffin)), true);
    CheckLayout();
}

TEST_P(LayoutTest, UIEngineWindowInstallingAModification)
{
    ReachLevel(6);
    FinishResearch(kFirstResearch);
    // Less than the 200 that the modification costs, so the layout is checked with a price that
    // the player cannot pay.
    SetMoney(50, 0);
    OpenWindow("UIEngineWindow", About(APuffin(), EngineWindowSection::Modifications), true);
    TapButton("Row/000000/Select");
    CheckLayout();
    // The third modification still lacks its research, so the panel has other contents here. The
    // label keeps this second check apart from the first.
    TapButton("Row/000002/Select");
    CheckLayout("unresearched");
}

TEST_P(LayoutTest, UIEngineWindowOfAWagon)
{
    OpenWindow("UIEngineWindow", About(Fleet().Wagons().front()), true);
    CheckLayout();
}

TEST_P(LayoutTest, UIEngineWindowRepairingAnEngine)
{
    const Ref<TransportEngine> puffin = APuffin();
    // More than the three bolts could mend, at 5 each, so the one chosen below leaves both damage
    // and spare bolts to show.
    puffin->InflictDamage(40);
    Give(kIronBolt, 3);
    OpenWindow("UIEngineWindow", About(puffin, EngineWindowSection::Repair), true);
    TapButton("PartCells/000/Tap");
    CheckLayout();
}

TEST_P(LayoutTest, UIEngineWindowDismantlingAnEngine)
{
    // Below this level the lock would cover the section.
    ReachLevel(6);
    OpenWindow("UIEngineWindow", About(APuffin(), EngineWindowSection::Dismantle), true);
    CheckLayout();
}

TEST_P(LayoutTest, UIEngineWindowOfAShip)
{
    OpenWindow("UIEngineWindow", About(FindItem<TransportItem>(kDabchick)), true);
    CheckLayout();
}

TEST_F(EngineWindowTest, TheStatsPreviewTheChosenLevelAgainstTheInstalledOne)
{
    // Place of the durability bar among the window's stats.
    constexpr std::size_t kDurability = 3;
    // Finds the bar anew on each call, as the window is closed and opened again in between and a
    // kept reference would point into the old one.
    const auto bar = [&](std::size_t index) -> UIEngineWindowEngineStatsBar& {
        return *Window<UIEngineWindow>().EngineStats()->Bars().at(index);
    };
    // The sliders take time to reach their values, so they are read a second after a change.
    const auto settled = [&] { RunFor(1); };
    ReachLevel(6);
    OpenOn(FindItem<TransportItem>(kPuffin), EngineWindowSection::Modifications);
    settled();
    // The bar of an unmodified Puffin, kept as the measure for the later comparisons, which use
    // the same scale.
    const float own = bar(kDurability).Slider1()->SliderValue();
    TapButton("Row/000002/Select");
    settled();
    // The third level lasts longer than the second: a gain on its own slider, and the mark.
    EXPECT_TRUE(bar(kDurability).UpgradeMarkEnabled());
    // The gain has its own slider, 3, and a loss has slider 4. Slider 1 stays at the installed
    // level, so the player sees both ends of the step.
    EXPECT_TRUE(bar(kDurability).Slider3()->GetSceneObject().IsActive());
    EXPECT_FALSE(bar(kDurability).Slider4()->GetSceneObject().IsActive());
    EXPECT_FLOAT_EQ(bar(kDurability).Slider1()->SliderValue(), own);
    EXPECT_GT(bar(kDurability).Slider3()->SliderValue(), own);
    CloseWindows();

    // An engine at its last level previewing the first shows no gain and no loss, and marks what the first brings.
    const Ref<TransportEngine> puffin = APuffin();
    // Now the installed level is above the one chosen. Slider 2 shows the first level's
    // durability, which is more than that of the bare engine but no gain over what is installed.
    puffin->Modification().SetLevel(3);
    OpenOn(puffin, EngineWindowSection::Modifications);
    TapButton("Row/000000/Select");
    settled();
    EXPECT_FALSE(bar(kDurability).Slider3()->GetSceneObject().IsActive());
    EXPECT_FALSE(bar(kDurability).Slider4()->GetSceneObject().IsActive());
    EXPECT_TRUE(bar(kDurability).UpgradeMarkEnabled());
    EXPECT_GT(bar(kDurability).Slider2()->SliderValue(), own);
    CloseWindows();

    // A durability of 0 is unlimited, the best of all: the hired engine's bar is full.
    OpenOn(FindItem<TransportItem>(10401));
    settled();
    // 1 is a full bar. Taken as a plain number, a durability of 0 would leave it empty.
    EXPECT_FLOAT_EQ(bar(kDurability).Slider1()->SliderValue(), 1);
    EXPECT_EQ(TextOf("HealthBar/Value"), LocMan::GetStr("label_infinity"));
}

TEST_F(EngineWindowTest, TheDurabilityBarFollowsDamageAndTheSection)
{
    ReachLevel(6);
    const Ref<TransportEngine> puffin = APuffin();
    // Brings the damage to exactly 20. The bare Puffin lasts 80, hence the 60/80 below, and the
    // further 10 make it 50/80 while the window stays open.
    puffin->InflictDamage(20 - puffin->CurrentDamage());
    OpenOn(puffin);
    Frames(2);
    EXPECT_EQ(TextOf("HealthBar/Value"), "60/80");
    puffin->InflictDamage(10);
    Frames(2);
    EXPECT_EQ(TextOf("HealthBar/Value"), "50/80");

    // Previewing the third modification shows its larger maximum in green.
    TapTab("Modifications");
    TapButton("Row/000002/Select");
    Frames(2);
    const int upgraded = puffin->Modification().GetParametersForLevel(3).m_Durability;
    // The damage of 30 counts against the larger maximum too. If the third level lasted 110, the
    // label would read 80/110, with the 110 in green.
    EXPECT_EQ(TextOf("HealthBar/Value"), Format("{0}/[00FF00]{1}[-]", upgraded - 30, upgraded));
    TapTab("Repair");
    // Leaving the section ends the preview, so the installed maximum is back.
    EXPECT_EQ(TextOf("HealthBar/Value"), "50/80");
    EXPECT_FALSE(Shows("HealthBar/Plus"));
}

TEST_F(EngineWindowTest, TheBadgesFollowTheAutomaticRepairAndTheRewardForTheLastModification)
{
    const Ref<TransportEngine> puffin = APuffin();
    UIEngineWindow& window = OpenOn(puffin);
    Frames(2);
    const auto alphaOf = [](const Ref<UITexturePlus>& texture) {
        return texture->GetComponent<UITexture>()->GetColor().a;
    };
    // Grey while automatic repair is not installed, coloured once it is, and half transparent when
    // it is installed but switched off. No frames run between a change and its check, so the badge
    // has to answer at once.
    EXPECT_EQ(window.Autoheal()->MainTexture()->TextureName(), "Textures/Dynamic/healer_gray_128");
    puffin->SetAutohealInstalled(true);
    puffin->SetAutohealEnabled(true);
    EXPECT_EQ(window.Autoheal()->MainTexture()->TextureName(), "Textures/Dynamic/healer_color_128");
    EXPECT_FLOAT_EQ(alphaOf(window.Autoheal()->MainTexture()), 1);
    puffin->SetAutohealEnabled(false);
    EXPECT_FLOAT_EQ(alphaOf(window.Autoheal()->MainTexture()), 0.5f);
    TapButton("AutohealButton");
    Frames(2);
    EXPECT_EQ(TimesRequested("UIAutohealWindow"), 1);
    // Closes the window of automatic repair, which lies on top. The engine window beneath must
    // stay.
    TapButton("Close");
    RunFor(1);
    ASSERT_TRUE(IsOnTop("UIEngineWindow"));

    // The medal is faded below the last level; once its reward is taken it only says so.
    EXPECT_FLOAT_EQ(alphaOf(window.UpgradeReward()->MedalTexture()), 0.5f);
    puffin->Modification().SetLevel(puffin->Modification().MaxLevel());
    // The level was set directly, so the event of an upgrade is raised by hand for the badge to
    // take notice.
    puffin->Modification().UpgradeEvent();
    EXPECT_FLOAT_EQ(alphaOf(window.UpgradeReward()->MedalTexture()), 1);
    // Claimed through the controller and not through the reward window, so that the count of
    // requests for that window stays at 0 for the check below.
    ASSERT_TRUE(Fleet().ModificationController().ClaimMaxUpgradeReward(puffin));
    TapButton("MedalButton");
    Frames(2);
    EXPECT_EQ(TimesRequested("UITransportUpgradeRewardWindow"), 0);
    EXPECT_TRUE(Shows("MedalInfo"));
    EXPECT_EQ(TextOf("MedalInfo"), LocMan::GetStr("top_upgrade_hint_recieved"));
}

TEST_F(EngineWindowTest, TheGuideLeadsToAModificationAndThenToWhatItNeeds)
{
    ReachLevel(6);
    FinishResearch(kFirstResearch);
    const Ref<TransportEngine> puffin = APuffin();
    const int second = puffin->Modification().GetModificationItemForLevel(2)->m_itemId;
    const UIHighlightPointer& pointers = *GUIManager::Instance()->m_Pointer;
    UIEngineWindow& window = OpenOn(puffin);
    Frames(2);
    // The guide reaches the window by the message's name, with the id of the modification's item.
    // The window has to switch to the right section by itself, as it was opened on the default
    // one.
    window.GetSceneObject().SendMessage("FocusModification", second);
    Frames(2);
    EXPECT_EQ(window.CurrentSection(), EngineWindowSection::Modifications);
    ASSERT_EQ(pointers.Pointers().size(), 1u);
    // Holding the pointer keeps its address from being used again, so the comparison further down
    // can tell a new pointer from this one.
    const Ptr<UIHighlightPointer::Pointer> atTheCell = pointers.Pointers()[0];
    // Another choice keeps the guide waiting for its modification.
    TapButton("Row/000000/Select");
    Frames(2);
    EXPECT_EQ(pointers.Pointers().size(), 1u);
    TapButton("Row/000001/Select");
    Frames(2);
    // The second waits for its research: the pointer moves to that button, and the guide is over.
    ASSERT_EQ(pointers.Pointers().size(), 1u);
    EXPECT_NE(pointers.Pointers()[0], atTheCell);
    EXPECT_TRUE(Shows("Research"));
    // With the guide over, any other choice takes its pointer away for good and puts up none in
    // its place.
    TapButton("Row/000000/Select");
    Frames(2);
    EXPECT_TRUE(pointers.Pointers().empty());
}
