/*
 * Takes the player from the HUD to the depot, on to the engine window of one train engine, and
 * through that window's modifications to its dismantling section and reward. A message comes
 * before each move, and a wait for the window after it, so that the widget phases find their
 * window up. The last phase closes what the lesson opened.
 */
#include "game/tutorial/scripts/OldDismantleTutorialPhases.h"

#include "game/common/ids/CharacterIds.h"
#include "game/tutorial/engine/TutorialBuilder.h"
#include "game/tutorial/phases/FocusPhases.h"
#include "game/tutorial/phases/WidgetClickPhases.h"
#include "game/tutorial/scripts/LessonSteps.h"
#include "game/windows/fleet/depot/UIDepoWindow.h"
#include "game/windows/fleet/engine/UIEngineWindow.h"

PhaseSource OldDismantleTutorialPhases()
{
    using namespace LessonSteps;
    const auto say = [](std::string_view key) {
        return Say(CharacterIds::kProfessor, key, TutorialMessageAnchor::BottomLeft);
    };

    co_yield AllowWindows({"UIDepoWindow", "UIEngineWindow"});
    co_yield Wait(1);
    co_yield say("dismantle_tutor_1");
    co_yield DepotButton();
    co_yield say("dismantle_tutor_2");
    co_yield WaitFor<UIDepoWindow>();
    co_yield Wait(0.1f);
    // Engine item 0 stands for the first train engine of the player's.
    co_yield Make<PhaseScrollDepoWindowToEngine>(0, 0);
    // Takes the same pair of zeros as the scroll before it, so both mean the same engine; change
    // them together.
    co_yield Make<PhaseClickDepoWindowEngineInfo>(0, 0, EngineWindowSection::Modifications);
    co_yield say("dismantle_tutor_3");
    co_yield WaitFor<UIEngineWindow>();
    co_yield Wait(0.1f);
    co_yield TapAnywhere(PhaseWaitForClick::DEFAULT_AUTOSKIP_DELAY);
    co_yield say("dismantle_tutor_4");
    // The same offset is given twice here, as in the focus phase below: 0.025 in y for the
    // section, -0.05 for the reward.
    co_yield Make<PhaseClickWindowWidget>(std::string(UIEngineWindow::WIDGET_DISMANTLE_SECTION),
                                          PhaseClick::DEFAULT_BUTTON_SIZE, PhaseClick::DEFAULT_FOCUS_SIZE,
                                          TutorialArrowStyle::Down, Vec2(0, 0.025f), Vec2(0, 0.025f));
    co_yield say("dismantle_tutor_5");
    // A focus phase, not a click: the reward is pointed out, and nothing in this step asks the
    // player to press it.
    co_yield Make<PhaseFocusWindowWidget>(std::string(UIEngineWindow::WIDGET_DISMANTLE_REWARD),
                                          PhaseClick::LARGE_BUTTON_SIZE, PhaseClick::LARGE_FOCUS_SIZE,
                                          TutorialArrowStyle::Down, Vec2(0, -0.05f), Vec2(0, -0.05f));
    co_yield Make<PhaseCloseAllWindows>();
}

REGISTER_TUTORIAL_SCRIPT(TutorialBuilder::OLD_DISMANTLE_TUTORIAL_ID, [](int) { return OldDismantleTutorialPhases(); });
