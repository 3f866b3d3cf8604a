/*
 * Shows the player where research happens and where it is listed: first the institute in its town,
 * then, by the HUD button, the research window with one item marked. Phases are yielded in order
 * and each starts from what the one before left on screen, so the town must be reached before the
 * institute is clicked, and the window must be up before its item is. The last phase closes the
 * windows.
 */
#include "game/tutorial/scripts/OldResearchTutorialPhases.h"

#include "game/city/quarters/BaseQuarterLogic.h"
#include "game/common/ids/CharacterIds.h"
#include "game/content/LocMan.h"
#include "game/shop/research/UIResearchWindow.h"
#include "game/tutorial/engine/TutorialBuilder.h"
#include "game/tutorial/phases/GuardPhases.h"
#include "game/tutorial/phases/HudClickPhases.h"
#include "game/tutorial/phases/MapClickPhases.h"
#include "game/tutorial/phases/MessagePhases.h"
#include "game/tutorial/phases/PhaseClick.h"
#include "game/tutorial/phases/WaitPhases.h"
#include "game/tutorial/phases/WidgetClickPhases.h"
#include "game/tutorial/phases/WindowPhases.h"

namespace
{
// Ashcombe, as the map object, its institute and the first train research.
constexpr int kCityObject = 38;
constexpr int kInstituteItem = 413;
// Taken from the start check of the main research lesson, so the two lessons point at the same
// item.
constexpr int kFirstResearch = PhaseResearchTutorialStartCheck::RESEARCH_ITEM_ID;
} // namespace

PhaseSource OldResearchTutorialPhases()
{
    const auto say = [](std::string_view key) {
        return Make<PhaseShowMessage>(CharacterIds::kProfessor, LocMan::GetStr(key),
                                      TutorialMessageAnchor::BottomRight);
    };

    // The research window is the one window let open; a step that leads to another needs its name
    // here.
    co_yield Make<PhaseEnableWindowFilter>(std::vector<std::string>{"UIResearchWindow"});
    co_yield Make<PhaseWaitForSeconds>(1);
    co_yield say("old_research_tutor_1");
    co_yield Make<PhaseClickMapCity>(kCityObject, false);
    co_yield Make<PhaseWaitForSeconds>(0.1f);
    co_yield say("old_research_tutor_2");
    co_yield Make<PhaseClickCityQuarter>(kInstituteItem, QuarterState::Working, false, TutorialArrowStyle::Left, true,
                                         PhaseClick::LARGE_BUTTON_SIZE, PhaseClick::LARGE_FOCUS_SIZE);
    co_yield say("old_research_tutor_3");
    co_yield Make<PhaseWaitForClick>(PhaseWaitForClick::DEFAULT_AUTOSKIP_DELAY);
    co_yield say("old_research_tutor_4");
    // No phase here opens the window from the script, unlike in the workshop lesson: the click has
    // to bring it, and the wait below holds the lesson until it is there.
    co_yield Make<PhaseClickHudButton>(PhaseClickHudButton::ButtonType::Researches, 0.05f, 0.05f, false);
    co_yield say("old_research_tutor_5");
    co_yield Make<PhaseWaitForWindow<UIResearchWindow>>();
    co_yield Make<PhaseWaitForSeconds>(0.1f);
    // Passes true where the main research lesson passes false. There the click leads on to the
    // info window; here the lesson closes the windows straight after.
    co_yield Make<PhaseClickResearchWindowItem>(kFirstResearch, true);
    co_yield Make<PhaseCloseAllWindows>();
}

REGISTER_TUTORIAL_SCRIPT(TutorialBuilder::OLD_RESEARCH_TUTORIAL_ID, [](int) { return OldResearchTutorialPhases(); });
