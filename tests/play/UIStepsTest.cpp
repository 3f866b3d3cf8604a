/*
 * Plays the automation's click steps against a running game and checks how each one ends: whether
 * it succeeded, which message it left and which windows stand open afterwards. The game is first
 * brought into the needed state through its managers, then a step is run and the finished step
 * object is read for its result. Windows are closed between cases, since the lists of open windows
 * are compared as a whole and a leftover would fail the next check. Several tests pair a step that
 * fails with the same step made to pass, by an extra flag or a skip condition, so the two outcomes
 * are held side by side.
 */
#include "base/Format.h"
#include "base/Ranges.h"
#include "engine/Frame.h"
#include "engine/render/Camera.h"
#include "game/automation/steps/CheatSteps.h"
#include "game/automation/steps/ClickSteps.h"
#include "game/automation/steps/MapSteps.h"
#include "game/automation/steps/ScreenSteps.h"
#include "game/city/CityScreenManager.h"
#include "game/core/GameManager.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/core/player/PlayerStartupData.h"
#include "game/economy/drops/Drop.h"
#include "game/economy/drops/DropManager.h"
#include "game/economy/items/MapItems.h"
#include "game/gui/GUIManager.h"
#include "game/gui/rewards/UILevelUpWindow.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/hud/bottom/BottomLeftPanel.h"
#include "game/hud/bottom/BottomRightPanel.h"
#include "game/hud/quests/UIQuestItem.h"
#include "game/quests/Quest.h"
#include "game/quests/QuestManager.h"
#include "game/quests/QuestTask.h"
#include "game/shop/UIShopWindow.h"
#include "game/tutorial/engine/Tutorial.h"
#include "game/tutorial/engine/TutorialBuilder.h"
#include "game/tutorial/engine/TutorialButtonController.h"
#include "game/tutorial/engine/TutorialManager.h"
#include "game/world/bridges/Bridge.h"
#include "game/world/bridges/BridgeManager.h"
#include "game/world/buildings/MapBuildingLogic.h"
#include "game/world/buildings/MapBuildingsManager.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/routes/RouteLogic.h"
#include "game/world/zones/GlobalMapZone.h"
#include "play/ScriptSteps.h"
#include "support/MapObjects.h"
#include "support/TutorialSteps.h"

using namespace AutoTests;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
// On the shipped map: the colliery works from the start, the quarry waits to be built, Tarnwick is the first town and
// the downs the first zone to buy.
constexpr int kCollieryGroup = 5, kQuarryGroup = 3, kTarnwick = 31, kAshcombeDowns = 15002, kWindmill = 7401;
// The railway from the pass to the Ridge runs through the tunnel.
constexpr int kKestrelPass = 15004, kToTheRidge = 7902, kTunnel = 7424;

// The story test at the end of the file uses PlayTest itself instead, because it launches the game
// on its own and needs the opening dialog still to be read.
class UIStepsTest : public PlayTest
{
protected:
    void SetUp() override { StartPlaying(); }

    /// The game seconds that the steps took.
    float SecondsToRun(ScriptSteps steps)
    {
        // Measured on the game's clock, not the wall clock. Whether the steps succeeded is not
        // reported here, so a caller has to check their effect itself.
        const float start = Time::GameTime();
        RunSteps(*this, std::move(steps));
        return Time::GameTime() - start;
    }

    /// The first quest that the left HUD offers once the map has started.
    Ref<Quest> FirstQuestOnTheHud()
    {
        Ref<Quest> found;
        // Quests become active over the first frames, so the list is read again until one fits.
        // Dialog quests are passed over. The loop runs on after a match, so of several that fit,
        // the one latest in the list is returned.
        WaitUntil(
            [&] {
                for (const Ref<Quest>& quest : QuestManager::Instance()->ActualQuests())
                    if (quest->State() == QuestState::Active && quest->Category() != QuestCategory::Dialog)
                        found = quest;
                return static_cast<bool>(found);
            },
            10);
        return found;
    }

    UILevelUpWindow& LevelUpWindow()
    {
        // The level's experience is a total, so only the gap is added: with 70 points held and 100
        // needed, the player gets 30 and rises by one level.
        Player().AddExperience(Player().NextPlayerLevelData()->m_experience - Player().Experience());
        return Window<UILevelUpWindow>();
    }
};
} // namespace

