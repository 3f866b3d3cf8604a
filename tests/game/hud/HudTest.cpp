/*
 * Plays the game through its HUD: the tests tap buttons by name, let game time run and then read
 * labels, widget states and the managers behind them. HudTest starts a game on a quiet map, while
 * the layout tests repeat a view on several screens and hand it to CheckLayout. StartQuests,
 * FinishTasks and EnterFirstCity bring the game to a state that play would reach slowly, and
 * FillTheHud uses the first two to crowd the screen. Slides, rows and windows need time to settle,
 * so the order of tap, wait and check matters throughout.
 */
#include "base/Ranges.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scenes.h"
#include "game/city/CityScreenLogic.h"
#include "game/city/CityScreenManager.h"
#include "game/city/quarters/BaseQuarterLogic.h"
#include "game/common/ToolsFormat.h"
#include "game/common/ids/ResourceIds.h"
#include "game/content/LocMan.h"
#include "game/content/device/RunOptions.h"
#include "game/core/GameManager.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/core/player/PlayerStartupData.h"
#include "game/economy/ItemManager.h"
#include "game/economy/drops/DropManager.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/inventory/InventorySlot.h"
#include "game/economy/items/LocationItem.h"
#include "game/economy/items/ResourceItem.h"
#include "game/gui/GUIManager.h"
#include "game/gui/controls/buttons/UIBaseButton.h"
#include "game/gui/messages/MessageManager.h"
#include "game/gui/messages/PushMessage.h"
#include "game/gui/messages/UIMessageItem.h"
#include "game/gui/tooltips/UITooltipView.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/hud/UIHighlightPointer.h"
#include "game/hud/UILeftHud.h"
#include "game/hud/UIRouteSelectingPanel.h"
#include "game/hud/bottom/BottomCityNamePanel.h"
#include "game/hud/bottom/BottomHUDView.h"
#include "game/hud/bottom/BottomLeftPanel.h"
#include "game/hud/bottom/BottomRightPanel.h"
#include "game/hud/bottom/SettingsPanel.h"
#include "game/hud/quests/UIQuestItem.h"
#include "game/hud/quests/UIQuestList.h"
#include "game/hud/quests/UIQuestPanel.h"
#include "game/hud/shields/UIHUDShieldPanel.h"
#include "game/hud/shields/UIHUDShieldView.h"
#include "game/hud/top/UIHudResource.h"
#include "game/hud/top/UITopHud.h"
#include "game/locations/LocationManager.h"
#include "game/locations/ReputationEventManager.h"
#include "game/presentation/city/CityMapSprite.h"
#include "game/presentation/map/routes/RouteView.h"
#include "game/quests/Quest.h"
#include "game/quests/QuestManager.h"
#include "game/quests/QuestTask.h"
#include "game/quests/guide/BaseGuide.h"
#include "game/shop/offers/NewOffer.h"
#include "game/world/routes/RouteLogic.h"
#include "game/world/routes/RouteManager.h"
#include "support/HudWidgets.h"
#include "support/LayoutTest.h"
#include "toolkit/widgets/UILabel.h"
#include "toolkit/widgets/UISprite.h"
#include "toolkit/widgets/controls/UISlider.h"

namespace
{
/// Offers story or side quests of the player's level without waiting for those before them.
std::vector<Ref<Quest>> StartQuests(bool plot, int count)
{
    // Holds at most `count` quests, in the manager's order. It may hold fewer, or none, when too
    // few match, so a caller that takes the first relies on one being there.
    std::vector<Ref<Quest>> started;
    for (const auto& quest : QuestManager::Instance()->Quests())
        if (CountOf(started) < count && quest->State() == QuestState::Inactive && quest->ItemData()->m_Plot == plot &&
            quest->Category() == QuestCategory::Regular && quest->ItemData()->CheckUnlockUserLevel())
        {
            quest->SetParentQuests({});
            started.emplace_back(quest);
        }
    // One refresh after the loop takes up all the chosen quests together. It also serves a quest
    // whose parents the caller has cleared beforehand, as FillTheHud does.
    QuestManager::Instance()->RefreshActualQuests();
    return started;
}

/// For gold.
void FinishTasks(const Quest& quest)
{
    // The player needs enough gold before this call, which is why the callers set the money first.
    for (const auto& task : quest.Tasks())
        task->RapidComplete();
}

void EnterFirstCity()
{
    // Goes on to the next city until the city screen is visible, so a city that does not open is
    // passed over, and those after the one that opened are left alone.
    for (const auto& city : Scenes::FindAll<CityMapSprite>())
        if (!CityScreenManager::Instance()->Visible())
            GameManager::Instance()->ShowCityScreen(city);
}

class HudTest : public PlayTest
{
protected:
    void SetUp() override
    {
        PlayTest::SetUp();
        StartPlaying();
        QuietenTheMap();
    }
};
} // namespace

