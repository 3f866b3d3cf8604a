/*
 * Plays the quest windows, speech bubbles, dialogs and the quest column in a game with its real
 * content. The LayoutTest cases compare layouts, the others tap through the windows and read
 * texts, money and the list of open windows. Tests move the plot on by closing, activating or
 * paying for quests, then let the game run until the interface has caught up. GUIManager's bubble
 * lock and the quest items are shared state, so a test that changes them puts them back, and one
 * that calls ForceClose must expect its errors.
 */
#include "base/Format.h"
#include "engine/picking/BoxCollider.h"
#include "engine/render/Camera.h"
#include "game/gui/GUIManager.h"
#include "game/gui/controls/buttons/UIBaseButton.h"
#include "game/gui/messages/DialogMessage.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/hud/UILeftHud.h"
#include "game/hud/quests/UIQuestItem.h"
#include "game/hud/quests/UIQuestList.h"
#include "game/hud/quests/UIQuestPanel.h"
#include "game/hud/top/UITopHud.h"
#include "game/quests/QuestManager.h"
#include "game/quests/QuestTask.h"
#include "game/quests/windows/UIDialogWindow.h"
#include "game/quests/windows/UIQuestBubbleWindow.h"
#include "game/quests/windows/UIQuestHudPanel.h"
#include "game/quests/windows/UIQuestTaskPanel.h"
#include "game/quests/windows/UIQuestWindow.h"
#include "game/tutorial/TutorialKit.h"
#include "game/tutorial/engine/TutorialManager.h"
#include "play/RunningContracts.h"
#include "support/LayoutTest.h"
#include "toolkit/widgets/CameraViews.h"
#include "toolkit/widgets/UILabel.h"
#include "toolkit/widgets/UIWidget.h"

using testing::ElementsAre, testing::HasSubstr;

namespace
{
constexpr int kQuarry = 20020, kSaws = 20030, kMarket = 20070, kViaduct = 20440, kRival = 20120, kMayor = 20050,
              kReputation = 20130;

// Looks the quest up in the manager of the moment, so call it again after a restart instead of
// keeping an earlier result.
Ref<Quest> QuestOf(int id)
{
    return QuestManager::Instance()->GetQuest(id);
}

using QuestWindows = PlayTest;

std::vector<Ref<UIQuestItem>> PlotRows()
{
    return GUIManager::Instance()->LeftHud()->QuestPanel()->PlotQuestList()->Items();
}

/// The quests under way are dropped, the next of the plot comes up in the column, and its bubble window is there.
UIQuestBubbleWindow& NextPlotQuest(PlayTest& test)
{
    // Goes over a copy, because closing a quest can change the manager's own list during the loop.
    // Each ForceClose logs an error, which the calling test has to expect.
    for (const Ref<Quest>& quest : std::vector(QuestManager::Instance()->ActualQuests()))
        quest->ForceClose();
    return test.Window<UIQuestBubbleWindow>();
}
} // namespace

TEST_P(LayoutTest, UIQuestWindow)
{
    for (const int id : {kQuarry, kMarket, kViaduct, kReputation})
    {
        OpenWindow("UIQuestWindow", QuestOf(id), true);
        CheckLayout(std::to_string(id));
        CloseWindows();
    }
}

WINDOW_LAYOUT(UIQuestFinishWindow, QuestOf(kMarket));

// Six or more tiles page with arrows, which must leave the heading beside them whole.
TEST_P(LayoutTest, UIQuestWindowOfManyRewards)
{
    // No quest of the content pays so many, so the viaduct's is widened for the picture and put back after.
    auto& item = const_cast<QuestItem&>(*QuestOf(kViaduct)->ItemData());
    // The tuple holds copies, and its order must match the std::tie that writes them back at the
    // end.
    const auto kept = std::tuple(item.m_RewardRealMoney, item.m_RewardReputation, item.m_RewardItems);
    item.m_RewardRealMoney = 5;
    item.m_RewardReputation = 40;
    item.m_RewardItems = {{.m_ItemId = RunningContracts::kCoal, .m_Amount = 20},
                          {.m_ItemId = RunningContracts::kWood, .m_Amount = 30},
                          {.m_ItemId = RunningContracts::kStone, .m_Amount = 40}};
    OpenWindow("UIQuestWindow", QuestOf(kViaduct), true);
    CheckLayout();
    // The arrows stand beside the strip of tiles, not over its ends.
    const Rect strip = Part("Rewards/StripDrag").GetComponent<BoxCollider>()->WorldBounds().ToRect();
    for (const char* arrow : {"Rewards/ScrollLeft", "Rewards/ScrollRight"})
        EXPECT_FALSE(AbsoluteWidgetBounds(Part(arrow)).ToRect().Overlaps(strip)) << arrow;
    CloseWindows();
    std::tie(item.m_RewardRealMoney, item.m_RewardReputation, item.m_RewardItems) = kept;
}