TEST_F(UIStepsTest, AWindowClickPressesTheTopWindowOnlyWhenItIsOfItsClass)
{
    LevelUpWindow();
    // The level-up window is on top while the step is typed for the shop, so it must refuse and
    // name both classes in its message.
    const auto otherClass = RunStep<ClickButtonInWindowStep<UIShopWindow>>(*this, ComponentId::ButtonClose);
    EXPECT_FALSE(otherClass->IsSucceeded);
    EXPECT_EQ(otherClass->FailMessage, "Cant send message to window UILevelUpWindow, UIShopWindow expected");
    EXPECT_EQ(otherClass->ToString(), "[ClickButtonInWindowStep windowType = UIShopWindow, buttonId = ButtonClose]");
    // The extra true turns the same mismatch into a success. It does the same further down, where
    // no window is open at all.
    EXPECT_TRUE(RunStep<ClickButtonInWindowStep<UIShopWindow>>(*this, ComponentId::ButtonClose, true)->IsSucceeded);

    // Here the extra argument is a number, which the step takes as an item id, as the message
    // shows. The class matches this time, so the failure comes from the window's not taking the
    // event, and the window stays open.
    const auto refused = RunStep<ClickButtonInWindowStep<UILevelUpWindow>>(*this, ComponentId::ButtonOk, 12);
    EXPECT_FALSE(refused->IsSucceeded);
    EXPECT_EQ(refused->FailMessage,
              "CallEvent failed: window:UILevelUpWindow, componentId:ButtonOk, event:OnClick, itemId:12");
    EXPECT_THAT(OpenWindows(), ElementsAre("UILevelUpWindow"));

    // A second before the click and one after it.
    EXPECT_GE(SecondsToRun({Make<ClickButtonInWindowStep<UILevelUpWindow>>(ComponentId::ButtonClose)}), 2);
    EXPECT_THAT(OpenWindows(), IsEmpty());

    // With no window open the name in the message is empty, which leaves the space before the
    // comma.
    const auto none = RunStep<ClickButtonInWindowStep<UILevelUpWindow>>(*this, ComponentId::ButtonClose);
    EXPECT_EQ(none->FailMessage, "Cant send message to window , UILevelUpWindow expected");
    EXPECT_TRUE(RunStep<ClickButtonInWindowStep<UILevelUpWindow>>(*this, ComponentId::ButtonClose, true)->IsSucceeded);
}

TEST_F(UIStepsTest, AnEntityClickNeedsOnlyItsObject)
{
    const auto shop = RunStep<ClickButtonInTestScriptEntity<BottomLeftPanel>>(*this, ComponentId::HudShop);
    EXPECT_TRUE(shop->IsSucceeded);
    EXPECT_EQ(shop->ToString(), "[ClickButtonInTestScriptEntity Type = BottomLeftPanel, buttonId = HudShop]");
    Window<UIShopWindow>();
    // The shop's hook maps no such button, and the step holds only that the shop was there.
    EXPECT_TRUE(RunStep<ClickButtonInTestScriptEntity<UIShopWindow>>(*this, ComponentId::ButtonOk)->IsSucceeded);

    CloseWindows();
    // The step looks for an object of the type, and closing the windows has taken the shop away.
    // Unlike the window step, its message does not say which type was sought.
    const auto missing = RunStep<ClickButtonInTestScriptEntity<UIShopWindow>>(*this, ComponentId::ButtonClose);
    EXPECT_FALSE(missing->IsSucceeded);
    EXPECT_EQ(missing->FailMessage, "Cant find entity");
}