namespace
{
/// The HUD at its fullest on the map, with its lists and drawers out, for `check` to look at.
void FillTheHud(PlayTest& test, const std::function<void(std::string_view view)>& check)
{
    // Set before any time runs, so that the lock already holds during the first frames of the
    // wait.
    GUIManager::Instance()->m_QuestBubblesLock = true;
    test.RunFor(3);
    test.TapButton("ResourceToggle");
    test.TapButton("Build");
    test.TapButton("ExperienceInfo");
    check("start");
    // Second taps put the resource list and the offered routes away again. ExperienceInfo is not
    // tapped a second time.
    test.TapButton("ResourceToggle");
    test.TapButton("Build");

    test.ReachLevel(12);
    PlayTest::SetMoney(1234567, 2500);
    // A story task that takes two lines under the quest's name.
    const Ref<Quest> sharperSaws = QuestManager::Instance()->GetQuest(20030);
    // A failed assertion here leaves this function but not the test that called it: the "busy"
    // view then goes unchecked, and the failure is still reported.
    ASSERT_TRUE(sharperSaws);
    sharperSaws->SetParentQuests({});
    // This call also refreshes the quests, and with it the story quest freed just above gets its
    // turn.
    StartQuests(true, 1);
    const Ref<Quest> finished = StartQuests(false, 6).front();
    UIHUDShieldPanel::Current()->CreateShield(MakeOffer());
    UIHUDShieldPanel::Current()->CreateShield(ReputationEventManager::Instance());
    test.RunFor(4);
    // The tasks are finished after the wait, when the quests have had time to get their rows, so
    // the busy view includes a completed quest.
    FinishTasks(*finished);
    // Windows have to go before the menu is tapped and the view is checked, since it is the HUD
    // that is being looked at.
    test.CloseWindows();
    test.TapButton("Menu");
    check("busy");
}

/// With the bigger interface, on screens where the rows along the top and the bottom stand in two lines.
class BiggerHudLayout : public LayoutTest
{
protected:
    void SetUp() override
    {
        // Turned on before the base sets up, so that whatever is built there already finds the
        // bigger interface.
        PlatformManager::SetIsBiggerInterfaceTurnedOn(true);
        LayoutTest::SetUp();
    }
};
} // namespace

TEST_P(LayoutTest, HudOnTheMap)
{
    FillTheHud(*this, [this](std::string_view view) { CheckLayout(view); });
}

// Both screens have the shape 4:3, the second with twice the pixels each way. The derived fixture
// needs its own instantiation and its own HudOnTheMap, because tests written for LayoutTest do not
// run for it.
INSTANTIATE_TEST_SUITE_P(, BiggerHudLayout, testing::Values(ScreenCase{1024, 768}, ScreenCase{2048, 1536}),
                         ScreenCase::Name);

TEST_P(BiggerHudLayout, HudOnTheMap)
{
    // Without this check the test could pass at the ordinary scale and prove nothing beyond what
    // LayoutTest shows.
    ASSERT_GT(RunOptions::Container().HUDScale.GetValue(), 1);
    FillTheHud(*this, [this](std::string_view view) { CheckLayout(view); });
}

