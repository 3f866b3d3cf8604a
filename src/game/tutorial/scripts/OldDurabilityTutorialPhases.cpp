/*
 * Chooses one train engine and shows its repair section, with the way into the depot and the words
 * on repair taken from shared lesson steps. The choice tries three tests from strict to loose, so
 * that a lesson on wear gets the most fitting engine there is.
 */
#include "game/tutorial/scripts/OldDurabilityTutorialPhases.h"

#include "game/fleet/units/TransportEngine.h"
#include "game/tutorial/engine/TutorialBuilder.h"
#include "game/tutorial/engine/TutorialUtility.h"
#include "game/tutorial/phases/FocusPhases.h"
#include "game/tutorial/phases/WidgetClickPhases.h"
#include "game/tutorial/scripts/LessonSteps.h"
#include "game/windows/fleet/engine/UIEngineWindow.h"

#include <functional>

Ref<TransportEngine> OldDurabilityLesson::FindEngine()
{
    using Test = std::function<bool(const TransportEngine&)>;
    // The order matters, as each test also accepts what the one before it accepts; with the
    // loosest first, the others would not count. If the one engine that wears is broken, the first
    // test finds none and the second takes it.
    const Test passes[] = {
        [](const TransportEngine& engine) { return engine.Damageable() && !engine.Occupied() && !engine.Broken(); },
        [](const TransportEngine& engine) { return engine.Damageable(); },
        [](const TransportEngine&) { return true; },
    };
    const auto sortsFirst = [](const Ref<TransportEngine>& candidate, const Ref<TransportEngine>& choice) {
        // Below zero means that the candidate sorts before the engine chosen so far.
        return TransportEngine::CompareDefaut(candidate, choice) < 0;
    };
    for (const Test& pass : passes)
        if (const Ref<TransportEngine> choice = TutorialUtility::ChooseTrainEngine(pass, sortsFirst))
            return choice;
    return nullptr;
}

PhaseSource OldDurabilityTutorialPhases()
{
    using namespace LessonSteps;
    co_yield IntoTheDepot({"UIDepoWindow", "UIEngineWindow"}, "iznos_tutor_1");
    // Chosen as the depot is up; without a train engine the scroll fails and ends the lesson.
    const Ref<TransportEngine> engine = OldDurabilityLesson::FindEngine();
    // The same reference goes to the scroll and to the click, so both act on one engine even if
    // the fleet's order changes in between.
    co_yield Make<PhaseScrollDepoWindowToEngine>(engine);
    co_yield Make<PhaseClickDepoWindowEngineInfo>(engine, EngineWindowSection::Repair);
    co_yield TheRepairSection();
}

REGISTER_TUTORIAL_SCRIPT(TutorialBuilder::OLD_DURABILITY_TUTORIAL_ID,
                         [](int) { return OldDurabilityTutorialPhases(); });