TEST_P(LayoutTest, UIQuestBubbleWindow)
{
    KeepQuestBubbles();
    StartPlaying();
    const UIQuestBubbleWindow& window = NextPlotQuest(*this);
    ExpectError("ForceClose");
    // The window can be there before it has a row to speak for, so the row is checked for null
    // first.
    WaitUntil([&] { return window.ActiveQuestItem() && window.ActiveQuestItem()->IsBubbleShowing(); });
    RunFor(1);
    CheckLayout();
    // The bubble hangs below the quest's row and not below the window, so it gets a check of its
    // own.
    CheckLayoutOf(window.ActiveQuestItem()->GetSceneObject().GetComponentInChildren<DialogMessage>()->GetSceneObject(),
                  "bubble");
}

TEST_P(LayoutTest, UIDialogWindow)
{
    OpenWindow("UIDialogWindow", QuestOf(kRival), true);
    WaitUntil([] { return Shows("Next"); });
    CheckLayout("right");

    // The conversation's top bar ends where the HUD's bar does, and leaves no dark band under it.
    const auto lowerEdge = [](const SceneObject& object) {
        // Each object is measured through the camera nearest to it, and both results are in screen
        // coordinates. That makes bars seen by different cameras comparable.
        return CameraViews().NearestTo(object)->WorldToScreen(AbsoluteWidgetBounds(object).min).y;
    };
    const SceneObject& hudBar =
        *GUIManager::Instance()->TopHud()->GetSceneObject().FindDescendant("Middle")->FindDescendant("Bar");
    // Screen y grows upwards, so the dialog's bar may not reach lower than the HUD's; one pixel is
    // left for rounding.
    EXPECT_GE(lowerEdge(Part("TopBar/Black")), lowerEdge(hudBar) - 1);

    TapButton("Next");
    CheckLayout("left");

    // The quest column steps aside for the conversation, whose people and bubbles it would cover.
    const auto columnShows = [] {
        // The column is moved rather than hidden, so the test asks whether its bounds still
        // overlap what the interface camera sees.
        const GUIManager& gui = *GUIManager::Instance();
        return gui.m_InterfaceCamera->ViewBounds().ToRect().Overlaps(
            AbsoluteWidgetBounds(gui.LeftHud()->QuestPanel()->GetSceneObject()).ToRect());
    };
    EXPECT_FALSE(columnShows());
    CloseWindows();
    RunFor(1);
    EXPECT_TRUE(columnShows());
}

// The first quests of the plot pay nothing of their own, and their window leaves the reward's heading out.
TEST_F(QuestWindows, TheRewardHeadingShowsOnlyWithSomethingUnderIt)
{
    StartPlaying();
    for (const auto& [id, paid] : {std::pair(kQuarry, false), std::pair(kSaws, true)})
    {
        OpenWindow("UIQuestWindow", QuestOf(id), true);
        EXPECT_EQ(Shows("RewardTitle"), paid) << id;
        // Which tile shows can differ from quest to quest, so one of these three is enough, and
        // for the quarry there must be none.
        EXPECT_EQ(Shows("Tiles/01") || Shows("Tiles/03") || Shows("Tiles/05"), paid) << id;
        CloseWindows();
    }
}

