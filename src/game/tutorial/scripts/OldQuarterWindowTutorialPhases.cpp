/*
 * Looks for a free plot when the lesson starts and then runs one of two sequences. With a plot,
 * the player is led to its town, clicks the plot and is shown two widgets of the build window.
 * Without one, the same two messages are told with a tap after each, and the coroutine ends early.
 */
#include "game/tutorial/scripts/OldQuarterWindowTutorialPhases.h"

#include "game/city/BuildingZoneLogic.h"
#include "game/city/CityLogic.h"
#include "game/city/CityScreenLogic.h"
#include "game/city/CityScreenManager.h"
#include "game/tutorial/engine/TutorialBuilder.h"
#include "game/tutorial/phases/FocusPhases.h"
#include "game/tutorial/phases/MapClickPhases.h"
#include "game/tutorial/scripts/LessonSteps.h"
#include "game/windows/city/building/UIBuildingWindow.h"

Ref<BuildingZoneLogic> OldQuarterWindowLesson::FindBuildingZone()
{
    // Towns come before plots in the search. If the first town has a free plot but is not
    // available, and the second is available with two free plots, the result is the first plot of
    // the second town.
    for (const Ptr<CityScreenLogic>& city : CityScreenManager::Instance()->Cities())
        if (city->IsAvailable())
            for (const Ptr<BuildingZoneLogic>& zone : city->BuildingZones())
                if (zone->State() == BuildingZoneState::WaitForBuild)
                    return zone;
    return nullptr;
}

PhaseSource OldQuarterWindowTutorialPhases()
{
    using namespace LessonSteps;
    // Chosen as the lesson starts, and kept for the whole run.
    const Ref<BuildingZoneLogic> zone = OldQuarterWindowLesson::FindBuildingZone();
    // Null when no plot was found and also when the plot's screen has no city logic; both cases
    // take the branch with messages alone.
    const Ref<CityLogic> city = zone ? zone->GetCityScreenLogic()->GetCityLogic() : nullptr;
    if (!city)
    {
        co_yield AllowWindows({});
        co_yield Wait(1);
        co_yield AdviserSays("kvartal_tutor_1");
        co_yield TapAnywhere(PhaseWaitForClick::DEFAULT_AUTOSKIP_DELAY);
        co_yield AdviserSays("kvartal_tutor_2");
        co_yield TapAnywhere(PhaseWaitForClick::DEFAULT_AUTOSKIP_DELAY);
        // Needed to keep the steps below, which use the plot and its town, from running without
        // them.
        co_return;
    }
    // The map click goes by the town's id and the plot click by the plot's item id, so the two
    // must not be swapped.
    const int zoneItemId = zone->ItemId();
    const int cityId = city->Id();
    const auto focus = [](std::string_view tag) {
        return Make<PhaseFocusWindowWidget>(std::string(tag), PhaseClick::LARGE_BUTTON_SIZE,
                                            PhaseClick::DEFAULT_FOCUS_SIZE, TutorialArrowStyle::Down);
    };

    co_yield AllowWindows({"UIBuildingWindow"});
    co_yield Wait(1);
    co_yield AdviserSays("kvartal_tutor_1");
    co_yield Make<PhaseClickMapCity>(cityId, false);
    co_yield Make<PhaseClickCityQuarterZone>(0, zoneItemId);
    co_yield WaitFor<UIBuildingWindow>();
    co_yield Wait(0.1f);
    co_yield AdviserSays("kvartal_tutor_2");
    // Both widgets are pointed out by focus phases; the player is not asked to click them.
    co_yield focus("QUARTER_TYPE_ICON");
    co_yield focus("QUARTER_INFO_BUTTON");
}

REGISTER_TUTORIAL_SCRIPT(TutorialBuilder::OLD_QUARTER_WINDOW_TUTORIAL_ID,
                         [](int) { return OldQuarterWindowTutorialPhases(); });
