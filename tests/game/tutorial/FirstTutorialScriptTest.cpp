#include "game/tutorial/scripts/FirstTutorialPhases.h"

#include "support/GameTest.h"

namespace
{
class FirstTutorialScript : public GameTest
{
protected:
    FirstTutorialScript() { StartLevel(); }

    /// The class of every phase that the script makes, until it ends.
    static std::vector<std::string> Walk(PhaseSource& script)
    {
        std::vector<std::string> kinds;
        while (const std::optional<Ptr<TutorialPhase>> phase = script.Next())
        {
            EXPECT_TRUE(*phase) << "a null phase after " << kinds.size();
            kinds.push_back(*phase ? (*phase)->ClassName() : "none");
            if (kinds.size() > 200)
                break;
        }
        return kinds;
    }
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