TEST_F(QuestWindows, SkippingTasksPaysOnceForEachAndTheLastClosesTheWindow)
{
    StartPlaying();
    SetMoney(0, 20);
    const auto rows = OpenWindow<UIQuestWindow>("UIQuestWindow", QuestOf(kViaduct), true).TaskPanels();
    // Kept for the second tap, which lands on the same spot after the task is already done and
    // must cost nothing.
    const Spot skip = rows.at(0)->RapidCompleteButton();
    Tap(skip);
    RunFor(1);
    Tap(skip);
    // The first task took 10 of the 20 gold, once for two taps. The second costs 8, which leaves
    // 2, and as the last one it closes the window.
    EXPECT_EQ(Gold(), 10);
    EXPECT_EQ(TextOf("Progress"), "1/2");
    Tap(rows.at(1)->RapidCompleteButton());
    EXPECT_EQ(Gold(), 2);
    EXPECT_THAT(OpenWindows(), ElementsAre());

    RestartAfter();
    CloseWindows();
    OpenWindow("UIQuestWindow", QuestOf(kViaduct), true);
    // After the restart the tasks paid for are still full, and there is nothing left to skip or to
    // be guided to.
    EXPECT_THAT(TextOf("Tasks"), HasSubstr("30/30"));
    EXPECT_FALSE(Shows("Rapid") || Shows("Guide"));
}

TEST_F(QuestWindows, EachNewPlotQuestSpeaksUntilATapAndThenItsWindowGoes)
{
    KeepQuestBubbles();
    StartPlaying();
    for (int quest = 0; quest < 2; ++quest)
    {
        const UIQuestBubbleWindow& window = NextPlotQuest(*this);
        WaitUntil([&] { return window.ActiveQuestItem() != nullptr; });
        const Ref<UIQuestItem> row = window.ActiveQuestItem();
        // A new quest of the plot is added at the end of the column.
        EXPECT_EQ(row, PlotRows().back());
        EXPECT_TRUE(row->IsBubbleShowing());
        // The bubble counts as shown only when it has been tapped away, not while it is speaking.
        EXPECT_FALSE(row->WasBubbleShown());
        Press(Part("Anywhere"));
        RunFor(1);
        EXPECT_TRUE(row->IsBubbleShowing()) << "The press alone moves nothing on";
        Release();
        RunFor(1);
        EXPECT_FALSE(row->IsBubbleShowing());
        EXPECT_TRUE(row->WasBubbleShown());
        EXPECT_THAT(OpenWindows(), ElementsAre());
    }
    // Stands for the errors of both rounds.
    ExpectError("ForceClose");
}

// The bubble speaks a quest's opening line once. A quest under way speaks after a restart only while the player has
// not seen its bubble, and once the quest is done its row shows the closing line alone.
TEST_F(QuestWindows, AfterARestartOnlyAQuestUnderWayWhoseBubbleWasNotSeenSpeaks)
{
    KeepQuestBubbles();
    StartPlaying();
    // The bubbles are held back, as by a tutorial, while the plot goes on to the market.
    const Ref<Quest> market = QuestOf(kMarket);
    GUIManager::Instance()->m_QuestBubblesLock = true;
    // At most 20 steps, so that a plot which never gets to the market ends in the assertion below
    // and not in an endless loop.
    for (int step = 0; step < 20 && market->State() != QuestState::Active; ++step)
    {
        for (const Ref<Quest>& quest : std::vector(QuestManager::Instance()->ActualQuests()))
            quest->ForceClose();
        // The next quests do not become active at once but with a later update, so the game has to
        // run between two steps.
        RunFor(2);
        CloseWindows();
    }
    ExpectError("ForceClose");
    ASSERT_EQ(market->State(), QuestState::Active);
    GUIManager::Instance()->m_QuestBubblesLock = false;
    CloseWindows();

    // Returns what the bubble of the first plot row says, or an empty text if it is silent. The
    // six seconds come first, so that silence means no bubble and not one that is still to come.
    const auto speaker = [this] {
        RunFor(6);
        const Ref<UIQuestItem> row = PlotRows().at(0);
        EXPECT_EQ(row->GetQuest(), QuestOf(kMarket));
        const Ref<DialogMessage> bubble = row->GetComponentInChildren<DialogMessage>();
        return row->IsBubbleShowing() ? bubble->GetComponentInChildren<UILabel>()->Text() : "";
    };
    RestartAfter();
    // The lock kept the bubble from being seen before the restart, so now it speaks the opening
    // line.
    EXPECT_EQ(speaker(), QuestOf(kMarket)->ItemData()->Description());
    Tap(Part("Anywhere"));
    RunFor(1);
    EXPECT_THAT(OpenWindows(), ElementsAre());
    // What was read is stored within seconds, as what is earned: a crash a little later keeps it.
    RunFor(6);
    KillAndRestartAfter();
    EXPECT_EQ(speaker(), "");
    EXPECT_THAT(OpenWindows(), ElementsAre());
    EXPECT_TRUE(PlotRows().at(0)->WasBubbleShown());

    // Paying for each task completes the quest but does not close it, so its row is still in the
    // column after the restart.
    for (const auto& task : QuestOf(kMarket)->Tasks())
        task->RapidComplete();
    ASSERT_EQ(QuestOf(kMarket)->State(), QuestState::Completed);
    RestartAfter();
    EXPECT_EQ(speaker(), "");
    EXPECT_THAT(OpenWindows(), ElementsAre());
    EXPECT_THAT(TextOf(), HasSubstr("I declare this market open!"));
}