TEST_F(UIStepsTest, AStepWhoseObjectIsMissingFailsWithItsMessageAndClicksNothing)
{
    // The texts are compared letter for letter, spelling included, so a change to a step's wording
    // must be made here too. The colliery is listed with false; with true, the same step opens the
    // mine's window in the next test.
    const struct
    {
        Ptr<AbstractScriptStep> step;
        std::string message;
    } cases[] = {
        {Make<ClickBuildingOnceStep>(1), "Building is not found"},
        {Make<ClickCityScreenComponent>(ComponentId::CityScreenQuarter, 1), "Failed to find city screen"},
        {Make<ClickCityStep>(1), "Cant find city with id = 1"},
        {Make<ClickMineShieldStep>(999), "Failed to find active map in group 999"},
        {Make<ClickOnActiveContract>(999, true), "Cant find active contract 999"},
        {Make<ClickOnActiveContract>(kCollieryGroup, false), "Cant find active contract 5"},
        {Make<ClickOnBridgeStep>(1), "Cant find bridghe with id 1"},
        {Make<ClickOnEvent>(), "Cant find any events"},
        {Make<ClickOnRouteBuilder>(0), "Cant find route builder 0"},
        {Make<ClickOnRouteBuilder>(999), "Cant find route builder 999"},
        {Make<ClickOnRouteBuilderTransport>(999), "Cant find builder for route 999"},
        {Make<ClickOnAllQuestItemsStep>(QuestState::Completed), "Cant find quest items with state Completed"},
        {Make<ClickOnQuestItemStep>(QuestState::Completed), "Cant find quest item"},
        {Make<CheckObjectExistsInSceneStep<UIShopWindow>>(), "Deafult Failure Message"},
    };
    for (const auto& [step, message] : cases)
    {
        // The list gets a copy of the pointer, not of the step, so the result can be read from the
        // same object after the run.
        RunSteps(*this, {step});
        EXPECT_FALSE(step->IsSucceeded) << step->ToString();
        EXPECT_EQ(step->FailMessage, message) << step->ToString();
    }
    const auto zone = RunStep<ClickOnExpandTerritory>(*this, 1);
    EXPECT_EQ(zone->FailMessage, "Cant find zone with id 1");
    // Nothing closes windows between these steps, so one check at the end covers them all.
    EXPECT_THAT(OpenWindows(), IsEmpty());
}

TEST_F(UIStepsTest, TheMapsObjectsOpenTheirWindows)
{
    // The map id finds the building, while the click step below takes the item id from its data.
    // The level reached is the higher of two needs: a windmill for level 2 still gives 4, one for
    // level 6 gives 6.
    const MapBuildingItem& windmill = *MapBuildingsManager::Instance()->GetBuilding(kWindmill)->ItemData();
    // The downs are for sale from level 4.
    ReachLevel(std::max(4, windmill.PlayerLevel()));
    const struct
    {
        Ptr<AbstractScriptStep> step;
        std::string window;
    } cases[] = {{Make<ClickMineShieldStep>(kCollieryGroup), "UIMineWindow"},
                 {Make<ClickOnActiveContract>(kCollieryGroup, true), "UIMineWindow"},
                 {Make<ClickBuildingOnceStep>(windmill.m_itemId), "UIMapBuildingBuildWindow"},
                 {Make<ClickOnExpandTerritory>(kAshcombeDowns), "UIOpenZoneWindow"}};
    for (const auto& [step, window] : cases)
    {
        RunSteps(*this, {step});
        EXPECT_TRUE(step->IsSucceeded) << step->ToString();
        EXPECT_THAT(OpenWindows(), ElementsAre(window)) << step->ToString();
        // Without this the next case would find two windows where it expects exactly one.
        CloseWindows();
    }
}

TEST_F(UIStepsTest, TheRoutesAndBridgesOfTheMapOpenTheirWindows)
{
    // The route to the Ridge starts from this zone. Whatever windows the opening brings are
    // closed, so that the checks below see only what the steps open.
    ZoneOf(kKestrelPass).OpenInstant();
    Frames(2);
    CloseWindows();
    // The selecting panels show while the player chooses a route to build.
    EXPECT_TRUE(RunSteps(*this, {Make<ClickButtonInTestScriptEntity<BottomRightPanel>>(ComponentId::HudBuildRoad),
                                 Make<ClickOnRouteBuilder>(kToTheRidge)}));
    EXPECT_THAT(OpenWindows(), ElementsAre("UIRouteBuildWindow"));
    CloseWindows();

    // The constant is the tunnel's id on the map, but the step searches by item id, so it is
    // translated first.
    const int tunnel = FindBy(BridgeManager::Instance()->Bridges(), &Bridge::Id, kTunnel)->ItemId();
    EXPECT_TRUE(RunStep<ClickOnBridgeStep>(*this, tunnel)->IsSucceeded);
    EXPECT_THAT(OpenWindows(), ElementsAre("UIBridgeBuildWindow"));
    CloseWindows();

    // The quarry's line is built by a track layer, whose tap offers to finish the work early.
    MineLogic& quarry = MineOf(kQuarryGroup);
    GiveWhatItCosts(quarry.GetStartBuildingPrice());
    quarry.StartBuilding();
    // One tick a second longer than what remains ends the building at once: with 60 s left, it
    // ticks 61.
    quarry.Tick(quarry.RemainingTime() + 1);
    RouteLogic& line = *quarry.Routes().front();
    // The line has a price of its own, apart from the quarry's, so the player is given money a
    // second time.
    GiveWhatItCosts(line.GetStartBuildingPrice());
    line.StartBuilding();
    Frames(2);
    CloseWindows();
    EXPECT_TRUE(RunStep<ClickOnRouteBuilderTransport>(*this, line.Id())->IsSucceeded);
    EXPECT_THAT(OpenWindows(), ElementsAre("UIRapidWindow"));
}

