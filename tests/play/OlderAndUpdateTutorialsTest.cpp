// The older lessons and the update lessons that quests ask for, on the shipped map: each from its quest's Show me,
// played only by taps where its click catchers stand, at each screen size.
#include "Lessons.h"
#include "RunningContracts.h"
#include "game/city/BuildingZoneLogic.h"
#include "game/city/CityScreenLogic.h"
#include "game/city/CityScreenManager.h"
#include "game/city/quarters/BaseQuarterLogic.h"
#include "game/economy/items/CityItems.h"
#include "game/tutorial/scripts/OldDurabilityTutorialPhases.h"
#include "game/tutorial/scripts/OldQuarterWindowTutorialPhases.h"
#include "game/tutorial/scripts/Update22AutohealTutorialPhases.h"
#include "game/tutorial/scripts/Update22ChestTutorialPhases.h"
#include "game/tutorial/scripts/Update22MaxUpgradeTutorialPhases.h"
#include "game/windows/city/building/UIBuildingWindow.h"
#include "game/windows/fleet/engine/UIEngineWindow.h"

namespace
{
using namespace TutorialBuilder;
using namespace TransportFleet;

/// The quests that ask for the lessons, the plot quest after which each comes up, and whether the quest on wear, whose
/// lesson starts by itself, has come up before.
struct Lesson
{
    int tutorialId;
    int questId;
    int after;
    size_t phases;
    bool pastTheWear;
};
constexpr Lesson kQuarterWindow{OLD_QUARTER_WINDOW_TUTORIAL_ID, 22020, 20140, 10, false};
constexpr Lesson kChest{UPDATE_22_CHEST_TUTORIAL_ID, 22030, 20160, 7, false};
constexpr Lesson kOldWear{OLD_DURABILITY_TUTORIAL_ID, 22040, 20350, 14, true};
constexpr Lesson kDismantle{OLD_DISMANTLE_TUTORIAL_ID, 22050, AIR_TUTORIAL_QUEST_ITEM_ID, 18, true};
constexpr Lesson kAutoheal{UPDATE_22_AUTOHEAL_TUTORIAL_ID, 22060, 20380, 23, true};
constexpr Lesson kMaxUpgrade{UPDATE_22_MAX_UPGRADE_TUTORIAL_ID, 22070, 20420, 14, true};

class OlderAndUpdateTutorials : public Lessons
{
protected:
    /// To where the lesson's quest has come up; past the quest on wear, whose lesson would come first, with it done.
    /// The player reads what the quests that have come up meanwhile tell him, as a conversation.
    void ArrangeFor(const Lesson& lesson)
    {
        ReachLevel(8);
        if (lesson.pastTheWear)
            CloseTheWayTo(DURABILITY_TUTORIAL_QUEST_ITEM_ID);
        CloseTheWayTo(lesson.after);
        RunFor(2);
        CloseAnnouncements();
        ASSERT_FALSE(TutorialSteps::Running());
    }

    /// Follows the lesson's steps with the checks until it stands at the given number of phases, or has ended.
    void FollowUntil(size_t phases)
    {
        for (float waited = 0; TutorialSteps::Running() && m_Phases.size() < phases; waited += kFrameTime)
        {
            ASSERT_LT(waited, 120) << "stuck; " << WhatIsShown();
            Frames();
            if (m_Phases.size() >= phases)
                return;
            if (!TutorialSteps::Catchers().empty() && TutorialSteps::Catchers().front())
                TutorialSteps::TapWhereItPoints(*this, TutorialSteps::Catchers().front());
            ASSERT_FALSE(HasFatalFailure());
        }
    }

