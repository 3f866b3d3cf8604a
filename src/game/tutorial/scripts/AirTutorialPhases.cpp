/*
 * Leads the player from the map into a city, through its airfield to the air transport window, and
 * ends with the tap that starts a contract. The phases are yielded one at a time, with numbered
 * statistics between them to mark progress. Each tap that opens a window is followed by a wait for
 * it, since the later taps look for their targets in the active window.
 */
#include "game/tutorial/scripts/AirTutorialPhases.h"

#include "game/city/quarters/BaseQuarterLogic.h"
#include "game/common/ids/CharacterIds.h"
#include "game/content/LocMan.h"
#include "game/tutorial/engine/TutorialBuilder.h"
#include "game/tutorial/phases/EnsurePricePhases.h"
#include "game/tutorial/phases/MapClickPhases.h"
#include "game/tutorial/phases/MessagePhases.h"
#include "game/tutorial/phases/PhaseClick.h"
#include "game/tutorial/phases/WaitPhases.h"
#include "game/tutorial/phases/WidgetClickPhases.h"
#include "game/tutorial/phases/WindowPhases.h"
#include "game/windows/fleet/TransportQuarterWindows.h"
#include "game/windows/fleet/air/UIAirTransportWindow.h"

namespace
{
// Kestrel Ridge, as the map object and as the city item, and its airfield.
constexpr int kCityObject = 182;
// The map tap takes the object id, 182, while the price step takes the item id, 259; they are not
// interchangeable.
constexpr int kCityItem = 259;
constexpr int kAirfieldItem = 342;
constexpr float kAirfieldMarkSize = 0.08f;
} // namespace

PhaseSource AirTutorialPhases(int statisticsTutorialId)
{
    // The id is captured by value, so every step reports under the same lesson. Numbers rise from
    // 100 to 500 along the way, and 100000 marks the end.
    const auto stat = [=](int step) { return Make<PhaseSendTutorialStatistic>(statisticsTutorialId, step); };
    const auto say = [](std::string_view key) {
        return Make<PhaseShowMessage>(CharacterIds::kAdviser, LocMan::GetStr(key), TutorialMessageAnchor::BottomLeft);
    };

    co_yield stat(100);
    co_yield Make<PhaseEnableWindowFilter>(
        std::vector<std::string>{"UIAirTransportQuarterWindow", "UIAirTransportWindow"});
    co_yield Make<PhaseWaitForSeconds>(1);
    co_yield say("dir_tutor1");
    co_yield Make<PhaseClickMapCity>(kCityObject, false);
    co_yield stat(200);
    co_yield say("dir_tutor2");
    co_yield Make<PhaseWaitForClick>(PhaseWaitForClick::DEFAULT_AUTOSKIP_DELAY);
    co_yield stat(300);
    co_yield say("dir_tutor3");
    co_yield Make<PhaseClickCityQuarter>(kAirfieldItem, QuarterState::Working, true, TutorialArrowStyle::Left, false,
                                         kAirfieldMarkSize, kAirfieldMarkSize);
    co_yield stat(400);
    co_yield Make<PhaseWaitForWindow<UIAirTransportQuarterWindow>>();
    co_yield say("dir_tutor4");
    co_yield Make<PhaseClickWindowDefaultButton>();
    co_yield stat(500);
    co_yield Make<PhaseWaitForWindow<UIAirTransportWindow>>();
    co_yield Make<PhaseHideMessage>();
    co_yield Make<PhaseWaitForSeconds>(0.1f);
    // The price is dealt with before the contract button is sought, and the half second falls
    // between the two. The button's phase searches as it starts and fails if it finds no idle
    // contract.
    co_yield Make<PhaseEnsureAirContractStartPrice>(kCityItem, kAirfieldItem);
    co_yield Make<PhaseWaitForSeconds>(0.5f);
    co_yield Make<PhaseClickAirWindowContractButton>();
    co_yield stat(100000);
}

REGISTER_TUTORIAL_SCRIPT(TutorialBuilder::AIR_TUTORIAL_ID, AirTutorialPhases);
