// The lessons on wear, on the depot's service and reserve and on houses, on the shipped map: each from what starts it,
// played only by taps where its click catchers stand, at each screen size.
#include "Lessons.h"
#include "engine/render/Screen.h"
#include "game/tutorial/engine/UITutorialButton.h"
#include "game/windows/fleet/depot/UIDepoWindow.h"
#include "game/windows/fleet/depot/UIDepoWindowMoveContent.h"
#include "game/windows/fleet/depot/UIDepoWindowSlicedWidget.h"
#include "game/windows/fleet/engine/UIEngineWindow.h"
#include "toolkit/widgets/UILabel.h"

namespace
{
using namespace TutorialBuilder;
using namespace TransportFleet;

/// The conversation after which the quest on wear comes up, and the quest before the lesson on houses.
constexpr int kVisitorsArrival = 20330;
constexpr int kNeighbours = 20200;
constexpr int kHousesLesson = 22010;

class DepotAndHousesTutorials : public Lessons
{
protected:
    /// Every engine's moves between service and reserve, from now on: its id, and whether it went into service.
    void NoteTheMoves()
    {
        for (const Ptr<TransportEngine>& engine : Fleet().Engines())
            engine->ExploitableChange.Add(&Game(), [this](Ref<TransportEngine> moved) {
                m_Moves.emplace_back(moved->Id(), moved->Exploitable());
            });
    }