TEST_F(QuestWindows, TheBubbleWindowStepsAsideForATutorialAndLeavesNoBubbleBehind)
{
    KeepQuestBubbles();
    StartPlaying();
    UIQuestBubbleWindow& window = NextPlotQuest(*this);
    ExpectError("ForceClose");
    WaitUntil([&] { return window.ActiveQuestItem() != nullptr; });
    // A press on this button is not handled and leaves the window as it is; the close event below
    // is accepted.
    EXPECT_FALSE(window.CallEvent(ComponentId::ButtonOk, UIEventId::OnPress, 0));
    // Set before the window closes, so that no further bubble starts while the rows are looked at.
    // It is released at the end of the test.
    GUIManager::Instance()->m_QuestBubblesLock = true;
    EXPECT_TRUE(window.CallEvent(ComponentId::ButtonClose, UIEventId::OnPress, 0));
    RunFor(1);
    EXPECT_THAT(OpenWindows(), ElementsAre());
    EXPECT_TRUE(std::ranges::none_of(PlotRows(), &UIQuestItem::IsBubbleShowing));
    GUIManager::Instance()->m_QuestBubblesLock = false;
}

TEST_F(QuestWindows, AHastyReaderStillSeesTheRightSpeakerAndTheEndClosesTheQuest)
{
    StartPlaying();
    OpenWindow("UIDialogWindow", QuestOf(kRival), true);
    WaitUntil([] { return Shows("Next"); });
    for (int taps = 0; taps < 3; ++taps)
    {
        // Calls the button directly and waits just three frames, so the clicks do not wait for a
        // speaker to arrive or a bubble to open.
        Part("Next").GetComponent<UIBaseButton>()->OnButtonClick(nullptr);
        Frames(3);
    }
    RunFor(2);
    // After three clicks the left speaker has the word. Only that side's bubble may show, and the
    // person must stand at the final place, not somewhere on the way.
    EXPECT_THAT(TextOf("LeftBubble"), HasSubstr("my shovel"));
    EXPECT_FALSE(Shows("RightBubble"));
    EXPECT_EQ(Part("LeftPerson").LocalPosition(), UIDialogWindow::LEFT_OFFSET_IN);
    TapButton("Skip");
    // Skip does not close the quest within the same call; that comes later, so the test has to
    // wait for it.
    EXPECT_FALSE(QuestOf(kRival)->IsClosed());
    WaitUntil([] { return QuestOf(kRival)->IsClosed(); });
}

TEST_F(QuestWindows, TwoDialogsThatComeTogetherPlayOneAfterTheOther)
{
    StartPlaying();
    // Both dialogs are asked for before a frame has run. They must play in the order of
    // activation, and the second request must not be lost.
    QuestOf(kMayor)->Activate();
    QuestOf(kRival)->Activate();
    for (const char* speaker : {"Pomfret", "Silas Crane"})
    {
        Window<UIDialogWindow>();
        WaitUntil([] { return Shows("Skip"); });
        EXPECT_THAT(TextOf(), HasSubstr(speaker));
        TapButton("Skip");
        // Waits until the first dialog is gone; otherwise the next round could find the same
        // window again.
        WaitUntil([] { return !WindowsManager::Instance()->ActiveWindow(); });
    }
    EXPECT_TRUE(QuestOf(kRival)->IsClosed());
}