    /// Before each tap the player presses Escape, which asks whether to quit; he stays, and the lesson goes on where it
    /// was. After that many taps he leaves the step alone until the lesson offers to skip it, and skips it.
    void EscapeAtEveryStepThenSkip(const Lesson& lesson, int taps)
    {
        StartFromItsQuest(lesson.questId, lesson.tutorialId);
        ASSERT_FALSE(HasFatalFailure());
        const int silver = Silver();
        for (int tap = 0; tap < taps; ++tap)
        {
            WaitUntil([] { return !TutorialSteps::Running() || !TutorialSteps::Catchers().empty(); }, 30);
            ASSERT_TRUE(TutorialSteps::Running()) << "the lesson ended before tap " << tap + 1;
            const std::string phase = TutorialSteps::PhaseName();
            const std::vector<std::string> windows = OpenWindows();
            const size_t questions = m_Platform.questions.size();
            PressEscape();
            RunFor(0.5f);
            EXPECT_EQ(m_Platform.questions.size(), questions + 1) << "Escape did not ask before quitting";
            ASSERT_FALSE(Application::IsQuitRequested());
            ASSERT_EQ(TutorialSteps::PhaseName(), phase) << "Escape ended " << phase;
            EXPECT_EQ(OpenWindows(), windows) << "Escape closed a window of the lesson";
            ASSERT_FALSE(TutorialSteps::Catchers().empty());
            TutorialSteps::TapWhereItPoints(*this, TutorialSteps::Catchers().front());
            ASSERT_FALSE(HasFatalFailure());
        }
        ASSERT_TRUE(TutorialSteps::Running());
        // The skip comes once a step has waited 15 s for the player.
        WaitUntil([] { return GUIManager::Instance()->TutorialButton()->SkipButtonVisibile(); }, 40);
        ASSERT_TRUE(GUIManager::Instance()->TutorialButton()->SkipButtonVisibile());
        RunFor(1);
        ScreenshotIfAsked(Shot(fmt::format("{}-skip", lesson.tutorialId)));
        Tap(GUIManager::Instance()->TutorialButton()->SkipButton()->Button());
        RunFor(1);
        ExpectError("success=False");
        ExpectTheGameFreeAfter(lesson.tutorialId);
        // A skipped lesson does its quest's task, and the quest pays once; the lesson comes no more.
        EXPECT_EQ(QuestManager::Instance()->GetQuest(lesson.questId)->State(), QuestState::Completed);
        const int paid = Silver() - silver;
        RestartAfter();
        RunFor(2);
        EXPECT_FALSE(TutorialSteps::Running());
        EXPECT_EQ(Silver() - silver, paid);
    }

