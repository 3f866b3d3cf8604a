#include "game/tutorial/scripts/OldDurabilityTutorialPhases.h"

#include "game/common/ids/CharacterIds.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/tutorial/engine/TutorialBuilder.h"
#include "game/tutorial/phases/FocusPhases.h"
#include "game/tutorial/phases/WidgetClickPhases.h"
#include "game/tutorial/scripts/LessonSteps.h"
#include "game/windows/fleet/depot/UIDepoWindow.h"
#include "game/windows/fleet/engine/UIEngineWindow.h"

#include <functional>

Ref<TransportEngine> OldDurabilityLesson::FindEngine()
{
    using Test = std::function<bool(const TransportEngine&)>;
    const Test passes[] = {
        [](const TransportEngine& engine) { return engine.Damageable() && !engine.Occupied() && !engine.Broken(); },
        [](const TransportEngine& engine) { return engine.Damageable(); },
        [](const TransportEngine&) { return true; },
    };
    for (const Test& pass : passes)
    {
        Ref<TransportEngine> choice;
        for (const Ptr<TransportEngine>& engine : TransportManager::Instance()->Engines())
            // Of equals the earlier stays.
            if (engine->Type() == TransportType::Train && pass(*engine) &&
                (!choice || TransportEngine::CompareDefaut(engine, choice) < 0))
                choice = engine;
        if (choice)
            return choice;
    }
    return nullptr;
}

PhaseSource OldDurabilityTutorialPhases()
{
    using namespace LessonSteps;
    const auto say = [](std::string_view key) {
        return Say(CharacterIds::kAdviser, key, TutorialMessageAnchor::BottomLeft);
    };

    co_yield AllowWindows({"UIDepoWindow", "UIEngineWindow"});
    co_yield Wait(1);
    co_yield say("iznos_tutor_1");
    co_yield DepotButton();
    co_yield WaitFor<UIDepoWindow>();
    co_yield Wait(0.1f);
    // Chosen as the depot is up; without a train engine the scroll fails and ends the lesson.
    const Ref<TransportEngine> engine = OldDurabilityLesson::FindEngine();
    co_yield Make<PhaseScrollDepoWindowToEngine>(engine);
    co_yield Make<PhaseClickDepoWindowEngineInfo>(engine, EngineWindowSection::Repair);
    co_yield WaitFor<UIEngineWindow>();
    co_yield Wait(0.1f);
    co_yield say("iznos_tutor_2");
    co_yield TapAnywhere(PhaseWaitForClick::DEFAULT_AUTOSKIP_DELAY);
    co_yield say("iznos_tutor_3");
    co_yield Make<PhaseFocusWindowWidget>(std::string(UIEngineWindow::WIDGET_REPAIR_SECTION_CONTENT),
                                          PhaseClick::LARGE_BUTTON_SIZE, PhaseClick::LARGE_FOCUS_SIZE,
                                          TutorialArrowStyle::Down, Vec2(0, -0.1f), Vec2(0, 0));
}

REGISTER_TUTORIAL_SCRIPT(TutorialBuilder::OLD_DURABILITY_TUTORIAL_ID,
                         [](int) { return OldDurabilityTutorialPhases(); });