TEST_F(UIStepsTest, ASkippedMineClickSucceedsWithoutClicking)
{
    // The condition keeps the mine that it was given, so the test can tell that it was asked about
    // the colliery itself. Its true means skip, which counts as a success.
    Ref<MineLogic> asked;
    const auto step = RunStep<ClickMineShieldStep>(*this, kCollieryGroup, [&](Ref<MineLogic> mine) {
        asked = mine;
        return true;
    });
    EXPECT_TRUE(step->IsSucceeded);
    EXPECT_EQ(step->FailMessage, "Skipped");
    EXPECT_EQ(asked.Get(), &MineOf(kCollieryGroup));
    EXPECT_THAT(OpenWindows(), IsEmpty());
    // Without a mine the condition is asked all the same.
    EXPECT_TRUE(RunStep<ClickMineShieldStep>(*this, 999, [](Ref<MineLogic> mine) { return !mine; })->IsSucceeded);
}

TEST_F(UIStepsTest, ATownOpensItsScreenWhoseQuartersTheScreenStepPresses)
{
    const auto town = RunStep<ClickCityStep>(*this, kTarnwick);
    EXPECT_TRUE(town->IsSucceeded);
    EXPECT_EQ(town->ToString(), "[ClickCityStep, cityId = 31]");
    // The step ends with its click, and the screen may come some frames later. The steps below
    // need it, or they would fail for want of a screen instead of a quarter.
    WaitUntil([] { return static_cast<bool>(CityScreenManager::Instance()->GetCityScreen()); }, 5);

    const auto noQuarter = RunStep<ClickCityScreenComponent>(*this, ComponentId::CityScreenQuarter, 1);
    EXPECT_FALSE(noQuarter->IsSucceeded);
    EXPECT_EQ(noQuarter->FailMessage, "Failed to find component CityScreenQuarter in city screen");
    // The same quarter that was just not found no longer matters once the condition says to skip.
    const auto skipped =
        RunStep<ClickCityScreenComponent>(*this, ComponentId::CityScreenQuarter, 1, [] { return true; });
    EXPECT_TRUE(skipped->IsSucceeded);
    EXPECT_EQ(skipped->FailMessage, "Skipped");
}

TEST_F(UIStepsTest, ACompletedQuestIsPressedAndClosed)
{
    const Ref<Quest> quest = FirstQuestOnTheHud();
    // The quest completes through its tasks, and the frames after the loop let it take on the new
    // state, by which the step will search.
    for (const auto& task : quest->Tasks())
        task->RapidComplete();
    Frames(2);
    ASSERT_EQ(quest->State(), QuestState::Completed);

    // The press closes the quest, which leaves the list that the step found it in.
    EXPECT_TRUE(RunStep<ClickOnAllQuestItemsStep>(*this, QuestState::Completed)->IsSucceeded);
    EXPECT_EQ(quest->State(), QuestState::Closed);
}

TEST_F(UIStepsTest, TheDropStepCollectsWhatWaitsOnTheMap)
{
    // An empty purse makes the final 20 silver the drop's alone.
    SetMoney(0, 0);
    DropManager::Instance()->EmitDrop(Game().MainCamera()->GetSceneObject().Position(),
                                      Make<GameMoneyDrop>(20, GameTransactionContextType::shop, 0));
    EXPECT_TRUE(RunStep<CollectAllDropStep>(*this)->IsSucceeded);
    EXPECT_TRUE(DropManager::Instance()->DropRegistry().empty());
    EXPECT_EQ(Silver(), 20);
}

