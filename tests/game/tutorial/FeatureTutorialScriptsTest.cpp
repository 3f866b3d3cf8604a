// The shape of the research and workshop lessons and of their short versions: the play tests run them on the shipped
// map, and this holds what a run that breaks off early cannot show.
#include "game/tutorial/engine/TutorialBuilder.h"
#include "game/tutorial/scripts/CraftTutorialPhases.h"
#include "game/tutorial/scripts/OldCraftTutorialPhases.h"
#include "game/tutorial/scripts/OldResearchTutorialPhases.h"
#include "game/tutorial/scripts/ResearchTutorialPhases.h"

#include "support/GameTest.h"

namespace
{
using namespace TutorialBuilder;

class FeatureTutorialScripts : public GameTest
{
protected:
    FeatureTutorialScripts() { StartLevel(); }

    /// The class of every phase that the script makes, until it ends; it stays ended.
    static std::vector<std::string> Walk(PhaseSource script)
    {
        std::vector<std::string> kinds;
        while (const std::optional<Ptr<TutorialPhase>> phase = script.Next())
        {
            EXPECT_TRUE(*phase) << "a null phase after " << kinds.size();
            kinds.push_back(*phase ? (*phase)->ClassName() : "none");
            if (kinds.size() > 200)
                break;
        }
        EXPECT_FALSE(script.Next());
        return kinds;
    }

    static long Count(const std::vector<std::string>& kinds, std::string_view kind)
    {
        return std::ranges::count(kinds, kind);
    }
};
} // namespace

TEST_F(FeatureTutorialScripts, TheResearchLessonChecksFirstAndReportsEighteenSteps)
{
    ASSERT_TRUE(HasScript(RESEARCH_TUTORIAL_ID));
    const std::vector<std::string> steps = Walk(ResearchTutorialPhases(STAT_RESEARCH_TUTORIAL_ID));
    ASSERT_EQ(steps.size(), 75u);
    EXPECT_EQ(Count(steps, "PhaseSendTutorialStatistic"), 18);
    EXPECT_EQ(steps.front(), "PhaseSendTutorialStatistic");
    // Nothing is shown or filtered before the guard has passed.
    EXPECT_EQ(steps[1], "PhaseResearchTutorialStartCheck");
    EXPECT_EQ(steps[2], "PhaseEnableWindowFilter");
    EXPECT_EQ(steps[24], "PhaseEnsureResearch");
    EXPECT_EQ(steps[42], "PhaseEnsureInstallModification");
    EXPECT_EQ(steps[45], "PhaseClickDepoWindowEngineInfo");
    EXPECT_EQ(steps[70], "PhaseFocusResearchWindowItem");
    EXPECT_EQ(steps.back(), "PhaseSendTutorialStatistic");
}

TEST_F(FeatureTutorialScripts, TheWorkshopLessonOpensTwoBoxesAndReportsSixteenSteps)
{
    ASSERT_TRUE(HasScript(CRAFT_TUTORIAL_ID));
    const std::vector<std::string> steps = Walk(CraftTutorialPhases(STAT_CRAFT_TUTORIAL_ID));
    ASSERT_EQ(steps.size(), 67u);
    EXPECT_EQ(Count(steps, "PhaseSendTutorialStatistic"), 16);
    EXPECT_EQ(steps.front(), "PhaseSendTutorialStatistic");
    EXPECT_EQ(steps[1], "PhaseEnableWindowFilter");
    // Open and collect, twice, and the two close buttons.
    EXPECT_EQ(Count(steps, "PhaseClickWindowWidget"), 6);
    // The shop button is only pointed at: the shop opens by the lesson, after the box's cooldown is reset.
    EXPECT_EQ((std::vector(steps.begin() + 32, steps.begin() + 36)),
              (std::vector<std::string>{"PhaseClickHudButton", "PhaseSendTutorialStatistic",
                                        "PhaseResetItemPurchaseCooldown", "PhaseOpenWindow"}));
    EXPECT_EQ(steps[50], "PhaseEnsureCraftPrice");
    EXPECT_EQ(steps.back(), "PhaseSendTutorialStatistic");
}

TEST_F(FeatureTutorialScripts, TheShortLessonsReportNothingAndEndByClosingOrLookingAtTheShop)
{
    ASSERT_TRUE(HasScript(OLD_RESEARCH_TUTORIAL_ID));
    ASSERT_TRUE(HasScript(OLD_CRAFT_TUTORIAL_ID));
    const std::vector<std::string> research = Walk(OldResearchTutorialPhases());
    ASSERT_EQ(research.size(), 16u);
    EXPECT_EQ(research.front(), "PhaseEnableWindowFilter");
    EXPECT_EQ(research[14], "PhaseClickResearchWindowItem");
    EXPECT_EQ(research.back(), "PhaseCloseAllWindows");

    const std::vector<std::string> craft = Walk(OldCraftTutorialPhases());
    ASSERT_EQ(craft.size(), 24u);
    EXPECT_EQ(craft.front(), "PhaseEnableWindowFilter");
    EXPECT_EQ(Count(craft, "PhaseOpenWindow"), 2);
    EXPECT_EQ(craft[13], "PhaseCloseCityScreen");
    EXPECT_EQ(craft.back(), "PhaseWaitForClick");
    for (const auto* steps : {&research, &craft})
        EXPECT_EQ(Count(*steps, "PhaseSendTutorialStatistic"), 0);
}
