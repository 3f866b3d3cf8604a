/*
 * Gives a tour of the event map: single mines, the smithy and a train route, then one engine's
 * window, then two pairs of mines shown together. For each stop a message is shown and followed by
 * a map or window phase, and a report goes out once the stop is over. The player mainly looks and
 * taps; the one window is opened and closed by the script. All phases come from one sequence, so
 * their order here is the order of the tour.
 */
#include "game/tutorial/scripts/SnowEventTutorialPhases.h"

#include "game/common/ids/CharacterIds.h"
#include "game/content/LocMan.h"
#include "game/economy/ItemManager.h"
#include "game/gui/items/inventory/UIInventoryItem.h"
#include "game/tutorial/engine/TutorialBuilder.h"
#include "game/tutorial/phases/FocusPhases.h"
#include "game/tutorial/phases/MapClickPhases.h"
#include "game/tutorial/phases/MessagePhases.h"
#include "game/tutorial/phases/PhaseClick.h"
#include "game/tutorial/phases/WaitPhases.h"
#include "game/tutorial/phases/WindowPhases.h"
#include "game/windows/fleet/engine/UIEngineWindow.h"

namespace
{
// Holly Cross's mine groups and its smithy.
constexpr int kCollieryGroup = 82;
// The names do not give the order of the tour, which visits groups 82, 87, 84 and 92, so the
// second workshop comes before the first.
constexpr int kLumberCampGroup = 87;
constexpr int kSecondWorkshopGroup = 84;
constexpr int kFirstWorkshopGroup = 92;
constexpr int kThirdWorkshopGroup = 90;
// This group and the third workshop's appear only as a pair, near the end.
constexpr int kQuarryGroup = 141;
constexpr int kSmithy = 6435;
} // namespace

PhaseSource SnowEventTutorialPhases(int statisticsTutorialId)
{
    using enum TutorialMessageAnchor;
    const auto stat = [=](int step) { return Make<PhaseSendTutorialStatistic>(statisticsTutorialId, step); };
    const auto say = [](std::string_view key) {
        return Make<PhaseShowMessage>(CharacterIds::kWinterStationmaster, LocMan::GetStr(key), BottomRight);
    };
    // Uses the long delay, as the messages that wait for a tap have no click on the map to end
    // them.
    const auto tap = [] { return Make<PhaseWaitForClick>(PhaseWaitForClick::LARGE_AUTOSKIP_DELAY); };
    const auto lookAtMine = [](int mineGroupId) { return Make<PhaseClickMapMine>(mineGroupId, true); };

    co_yield stat(100);
    co_yield Make<PhaseEnableWindowFilter>(std::vector<std::string>{"UIEngineWindow"});
    co_yield Make<PhaseWaitForSeconds>(1);
    co_yield say("tutor_christ_1");
    co_yield tap();

    // The mines one by one, the smithy and the line that works already.
    co_yield stat(200);
    co_yield say("tutor_christ_2");
    co_yield lookAtMine(kCollieryGroup);
    co_yield stat(300);
    co_yield say("tutor_christ_3");
    co_yield lookAtMine(kLumberCampGroup);
    co_yield stat(400);
    co_yield say("tutor_christ_4");
    co_yield lookAtMine(kSecondWorkshopGroup);
    // A report closes the stop before it: 500 says that groups 82, 87 and 84 have been seen and
    // that 92 is still to come.
    co_yield stat(500);
    co_yield say("tutor_christ_5");
    co_yield lookAtMine(kFirstWorkshopGroup);
    co_yield stat(600);
    co_yield say("tutor_christ_6");
    co_yield Make<PhaseClickMapQuarter>(kSmithy, true);
    co_yield stat(700);
    co_yield say("tutor_christ_7");
    // Shows the route of group 92, the mine visited two stops earlier.
    co_yield Make<PhaseFocusMapTrainRoute>(kFirstWorkshopGroup);
    co_yield stat(800);

    // The fair's engine, read from the catalogue only now; without it the window refuses and the wait fails.
    const auto engine = Make<UIEngineWindowContext>(
        ItemManager::Instance()->GetItem(UIInventoryItem::CHRISTMAS_EXCHANGE_ITEM_ID_CHRIST));
    co_yield Make<PhaseOpenWindow>("UIEngineWindow", engine);
    // The steps on the engine need the window up, so the lesson does not go on to the message
    // until it is.
    co_yield Make<PhaseWaitForWindow<UIEngineWindow>>();
    co_yield Make<PhaseWaitForSeconds>(0.1f);
    co_yield say("tutor_christ_8");
    co_yield tap();
    co_yield stat(900);
    // The window has to go before the next phases, which point at mines on the map.
    co_yield Make<PhaseCloseAllWindows>();

    // The mines that work together.
    co_yield say("tutor_christ_9");
    // Takes a list, so that both mines are shown in one step instead of one after the other as in
    // the tour above.
    co_yield Make<PhaseFocusMapMines>(std::vector<int>{kThirdWorkshopGroup, kQuarryGroup});
    co_yield stat(1000);
    co_yield say("tutor_christ_9_2");
    co_yield Make<PhaseFocusMapMines>(std::vector<int>{kCollieryGroup, kSecondWorkshopGroup});
    co_yield stat(1100);
    co_yield say("tutor_christ_10");
    co_yield tap();
    // Sent after the last tap, so it marks a tour seen to its end.
    co_yield stat(100000);
}

REGISTER_TUTORIAL_SCRIPT(TutorialBuilder::SNOW_EVENT_TUTORIAL_ID, SnowEventTutorialPhases);
