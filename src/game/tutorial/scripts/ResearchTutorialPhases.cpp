/*
 * Runs the research lesson as one long sequence of phases: the institute, the start of the first
 * research, the installation of its modification on an engine in the depot, and a look at the next
 * research. A message usually comes first, then a wait for the window it speaks of, then a click
 * or focus on a widget, then a report of the step. The reports rise along the way, from 100 at the
 * start to 100000 at the end, and show how far a player came. The stages depend on each other,
 * since the modification can be installed only once its research is done.
 */
#include "game/tutorial/scripts/ResearchTutorialPhases.h"

#include "game/city/quarters/BaseQuarterLogic.h"
#include "game/common/ids/CharacterIds.h"
#include "game/content/LocMan.h"
#include "game/shop/research/UIResearchInfoWindow.h"
#include "game/shop/research/UIResearchWindow.h"
#include "game/tutorial/engine/TutorialBuilder.h"
#include "game/tutorial/phases/EnsurePricePhases.h"
#include "game/tutorial/phases/FocusPhases.h"
#include "game/tutorial/phases/GuardPhases.h"
#include "game/tutorial/phases/HudClickPhases.h"
#include "game/tutorial/phases/MapClickPhases.h"
#include "game/tutorial/phases/MessagePhases.h"
#include "game/tutorial/phases/PhaseClick.h"
#include "game/tutorial/phases/WaitPhases.h"
#include "game/tutorial/phases/WidgetClickPhases.h"
#include "game/tutorial/phases/WindowPhases.h"
#include "game/windows/city/quarters/UIScienceQuarterWindow.h"
#include "game/windows/fleet/UIResearchWindowContext.h"
#include "game/windows/fleet/depot/UIDepoWindow.h"
#include "game/windows/fleet/engine/UIEngineWindow.h"

#include <functional>

namespace
{
// Ashcombe, as the map object, and its institute.
constexpr int kCityObject = 38;
constexpr int kInstituteItem = 413;
constexpr float kInstituteMarkSize = 0.08f;
// The first train research, the modification that it brings the Puffin, and the research after it.
constexpr int kEngineItem = PhaseResearchTutorialStartCheck::ENGINE_ITEM_ID;
// This and the engine come from the start check, so the lesson works on the same items that the
// check looked at.
constexpr int kFirstResearch = PhaseResearchTutorialStartCheck::RESEARCH_ITEM_ID;
constexpr int kFirstModification = 3406;
constexpr int kNextResearch = 3335;

/// The adviser's words at their place, then the step that they speak of, made as it comes, then its report.
PhaseSource Explained(std::string key, TutorialMessageAnchor anchor, std::function<Ptr<TutorialPhase>()> step,
                      int statisticsTutorialId, int report)
{
    // The key and the step are taken by value because a coroutine keeps its parameters in its own
    // frame; a reference to a caller's temporary would be dangling by the time the sequence
    // resumes here.
    co_yield Make<PhaseShowMessage>(CharacterIds::kAdviser, LocMan::GetStr(key), anchor);
    co_yield step();
    // Reached when the step is over, so a report means that its step was completed, not merely
    // shown.
    co_yield Make<PhaseSendTutorialStatistic>(statisticsTutorialId, report);
}
} // namespace

