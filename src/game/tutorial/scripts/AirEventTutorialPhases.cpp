/*
 * Plays the regatta's lesson as a coroutine that yields its phases in order. It pairs messages
 * with taps on the map: most only point at a place, while the gas works and the yard are really
 * opened. For those two, a wait for the window follows the tap and a closing step follows the look
 * inside, so the map is clear for the next tap.
 */
#include "game/tutorial/scripts/AirEventTutorialPhases.h"

#include "game/common/ids/CharacterIds.h"
#include "game/content/LocMan.h"
#include "game/tutorial/engine/TutorialBuilder.h"
#include "game/tutorial/phases/HudClickPhases.h"
#include "game/tutorial/phases/MapClickPhases.h"
#include "game/tutorial/phases/MessagePhases.h"
#include "game/tutorial/phases/PhaseClick.h"
#include "game/tutorial/phases/WaitPhases.h"
#include "game/tutorial/phases/WidgetClickPhases.h"
#include "game/tutorial/phases/WindowPhases.h"
#include "game/windows/contracts/mine/UIMineWindow.h"
#include "game/windows/contracts/quarters/UICollectionTransportWindow.h"

namespace
{
// Cirrus and its works on the regatta's map.
constexpr int kTownObject = 5885;
constexpr int kZeppelinYard = 5887;
constexpr int kSmithy = 5888;
constexpr int kCharcoalKilns = 5889;
constexpr int kCanvasMill = 5890;
constexpr int kSparShed = 5891;
// Mines are addressed by group, unlike the quarters above, which go by their own ids.
constexpr int kLumberCampGroup = 132;
constexpr int kGasWorksGroup = 133;
// How long the yard's contract stays in view before the lesson closes its window.
constexpr float kYardWindowSeconds = 10;
constexpr float kQuestButtonSize = 0.05f;
} // namespace

// The table gives this lesson no statistics id: it reports nothing.
PhaseSource AirEventTutorialPhases(int /*statisticsTutorialId*/)
{
    // The text is looked up when the coroutine reaches the message, not when the lesson is
    // created.
    const auto say = [](std::string_view key) {
        return Make<PhaseShowMessage>(CharacterIds::kPilot, LocMan::GetStr(key), TutorialMessageAnchor::BottomLeft);
    };
    const auto lookAtQuarter = [](int quarterId) { return Make<PhaseClickMapQuarter>(quarterId, true); };

    // Comes before the first tap because the filter holds until the tutorial ends. The first two
    // windows are the ones waited for below; no step here waits for the quest window.
    co_yield Make<PhaseEnableWindowFilter>(
        std::vector<std::string>{"UIMineWindow", "UICollectionTransportWindow", "UIQuestWindow"});
    co_yield Make<PhaseWaitForSeconds>(0.1f);
    co_yield say("event_airship_tutor_1");
    co_yield Make<PhaseClickMapCity>(kTownObject, true);
    co_yield say("event_airship_tutor_2");
    co_yield Make<PhaseWaitForClick>(PhaseWaitForClick::LARGE_AUTOSKIP_DELAY);

    // The works that feed the yard.
    co_yield say("event_airship_tutor_3");
    co_yield lookAtQuarter(kSmithy);
    co_yield lookAtQuarter(kCharcoalKilns);
    co_yield lookAtQuarter(kCanvasMill);
    co_yield lookAtQuarter(kSparShed);
    co_yield say("event_airship_tutor_4");
    co_yield Make<PhaseClickMapMine>(kLumberCampGroup, true);

    // The gas works, opened, and its store.
    co_yield say("event_airship_tutor_5");
    // False here, where the lumber camp had true: this tap must open the window that the next step
    // waits for.
    co_yield Make<PhaseClickMapMine>(kGasWorksGroup, false);
    co_yield Make<PhaseWaitForWindow<UIMineWindow>>();
    co_yield say("event_airship_tutor_5_1");
    co_yield Make<PhaseClickMineWindowStoragePanel>();
    // The storage tap is not passed on to the window, so it is still on top here, as the closing
    // step requires; with another window on top that step would fail.
    co_yield Make<PhaseCloseWindow<UIMineWindow>>();
    co_yield say("event_airship_tutor_6");
    co_yield lookAtQuarter(kCanvasMill);

    // The yard and its one contract.
    co_yield say("event_airship_tutor_7");
    co_yield Make<PhaseClickMapQuarter>(kZeppelinYard, false);
    co_yield Make<PhaseWaitForWindow<UICollectionTransportWindow>>();
    // The message goes first, leaving the contract in plain view. A tap ends the look early;
    // otherwise it lasts the full 10 seconds.
    co_yield Make<PhaseHideMessage>();
    co_yield Make<PhaseWaitForClick>(kYardWindowSeconds);
    co_yield Make<PhaseCloseWindow<UICollectionTransportWindow>>();
    co_yield say("event_airship_tutor_8");
    co_yield Make<PhaseClickHudPlotQuestInfoButton>(kQuestButtonSize, kQuestButtonSize);
}

// The function keeps the statistics parameter, though unused, so that it has the same form as the
// other lesson registered through this macro.
REGISTER_TUTORIAL_SCRIPT(TutorialBuilder::AIR_EVENT_TUTORIAL_ID, AirEventTutorialPhases);
