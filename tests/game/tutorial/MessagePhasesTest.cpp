/*
 * Plays the statistic and message phases in a real tutorial and checks what they report and how
 * they end. A test moves time on by itself, with AdvanceClock() or RunFor(), between two looks at
 * a phase.
 */
#include "PhaseTest.h"
#include "TutorialReports.h"

#include "game/tutorial/phases/MessagePhases.h"
#include "support/GameTest.h"

namespace
{
class MessagePhases : public PhaseTest<GameTest>
{
protected:
    MessagePhases()
    {
        LevelObject(R"({"components": [{"type": "StatisticsBatcherBehaviour"}]})");
        StartLevel();
        KeepReportsInOneBatch();
    }
};
} // namespace

TEST_F(MessagePhases, StepsAreReportedWithTheSecondsBetweenThem)
{
    ExpectSucceeded(Play<PhaseSendTutorialStatistic>(1, 100));
    m_Platform.AdvanceClock(7);
    ExpectSucceeded(Play<PhaseSendTutorialStatistic>(1, 200));
    const auto steps = ReportsOf<TutorialStatisticsReport>();
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].TutorialId, 1);
    EXPECT_EQ(steps[0].TutorialStep, 100);
    EXPECT_EQ(steps[1].TutorialStep, 200);
    // The later report carries the gap: 7 seconds passed between steps 100 and 200.
    EXPECT_EQ(steps[1].Duration, 7);
}

TEST_F(MessagePhases, AMessageComesAfterHalfASecondUnlessTheTutorialHasEndedMeanwhile)
{
    const auto& shown = Play<PhaseShowMessage>(381, "Welcome");
    RunFor(PhaseShowMessage::SHOW_DELAY - 0.1f);
    EXPECT_TRUE(shown.IsWorking());
    RunFor(0.2f);
    ExpectSucceeded(shown);

    const auto& discarded = Play<PhaseShowMessage>(381, "Too late");
    // The discard has to fall inside the delay; the second after it is long enough for a late
    // success to show.
    RunFor(0.2f);
    m_Tutorial->Discard();
    RunFor(1);
    ExpectFailed(discarded);
}