TEST_P(LayoutTest, HudWithAMessage)
{
    QuietenTheMap();
    MessageManager::Instance()->EnqueueMessage(
        Make<PushMessage>(1, LocMan::GetStrFormat("Message_Contract_Complete", "Timber", "Tarnwick station")));
    RunFor(1);
    // The strip is measured once the message is fully in place; bounds taken while it is still
    // arriving would say nothing of where it comes to rest.
    ASSERT_EQ(Scenes::Find<UIMessageItem>()->State(), UIMessageItem::MessageState::Visible);
    const Rect strip = AbsoluteWidgetBounds(Part("MessageItem")).ToRect();
    // Compares the strip with the buttons of the bottom panel that are active up to the root.
    // Inactive ones, which the player does not see, may lie under it.
    for (const auto& button : GUIManager::Instance()->BottomHudPanel()->GetComponentsInChildren<UIBaseButton>())
        if (button->GetSceneObject().IsActiveInHierarchy())
            EXPECT_FALSE(strip.Overlaps(AbsoluteWidgetBounds(button->GetSceneObject()).ToRect()))
                << button->GetSceneObject().Path();
    CheckLayout();
}

// The guide's mark on a quest's row points at the row and leaves its words readable.
TEST_P(LayoutTest, HudWithTheGuideOnAQuest)
{
    QuietenTheMap();
    const auto& rows = GUIManager::Instance()->LeftHud()->QuestPanel()->PlotQuestList()->Items();
    ASSERT_FALSE(rows.empty());
    rows.front()->ShowGuide();
    // Makes sure that the mark is really there, or the layout check would pass on a screen without
    // it.
    ASSERT_FALSE(rows.front()->GetComponentsInChildren<GuidePointer>().empty());
    CheckLayout();
}

TEST_P(LayoutTest, HudInACity)
{
    GUIManager::Instance()->m_QuestBubblesLock = true;
    EnterFirstCity();
    RunFor(3);
    CheckLayout();
}

TEST_F(HudTest, TheExperienceBarIsFullExactlyAtTheLastLevel)
{
    const UISlider& bar = *Part("Experience").GetComponent<UISlider>();
    EXPECT_EQ(bar.SliderValue(), 0);
    // Thresholds are totals, so each pass adds just what is missing: with 40 held and the next
    // level at 100, it adds 60. The loop ends at the last level, where there is no next level's
    // data, and the bar must then be exactly 1.
    while (const PlayerLevelData* next = Player().NextPlayerLevelData())
        Player().AddExperience(next->m_experience - Player().Experience());
    EXPECT_EQ(bar.SliderValue(), 1);
}

TEST_F(HudTest, AResourceStaysListedOnceItHasBeenHeld)
{
    // The resource must not be in stock yet, or giving it would add no new row, and it must belong
    // to this map, or it would not be listed at all.
    const auto resources = ItemManager::Instance()->GetItems<ResourceItem>();
    // One that this map lists: the goods of an event map stay on it.
    const int id = FindFirst(resources, [](const auto* item) {
                       return Stock(item->m_itemId) == 0 && item->CheckUnlockLocation();
                   })->m_itemId;
    // Fetches the panel anew at each call, so it still reads the present HUD after a restart.
    const auto listed = [] {
        return GUIManager::Instance()->TopHud()->ResourcesPanel()->DropDownPanel()->ItemsCount();
    };
    const int before = listed();

    Give(id, 5);
    Frames(2);
    EXPECT_EQ(listed(), before + 1);
    // The stock is back at zero before the restart, so the row can come back only from what was
    // remembered in the preferences.
    InventoryManager::Instance()->GetSlot(id)->RemoveItems(5);
    RestartAfter(std::chrono::seconds(1));
    EXPECT_EQ(listed(), before + 1);

    // The first text is well-formed JSON with a string among the numbers, the second is not JSON
    // at all. Either way the remembered row is lost and the list falls back to its first length,
    // without stopping the start. The text is written before the restart because the HUD reads it
    // when it comes up.
    for (const char* unreadable : {R"([1, "coal"])", "{oops"})
    {
        Preferences::SetString(UIHudResource::PLAYER_PREFS_KEY, unreadable);
        RestartAfter(std::chrono::seconds(1));
        EXPECT_EQ(listed(), before) << unreadable;
    }
}

