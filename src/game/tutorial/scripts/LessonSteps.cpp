/*
 * Holds the two stretches shared by the lessons on an engine. Each is a coroutine of its own that
 * a lesson yields whole, so its phases play before the lesson's next step.
 */
#include "game/tutorial/scripts/LessonSteps.h"

#include "game/tutorial/phases/FocusPhases.h"
#include "game/windows/fleet/depot/UIDepoWindow.h"
#include "game/windows/fleet/engine/UIEngineWindow.h"

namespace LessonSteps
{
// Both parameters are taken by value: the coroutine outlives the call's temporaries, and a
// reference would dangle when the message step comes.
PhaseSource IntoTheDepot(std::vector<std::string> windowNames, std::string firstWords)
{
    co_yield AllowWindows(std::move(windowNames));
    co_yield Wait(1);
    co_yield AdviserSays(firstWords);
    co_yield DepotButton();
    co_yield WaitFor<UIDepoWindow>();
    co_yield Wait(0.1f);
}

PhaseSource TheRepairSection()
{
    co_yield WaitFor<UIEngineWindow>();
    co_yield Wait(0.1f);
    co_yield AdviserSays("iznos_tutor_2");
    co_yield TapAnywhere(PhaseWaitForClick::DEFAULT_AUTOSKIP_DELAY);
    // This message stays until the lesson ends.
    co_yield AdviserSays("iznos_tutor_3");
    co_yield Make<PhaseFocusWindowWidget>(std::string(UIEngineWindow::WIDGET_REPAIR_SECTION_CONTENT),
                                          PhaseClick::LARGE_BUTTON_SIZE, PhaseClick::LARGE_FOCUS_SIZE,
                                          TutorialArrowStyle::Down, Vec2(0, -0.1f), Vec2(0, 0));
}
} // namespace LessonSteps