    std::vector<std::pair<int, bool>> m_Moves;
};

INSTANTIATE_TEST_SUITE_P(, DepotAndHousesTutorials,
                         testing::Values(ScreenCase{1024, 768}, ScreenCase{1600, 900}, ScreenCase{2048, 1536}),
                         ScreenCase::Name);

TEST_P(DepotAndHousesTutorials, WearIsShownOnTheFirstPuffinsRepairPageOnceTheVisitorHasSpoken)
{
    ReachLevel(6);
    CloseTheWayTo(kVisitorsArrival);
    WaitUntil([] { return TutorialSteps::Running() != nullptr; }, 5);
    AwaitTheTutorial(DURABILITY_TUTORIAL_ID);
    EXPECT_EQ(QuestManager::Instance()->GetQuest(DURABILITY_TUTORIAL_QUEST_ITEM_ID)->State(), QuestState::Active);
    FollowTheTutorial();
    ASSERT_FALSE(HasFatalFailure());

    EXPECT_EQ(m_Phases.size(), 14u);
    EXPECT_EQ(m_Phases.back(), "PhaseFocusWindowWidget");
    const auto trains = Filtered(
        Fleet().Engines(), [](const Ptr<TransportEngine>& engine) { return engine->Type() == TransportType::Train; });
    ASSERT_FALSE(trains.empty());
    EXPECT_EQ(trains.front()->ItemData()->m_itemId, kPuffin);
    auto& window = Window<UIEngineWindow>();
    EXPECT_EQ(window.Data().EngineInFleet(), trains.front());
    EXPECT_EQ(window.CurrentSection(), EngineWindowSection::Repair);
    ScreenshotIfAsked(Shot("wear-after"));
    ExpectTheGameFreeAfter(DURABILITY_TUTORIAL_ID);
    // The quest waits for a repair, and brings the lesson no more.
    EXPECT_EQ(QuestManager::Instance()->GetQuest(DURABILITY_TUTORIAL_QUEST_ITEM_ID)->State(), QuestState::Active);
    RecordTheFiguresOf(DURABILITY_TUTORIAL_ID);
    RestartAfter();
    RunFor(2);
    EXPECT_FALSE(TutorialSteps::Running());
}

TEST_P(DepotAndHousesTutorials, QuittingHalfwayThroughTheWearLessonLeavesTheProfileAsItWasAndItPlaysAgain)
{
    ReachLevel(6);
    CloseTheWayTo(kVisitorsArrival);
    WaitUntil([] { return TutorialSteps::Running() != nullptr; }, 5);
    Frames();
    const std::string profile = StoredProfile();
    // Into the depot and on to the engine's window.
    for (int taps = 0; taps < 2; ++taps)
    {
        WaitUntil([] { return !TutorialSteps::Catchers().empty(); }, 10);
        TutorialSteps::TapWhereItPoints(*this, TutorialSteps::Catchers().front());
        ASSERT_FALSE(HasFatalFailure());
    }
    RunFor(1);
    ASSERT_TRUE(TutorialSteps::Running());
    RestartAfter();

    EXPECT_EQ(StoredProfile(), profile);
    EXPECT_FALSE(TutorialManager::Instance()->IsTutorialCompleted(DURABILITY_TUTORIAL_ID));
    WaitUntil([] { return TutorialSteps::Running() != nullptr; }, 5);
    AwaitTheTutorial(DURABILITY_TUTORIAL_ID);
    FollowTheTutorial();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(TutorialManager::Instance()->IsTutorialCompleted(DURABILITY_TUTORIAL_ID));
}

TEST_P(DepotAndHousesTutorials, TheFirstDepotSendsAPuffinToTheReserveAndBringsTheFirstReserveEngineBack)
{
    KeepDepotTutorial();
    NoteTheMoves();
    const auto& moves = m_Moves;
    const auto idleInService = Filtered(Fleet().Engines(), [](const Ptr<TransportEngine>& engine) {
        return engine->Type() == TransportType::Train && engine->Exploitable() && !engine->Occupied() &&
               !engine->Broken();
    });
    ASSERT_FALSE(idleInService.empty());

    Tap(Part("Depot"));
    Window("UIDepoWindow");
    WaitUntil([] { return TutorialSteps::Running() != nullptr; }, 5);
    AwaitTheTutorial(NEW_DEPO_TUTORIAL_ID);
    FollowTheTutorial();
    ASSERT_FALSE(HasFatalFailure());

    EXPECT_EQ(m_Phases.size(), 15u);
    ASSERT_EQ(moves.size(), 2u);
    const Ref<TransportEngine> first = Fleet().GetEngine(moves[0].first);
    EXPECT_EQ(first->ItemData()->m_itemId, kPuffin);
    EXPECT_FALSE(moves[0].second);
    EXPECT_TRUE(moves[1].second);
    // The reserve's engine that sorts first came back, the one just moved there when it is the only one.
    EXPECT_EQ(moves[1].first, moves[0].first);
    EXPECT_TRUE(IsOnTop("UIDepoWindow"));
    ScreenshotIfAsked(Shot("depot-after"));
    // The depot is the player's again, and closes by its button once its cards have come to rest after the move.
    RunFor(2);
    TapButton("Close");
    RunFor(1);
    EXPECT_FALSE(IsOnTop("UIDepoWindow")) << WhatIsShown();
    ExpectTheGameFreeAfter(NEW_DEPO_TUTORIAL_ID);
    RecordTheFiguresOf(NEW_DEPO_TUTORIAL_ID);

    // The depot opened again teaches nothing more.
    Tap(Part("Depot"));
    Window("UIDepoWindow");
    RunFor(1);
    EXPECT_FALSE(TutorialSteps::Running());
}

// A quick player taps each step as soon as it shows: the tap that brings the engine back comes while the card of the
// first move still travels, and the depot carries it out once that card has arrived.
TEST_P(DepotAndHousesTutorials, TheDepotLessonTakesAQuickPlayersTapsWhileACardTravels)
{
    KeepDepotTutorial();
    NoteTheMoves();
    const auto& moves = m_Moves;
    Tap(Part("Depot"));
    Window("UIDepoWindow");
    WaitUntil([] { return TutorialSteps::Running() != nullptr; }, 5);
    AwaitTheTutorial(NEW_DEPO_TUTORIAL_ID);
    // How long the lesson went on after its first move.
    float afterTheMove = 0;
    for (float waited = 0; TutorialSteps::Running(); waited += kFrameTime)
    {
        ASSERT_LT(waited, 120) << WhatIsShown();
        Frames();
        if (!moves.empty())
            afterTheMove += kFrameTime;
        const auto& catchers = TutorialSteps::Catchers();
        if (catchers.empty() || !catchers.front())
            continue;
        const Ref<UITutorialButton> catcher = catchers.front();
        Tap(catcher->TrackingObject
                ? Spot(*catcher)
                : Spot(static_cast<float>(Screen::Width()) / 2, static_cast<float>(Screen::Height()) / 2));
        Frames();
    }
    ASSERT_EQ(m_Phases.size(), 15u);
    EXPECT_LT(afterTheMove, 1.2f) << "the lesson ended after the first card had arrived";
    RunFor(3);
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_FALSE(moves[0].second);
    EXPECT_TRUE(moves[1].second);
    EXPECT_EQ(moves[1].first, moves[0].first);
    const auto& depot = Window<UIDepoWindow>();
    EXPECT_TRUE(depot.SlicedWidget()->ServiceRow()->FindEngineSlot(moves[0].first));
    EXPECT_FALSE(depot.SlicedWidget()->ReserveRow()->FindEngineSlot(moves[0].first));
    ExpectTheGameFreeAfter(NEW_DEPO_TUTORIAL_ID);
}

TEST_P(DepotAndHousesTutorials, HousesAreExplainedFromTheirQuestsShowMeAndItsTaskIsDone)
{
    CloseTheWayTo(kNeighbours);
    RunFor(2);
    StartFromItsQuest(kHousesLesson, NEW_RESIDENT_QUARTER_TUTORIAL_ID);
    ASSERT_FALSE(HasFatalFailure());
    AwaitTheTutorial(NEW_RESIDENT_QUARTER_TUTORIAL_ID);
    // No window opens while the houses are explained, not even one that the game asks for meanwhile.
    WindowsManager::Instance()->OpenWindow("UISettingsWindow");
    FollowTheTutorial();
    ASSERT_FALSE(HasFatalFailure());

    EXPECT_EQ(m_Phases.size(), 8u);
    EXPECT_THAT(OpenWindows(), testing::IsEmpty());
    ExpectTheGameFreeAfter(NEW_RESIDENT_QUARTER_TUTORIAL_ID);
    EXPECT_EQ(QuestManager::Instance()->GetQuest(kHousesLesson)->State(), QuestState::Completed);
    RecordTheFiguresOf(NEW_RESIDENT_QUARTER_TUTORIAL_ID);
}

TEST_P(DepotAndHousesTutorials, EscapeAtEveryStepAndASkipLeaveNothingHeld)
{
    KeepDepotTutorial();
    Tap(Part("Depot"));
    Window("UIDepoWindow");
    WaitUntil([] { return TutorialSteps::Running() != nullptr; }, 5);
    // The player asks to leave at every step that waits for him and stays; the lesson goes on where it was.
    for (int step = 0; step < 3; ++step)
    {
        WaitUntil([] { return !TutorialSteps::Catchers().empty(); }, 30);
        const std::string phase = TutorialSteps::PhaseName();
        PressEscape();
        RunFor(0.5f);
        ASSERT_EQ(TutorialSteps::PhaseName(), phase);
        ASSERT_FALSE(TutorialSteps::Catchers().empty());
        TutorialSteps::TapWhereItPoints(*this, TutorialSteps::Catchers().front());
        ASSERT_FALSE(HasFatalFailure());
    }
    EXPECT_GE(m_Platform.questions.size(), 1u);
    ASSERT_TRUE(TutorialSteps::Running());
    // Then he leaves it alone until it offers the skip.
    WaitUntil([] { return GUIManager::Instance()->TutorialButton()->SkipButtonVisibile(); }, 40);
    RunFor(1);
    ScreenshotIfAsked(Shot("depot-skip"));
    // The tab hangs beside the depot's caption, which it hid at 1024x768, and over none of its words.
    const Rect tab = OnScreen(GUIManager::Instance()->TutorialButton()->SkipButton()->Button()->GetSceneObject());
    for (const Ref<UILabel>& label : Window("UIDepoWindow").GetComponentsInChildren<UILabel>())
        if (label->IsActiveAndEnabled() && !label->Text().empty())
            EXPECT_FALSE(OnScreen(label->GetSceneObject()).Overlaps(tab))
                << "the Skip tab at " << Corners(tab) << " lies over \"" << label->Text() << "\"";
    Tap(GUIManager::Instance()->TutorialButton()->SkipButton()->Button());
    RunFor(1);
    ExpectError("success=False");
    EXPECT_TRUE(IsOnTop("UIDepoWindow"));
    ExpectTheGameFreeAfter(NEW_DEPO_TUTORIAL_ID);
}
} // namespace