TEST_F(HudTest, TheBuildButtonTogglesTheModeOfTheScreenAndTheMapButtonLeavesACity)
{
    TapButton("Build");
    EXPECT_TRUE(RouteManager::Instance()->SelectionModeActive());
    EXPECT_TRUE(Shows("Build/Lit"));
    TapButton("Build");
    EXPECT_FALSE(RouteManager::Instance()->SelectionModeActive());
    // With this set, the question whether to quit comes as a window of the game, where OpenWindows
    // can find it.
    m_Platform.questionsInTheGame = true;
    TapButton("Build");
    PressEscape();
    Frames(2);
    EXPECT_FALSE(RouteManager::Instance()->SelectionModeActive()) << "Escape puts the offered routes away";
    EXPECT_TRUE(OpenWindows().empty()) << "and does not ask whether to quit";
    PressEscape();
    Frames(2);
    ASSERT_EQ(OpenWindows(), std::vector<std::string>{"UIConfirmationWindow"}) << "on the bare map it asks";
    // Puts the question away, so that no window stands over the map when the city is entered.
    TapButton("Cancel");
    RunFor(1);

    EnterFirstCity();
    RunFor(2);
    EXPECT_EQ(TextOf("CityName"), CityScreenManager::Instance()->ShownCity()->Item()->Name());
    // A market, for the tool to have something to pull down.
    BaseQuarterLogic& market = *CityScreenManager::Instance()->ShownCity()->GetQuarters({QuarterType::Trade}).front();
    market.StartBuilding();
    market.FinishBuilding(true);
    // The same button now switches the selection mode of CityScreenManager instead of
    // RouteManager's. The mode is left on, so the way back to the map is taken from the middle of
    // it.
    TapButton("Build");
    EXPECT_TRUE(CityScreenManager::Instance()->SelectionModeActive());
    TapButton("ToMap");
    RunFor(2);
    EXPECT_FALSE(CityScreenManager::Instance()->Visible());
    EXPECT_TRUE(Shows("Build/Road"));
}

TEST_F(HudTest, TheSidesSlideAwayAndAForcedShowPutsThemBackAtOnce)
{
    const UILeftHud& hud = *GUIManager::Instance()->LeftHud();
    const SceneObject& left = *hud.ContainerLeft();
    const SceneObject& right = *hud.ContainerRight();
    const SceneObject& clear = *right.FindChild("Clear");
    // This child makes room for the notch by its own offset inside the sliding container. A slide
    // has to move the container and leave that offset as it was.
    const Vec3 notch = clear.LocalPosition();
    const auto at = [&] { return std::pair(left.LocalPosition().x, right.LocalPosition().x); };

    hud.GetSceneObject().SendMessage("HideHud");
    // A quarter of a second in, the left side must be somewhere between 0 and -1200. After half a
    // second more both sides must stand exactly at their ends.
    RunFor(0.25f);
    EXPECT_LT(at().first, 0);
    EXPECT_GT(at().first, -1200) << "a slide takes its time";
    RunFor(0.5f);
    EXPECT_EQ(at(), std::pair(-1200.f, 1200.f));

    // A window's forced hide and the show when it closes in the same frame.
    hud.GetSceneObject().SendMessage("ShowHud");
    // The message has just started a slide back in. The forced calls must place both sides at
    // once, as no frame runs between them and the checks.
    GUIManager::Instance()->SetLeftHudVisibility(false);
    EXPECT_EQ(at(), std::pair(-1200.f, 1200.f));
    GUIManager::Instance()->SetLeftHudVisibility(true);
    EXPECT_EQ(at(), std::pair(0.f, 0.f));
    // A full second outlasts a slide, which was over within 0.75 seconds above, so one that had
    // not been cancelled would have moved the sides by now.
    RunFor(1);
    EXPECT_EQ(at(), std::pair(0.f, 0.f)) << "no slide that was under way comes back";
    EXPECT_EQ(clear.LocalPosition(), notch) << "the shields keep clear of the notch";
}