PhaseSource ResearchTutorialPhases(int statisticsTutorialId)
{
    using Anchor = TutorialMessageAnchor;
    using enum TutorialArrowStyle;
    using Button = PhaseClickHudButton::ButtonType;
    // The id is captured by value and goes into each report.
    const auto stat = [=](int step) { return Make<PhaseSendTutorialStatistic>(statisticsTutorialId, step); };
    const auto say = [](std::string_view key, TutorialMessageAnchor anchor) {
        return Make<PhaseShowMessage>(CharacterIds::kAdviser, LocMan::GetStr(key), anchor);
    };
    const auto wait = [](float seconds) { return Make<PhaseWaitForSeconds>(seconds); };
    const auto widget = [](std::string tag, float button, float focus, TutorialArrowStyle arrow) {
        return Make<PhaseClickWindowWidget>(std::move(tag), button, focus, arrow);
    };
    const auto focus = [](std::string tag, float button, float focus, TutorialArrowStyle arrow) {
        // In this body focus is the float parameter, not the lambda of the same name.
        return Make<PhaseFocusWindowWidget>(std::move(tag), button, focus, arrow);
    };
    // Hands a whole sequence to one co_yield. It is a plain function that calls the coroutine, so
    // its captures need not outlive the call.
    const auto explained = [=](std::string key, Anchor anchor, std::function<Ptr<TutorialPhase>()> step, int report) {
        return Explained(std::move(key), anchor, std::move(step), statisticsTutorialId, report);
    };

    // Sent ahead of the start check, so a run that ends at the check has still reported 100.
    co_yield stat(100);
    co_yield Make<PhaseResearchTutorialStartCheck>();
    // Lists the five windows that the lesson waits for below; a new window step needs its name
    // here.
    co_yield Make<PhaseEnableWindowFilter>(std::vector<std::string>{
        "UIScienceQuarterWindow", "UIResearchWindow", "UIResearchInfoWindow", "UIDepoWindow", "UIEngineWindow"});
    co_yield wait(1);

    // Ashcombe and its institute.
    co_yield explained(
        "research_tutor_1", Anchor::BottomRight, [] { return Make<PhaseClickMapCity>(kCityObject, false); }, 200);
    co_yield wait(1);
    co_yield Make<PhaseZoomOutCityView>();
    co_yield wait(0.1f);
    co_yield explained(
        "research_tutor_2", Anchor::BottomRight,
        [] {
            return Make<PhaseClickCityQuarter>(kInstituteItem, QuarterState::Working, false, Left, true,
                                               kInstituteMarkSize, kInstituteMarkSize);
        },
        300);
    // The script opens the institute's window itself, by the same item id that the click before it
    // used.
    co_yield Make<PhaseOpenScienceQuarterWindow>(kInstituteItem);
    co_yield say("research_tutor_3", Anchor::BottomRight);
    co_yield Make<PhaseWaitForWindow<UIScienceQuarterWindow>>();
    co_yield focus("RESOURCE", PhaseClick::LARGE_BUTTON_SIZE, 0.05f, None);
    co_yield stat(400);
    co_yield explained(
        "research_tutor_4", Anchor::BottomRight, [=] { return widget("RESEARCH", 0.05f, 0.05f, Down); }, 500);

    // The first research, paid and started.
    co_yield say("research_tutor_5", Anchor::BottomLeft);
    // The click on RESEARCH in the institute's window should have brought this window; its items
    // are touched only after it is up.
    co_yield Make<PhaseWaitForWindow<UIResearchWindow>>();
    co_yield wait(0.1f);
    // Names the same item as the click that follows, and has to come before the RESEARCH click
    // further down, which pays for the research and starts it.
    co_yield Make<PhaseEnsureResearch>(kFirstResearch);
    co_yield Make<PhaseClickResearchWindowItem>(kFirstResearch, false);
    co_yield stat(600);
    co_yield say("research_tutor_6", Anchor::BottomLeft);
    co_yield Make<PhaseWaitForWindow<UIResearchInfoWindow>>();
    // The institute's window has a widget with the same tag, so the wait for the info window just
    // above must stay between the two clicks.
    co_yield widget("RESEARCH", 0.05f, 0.05f, Down);
    co_yield stat(700);
    co_yield say("research_tutor_7", Anchor::BottomLeft);
    // Waits for this window a second time, because the info window was opened from it and the
    // CLOSE click belongs to the research window.
    co_yield Make<PhaseWaitForWindow<UIResearchWindow>>();
    co_yield wait(0.1f);
    co_yield widget("CLOSE", 0.05f, 0.05f, Up);
    co_yield stat(800);

    // Its modification, installed on a Puffin in the depot.
    co_yield wait(0.1f);
    co_yield Make<PhaseClickHudButton>(Button::Depot, 0.05f, 0.05f, false);
    co_yield stat(900);
    co_yield say("research_tutor_8", Anchor::BottomLeft);
    co_yield Make<PhaseWaitForWindow<UIDepoWindow>>();
    co_yield wait(0.1f);
    // Comes well before the install click, and names the modification by id, while the clicks
    // below find it by its place as the first one not installed. The two agree because the lesson
    // runs only for an engine without modifications.
    co_yield Make<PhaseEnsureInstallModification>(kFirstModification);
    co_yield Make<PhaseScrollDepoWindowToEngine>(kEngineItem, 0);
    co_yield wait(0.5f);
    // Uses the same engine item and index as the scroll, so that the engine brought into view is
    // the one clicked. The section makes the engine window open at its modifications.
    co_yield Make<PhaseClickDepoWindowEngineInfo>(kEngineItem, 0, EngineWindowSection::Modifications);
    co_yield stat(1000);
    co_yield say("research_tutor_9", Anchor::BottomLeft);
    co_yield Make<PhaseWaitForWindow<UIEngineWindow>>();
    co_yield wait(0.1f);
    co_yield widget("FIRST_NOT_INSTALLED_UPGRADE", 0.1f, 0.1f, Down);
    co_yield stat(1100);
    // The stats and the price are only pointed out; the click that installs comes with the next
    // message but one.
    co_yield explained(
        "research_tutor_10", Anchor::BottomLeft,
        [] {
            return Make<PhaseFocusWindowWidget>("STATS", PhaseClick::LARGE_BUTTON_SIZE, 0.05f, Right, Vec2(-0.05f, 0),
                                                Vec2(-0.05f, 0));
        },
        1200);
    co_yield explained(
        "research_tutor_11", Anchor::Left,
        [=] { return focus("INSTALL_PRICE", PhaseClick::LARGE_BUTTON_SIZE, 0.2f, None); }, 1300);
    co_yield explained(
        "research_tutor_12", Anchor::BottomRight, [=] { return widget("INSTALL_BUTTON", 0.05f, 0.05f, Down); }, 1400);

    // The next modification, and the research that it waits for.
    co_yield explained(
        "research_tutor_13", Anchor::Right, [=] { return widget("FIRST_NOT_INSTALLED_UPGRADE", 0.1f, 0.1f, Down); },
        1450);
    // A focus, not a click, so the player does not go to the research window from here; the phases
    // below take him there.
    co_yield focus("RESEARCH_BUTTON", 0.05f, 0.05f, Left);
    co_yield stat(1500);
    co_yield Make<PhaseCloseAllWindows>();
    // Opened by the script with a context, so that it shows the train section, where the next
    // research is to be marked.
    co_yield Make<PhaseOpenWindow>("UIResearchWindow",
                                   Any(UIResearchWindowContext{.m_FocusWindowSection = ResearchWindowSection::Train}));
    co_yield say("research_tutor_13", Anchor::BottomRight);
    co_yield Make<PhaseWaitForWindow<UIResearchWindow>>();
    co_yield Make<PhaseFocusResearchWindowItem>(kNextResearch);
    co_yield stat(1600);
    co_yield wait(1);
    // The player closes the window himself, as after the first research, but with a larger focus.
    co_yield widget("CLOSE", 0.05f, PhaseClick::LARGE_FOCUS_SIZE, Up);
    // Reached only when the whole lesson has run; the snow lesson ends with the same number.
    co_yield stat(100000);
}

// Registered without a lambda, since the function itself takes the int, which becomes the id in
// the reports.
REGISTER_TUTORIAL_SCRIPT(TutorialBuilder::RESEARCH_TUTORIAL_ID, ResearchTutorialPhases);
