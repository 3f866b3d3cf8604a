// The professor's short lessons on research and the workshop, each started by the guide button of its quest's task in
// the quest window, and played only by taps where their click catchers stand, at each screen size.
#include "TutorialQuests.h"
#include "game/quests/windows/UIQuestTaskPanel.h"
#include "game/quests/windows/UIQuestWindow.h"
#include "game/tutorial/engine/TutorialBuilder.h"

using namespace TutorialBuilder;

namespace
{
/// A player of level 6, who has done the research and workshop lessons.
class OlderLessons : public TutorialQuests
{
protected:
    void SetUp() override
    {
        TutorialQuests::SetUp();
        ReachLevel(6);
    }
};

INSTANTIATE_TEST_SUITE_P(, OlderLessons,
                         testing::Values(ScreenCase{1024, 768}, ScreenCase{1600, 900}, ScreenCase{2048, 1536}),
                         ScreenCase::Name);

TEST_P(OlderLessons, EachStartsFromItsQuestsGuideButtonAndCompletesItsTask)
{
    // The workshop's quest, then the institute's.
    for (const auto [questId, tutorialId] :
         {std::pair(21140, OLD_CRAFT_TUTORIAL_ID), std::pair(21150, OLD_RESEARCH_TUTORIAL_ID)})
    {
        SCOPED_TRACE(questId);
        BringUpQuest(questId);
        // The story's conversation that comes with it, as the chapter by the river opens.
        RunFor(1);
        CloseAnnouncements();
        const Ref<Quest> quest = QuestManager::Instance()->GetQuest(questId);
        ASSERT_EQ(quest->State(), QuestState::Active);
        EXPECT_EQ(quest->ItemData()->m_Category, QuestCategory::Tutorial);
        EXPECT_FALSE(TutorialManager::Instance()->ActiveTutorial());

        // As its shield on the HUD opens it.
        const auto& window = OpenWindow<UIQuestWindow>("UIQuestWindow", Any(quest), true);
        Frames(3);
        ASSERT_FALSE(window.TaskPanels().empty());
        Tap(window.TaskPanels().front()->GuideButton());
        for (float waited = 0; waited < 3 && !TutorialManager::Instance()->ActiveTutorial(); waited += kFrameTime)
            Frames();
        ASSERT_TRUE(TutorialManager::Instance()->ActiveTutorial()) << WhatIsShown();
        ASSERT_EQ(TutorialManager::Instance()->ActiveTutorial()->Id(), tutorialId);
        FollowTheLesson();
        ASSERT_FALSE(HasFatalFailure());

        EXPECT_THAT(TutorialManager::Instance()->CompletedTutorials(), testing::Contains(tutorialId));
        ExpectTheGameIsThePlayers();
        RunFor(2);
        EXPECT_EQ(quest->State(), QuestState::Completed);
        CloseWindows();
    }
    RecordProperty("taps", m_Tally.tutorialTaps);
}
} // namespace
