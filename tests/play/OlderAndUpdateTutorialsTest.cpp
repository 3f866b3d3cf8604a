// The older lessons and the update lessons that quests ask for, on the shipped map: each from its quest's Show me,
// played only by taps where its click catchers stand, at each screen size.
#include "Lessons.h"
#include "game/city/quarters/BaseQuarterLogic.h"
#include "game/economy/items/CityItems.h"
#include "game/tutorial/scripts/OldDurabilityTutorialPhases.h"
#include "game/tutorial/scripts/Update22AutohealTutorialPhases.h"
#include "game/tutorial/scripts/Update22ChestTutorialPhases.h"
#include "game/windows/city/building/UIBuildingWindow.h"
#include "game/windows/fleet/engine/UIEngineWindow.h"

namespace
{
using namespace TutorialBuilder;
using namespace TransportFleet;

/// The quests that ask for the lessons, and the plot quest after which each comes up.
struct Lesson
{
    int tutorialId;
    int questId;
    int after;
    size_t phases;
};
constexpr Lesson kQuarterWindow{OLD_QUARTER_WINDOW_TUTORIAL_ID, 22020, 20140, 10};
constexpr Lesson kChest{UPDATE_22_CHEST_TUTORIAL_ID, 22030, 20160, 7};
constexpr Lesson kOldWear{OLD_DURABILITY_TUTORIAL_ID, 22040, 20350, 14};
constexpr Lesson kDismantle{OLD_DISMANTLE_TUTORIAL_ID, 22050, 20370, 18};
constexpr Lesson kAutoheal{UPDATE_22_AUTOHEAL_TUTORIAL_ID, 22060, 20380, 23};
constexpr Lesson kMaxUpgrade{UPDATE_22_MAX_UPGRADE_TUTORIAL_ID, 22070, 20420, 14};

class OlderAndUpdateTutorials : public Lessons
{
protected:
    /// To where the lesson's quest has come up; past the quest on wear, whose lesson would come first, with it done.
    void ArrangeFor(const Lesson& lesson)
    {
        ReachLevel(8);
        if (lesson.after > 20330)
            CloseTheWayTo(DURABILITY_TUTORIAL_QUEST_ITEM_ID);
        CloseTheWayTo(lesson.after);
        RunFor(2);
        ASSERT_FALSE(TutorialSteps::Running());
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
} // namespace
