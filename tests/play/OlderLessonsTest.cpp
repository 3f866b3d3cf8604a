// The professor's short lessons on research and the workshop, each started by the guide button of its quest's task in
// the quest window, and played only by taps where their click catchers stand, at each screen size.
#include "TutorialQuests.h"
#include "game/tutorial/engine/TutorialBuilder.h"

using namespace TutorialBuilder;

namespace
{
/// The workshop's quest, then the institute's.
constexpr std::pair<int, int> kLessons[] = {{21140, OLD_CRAFT_TUTORIAL_ID}, {21150, OLD_RESEARCH_TUTORIAL_ID}};

/// A player of level 6, who has done the research and workshop lessons.
class OlderLessons : public TutorialQuests
{
protected:
    void SetUp() override
    {
        m_Platform.dialogFails = true;
        TutorialQuests::SetUp();
        ReachLevel(6);
    }

    /// The lesson is over, recorded, and its task done.
    void ExpectItsTaskDone(int questId, int tutorialId)
    {
        EXPECT_THAT(TutorialManager::Instance()->CompletedTutorials(), testing::Contains(tutorialId));
        ExpectTheGameIsThePlayers();
        RunFor(2);
        EXPECT_EQ(QuestManager::Instance()->GetQuest(questId)->State(), QuestState::Completed);
        CloseWindows();
    }
};

INSTANTIATE_TEST_SUITE_P(, OlderLessons,
                         testing::Values(ScreenCase{1024, 768}, ScreenCase{1600, 900}, ScreenCase{2048, 1536}),
                         ScreenCase::Name);

TEST_P(OlderLessons, EachStartsFromItsQuestsGuideButtonAndCompletesItsTask)
{
    for (const auto [questId, tutorialId] : kLessons)
    {
        SCOPED_TRACE(questId);
        const int tapsBefore = m_Tally.tutorialTaps;
        StartFromTheGuideButton(questId, tutorialId);
        ASSERT_FALSE(HasFatalFailure());
        FollowTheLesson();
        ASSERT_FALSE(HasFatalFailure());
        ExpectItsTaskDone(questId, tutorialId);
        RecordProperty(fmt::format("taps{}", tutorialId), m_Tally.tutorialTaps - tapsBefore);
    }
}

/// Escape at every step asks, and staying goes on; quitting halfway leaves the task open for the guide button again.
class OlderLessonsInterrupted : public OlderLessons
{};

INSTANTIATE_TEST_SUITE_P(, OlderLessonsInterrupted, testing::Values(ScreenCase{1600, 900}), ScreenCase::Name);

TEST_P(OlderLessonsInterrupted, EscapeAtEachStepAsksAndStayGoesOn)
{
    for (const auto [questId, tutorialId] : kLessons)
    {
        SCOPED_TRACE(questId);
        StartFromTheGuideButton(questId, tutorialId);
        ASSERT_FALSE(HasFatalFailure());
        EscapeBeforeEveryTap();
        ASSERT_FALSE(HasFatalFailure());
        ExpectItsTaskDone(questId, tutorialId);
    }
}

TEST_P(OlderLessonsInterrupted, QuittingHalfwayLeavesTheTaskOpenAndTheGuideButtonStartsItAgain)
{
    for (const auto [questId, tutorialId] : kLessons)
    {
        SCOPED_TRACE(questId);
        StartFromTheGuideButton(questId, tutorialId);
        ASSERT_FALSE(HasFatalFailure());
        FollowTheLesson({}, 3);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(TutorialManager::Instance()->ActiveTutorial());
        RestartAfter();
        RunFor(2);
        CloseAnnouncements();

        EXPECT_FALSE(TutorialManager::Instance()->ActiveTutorial());
        EXPECT_THAT(TutorialManager::Instance()->CompletedTutorials(), testing::Not(testing::Contains(tutorialId)));
        ASSERT_EQ(QuestManager::Instance()->GetQuest(questId)->State(), QuestState::Active);
        TapTheGuideButton(questId, tutorialId);
        ASSERT_FALSE(HasFatalFailure());
        FollowTheLesson();
        ASSERT_FALSE(HasFatalFailure());
        ExpectItsTaskDone(questId, tutorialId);
    }
}
} // namespace
