/*
 * Yields the depot lesson step by step: three adviser messages, which a tap or the long autoskip
 * delay ends, with the guard after the first and a click on a depot item after each of the other
 * two.
 */
#include "game/tutorial/scripts/NewDepoTutorialPhases.h"

#include "game/tutorial/engine/TutorialBuilder.h"
#include "game/tutorial/phases/GuardPhases.h"
#include "game/tutorial/phases/WidgetClickPhases.h"
#include "game/tutorial/scripts/LessonSteps.h"

PhaseSource NewDepoTutorialPhases()
{
    using namespace LessonSteps;
    // A lambda rather than one stored phase, so each message gets a wait of its own.
    const auto read = [] { return TapAnywhere(PhaseWaitForClick::LARGE_AUTOSKIP_DELAY); };

    co_yield AllowWindows({"UIDepoWindow"});
    co_yield Wait(0.1f);
    co_yield AdviserSays("tutor_reserve_1");
    co_yield read();
    co_yield Hide();
    co_yield Make<PhaseCheckStartDepoTutorial>();
    co_yield Wait(0.3f);
    co_yield AdviserSays("tutor_reserve_2");
    co_yield read();
    co_yield Hide();
    // Into the reserve; then the reserve's engine that sorts first, which need not be the same one, back into service.
    co_yield Make<PhaseClickDepoitem>(true);
    co_yield AdviserSays("tutor_reserve_3");
    co_yield read();
    co_yield Hide();
    co_yield Make<PhaseClickDepoitem>(false);
}

REGISTER_TUTORIAL_SCRIPT(TutorialBuilder::NEW_DEPO_TUTORIAL_ID, [](int) { return NewDepoTutorialPhases(); });
