#include "game/tutorial/scripts/DurabilityTutorialPhases.h"

#include "game/common/ids/CharacterIds.h"
#include "game/tutorial/engine/TutorialBuilder.h"
#include "game/tutorial/phases/FocusPhases.h"
#include "game/tutorial/phases/WidgetClickPhases.h"
#include "game/tutorial/scripts/LessonSteps.h"
#include "game/windows/fleet/depot/UIDepoWindow.h"
#include "game/windows/fleet/engine/UIEngineWindow.h"

PhaseSource DurabilityTutorialPhases()
{
    using namespace LessonSteps;
    const auto say = [](std::string_view key) {
        return Say(CharacterIds::kAdviser, key, TutorialMessageAnchor::BottomLeft);
    };

    co_yield AllowWindows({"UIDepoWindow", "UIEngineWindow"});
    co_yield Wait(1);
    co_yield say("iznos_tutor_1_old");
    co_yield DepotButton();
    co_yield WaitFor<UIDepoWindow>();
    co_yield Wait(0.1f);
    // Engine item 0 stands for the first train engine of the player's, whatever it is.
    co_yield Make<PhaseScrollDepoWindowToEngine>(0, 0);
    co_yield Make<PhaseClickDepoWindowEngineInfo>(0, 0, EngineWindowSection::Repair);
    co_yield WaitFor<UIEngineWindow>();
    co_yield Wait(0.1f);
    co_yield say("iznos_tutor_2");
    co_yield TapAnywhere(PhaseWaitForClick::DEFAULT_AUTOSKIP_DELAY);
    // This message stays until the lesson ends.
    co_yield say("iznos_tutor_3");
    co_yield Make<PhaseFocusWindowWidget>(std::string(UIEngineWindow::WIDGET_REPAIR_SECTION_CONTENT),
                                          PhaseClick::LARGE_BUTTON_SIZE, PhaseClick::LARGE_FOCUS_SIZE,
                                          TutorialArrowStyle::Down, Vec2(0, -0.1f), Vec2(0, 0));
}

REGISTER_TUTORIAL_SCRIPT(TutorialBuilder::DURABILITY_TUTORIAL_ID, [](int) { return DurabilityTutorialPhases(); });
