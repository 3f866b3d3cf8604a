/*
 * Walks the player through hiring a repairer for one engine, as a coroutine that hands out one
 * tutorial step at each co_yield. The engine is picked before the first step, and the same
 * reference then serves the scroll through the depot and the tap on its info. Statements between
 * two yields run when the next step is asked for, which is how the free hiring is switched on and
 * off at the right moments.
 */
#include "game/tutorial/scripts/Update22AutohealTutorialPhases.h"

#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/fleet/workshop/TransportHealController.h"
#include "game/tutorial/engine/TutorialBuilder.h"
#include "game/tutorial/engine/TutorialUtility.h"
#include "game/tutorial/phases/FocusPhases.h"
#include "game/tutorial/phases/WidgetClickPhases.h"
#include "game/tutorial/scripts/LessonSteps.h"
#include "game/windows/fleet/engine/UIEngineWindow.h"
#include "game/windows/fleet/services/UIAutohealWindow.h"

Ref<TransportEngine> AutohealLesson::FindEngine()
{
    return TutorialUtility::ChooseTrainEngine(
        [](const TransportEngine& engine) {
            return engine.Damageable() && !engine.Broken() && !engine.AutohealInstalled();
        },
        [](const Ref<TransportEngine>& candidate, const Ref<TransportEngine>& choice) {
            // The choice gives way when its item sorts below the candidate's. The comparison is
            // strict, so on a tie the engine met first stays.
            return choice->Item()->CompareTo(candidate->Item()) < 0;
        });
}

PhaseSource Update22AutohealTutorialPhases()
{
    using namespace LessonSteps;
    const Ref<TransportEngine> engine = AutohealLesson::FindEngine();
    if (!engine)
        co_return;
    const auto press = [](std::string_view tag) {
        // The tag is copied into a string, so the step doesn't depend on the view it was built
        // from once the coroutine is suspended.
        return Make<PhaseClickWindowWidget>(std::string(tag), PhaseClick::DEFAULT_BUTTON_SIZE,
                                            PhaseClick::DEFAULT_FOCUS_SIZE, TutorialArrowStyle::Down);
    };
    const auto setFreeHiring = [](bool enabled) {
        TransportManager::Instance()->HealController().SetInstallHealerFreeModeEnabled(enabled);
    };

    co_yield IntoTheDepot({"UIDepoWindow", "UIEngineWindow", "UIAutohealWindow"}, "update_tutorial_2_2_4094_1");
    co_yield AdviserSays("update_tutorial_2_2_4094_2");
    co_yield Make<PhaseScrollDepoWindowToEngine>(engine);
    co_yield Make<PhaseClickDepoWindowEngineInfo>(engine, EngineWindowSection::Repair);
    co_yield WaitFor<UIEngineWindow>();
    co_yield Wait(0.1f);
    // With the free hiring on, the repairer's window answers its install button's tag with the free one.
    setFreeHiring(true);
    co_yield press(UIEngineWindow::WIDGET_AUTOHEAL);
    co_yield WaitFor<UIAutohealWindow>();
    co_yield Wait(0.1f);
    co_yield AdviserSays("update_tutorial_2_2_4094_3");
    co_yield press(UIAutohealWindow::WIDGET_INSTALL_BUTTON);
    // Reached when the step after the install tap is asked for, so the free mode still holds
    // during that tap and is off before the adviser's closing words.
    setFreeHiring(false);
    co_yield AdviserSays("update_tutorial_2_2_4094_4");
    co_yield WaitFor<UIEngineWindow>();
    co_yield Wait(0.1f);
    co_yield press(UIEngineWindow::WIDGET_AUTOHEAL);
    co_yield WaitFor<UIAutohealWindow>();
    co_yield Wait(0.1f);
    co_yield TapAnywhere(PhaseWaitForClick::LARGE_AUTOSKIP_DELAY);
}

REGISTER_TUTORIAL_SCRIPT(TutorialBuilder::UPDATE_22_AUTOHEAL_TUTORIAL_ID,
                         [](int) { return Update22AutohealTutorialPhases(); });