TEST_F(UIStepsTest, AQuestStepPressesTheQuestOfItsItem)
{
    const Ref<Quest> quest = FirstQuestOnTheHud();
    const auto step = RunStep<ClickOnQuestItemStep>(*this, QuestState::Active, quest->ItemData());
    EXPECT_TRUE(step->IsSucceeded);
    // The step writes its name without the ending of its class, and the item's text is filled in
    // from the quest's own data.
    EXPECT_EQ(step->ToString(),
              Format("[ClickOnQuestItem questState = Active, item = {0}]", quest->ItemData()->ToString()));
    // Of another state it finds none.
    EXPECT_FALSE(RunStep<ClickOnQuestItemStep>(*this, QuestState::Completed, quest->ItemData())->IsSucceeded);
}

TEST_F(UIStepsTest, TheLevelUpWindowIsClosedWhenItIsThere)
{
    // Nothing is open yet, and the step still succeeds, so a script may run it whether or not a
    // level was gained.
    EXPECT_TRUE(RunStep<CloseLevelUpWindow>(*this)->IsSucceeded);
    LevelUpWindow();
    EXPECT_TRUE(RunStep<CloseLevelUpWindow>(*this)->IsSucceeded);
    EXPECT_THAT(OpenWindows(), IsEmpty());

    OpenWindow("UIShopWindow");
    // Opened directly with the current level's data, so the player's experience stays as it is.
    // The step after it has to clear both this window and the shop.
    WindowsManager::Instance()->OpenWindow("UILevelUpWindow", *Player().CurrentPlayerLevelData());
    EXPECT_TRUE(RunStep<CloseAllWindows>(*this)->IsSucceeded);
    EXPECT_THAT(OpenWindows(), IsEmpty());
}

TEST_F(UIStepsTest, WithoutATutorialTheTutorialStepHasNothingToPress)
{
    EXPECT_TRUE(RunStep<ClickTutorialButton>(*this)->IsSucceeded);
}

TEST_F(UIStepsTest, TheTutorialStepPressesTheCatcherAndFailsWhereARunningLessonShowsNone)
{
    TutorialManager::Instance()->StartTutorial(TutorialBuilder::NEW_RESIDENT_QUARTER_TUTORIAL_ID);
    WaitUntil([] { return !TutorialSteps::Catchers().empty(); }, 10);
    // The phase is held so that it can be compared with the one running after the press.
    const Ref<TutorialPhase> waiting = TutorialSteps::Running()->CurrentPhase();
    EXPECT_TRUE(RunStep<ClickTutorialButton>(*this)->IsSucceeded);
    EXPECT_NE(TutorialSteps::Running()->CurrentPhase(), waiting) << "the press took the lesson on";

    // The lesson's next catcher, taken away while it waits for a tap on it.
    WaitUntil([] { return !TutorialSteps::Catchers().empty(); }, 10);
    GUIManager::Instance()->TutorialButton()->Hide();
    const auto step = RunStep<ClickTutorialButton>(*this);
    // It is the running lesson that makes this a failure: with none active, the same step
    // succeeds, as the test before shows.
    EXPECT_FALSE(step->IsSucceeded);
    EXPECT_EQ(step->FailMessage, "Cant find tutorial button");
    // The failed step leaves the lesson running.
    EXPECT_TRUE(TutorialManager::Instance()->ActiveTutorial());
}

TEST_F(PlayTest, TheStoryStepReadsTheOpeningToItsEnd)
{
    LaunchGame();
    Window("UIDialogWindow");
    const auto step = RunStep<PassStoryDialogStep>(*this);
    EXPECT_TRUE(step->IsSucceeded);
    EXPECT_FALSE(IsOnTop("UIDialogWindow"));

    // Without a dialog it ends at once.
    const float start = Time::GameTime();
    EXPECT_TRUE(RunStep<PassStoryDialogStep>(*this)->IsSucceeded);
    EXPECT_LT(Time::GameTime() - start, 0.5f);
}