TEST_F(HudTest, TheTestHooksPressTheButtonsThatTheyName)
{
    const BottomHUDView& bottom = *GUIManager::Instance()->BottomHudPanel();
    BottomLeftPanel& left = *bottom.LeftPanel();
    BottomRightPanel& right = *bottom.RightPanel();
    // Each row names the panel that is asked, the button's id and the window that the click must
    // bring.
    const std::tuple<ITestScriptEntity*, ComponentId, std::string_view> asks[] = {
        {&left, ComponentId::HudShop, "UIShopWindow"},
        {&left, ComponentId::HudCraft, "UICraftWindow"},
        {&left, ComponentId::HudResearch, "UIResearchWindow"},
        {&right, ComponentId::HudTrains, "UIDepoWindow"},
        {&right, ComponentId::HudEvents, "UILocationsWindow"}};
    for (const auto& [panel, button, window] : asks)
    {
        EXPECT_TRUE(panel->CallEvent(button, UIEventId::OnClick, 0));
        // No frame runs after the click, so a window that is still waiting in the queue counts as
        // well.
        EXPECT_TRUE(WindowsManager::Instance()->IsWindowExistsOrEqueued(window)) << window;
        // Clears the window before the next row, so that one row's window does not hold up or
        // stand in for another's.
        CloseWindows();
    }

    // The left panel offers the right panel's operations by name; no button of its own calls them.
    left.GetSceneObject().SendMessage("OnInventoryButtonClick");
    EXPECT_TRUE(WindowsManager::Instance()->IsWindowExistsOrEqueued("UILocationsWindow"));
    CloseWindows();
    // The message toggles the mode, as a tap does: sent once it turns the selection on, sent again
    // it turns it off. The mode is therefore off when CallEvent is tried below.
    left.GetSceneObject().SendMessage("OnBuildRoadButtonClick");
    EXPECT_TRUE(RouteManager::Instance()->SelectionModeActive());
    left.GetSceneObject().SendMessage("OnBuildRoadButtonClick");
    EXPECT_FALSE(RouteManager::Instance()->SelectionModeActive());

    // CallEvent answers whether the panel has the button. The left panel refuses the road button
    // although it takes the message of that name, and the right one accepts it and turns the mode
    // on.
    EXPECT_FALSE(left.CallEvent(ComponentId::HudBuildRoad, UIEventId::OnClick, 0));
    EXPECT_TRUE(right.CallEvent(ComponentId::HudBuildRoad, UIEventId::OnClick, 0));
    EXPECT_TRUE(RouteManager::Instance()->SelectionModeActive());
    EXPECT_TRUE(left.CallEvent(ComponentId::HudSettings, UIEventId::OnClick, 0));
    EXPECT_TRUE(left.m_SettingsPanel->IsOpened());
    EXPECT_FALSE(bottom.CityPanel()->CallEvent(ComponentId::HudSettings, UIEventId::OnClick, 0));
}

TEST_F(HudTest, AnOfferedRouteSaysWhatATapDoesAndCountsDownItsWorks)
{
    SetMoney(1000000, 1000);
    TapButton("Build");
    // Picks a rail route that is free, working and below its highest level, the state in which its
    // sign offers an upgrade.
    const Ref<RouteLogic> route = FindFirst(RouteManager::Instance()->Routes(), [](const Ref<RouteLogic>& offered) {
        return offered->State() == RouteState::Working && !offered->Occupied() &&
               offered->Level() < offered->GetMaxLevel() && offered->GetTransportType() == TransportType::Train;
    });
    ASSERT_TRUE(route);
    const UIRouteSelectingPanel& panel = *RouteView::Of(*route)->SelectingPanel();
    // Joins the texts of all active labels, so a second label left showing by mistake would spoil
    // the comparison, while hidden ones do not count.
    const auto sign = [&] {
        std::string says;
        for (const auto& label : panel.GetComponentsInChildren<UILabel>())
            if (label->GetSceneObject().IsActiveInHierarchy())
                says += label->Text();
        return std::pair(panel.Face()->SpriteName(), says);
    };
    const std::string green = "shield_route_select_green";
    EXPECT_EQ(sign(), std::pair(green, LocMan::GetStr("start_upgrade")));

    // Hands over the goods of the price; the money was set at the start. Without both the works
    // might not begin.
    Give(route->GetStartUpgradingPrice().m_Items);
    route->StartUpgrading();
    ASSERT_EQ(route->State(), RouteState::Upgrading);
    Frames();
    EXPECT_EQ(sign(), std::pair(green, Tools::GetHHMMSStime(route->RemainingTime())));

    // Ticks one second past the end, so that rounding cannot leave the works unfinished.
    route->Tick(route->RemainingTime() + 1);
    ASSERT_EQ(route->State(), RouteState::Working);
    // What the sign says next depends on the level reached. A route that went from 1 to 2 of 3
    // offers another upgrade in green, while one that went from 1 to 2 of 2 turns red and offers
    // its removal.
    EXPECT_EQ(sign(), route->Level() < route->GetMaxLevel() ? std::pair(green, LocMan::GetStr("start_upgrade"))
                                                            : std::pair(std::string("shield_route_select_red"),
                                                                        LocMan::GetStr("route_destroy_window_button")));
}

