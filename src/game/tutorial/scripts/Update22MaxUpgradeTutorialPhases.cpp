/*
 * Shows the player where the reward for fully modifying an engine waits, as a coroutine yielding
 * one step at a time. FindEngine picks the engine before the first step, using CompareEngines as
 * its ranking, and the same reference is then used to scroll the depot and open the engine's
 * modifications. The reward is pointed out there between two messages.
 */
#include "game/tutorial/scripts/Update22MaxUpgradeTutorialPhases.h"

#include "game/fleet/units/TransportEngine.h"
#include "game/tutorial/engine/TutorialBuilder.h"
#include "game/tutorial/engine/TutorialUtility.h"
#include "game/tutorial/phases/FocusPhases.h"
#include "game/tutorial/phases/WidgetClickPhases.h"
#include "game/tutorial/scripts/LessonSteps.h"
#include "game/windows/fleet/engine/UIEngineWindow.h"

// The tests run from the weightiest down, and a later one counts only when the earlier ones tie. A
// complete engine whose reward waits beats a complete one already rewarded, and both beat an
// incomplete one whatever its item. A level equal to the maximum counts as complete.
int MaxUpgradeLesson::CompareEngines(const TransportEngine& x, const TransportEngine& y)
{
    const auto isComplete = [](const TransportEngine& engine) {
        return engine.Modification().Level() >= engine.Modification().MaxLevel();
    };
    if (isComplete(x) != isComplete(y))
        return isComplete(x) ? 1 : -1;
    if (x.IsMaxUpgradeRewardReceived() != y.IsMaxUpgradeRewardReceived())
        return x.IsMaxUpgradeRewardReceived() ? -1 : 1;
    return x.Item()->CompareTo(y.Item());
}

Ref<TransportEngine> MaxUpgradeLesson::FindEngine()
{
    return TutorialUtility::ChooseTrainEngine(
        [](const TransportEngine& engine) { return engine.IsMaxUpgradeRewardExists(); },
        [](const Ref<TransportEngine>& candidate, const Ref<TransportEngine>& choice) {
            // The candidate wins when the present choice ranks strictly below it, so the search
            // ends on the greatest engine and a tie leaves the choice alone.
            return CompareEngines(*choice, *candidate) < 0;
        });
}

PhaseSource Update22MaxUpgradeTutorialPhases()
{
    using namespace LessonSteps;
    const Ref<TransportEngine> engine = MaxUpgradeLesson::FindEngine();
    if (!engine)
        co_return;
    co_yield IntoTheDepot({"UIDepoWindow", "UIEngineWindow"}, "update_tutorial_2_2_4093_1");
    co_yield Make<PhaseScrollDepoWindowToEngine>(engine);
    co_yield Make<PhaseClickDepoWindowEngineInfo>(engine, EngineWindowSection::Modifications);
    co_yield WaitFor<UIEngineWindow>();
    co_yield Wait(0.1f);
    co_yield AdviserSays("update_tutorial_2_2_4093_2");
    co_yield Make<PhaseFocusWindowWidget>(std::string(UIEngineWindow::WIDGET_MAX_UPGRADE_REWARD),
                                          PhaseClick::LARGE_BUTTON_SIZE, PhaseClick::DEFAULT_FOCUS_SIZE,
                                          TutorialArrowStyle::None);
    co_yield AdviserSays("update_tutorial_2_2_4093_3");
    co_yield TapAnywhere(PhaseWaitForClick::LARGE_AUTOSKIP_DELAY);
}

REGISTER_TUTORIAL_SCRIPT(TutorialBuilder::UPDATE_22_MAX_UPGRADE_TUTORIAL_ID,
                         [](int) { return Update22MaxUpgradeTutorialPhases(); });
