#include "../fleet/FleetTest.h"

#include "game/fleet/units/TransportEngine.h"
#include "game/fleet/workshop/TransportHealController.h"
#include "game/tutorial/TutorialKit.h"
#include "game/tutorial/phases/FocusPhases.h"
#include "game/tutorial/scripts/OldDismantleTutorialPhases.h"
#include "game/tutorial/scripts/OldDurabilityTutorialPhases.h"
#include "game/tutorial/scripts/OldQuarterWindowTutorialPhases.h"
#include "game/tutorial/scripts/Update22AutohealTutorialPhases.h"
#include "game/tutorial/scripts/Update22ChestTutorialPhases.h"
#include "game/tutorial/scripts/Update22MaxUpgradeTutorialPhases.h"

namespace
{
using namespace TutorialBuilder;

/// The towns and fleet of the fleet's tests, with a train engine that never wears beside theirs.
class OlderAndUpdateScripts : public FleetTest
{
protected:
    static constexpr int kEverlasting = 205;

    OlderAndUpdateScripts()
    {
        AddItem<TransportItem>(kEverlasting, R"("m_transportType": "Train", "m_sortIndex": -1, "m_SlotSize": 1)");
        StartLevel();
    }
};
} // namespace

TEST_F(OlderAndUpdateScripts, AreTheScriptsOfTheirIdsAndMakeTheirSteps)
{
    for (const int id :
         {OLD_DISMANTLE_TUTORIAL_ID, OLD_DURABILITY_TUTORIAL_ID, OLD_QUARTER_WINDOW_TUTORIAL_ID,
          UPDATE_22_MAX_UPGRADE_TUTORIAL_ID, UPDATE_22_AUTOHEAL_TUTORIAL_ID, UPDATE_22_CHEST_TUTORIAL_ID})
        EXPECT_TRUE(HasScript(id)) << id;
    NewEngine();

    PhaseSource dismantle = OldDismantleTutorialPhases();
    const std::vector<std::string> apart = PhaseKinds(dismantle);
    ASSERT_EQ(apart.size(), 18u);
    EXPECT_EQ(apart[14], "PhaseClickWindowWidget");
    EXPECT_EQ(apart.back(), "PhaseCloseAllWindows");
    PhaseSource wear = OldDurabilityTutorialPhases();
    EXPECT_EQ(PhaseKinds(wear).size(), 14u);
    PhaseSource upgrade = Update22MaxUpgradeTutorialPhases();
    EXPECT_EQ(PhaseKinds(upgrade).size(), 14u);

    // The free hiring is on from the step that opens the repairer's window to the hiring, and off after it.
    PhaseSource autoheal = Update22AutohealTutorialPhases();
    const auto freeHiring = [] { return Fleet().HealController().InstallHealerFreeModeEnabled(); };
    std::vector<bool> hiring;
    std::vector<std::string> steps;
    while (const std::optional<Ptr<TutorialPhase>> phase = autoheal.Next())
    {
        steps.push_back((*phase)->ClassName());
        hiring.push_back(freeHiring());
    }
    ASSERT_EQ(steps.size(), 23u);
    EXPECT_EQ(std::ranges::find(hiring, true) - hiring.begin(), 11);
    EXPECT_EQ(std::ranges::count(hiring, true), 5);
    EXPECT_EQ(steps[11], "PhaseClickWindowWidget");
    EXPECT_FALSE(freeHiring());
}

TEST_F(OlderAndUpdateScripts, TheOlderWearLessonTakesTheFirstEngineOfTheFirstPassThatHasOne)
{
    EXPECT_FALSE(OldDurabilityLesson::FindEngine());
    NewEngine(kShip);
    EXPECT_FALSE(OldDurabilityLesson::FindEngine());
    TransportEngine& everlasting = NewEngine(kEverlasting);
    EXPECT_EQ(OldDurabilityLesson::FindEngine(), &everlasting);

    TransportEngine& express = NewEngine(kExpress);
    TransportEngine& engine = NewEngine(kEngine);
    TransportEngine& second = NewEngine(kEngine);
    // Of the engines that wear, idle and whole, the one that sorts first, the earlier of equals.
    EXPECT_EQ(OldDurabilityLesson::FindEngine(), &engine);
    engine.Break();
    EXPECT_EQ(OldDurabilityLesson::FindEngine(), &second);
    second.Break();
    EXPECT_EQ(OldDurabilityLesson::FindEngine(), &express);
    // When every one that wears is busy or broken, the first of them all the same.
    express.Break();
    EXPECT_EQ(OldDurabilityLesson::FindEngine(), &engine);
}