    /// From the quest's Show me to the lesson's end, which does its quest's task.
    void Play(const Lesson& lesson)
    {
        StartFromItsQuest(lesson.questId, lesson.tutorialId);
        ASSERT_FALSE(HasFatalFailure());
        FollowTheTutorial();
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(m_Phases.size(), lesson.phases);
        EXPECT_EQ(QuestManager::Instance()->GetQuest(lesson.questId)->State(), QuestState::Completed);
        RecordProperty("taps", m_Tally.tutorialTaps);
        RecordProperty("phases", static_cast<int>(m_Phases.size()));
    }
};

INSTANTIATE_TEST_SUITE_P(, OlderAndUpdateTutorials,
                         testing::Values(ScreenCase{1024, 768}, ScreenCase{1600, 900}, ScreenCase{2048, 1536}),
                         ScreenCase::Name);

TEST_P(OlderAndUpdateTutorials, TheQuarterWindowIsShownOnTheFirstFreePlot)
{
    ArrangeFor(kQuarterWindow);
    Play(kQuarterWindow);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(IsOnTop("UIBuildingWindow"));
    ScreenshotIfAsked(Shot("quarter-window-after"));
    ExpectTheGameFreeAfter(kQuarterWindow.tutorialId);
}

// Where no town that the player can visit has a free plot, as once each has a quarter on every plot that has opened,
// the lesson gives its two messages over the map, and lets no window open meanwhile.
TEST_P(OlderAndUpdateTutorials, WithoutAFreePlotTheQuarterWindowLessonOnlySpeaks)
{
    ArrangeFor(kQuarterWindow);
    for (const Ptr<CityScreenLogic>& city : CityScreenManager::Instance()->Cities())
        for (const Ptr<BuildingZoneLogic>& zone : city->BuildingZones())
            if (zone->State() == BuildingZoneState::WaitForBuild)
                zone->SetState(BuildingZoneState::LevelRequiered);
    ASSERT_FALSE(OldQuarterWindowLesson::FindBuildingZone());
    StartFromItsQuest(kQuarterWindow.questId, kQuarterWindow.tutorialId);
    ASSERT_FALSE(HasFatalFailure());
    AwaitTheTutorial(kQuarterWindow.tutorialId);
    WindowsManager::Instance()->OpenWindow("UISettingsWindow");
    FollowTheTutorial();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(m_Phases.size(), 6u);
    EXPECT_EQ(std::ranges::count(m_Phases, "PhaseShowMessage"), 2);
    EXPECT_EQ(std::ranges::count(m_Phases, "PhaseWaitForClick"), 2);
    EXPECT_EQ(m_Tally.tutorialTaps, 2);
    EXPECT_THAT(OpenWindows(), testing::IsEmpty());
    EXPECT_EQ(QuestManager::Instance()->GetQuest(kQuarterWindow.questId)->State(), QuestState::Completed);
    ExpectTheGameFreeAfter(kQuarterWindow.tutorialId);
}

TEST_P(OlderAndUpdateTutorials, TheChestLessonOpensThePartsWorks)
{
    ArrangeFor(kChest);
    const Ref<BaseQuarterLogic> works = ChestLesson::FindQuarter();
    ASSERT_TRUE(works);
    EXPECT_EQ(works->Item()->m_type, QuarterType::Industrial2);
    ASSERT_FALSE(works->ActiveContract());
    Play(kChest);
    ASSERT_FALSE(HasFatalFailure());
    // The tap reached the quarter, whose window is up.
    EXPECT_TRUE(IsOnTop("UIContractQuarterWindow"));
    ScreenshotIfAsked(Shot("chest-after"));
    ExpectTheGameFreeAfter(kChest.tutorialId);
}

TEST_P(OlderAndUpdateTutorials, TheOlderWearLessonShowsTheRepairOfTheEngineThatItChose)
{
    ArrangeFor(kOldWear);
    const Ref<TransportEngine> chosen = OldDurabilityLesson::FindEngine();
    ASSERT_TRUE(chosen);
    Play(kOldWear);
    ASSERT_FALSE(HasFatalFailure());
    auto& window = Window<UIEngineWindow>();
    EXPECT_EQ(window.Data().EngineInFleet(), chosen);
    EXPECT_EQ(window.CurrentSection(), EngineWindowSection::Repair);
    ExpectTheGameFreeAfter(kOldWear.tutorialId);
}

TEST_P(OlderAndUpdateTutorials, TakingAnEngineApartIsShownAndNothingIsTakenApart)
{
    ArrangeFor(kDismantle);
    const size_t engines = Fleet().Engines().size();
    Play(kDismantle);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_THAT(OpenWindows(), testing::IsEmpty());
    EXPECT_EQ(Fleet().Engines().size(), engines);
    ExpectTheGameFreeAfter(kDismantle.tutorialId);
}

TEST_P(OlderAndUpdateTutorials, TheFirstRepairerIsHiredFreeOfCharge)
{
    ArrangeFor(kAutoheal);
    const Ref<TransportEngine> chosen = AutohealLesson::FindEngine();
    ASSERT_TRUE(chosen && !chosen->AutohealInstalled());
    const auto purse = std::tuple(Silver(), Gold(), Stock(ResourceIds::kCoal));
    Play(kAutoheal);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(chosen->AutohealInstalled());
    EXPECT_EQ(std::tuple(Silver(), Gold(), Stock(ResourceIds::kCoal)), purse);
    ScreenshotIfAsked(Shot("autoheal-after"));
    ExpectTheGameFreeAfter(kAutoheal.tutorialId);
}

TEST_P(OlderAndUpdateTutorials, ASkipWhileTheRepairerIsFreeLeavesHimUnhiredAndTheFreeHiringOff)
{
    ArrangeFor(kAutoheal);
    const Ref<TransportEngine> chosen = AutohealLesson::FindEngine();
    StartFromItsQuest(kAutoheal.questId, kAutoheal.tutorialId);
    // Up to the repairer's window, where the hiring is free; then the player leaves it be.
    while (TutorialSteps::Running() && TutorialSteps::PhaseName() != "PhaseWaitForWindow<UIAutohealWindow>" &&
           m_Phases.size() < 13)
    {
        Frames();
        if (!TutorialSteps::Catchers().empty())
            TutorialSteps::TapWhereItPoints(*this, TutorialSteps::Catchers().front());
        ASSERT_FALSE(HasFatalFailure());
    }
    WaitUntil(
        [] { return !TutorialSteps::Catchers().empty() && TutorialSteps::PhaseName() == "PhaseClickWindowWidget"; },
        10);
    ASSERT_TRUE(Fleet().HealController().InstallHealerFreeModeEnabled());
    WaitUntil([] { return GUIManager::Instance()->TutorialButton()->SkipButtonVisibile(); }, 20);
    RunFor(1);
    Tap(GUIManager::Instance()->TutorialButton()->SkipButton()->Button());
    RunFor(1);
    ExpectError("success=False");
    EXPECT_FALSE(chosen->AutohealInstalled());
    ExpectTheGameFreeAfter(kAutoheal.tutorialId);
    // A skipped lesson counts as done, as every lesson that has ended.
    EXPECT_EQ(QuestManager::Instance()->GetQuest(kAutoheal.questId)->State(), QuestState::Completed);
}

TEST_P(OlderAndUpdateTutorials, TheRewardForAnEnginesLastModificationIsShown)
{
    ArrangeFor(kMaxUpgrade);
    Play(kMaxUpgrade);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(IsOnTop("UIEngineWindow"));
    ExpectTheGameFreeAfter(kMaxUpgrade.tutorialId);
}

TEST_P(OlderAndUpdateTutorials, WithNoEngineForARepairerTheLessonEndsAtOnceAndItsTaskIsDone)
{
    ArrangeFor(kAutoheal);
    for (const Ptr<TransportEngine>& engine : Fleet().Engines())
        if (engine->Type() == TransportType::Train && !engine->Broken())
            engine->Break();
    ASSERT_FALSE(AutohealLesson::FindEngine());
    StartFromItsQuest(kAutoheal.questId, kAutoheal.tutorialId);
    RunFor(1);
    EXPECT_THAT(m_Phases, testing::IsEmpty());
    ExpectTheGameFreeAfter(kAutoheal.tutorialId);
    EXPECT_EQ(QuestManager::Instance()->GetQuest(kAutoheal.questId)->State(), QuestState::Completed);
}

// The update lessons can be skipped: Escape at any step asks to quit and the player stays, and the skip, once it
// comes, ends the lesson with nothing held or paid twice. The repairer's is skipped in his window, where the hiring is
// free, and the works' as it points at the quarter.
TEST_P(OlderAndUpdateTutorials, EscapeAtEveryStepAndASkipLeaveTheRewardLessonWithNothingHeld)
{
    ArrangeFor(kMaxUpgrade);
    EscapeAtEveryStepThenSkip(kMaxUpgrade, 3);
}

TEST_P(OlderAndUpdateTutorials, EscapeAtEveryStepAndASkipInTheRepairersWindowLeaveHimUnhiredAndNothingHeld)
{
    ArrangeFor(kAutoheal);
    const int chosen = AutohealLesson::FindEngine()->Id();
    EscapeAtEveryStepThenSkip(kAutoheal, 3);
    // On the profile as the game stored it.
    ASSERT_TRUE(Fleet().GetEngine(chosen));
    EXPECT_FALSE(Fleet().GetEngine(chosen)->AutohealInstalled());
}

TEST_P(OlderAndUpdateTutorials, EscapeAtEveryStepAndASkipAtTheWorksLeaveNothingHeld)
{
    ArrangeFor(kChest);
    EscapeAtEveryStepThenSkip(kChest, 1);
    EXPECT_FALSE(IsOnTop("UIContractQuarterWindow"));
}

// The works is chosen as the lesson starts; whether the tap reaches it is asked as the last step comes: an order
// started meanwhile keeps its window shut.
TEST_P(OlderAndUpdateTutorials, TheChestLessonAsksForTheWorksOrderAsItComesToTheTap)
{
    ArrangeFor(kChest);
    const Ref<BaseQuarterLogic> works = ChestLesson::FindQuarter();
    ASSERT_TRUE(works && !works->ActiveContract());
    StartFromItsQuest(kChest.questId, kChest.tutorialId);
    FollowUntil(6);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(RunningContracts::StartOrder(*works));
    ASSERT_TRUE(works->ActiveContract());
    FollowTheTutorial();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(m_Phases.size(), kChest.phases);
    EXPECT_FALSE(Contains(OpenWindows(), "UIContractQuarterWindow"));
    ExpectTheGameFreeAfter(kChest.tutorialId);

    // A quarter under an order sorts before one without.
    const Ref<BaseQuarterLogic> idle =
        FindFirst(works->GetCityScreenLogic()->Quarters(),
                  [&](const Ptr<BaseQuarterLogic>& quarter) { return quarter != works && !quarter->ActiveContract(); });
    ASSERT_TRUE(idle);
    EXPECT_EQ(ChestLesson::CompareQuarters(*works, *idle), -1);
    EXPECT_EQ(ChestLesson::CompareQuarters(*idle, *works), 1);
    EXPECT_EQ(ChestLesson::CompareQuarters(*idle, *idle), 0);
    EXPECT_EQ(ChestLesson::CompareQuarters(*works, *works), 0);
}

// The reward lesson chose its engine as it started; once that engine has gone, its depot step fails rather than point
// at another, and the lesson ends on record with its task done.
TEST_P(OlderAndUpdateTutorials, AnEngineThatGoesDuringTheRewardLessonEndsItAtItsDepotStep)
{
    ArrangeFor(kMaxUpgrade);
    const Ref<TransportEngine> chosen = MaxUpgradeLesson::FindEngine();
    ASSERT_TRUE(chosen);
    StartFromItsQuest(kMaxUpgrade.questId, kMaxUpgrade.tutorialId);
    FollowUntil(5);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Fleet().DestroyEngine(chosen));
    FollowTheTutorial();
    ASSERT_FALSE(HasFatalFailure());
    ExpectError("success=False");
    EXPECT_EQ(m_Phases.size(), 7u);
    EXPECT_EQ(m_Phases.back(), "PhaseScrollDepoWindowToEngine");
    ExpectTheGameFreeAfter(kMaxUpgrade.tutorialId);
    EXPECT_EQ(QuestManager::Instance()->GetQuest(kMaxUpgrade.questId)->State(), QuestState::Completed);
}