// A closed dialog is stored at once: a game that is killed straight after does not tell the story again.
TEST_F(QuestWindows, TheOpeningDialogThatWasReadStaysReadAfterAKill)
{
    constexpr int kOpening = 20000;
    // This test needs the opening dialog itself, so it launches the game and skips the dialog by
    // hand.
    LaunchGame();
    Window<UIDialogWindow>();
    WaitUntil([] { return Shows("Skip"); });
    TapButton("Skip");
    WaitUntil([] { return !WindowsManager::Instance()->ActiveWindow(); });
    ASSERT_TRUE(QuestOf(kOpening)->IsClosed());
    // The game runs on only briefly before the kill, so a save that comes seconds later would be
    // too late for this test.
    Frames();

    KillAndRestartAfter();
    // Gives a dialog that wrongly starts again the time to appear.
    RunFor(5);
    EXPECT_TRUE(QuestOf(kOpening)->IsClosed());
    EXPECT_THAT(OpenWindows(), ElementsAre()) << "the opening plays again";
}

TEST_F(QuestWindows, ThePortraitColumnFollowsTheActualQuestsAndOpensThem)
{
    StartPlaying();
    const auto column = Place(R"({"components": [{"type": "UIPanel"}, {"type": "UIDraggablePanel"},
                                                 {"type": "UIQuestHudPanel"}]})")
                            ->GetComponent<UIQuestHudPanel>();
    RunFor(2);
    ASSERT_EQ(column->QuestPanels().size(), 1u);
    SceneObject& entry = column->QuestPanels()[0]->GetSceneObject();
    // An entry is named after its quest's id, padded to six digits: 20020 gives "020020".
    EXPECT_EQ(entry.Name(), Format("{0:D6}", QuestManager::Instance()->ActualQuests().at(0)->ItemId()));
    // The same entry is given two quests in turn. A click with the rival's, which is told in a
    // dialog, opens no quest window; with the market's it does.
    column->QuestPanels()[0]->SetQuest(QuestOf(kRival));
    TestHook::Send(entry, UIEventId::OnClick);
    EXPECT_FALSE(WindowsManager::Instance()->IsWindowExistsOrEqueued("UIQuestWindow"));
    column->QuestPanels()[0]->SetQuest(QuestOf(kMarket));
    TestHook::Send(entry, UIEventId::OnClick);
    EXPECT_EQ(Window<UIQuestWindow>().GetQuest(), QuestOf(kMarket));
}

// A tutorial would drop the request, and the quest would hold up the plot until a restart.
TEST_F(QuestWindows, ADialogWaitsForATutorialAndIsLeftOutWhenItsQuestWasClosedMeanwhile)
{
    StartPlaying();
    // A tutorial that is already running would be in the way of the one started below. Ending it
    // logs an error, which is expected only if there was one.
    if (DiscardShippedTutorial())
        ExpectError("success=False");
    std::string log;
    // The test keeps hold of the phase, so that it decides when the tutorial ends.
    const Ptr<TutorialPhase> phase = Make<LoggedPhase>("wait", log);
    const ScopedScript script(TutorialBuilder::OLD_RESEARCH_TUTORIAL_ID, [&](int) { return PhasesOf({phase}); });
    TutorialManager::Instance()->StartTutorial(TutorialBuilder::OLD_RESEARCH_TUTORIAL_ID);
    ASSERT_TRUE(TutorialManager::Instance()->ActiveTutorial());
    QuestOf(kMayor)->Activate();
    QuestOf(kRival)->Activate();
    RunFor(4);
    // Nothing may even be queued while the tutorial runs; the two requests have to be kept until
    // it is over.
    EXPECT_FALSE(WindowsManager::Instance()->IsWindowExistsOrEqueued("UIDialogWindow"));
    // A quest that is merely active would not close, so it is completed first.
    QuestOf(kMayor)->Complete();
    QuestOf(kMayor)->Close();

    phase->Complete(true);
    Window<UIDialogWindow>();
    WaitUntil([] { return Shows("Skip"); });
    // The first dialog after the tutorial is the rival's. The mayor was activated earlier, but
    // that quest is closed by now and its dialog is dropped.
    EXPECT_THAT(TextOf(), HasSubstr("Silas Crane"));
    TapButton("Skip");
    WaitUntil([] { return QuestOf(kRival)->IsClosed(); });
    // Time for a second dialog to come up, which must not happen.
    RunFor(2);
    EXPECT_THAT(OpenWindows(), ElementsAre());
}