TEST_F(HudTest, TheZoomButtonGoesRoundThreeSteps)
{
    TapButton("OpenHandle");
    RunFor(1);
    // Three presses must give three different labels to fill the set. Which step the camera starts
    // from does not matter.
    std::set<std::string> labels;
    for (int press = 0; press < 3; ++press)
    {
        TapButton("Zoom");
        RunFor(3);
        labels.insert(TextOf("Percent"));
    }
    EXPECT_EQ(labels, (std::set<std::string>{"50%", "100%", "150%"}));
}

TEST_F(HudTest, TheCameraInTheDrawerTakesAPicture)
{
    TapButton("OpenHandle");
    RunFor(1);
    TapButton("Screenshot");
    Window("UIScreenshotWindow");
}

TEST_F(HudTest, TheLetterInTheDrawerAsksForTheSupportPlatform)
{
    // Exists only to be named as the listener when the handler is added to the log.
    struct Witness final : Object
    {};
    const auto witness = Make<Witness>();
    int asked = 0;
    // Adds one for each entry whose whole message matches, so a request that was sent twice would
    // show as 2.
    Log::Written().Add(witness.Get(),
                       [&](const LogEntry& entry) { asked += entry.message == "PlimsyProxyStub::Show"; });
    TapButton("OpenHandle");
    RunFor(1);
    TapButton("Help");
    EXPECT_EQ(asked, 1);
    // There is no platform on a computer, and the button's hint says so.
    RunFor(1);
    // The same view is kept for the rest of the test, since the next button's hint appears in it
    // too.
    const Ref<UITooltipView> hint = Scenes::Find<UITooltipView>();
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->State(), UITooltipView::TooltipState::Showing);
    EXPECT_EQ(hint->GetComponentInChildren<UILabel>()->Text(), LocMan::GetStr("hud_help_not_available"));
    ScreenshotIfAsked("HelpAndNewsNotAvailable");
    // It goes with the pointer's leave, as a hint does that the pointer rested for, and follows it no further.
    MoveMouse(Spot(Part("Gifts")));
    // A short wait, so that the hint is caught hidden before the pointer has rested long enough on
    // the next button to bring that one's hint.
    RunFor(0.1f);
    EXPECT_EQ(hint->State(), UITooltipView::TooltipState::Hiden);
    RunFor(2);
    EXPECT_EQ(hint->GetComponentInChildren<UILabel>()->Text(), LocMan::GetStr("hud_gifts_hint"))
        << "the next button's own hint comes in its place";
}

TEST_F(HudTest, ACompletedQuestPaysOnceAndItsRowGoesOnce)
{
    const UIQuestList& list = *UIQuestPanel::Current()->RegularQuestList();
    ReachLevel(12);
    // The first quest is completed, and the second is there to show that the list keeps its other
    // row and opens again.
    const auto quests = StartQuests(false, 2);
    RunFor(5);
    CloseWindows();
    // Silver starts at zero, so that the total afterwards is the reward itself and a second
    // payment would double it. The gold pays for finishing the tasks.
    SetMoney(0, 1000);
    const Ref<UIQuestItem> row = FindBy(list.Items(), &UIQuestItem::GetQuest, quests[0]);
    FinishTasks(*quests[0]);

    // Both clicks fall in the same frame, before the row can begin to leave.
    row->MainButton()->OnClick();
    row->MainButton()->OnClick();
    WaitUntil([&] { return list.State() == UIQuestListState::Removing; });
    // Refreshes the panel in the middle of the removal, which must neither bring the row back nor
    // take a second one away.
    UIQuestPanel::Current()->Refresh();
    RunFor(3);
    // The reward lies on the screen as a drop until it is collected, so this has to come before
    // the silver is read.
    DropManager::Instance()->CollectRegisteredDrop();

    EXPECT_EQ(Silver(), quests[0]->ItemData()->m_RewardGameMoney);
    // The reference turns false once its object is destroyed, though nothing here resets it.
    EXPECT_FALSE(row);
    EXPECT_TRUE(FindBy(list.Items(), &UIQuestItem::GetQuest, quests[1]));
    EXPECT_EQ(list.State(), UIQuestListState::Opened);
}

