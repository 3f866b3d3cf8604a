#include "game/tutorial/scripts/Update22MaxUpgradeTutorialPhases.h"

#include "game/common/ids/CharacterIds.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/tutorial/engine/TutorialBuilder.h"
#include "game/tutorial/phases/FocusPhases.h"
#include "game/tutorial/phases/WidgetClickPhases.h"
#include "game/tutorial/scripts/LessonSteps.h"
#include "game/windows/fleet/depot/UIDepoWindow.h"
#include "game/windows/fleet/engine/UIEngineWindow.h"

int MaxUpgradeLesson::CompareEngines(const TransportEngine& x, const TransportEngine& y)
{
    const auto isComplete = [](const TransportEngine& engine) {
        return engine.Modification().Level() >= engine.Modification().MaxLevel();
    };
    if (isComplete(x) != isComplete(y))
        return isComplete(x) ? 1 : -1;
    if (x.IsMaxUpgradeRewardReceived() != y.IsMaxUpgradeRewardReceived())
        return x.IsMaxUpgradeRewardReceived() ? -1 : 1;
    return x.Item()->CompareTo(y.Item());
}

Ref<TransportEngine> MaxUpgradeLesson::FindEngine()
{
    Ref<TransportEngine> choice;
    for (const Ptr<TransportEngine>& engine : TransportManager::Instance()->Engines())
        if (engine->Type() == TransportType::Train && engine->IsMaxUpgradeRewardExists() &&
            (!choice || CompareEngines(*choice, *engine) < 0))
            choice = engine;
    return choice;
}

PhaseSource Update22MaxUpgradeTutorialPhases()
{
    using namespace LessonSteps;
    const Ref<TransportEngine> engine = MaxUpgradeLesson::FindEngine();
    if (!engine)
        co_return;
    const auto say = [](std::string_view key) {
        return Say(CharacterIds::kAdviser, key, TutorialMessageAnchor::BottomLeft);
    };

    co_yield AllowWindows({"UIDepoWindow", "UIEngineWindow"});
    co_yield Wait(1);
    co_yield say("update_tutorial_2_2_4093_1");
    co_yield DepotButton();
    co_yield WaitFor<UIDepoWindow>();
    co_yield Wait(0.1f);
    co_yield Make<PhaseScrollDepoWindowToEngine>(engine);
    co_yield Make<PhaseClickDepoWindowEngineInfo>(engine, EngineWindowSection::Modifications);
    co_yield WaitFor<UIEngineWindow>();
    co_yield Wait(0.1f);
    co_yield say("update_tutorial_2_2_4093_2");
    co_yield Make<PhaseFocusWindowWidget>(std::string(UIEngineWindow::WIDGET_MAX_UPGRADE_REWARD),
                                          PhaseClick::LARGE_BUTTON_SIZE, PhaseClick::DEFAULT_FOCUS_SIZE,
                                          TutorialArrowStyle::None);
    co_yield say("update_tutorial_2_2_4093_3");
    co_yield TapAnywhere(PhaseWaitForClick::LARGE_AUTOSKIP_DELAY);
}

REGISTER_TUTORIAL_SCRIPT(TutorialBuilder::UPDATE_22_MAX_UPGRADE_TUTORIAL_ID,
                         [](int) { return Update22MaxUpgradeTutorialPhases(); });
