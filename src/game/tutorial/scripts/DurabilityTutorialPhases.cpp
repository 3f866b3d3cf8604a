/*
 * Joins the two shared halves of the wear lessons with the steps between them, which scroll the
 * depot to an engine and open its window.
 */
#include "game/tutorial/scripts/DurabilityTutorialPhases.h"

#include "game/tutorial/engine/TutorialBuilder.h"
#include "game/tutorial/phases/FocusPhases.h"
#include "game/tutorial/phases/WidgetClickPhases.h"
#include "game/tutorial/scripts/LessonSteps.h"
#include "game/windows/fleet/engine/UIEngineWindow.h"

PhaseSource DurabilityTutorialPhases()
{
    using namespace LessonSteps;
    co_yield IntoTheDepot({"UIDepoWindow", "UIEngineWindow"}, "iznos_tutor_1_old");
    // Engine item 0 stands for the first train engine of the player's, whatever it is.
    co_yield Make<PhaseScrollDepoWindowToEngine>(0, 0);
    co_yield Make<PhaseClickDepoWindowEngineInfo>(0, 0, EngineWindowSection::Repair);
    co_yield TheRepairSection();
}

// A script is registered as a function of the statistics id; this lesson sends no statistics, so
// the lambda drops it.
REGISTER_TUTORIAL_SCRIPT(TutorialBuilder::DURABILITY_TUTORIAL_ID, [](int) { return DurabilityTutorialPhases(); });