TEST_F(HudTest, TheQuestButtonMarksNewsOnlyWhileTheListIsClosed)
{
    ReachLevel(12);
    StartQuests(false, 1);
    RunFor(5);
    CloseWindows();
    EXPECT_FALSE(Shows("News"));
    // The list is open up to here, and this tap closes it. The next quest then arrives unseen and
    // sets the mark, and the second tap opens the list and clears it.
    TapButton("QuestButton");
    RunFor(2);
    StartQuests(false, 1);
    RunFor(1);
    EXPECT_TRUE(Shows("News"));
    TapButton("QuestButton");
    RunFor(2);
    EXPECT_FALSE(Shows("News"));
    // The row that was added while the list was closed must have opened along with the others.
    for (const auto& row : UIQuestPanel::Current()->RegularQuestList()->Items())
        EXPECT_EQ(row->State(), UIQuestPanelItemState::Opened);
}

// The button opens the list of side quests, and its count is what that list holds: the story's rows stand beside it.
TEST_F(HudTest, TheQuestButtonCountsTheSideQuestsThatItsListHolds)
{
    const UIQuestPanel& panel = *UIQuestPanel::Current();
    const auto sideRows = [&] { return std::to_string(panel.RegularQuestList()->Items().size()); };
    // With story rows present and no side quests, a count of 0 shows that the story is left out.
    ASSERT_FALSE(panel.PlotQuestList()->Items().empty());
    ASSERT_TRUE(panel.RegularQuestList()->Items().empty());
    EXPECT_EQ(TextOf("QuestButton/Count"), "0");

    ReachLevel(12);
    StartQuests(true, 1);
    StartQuests(false, 2);
    RunFor(5);
    CloseWindows();
    TapButton("QuestButton");
    RunFor(2);
    // Two side quests beside at least one story row: a count of all rows would be 3 or more. The
    // literal keeps the list and its label from being wrong together.
    EXPECT_EQ(sideRows(), "2");
    EXPECT_EQ(TextOf("QuestButton/Count"), sideRows());
}

TEST_F(HudTest, AQuestRowCountsItsTaskAfterABlankAndASingleTaskNot)
{
    ReachLevel(12);
    // Asks for many quests, so that both kinds of task are likely to be among them; the last
    // expectation fails if one kind is missing.
    const auto quests = StartQuests(false, 40);
    RunFor(5);
    // Gives a text even when the quest has no row, so that the comparison fails readably instead
    // of reaching through an empty reference.
    const auto rowText = [](const Ref<Quest>& quest) {
        const Ref<UIQuestItem> row =
            FindBy(UIQuestPanel::Current()->RegularQuestList()->Items(), &UIQuestItem::GetQuest, quest);
        return row ? row->GetSceneObject().FindDescendant("Task")->GetComponent<UILabel>()->Text()
                   : std::string("no row");
    };
    // Each flag lets one quest of its kind be compared and then skips the rest. The target is
    // tested before the flag is exchanged, so a quest of the other kind does not use it up. A task
    // at 0 of 5 must end in "(0/5)", one with a target of 1 must show its bare text.
    bool counted = false, single = false;
    for (const Ref<Quest>& quest : quests)
    {
        if (!quest->PrimaryTask())
            continue;
        const QuestTask::Progress progress = quest->PrimaryTask()->ShownProgress();
        const std::string text = quest->PrimaryTask()->ItemData()->Description();
        if (progress.target > 1 && !std::exchange(counted, true))
            EXPECT_EQ(rowText(quest), Format("{0} ({1}/{2})", text, progress.value, progress.target));
        else if (progress.target == 1 && !std::exchange(single, true))
            EXPECT_EQ(rowText(quest), text);
    }
    EXPECT_TRUE(counted && single);
    ScreenshotIfAsked("QuestRowsWithTheirCounts");
}