TEST_F(OlderAndUpdateScripts, TheUpdateLessonsChooseTheirEnginesAndMakeNoStepWithoutOne)
{
    // No engine with a reward for its last modification, and none that can take a repairer.
    NewEngine(kExpress).Break();
    NewEngine(kEverlasting);
    EXPECT_FALSE(MaxUpgradeLesson::FindEngine());
    EXPECT_FALSE(AutohealLesson::FindEngine());
    PhaseSource upgrade = Update22MaxUpgradeTutorialPhases();
    EXPECT_FALSE(upgrade.Next());
    PhaseSource autoheal = Update22AutohealTutorialPhases();
    EXPECT_FALSE(autoheal.Next());

    // A fully modified engine whose reward was taken comes before one short of its last modification.
    TransportEngine& waiting = NewEngine(kEngine);
    TransportEngine& done = NewEngine(kEngine);
    done.Modification().SetLevel(done.Modification().MaxLevel());
    done.SetReceiveMaxUpgradeRewardModificationLevel(done.Modification().MaxLevel());
    ASSERT_TRUE(done.IsMaxUpgradeRewardReceived());
    EXPECT_EQ(MaxUpgradeLesson::FindEngine(), &done);
    EXPECT_LT(MaxUpgradeLesson::CompareEngines(waiting, done), 0);
    // Of two fully modified engines, the one whose reward waits.
    waiting.Modification().SetLevel(waiting.Modification().MaxLevel());
    EXPECT_EQ(MaxUpgradeLesson::FindEngine(), &waiting);

    // A repairer goes to the engine whose item sorts last, never to one that has one, is broken or never wears.
    TransportEngine& express = NewEngine(kExpress);
    EXPECT_EQ(AutohealLesson::FindEngine(), &express);
    express.SetAutohealInstalled(true);
    EXPECT_EQ(AutohealLesson::FindEngine(), &waiting);
}

TEST_F(OlderAndUpdateScripts, TheQuarterWindowLessonFallsBackToWordsAndTheChestLessonMakesNoStepWithoutItsQuarter)
{
    PhaseSource quarterWindow = OldQuarterWindowTutorialPhases();
    EXPECT_EQ(PhaseKinds(quarterWindow).size(), OldQuarterWindowLesson::FindBuildingZone() ? 10u : 6u);
    EXPECT_FALSE(ChestLesson::FindQuarter());
    PhaseSource chest = Update22ChestTutorialPhases();
    EXPECT_FALSE(chest.Next());
}

// The older wear lesson chooses its engine as its depot step is asked for; the update lessons choose theirs as their
// first step is asked for, and keep to it for the whole run.
TEST_F(OlderAndUpdateScripts, TheEnginesAreChosenAsTheStepsAreAskedForAndKept)
{
    const auto engineOf = [](const std::optional<Ptr<TutorialPhase>>& phase) {
        const auto* scroll = phase ? dynamic_cast<PhaseScrollDepoWindowToEngine*>(phase->Get()) : nullptr;
        return scroll ? scroll->Engine : Ref<TransportEngine>();
    };
    const auto skip = [](PhaseSource& script, int steps) {
        for (int step = 0; step < steps; ++step)
            ASSERT_TRUE(script.Next()) << step;
    };

    PhaseSource wear = OldDurabilityTutorialPhases();
    skip(wear, 6);
    TransportEngine& first = NewEngine(kEngine);
    EXPECT_EQ(engineOf(wear.Next()), &first);

    PhaseSource upgrade = Update22MaxUpgradeTutorialPhases();
    first.Modification().SetLevel(first.Modification().MaxLevel());
    ASSERT_EQ(MaxUpgradeLesson::FindEngine(), &first);
    skip(upgrade, 6);
    // A better choice that comes meanwhile changes nothing.
    first.SetReceiveMaxUpgradeRewardModificationLevel(first.Modification().MaxLevel());
    TransportEngine& second = NewEngine(kEngine);
    second.Modification().SetLevel(second.Modification().MaxLevel());
    ASSERT_EQ(MaxUpgradeLesson::FindEngine(), &second);
    EXPECT_EQ(engineOf(upgrade.Next()), &first);
}
