// The administrator lesson's guard on the shipped map: where the iron mine of group 10 would need two foremen, the
// lesson that teaches the appointment of one lets itself go by, for good.
#include "TutorialQuests.h"
#include "game/tutorial/engine/TutorialBuilder.h"
#include "game/world/mines/MineGroupLogic.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/mines/MineManager.h"

using namespace TutorialBuilder;

namespace
{
class AdministratorGuard : public TutorialQuests
{
protected:
    static MineLogic& ActiveMine(int groupId) { return *MineManager::Instance()->GetMineGroup(groupId)->ActiveMine(); }
};

INSTANTIATE_TEST_SUITE_P(, AdministratorGuard, testing::Values(ScreenCase{1600, 900}), ScreenCase::Name);

TEST_P(AdministratorGuard, WhenGroupTenNeedsTwoForemenTheLessonEndsAtItsCheckAndIsNeverOfferedAgain)
{
    // Two iron mines already staffed: a third of their ore needs two foremen.
    for (const int group : {14, 17})
    {
        ActiveMine(group).StartWaitingForAdministrator();
        ActiveMine(group).FinishWaitingForAdministrator();
        ASSERT_TRUE(ActiveMine(group).IsStaffed()) << group;
    }
    MineLogic& waiting = ActiveMine(10);
    waiting.StartWaitingForAdministrator();
    ASSERT_EQ(waiting.State(), MineState::WaitAdministrator);
    ASSERT_EQ(waiting.GetRequiredAdministratorsCount(), 2);
    // All else that the lesson asks for holds: the lumber camp of group 1 works.
    ASSERT_EQ(ActiveMine(1).State(), MineState::Working);

    BringUp(MINE_EMPLOYE_TUTORIAL_QUEST_ITEM_ID, MINE_EMPLOYE_TUTORIAL_ID);
    RunFor(1);
    ExpectError("success=False");
    EXPECT_FALSE(TutorialManager::Instance()->ActiveTutorial());
    EXPECT_EQ(ReportedSteps(STAT_MINE_EMPLOYE_TUTORIAL_ID), std::vector{100});
    EXPECT_THAT(TutorialManager::Instance()->CompletedTutorials(), testing::Contains(MINE_EMPLOYE_TUTORIAL_ID));
    EXPECT_EQ(waiting.State(), MineState::WaitAdministrator);
    ExpectTheGameIsThePlayers();

    // Its quest stays; a restart brings the lesson back no more.
    RestartAfter();
    RunFor(3);
    EXPECT_FALSE(TutorialManager::Instance()->ActiveTutorial());
    EXPECT_THAT(TutorialManager::Instance()->CompletedTutorials(), testing::Contains(MINE_EMPLOYE_TUTORIAL_ID));
    EXPECT_EQ(QuestManager::Instance()->GetQuest(MINE_EMPLOYE_TUTORIAL_QUEST_ITEM_ID)->State(), QuestState::Active);
}
} // namespace