/// The same, at one size.
class OlderAndUpdateTutorialsQuit : public OlderAndUpdateTutorials
{};
INSTANTIATE_TEST_SUITE_P(, OlderAndUpdateTutorialsQuit, testing::Values(ScreenCase{1600, 900}), ScreenCase::Name);

// A player who quits halfway through an update lesson finds his profile as it was when the lesson began and the lesson
// once more behind its quest's Show me, to its end: the reward lesson in the engine's window, the repairer's in his
// window while the hiring is free, the works' as it points at the quarter.
TEST_P(OlderAndUpdateTutorialsQuit, QuittingHalfwayThroughAnUpdateLessonLeavesTheProfileAsItWasAndItPlaysAgain)
{
    struct Halfway
    {
        Lesson lesson;
        size_t phases;
        bool freeHiring;
    };
    const Halfway halfways[] = {{kChest, 5, false}, {kAutoheal, 13, true}, {kMaxUpgrade, 10, false}};
    // The latest of the three, after which the quests of the other two stand too.
    ArrangeFor(kMaxUpgrade);
    for (const auto& [lesson, phases, freeHiring] : halfways)
    {
        SCOPED_TRACE(lesson.tutorialId);
        ASSERT_EQ(QuestManager::Instance()->GetQuest(lesson.questId)->State(), QuestState::Active);
        m_Phases.clear();
        StartFromItsQuest(lesson.questId, lesson.tutorialId);
        ASSERT_FALSE(HasFatalFailure());
        Frames();
        const std::string profile = StoredProfile();
        FollowUntil(phases);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(TutorialSteps::Running());
        ASSERT_GE(m_Phases.size(), phases);
        EXPECT_EQ(Fleet().HealController().InstallHealerFreeModeEnabled(), freeHiring);
        RestartAfter();

        EXPECT_EQ(StoredProfile(), profile);
        EXPECT_FALSE(Fleet().HealController().InstallHealerFreeModeEnabled());
        EXPECT_FALSE(TutorialManager::Instance()->IsTutorialCompleted(lesson.tutorialId));
        EXPECT_EQ(QuestManager::Instance()->GetQuest(lesson.questId)->State(), QuestState::Active);
        CloseAnnouncements();
        m_Phases.clear();
        StartFromItsQuest(lesson.questId, lesson.tutorialId);
        ASSERT_FALSE(HasFatalFailure());
        FollowTheTutorial();
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(m_Phases.size(), lesson.phases);
        ExpectTheGameFreeAfter(lesson.tutorialId);
        EXPECT_EQ(QuestManager::Instance()->GetQuest(lesson.questId)->State(), QuestState::Completed);
    }
}
} // namespace
