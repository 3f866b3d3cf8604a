#include "game/tutorial/engine/TutorialBuilder.h"
#include "game/tutorial/scripts/AirTutorialPhases.h"
#include "game/tutorial/scripts/FirstTutorialPhases.h"
#include "game/tutorial/scripts/MineEmployeeTutorialPhases.h"

#include "game/tutorial/TutorialKit.h"
#include "support/GameTest.h"

namespace
{
class FirstTutorialScript : public GameTest
{
protected:
    FirstTutorialScript() { StartLevel(); }

    static std::vector<std::string> Walk(PhaseSource& script) { return PhaseKinds(script); }
};
} // namespace

// The play test runs the lesson on the shipped map; this checks the script's own shape, which a run that breaks off
// early cannot.
TEST_F(FirstTutorialScript, MakesItsStepsOneByOneAndStaysEnded)
{
    PhaseSource first = FirstTutorialPhases(1);
    PhaseSource second = FirstTutorialPhases(1);
    const std::optional<Ptr<TutorialPhase>> head = second.Next();
    ASSERT_TRUE(head && *head);

    const std::vector<std::string> kinds = Walk(first);
    ASSERT_EQ(kinds.size(), 163u);
    EXPECT_EQ(kinds.front(), "PhaseSendTutorialStatistic");
    EXPECT_EQ(kinds[1], "PhaseEnableWindowFilter");
    EXPECT_EQ(kinds.back(), "PhaseSendTutorialStatistic");
    EXPECT_EQ(std::ranges::count(kinds, "PhaseSendTutorialStatistic"), 41);
    EXPECT_FALSE(first.Next());
    EXPECT_FALSE(first.Next());
    // The words that asked for the route are gone once its build window is up, before its button is pressed.
    EXPECT_EQ(kinds[48], "PhaseHideMessage");
    EXPECT_EQ(kinds[49], "PhaseClickWindowDefaultButton");

    // A second run is a run of its own, with phases of its own.
    const std::vector<std::string> rest = Walk(second);
    EXPECT_EQ(rest.size(), 162u);
    EXPECT_EQ((*head)->ClassName(), "PhaseSendTutorialStatistic");
    EXPECT_EQ((*head)->State(), TutorialPhaseState::WaitingForStart);
}

// The later lessons of the main map, each with its length, its statistics steps and the places where its shape matters.
TEST_F(FirstTutorialScript, TheAdministratorAndAirshipLessonsMakeTheirStepsAndAreTheScriptsOfTheirIds)
{
    using namespace TutorialBuilder;
    EXPECT_TRUE(HasScript(MINE_EMPLOYE_TUTORIAL_ID));
    EXPECT_TRUE(HasScript(AIR_TUTORIAL_ID));

    PhaseSource administrator = MineEmployeeTutorialPhases(STAT_MINE_EMPLOYE_TUTORIAL_ID);
    const std::vector<std::string> steps = Walk(administrator);
    ASSERT_EQ(steps.size(), 57u);
    EXPECT_FALSE(administrator.Next());
    EXPECT_EQ(std::ranges::count(steps, "PhaseSendTutorialStatistic"), 14);
    // The guard comes before anything is shown.
    EXPECT_EQ(steps[2], "PhaseCheckStartMineEmployeeTutorial");
    // Group 1 is cleared in silence; the words that ask for its contract stay until the mine is tapped.
    EXPECT_EQ((std::vector(steps.begin() + 19, steps.begin() + 24)),
              (std::vector<std::string>{"PhaseCompleteMineContractsExecution", "PhaseWaitForMineContractsCompletition",
                                        "PhaseCloseMineContracts", "PhaseEnsureFreeTransportForMineContract",
                                        "PhaseWaitForTransportContractsCompletition"}));
    EXPECT_EQ(steps[24], "PhaseShowMessage");
    EXPECT_EQ(steps[28], "PhaseHideMessage");
    EXPECT_EQ(steps.back(), "PhaseSendTutorialStatistic");

    PhaseSource air = AirTutorialPhases(STAT_AIR_TUTORIAL_ID);
    const std::vector<std::string> flight = Walk(air);
    ASSERT_EQ(flight.size(), 23u);
    EXPECT_FALSE(air.Next());
    EXPECT_EQ(std::ranges::count(flight, "PhaseSendTutorialStatistic"), 6);
    EXPECT_EQ(flight.front(), "PhaseSendTutorialStatistic");
    EXPECT_EQ(flight[19], "PhaseEnsureAirContractStartPrice");
    EXPECT_EQ(flight.back(), "PhaseSendTutorialStatistic");
}