// The plus beside gold tells where gold comes from, and the cup what glory is, each where the player meets it.
TEST_F(HudTest, TheTopBarSaysHowGoldIsEarnedAndWhatGloryIs)
{
    TapButton("Gold/Plus");
    Window("UIInfoWindow");
    EXPECT_EQ(TextOf("Message"), LocMan::GetStr("earn_gold_advice"));
    ScreenshotIfAsked("HowToEarnGold");
    CloseWindows();

    TapButton("Glory/Info");
    RunFor(1);
    EXPECT_TRUE(Shows("ExperienceBubble"));
    EXPECT_EQ(TextOf("ExperienceBubble/InfoText"), LocMan::GetStr("hud_stars_tooltip"));
    ScreenshotIfAsked("WhatGloryIs");
}

TEST_F(HudTest, ShieldsStandByKindAndCloseUpAfterARemoval)
{
    UIHUDShieldPanel& panel = *UIHUDShieldPanel::Current();
    const Any offer = MakeOffer();
    const Any contest = ReputationEventManager::Instance();
    const auto controller = panel.CreateShield(offer);
    // Asking again for the same offer gives back its controller, and a value of a kind that has no
    // shield gives none.
    EXPECT_EQ(panel.CreateShield(offer), controller);
    EXPECT_FALSE(panel.CreateShield(Game()));
    panel.CreateShield(contest);
    RunFor(1);
    // The offer came first and yet stands lower, because the contest's kind goes above it. Once
    // the contest is removed, the offer must move up to the top at zero.
    EXPECT_LT(panel.GetView(offer)->GetSceneObject().LocalPosition().y, 0);

    // Taken before the removal, to see afterwards that the view itself was destroyed.
    const auto leaving = panel.GetView(contest);
    panel.RemoveShield(contest);
    RunFor(1);
    EXPECT_FALSE(leaving);
    EXPECT_EQ(panel.GetView(offer)->GetSceneObject().LocalPosition(), Vec3(0));
}

TEST_F(HudTest, ALocationsShieldJoinsThePanelOnceAndTheEventButtonOpensTheList)
{
    UIHUDShieldPanel& panel = *UIHUDShieldPanel::Current();
    // Any map of the catalogue can stand for an event map here.
    const Ptr<Location> location = Make<Location>(*FindItem<LocationItem>(Location::DEFAULT_ITEM_ID), nullptr);
    // Counted beforehand, as the panel may already hold cards of its own.
    const size_t cards = panel.ShieldViews().size();
    const Ref<UIHUDShieldController> shield = panel.CreateShield(location);
    EXPECT_TRUE(shield);
    EXPECT_EQ(panel.CreateShield(location), shield);
    EXPECT_EQ(panel.ShieldViews().size(), cards + 1);

    EXPECT_TRUE(GUIManager::Instance()->BottomHudPanel()->RightPanel()->CallEvent(ComponentId::HudEvents,
                                                                                  UIEventId::OnClick, 0));
    EXPECT_TRUE(WindowsManager::Instance()->IsWindowExistsOrEqueued("UILocationsWindow"));
}

TEST_F(HudTest, APointerEndsWithExactlyOneEventEvenWhenItsHandlerComesBack)
{
    UIHighlightPointer& layer = *GUIManager::Instance()->m_Pointer;
    // Collects the events in order, so a repeated one shows up in the text just as a missing one
    // does.
    std::string events;
    const auto show = [&] {
        const auto pointer = layer.ShowPointer(Part("Depot"), {}, GUIManager::Instance()->m_InterfaceCamera, layer);
        pointer->OnTimeEnd.Add(&layer, [&] { events += "time "; });
        pointer->OnRemoved.Add(&layer, [&] {
            events += "removed ";
            // Calls back into the layer while it is removing this very pointer. That must neither
            // announce the removal a second time nor loop.
            layer.RemoveAllPointers();
        });
    };
    show();
    // Long enough for the pointer to run out by itself, which must report the time and no removal.
    RunFor(5.5f);
    EXPECT_EQ(events, "time ");
    show();
    // The window that opens here ends the second pointer before its time, so this one must report
    // the removal alone.
    TapButton("Gold/Plus");
    Window();
    EXPECT_EQ(events, "time removed ");
    EXPECT_TRUE(layer.Pointers().empty());
}
