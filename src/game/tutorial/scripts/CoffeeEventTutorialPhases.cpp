/*
 * Plays the lesson as a coroutine: each co_yield hands the engine one phase, and the code after it
 * runs only when the next phase is asked for. Messages, things to look at on the map and statistic
 * steps follow each other, with two windows that the lesson opens itself in between. A phase is
 * thus made, and its text looked up, as its turn comes. The statistic numbers rise along the way,
 * up to 100000 for a lesson played to its end.
 */
#include "game/tutorial/scripts/CoffeeEventTutorialPhases.h"

#include "game/common/ids/CharacterIds.h"
#include "game/content/LocMan.h"
#include "game/locations/Location.h"
#include "game/locations/LocationManager.h"
#include "game/locations/LocationVictoryCondition.h"
#include "game/tutorial/engine/TutorialBuilder.h"
#include "game/tutorial/phases/FocusPhases.h"
#include "game/tutorial/phases/MapClickPhases.h"
#include "game/tutorial/phases/MessagePhases.h"
#include "game/tutorial/phases/PhaseClick.h"
#include "game/tutorial/phases/WaitPhases.h"
#include "game/tutorial/phases/WindowPhases.h"
#include "game/windows/fleet/UICraftWindowContext.h"
#include "game/windows/fleet/craft/UICraftWindow.h"
#include "game/windows/locations/results/CoffeeLocationWindows.h"

#include <array>

namespace
{
// Port Mocha's plantations and mines, its two lines, its exchange, and the wild coffee of the workshop.
constexpr int kFirstPlantationGroup = 162;
constexpr int kLumberCampGroup = 147;
constexpr int kCollieryGroup = 142;
constexpr int kSecondPlantationGroup = 152;
// Visited in this order, one statistic step each: 1100, 1200 and 1300. A fourth entry would report
// 1400, which the exchange already uses.
constexpr std::array kHillsideGroups = {149, 157, 158};
constexpr int kPlantationLine = 6712;
constexpr int kCoalLine = 6714;
constexpr int kExchange = 6745;
constexpr int kWildCoffeeItem = 3971;

/// How the harvest stands at this moment; a context that the window refuses when the harvest is not running or has no
/// level to pay.
Any HarvestInfo()
{
    // Looked up on each call instead of being kept, because the harvest may have ended between the
    // lesson's start and the window's opening.
    const Ref<Location> harvest = LocationManager::Instance()->FindLocation(Location::COFFEE_EVENT_ITEM_ID);
    if (!harvest)
        return Make<UICoffeeLocationInfoWindowContext>(nullptr, nullptr, -1);
    // A harvest without a victory condition still gives its item and level; only the player's
    // value falls back to -1.
    const Ref<LocationVictoryCondition> condition = harvest->VictoryCondition();
    return Make<UICoffeeLocationInfoWindowContext>(harvest->Item(), harvest->CurrentLevelParameters(),
                                                   condition ? condition->PlayerValue() : -1);
}
} // namespace

PhaseSource CoffeeEventTutorialPhases(int statisticsTutorialId)
{
    using enum TutorialMessageAnchor;
    // The id is captured by value and the lambda lives in the coroutine's frame, so both last
    // through every suspension.
    const auto stat = [=](int step) { return Make<PhaseSendTutorialStatistic>(statisticsTutorialId, step); };
    const auto say = [](std::string_view key) {
        return Make<PhaseShowMessage>(CharacterIds::kMerchant, LocMan::GetStr(key), BottomRight);
    };
    const auto tap = [] { return Make<PhaseWaitForClick>(PhaseWaitForClick::LARGE_AUTOSKIP_DELAY); };
    const auto lookAtMine = [](int mineGroupId) { return Make<PhaseClickMapMine>(mineGroupId, true); };
    const auto lookAtLine = [](int routeId) {
        return Make<PhaseFocusMapRoutes>(routeId, PhaseClick::LARGE_BUTTON_SIZE, PhaseClick::LARGE_FOCUS_SIZE,
                                         TutorialArrowStyle::Down);
    };

    co_yield stat(100);
    // Windows are named by string, here and in the opening steps, and nothing ties the strings to
    // the classes that the waits use. A renamed window has to be changed in all these places.
    co_yield Make<PhaseEnableWindowFilter>(std::vector<std::string>{"UICraftWindow", "UICoffeeLocationInfoWindow"});
    co_yield Make<PhaseWaitForSeconds>(1);
    co_yield say("tutor_coffee_1");
    co_yield tap();
    co_yield stat(200);
    co_yield say("tutor_coffee_2");
    co_yield lookAtMine(kFirstPlantationGroup);
    co_yield stat(300);

    // Wild coffee in the workshop.
    co_yield Make<PhaseOpenWindow>("UICraftWindow", UICraftWindowContext{.m_FocusItemId = kWildCoffeeItem,
                                                                         .m_FocusType = CraftWindowFocusType::Icon});
    // Opening and waiting are separate steps: the message about the workshop comes only once the
    // window is on top and has had half a second to settle.
    co_yield Make<PhaseWaitForWindow<UICraftWindow>>();
    co_yield Make<PhaseWaitForSeconds>(0.5f);
    co_yield say("tutor_coffee_3");
    co_yield tap();
    // The next things to look at are on the map, so the workshop has to go first.
    co_yield Make<PhaseCloseWindow<UICraftWindow>>();
    co_yield stat(400);
    co_yield say("tutor_coffee_4");
    co_yield tap();

    // The mines that work from the start, and their lines.
    co_yield stat(500);
    co_yield say("tutor_coffee_5");
    co_yield lookAtMine(kLumberCampGroup);
    co_yield stat(600);
    co_yield say("tutor_coffee_6");
    co_yield lookAtMine(kCollieryGroup);
    co_yield stat(700);
    co_yield say("tutor_coffee_7");
    co_yield lookAtMine(kSecondPlantationGroup);
    co_yield stat(800);
    co_yield say("tutor_coffee_7_2");
    co_yield lookAtLine(kPlantationLine);
    co_yield stat(900);
    co_yield say("tutor_coffee_7_3");
    co_yield lookAtLine(kCoalLine);
    co_yield stat(1000);

    // The hillsides still to plant, under one message.
    co_yield say("tutor_coffee_8");
    int step = 1100;
    for (const int hillside : kHillsideGroups)
    {
        co_yield lookAtMine(hillside);
        co_yield stat(step);
        step += 100;
    }

    // The exchange, and the harvest's prizes as they stand when the window opens.
    co_yield say("tutor_coffee_9");
    co_yield Make<PhaseClickMapQuarter>(kExchange, true);
    co_yield stat(1400);
    // HarvestInfo is handed over uncalled, beside an empty context. Calling it here would fix the
    // figures while the phase is being made, before the window opens.
    co_yield Make<PhaseOpenWindow>("UICoffeeLocationInfoWindow", Any{}, HarvestInfo);
    co_yield Make<PhaseWaitForWindow<UICoffeeLocationInfoWindow>>();
    co_yield Make<PhaseWaitForSeconds>(0.5f);
    co_yield say("tutor_coffee_10");
    co_yield Make<PhaseFocusWindowWidget>("LAST_REWARD", PhaseClick::LARGE_BUTTON_SIZE, PhaseClick::LARGE_FOCUS_SIZE,
                                          TutorialArrowStyle::Down);
    // Reached only when every step before it has passed, so this number marks a finished lesson
    // however many steps lie in between.
    co_yield stat(100000);
}

REGISTER_TUTORIAL_SCRIPT(TutorialBuilder::COFFEE_EVENT_TUTORIAL_ID, CoffeeEventTutorialPhases);
