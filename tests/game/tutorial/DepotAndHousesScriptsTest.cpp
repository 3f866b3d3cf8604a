/*
 * Draws three tutorial scripts to their end without playing them and compares the class names of
 * their phases with the expected order. Each script function returns a PhaseSource that makes its
 * phases on demand, and PhaseKinds uses the source up while it collects the names. A second look
 * at a script therefore needs a new source.
 */
#include "game/tutorial/TutorialKit.h"
#include "game/tutorial/scripts/DurabilityTutorialPhases.h"
#include "game/tutorial/scripts/NewDepoTutorialPhases.h"
#include "game/tutorial/scripts/NewResidentQuarterTutorialPhases.h"
#include "support/GameTest.h"

namespace
{
using namespace TutorialBuilder;

class DepotAndHousesScripts : public GameTest
{
protected:
    DepotAndHousesScripts() { StartLevel(); }
};
} // namespace

// The play tests run them on the shipped map; this holds their shape, which a run that breaks off cannot show.
TEST_F(DepotAndHousesScripts, MakeTheirStepsOneByOneAndAreTheScriptsOfTheirIds)
{
    for (const int id : {DURABILITY_TUTORIAL_ID, NEW_DEPO_TUTORIAL_ID, NEW_RESIDENT_QUARTER_TUTORIAL_ID})
        EXPECT_TRUE(HasScript(id)) << id;

    PhaseSource wear = DurabilityTutorialPhases();
    const std::vector<std::string> steps = PhaseKinds(wear);
    // Fatal on purpose: the fixed indexes below would read past the end of a shorter list.
    ASSERT_EQ(steps.size(), 14u);
    // Asked twice, because a script that has ended must stay ended and not start over.
    EXPECT_FALSE(wear.Next());
    EXPECT_FALSE(wear.Next());
    EXPECT_EQ(steps.front(), "PhaseEnableWindowFilter");
    EXPECT_EQ(steps[6], "PhaseScrollDepoWindowToEngine");
    EXPECT_EQ(steps[7], "PhaseClickDepoWindowEngineInfo");
    EXPECT_EQ(steps.back(), "PhaseFocusWindowWidget");

    PhaseSource depot = NewDepoTutorialPhases();
    const std::vector<std::string> moves = PhaseKinds(depot);
    ASSERT_EQ(moves.size(), 15u);
    // The guard comes after the first message.
    EXPECT_EQ((std::vector(moves.begin() + 2, moves.begin() + 6)),
              (std::vector<std::string>{"PhaseShowMessage", "PhaseWaitForClick", "PhaseHideMessage",
                                        "PhaseCheckStartDepoTutorial"}));
    EXPECT_EQ(std::ranges::count(moves, "PhaseClickDepoitem"), 2);

    PhaseSource houses = NewResidentQuarterTutorialPhases();
    const std::vector<std::string> words = PhaseKinds(houses);
    // Comparing the whole list also checks its length, so no size check is needed first.
    EXPECT_EQ(words, (std::vector<std::string>{"PhaseEnableWindowFilter", "PhaseWaitForSeconds", "PhaseShowMessage",
                                               "PhaseWaitForClick", "PhaseShowMessage", "PhaseWaitForClick",
                                               "PhaseShowMessage", "PhaseWaitForClick"}));

    // Each run is a run of its own.
    PhaseSource again = NewDepoTutorialPhases();
    EXPECT_EQ(PhaseKinds(again).size(), 15u);
}
